#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The wall clock and the short waits of the program.
class Orologio {
  public:
    virtual ~Orologio() = default;
    // Seconds since midnight, as the reseeding and the wait read them.
    virtual float SecondiDallaMezzanotte() = 0;
    // The current date and time in the locale's general format.
    virtual QString TestoDataOra() = 0;
    // Today's date, for what is written with a four-digit year.
    virtual QDate Oggi() { return QDate::currentDate(); }
    // Waits for the given hundredths of a second while the event loop goes on.
    virtual void Aspetta(float centesimi) = 0;
    // The value a reseed mixes into the random source. Any reading that moves will
    // do, since a reseed never restarts a sequence; by default the seconds since
    // midnight.
    virtual double IstantePerRimescolare() { return SecondiDallaMezzanotte(); }
};

class OrologioDiSistema : public Orologio {
  public:
    float SecondiDallaMezzanotte() override;
    // A monotonic reading in nanoseconds: two starts within one millisecond of the
    // day still seed the random source apart.
    double IstantePerRimescolare() override;
    QString TestoDataOra() override;
    void Aspetta(float centesimi) override;
};

// A clock for tests: a fixed time, and waits that return at once and are recorded.
class OrologioFinto : public Orologio {
  public:
    float SecondiDallaMezzanotte() override { return secondi; }
    QString TestoDataOra() override { return dataOra; }
    QDate Oggi() override { return oggi; }
    void Aspetta(float centesimi) override { attese.push_back(centesimi); }

    float secondi = 36000.0f;
    QString dataOra = QStringLiteral("22/12/26, 10:00");
    QDate oggi{2026, 12, 22};
    std::vector<float> attese;
};

// The clock in use.
Orologio& OrologioAttuale();

// Puts a clock in place of the current one until the end of its own scope.
class SostituzioneOrologio {
  public:
    explicit SostituzioneOrologio(Orologio& orologio);
    ~SostituzioneOrologio();
    SostituzioneOrologio(const SostituzioneOrologio&) = delete;
    SostituzioneOrologio& operator=(const SostituzioneOrologio&) = delete;

  private:
    Orologio* precedente_;
};
