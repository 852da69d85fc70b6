#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "quaderno/FileQuaderno.h"
#include "quaderno/Quaderno.h"
#include "scoring/Dialoghi.h"
#include "scoring/Riepilogo.h"

class QTimer;
class QWidget;

// The notebook open in the main window: "Nuovo quaderno...", "Apri quaderno...",
// "Salva quaderno come..." and "Chiudi quaderno". The session's answers go into it after
// each verdict, written at most once every two seconds, and when it closes; a save that
// fails says so once and keeps everything in memory.
class QuadernoAlunno : public QObject {
    Q_OBJECT
  public:
    static constexpr float SecondiTraSalvataggi = 2;

    QuadernoAlunno(Riepilogo& riepilogo, Dialoghi& dialoghi, QWidget& finestra);
    ~QuadernoAlunno() override;

    void Nuovo();
    void Apri();
    // Opens the notebook at the path: the file given to the program, or chosen.
    bool ApriFile(const QString& percorso);
    void SalvaCome();
    // Saves and lets the file go. False when the pupil chose to keep it open after a
    // save that failed.
    bool Chiudi();

    bool Aperto() const { return file_ != nullptr; }
    bool SolaLettura() const { return file_ && file_->SolaLettura(); }
    QString Percorso() const { return file_ ? file_->Percorso() : QString(); }
    // The notebook as it stands, this session included; as it was read (without this
    // session), and this session's part of it.
    Quaderno Attuale() const;
    const Quaderno& Precedenti() const { return quaderno_; }
    SessioneQuaderno SessioneInCorso() const;
    // Whether what the session added is all on disk.
    bool Salvato() const { return !modificato_; }
    // Writes now what waits for the two seconds to pass.
    void SalvaInSospeso();

    // The questions of earlier days due today in the review, none without a notebook.
    std::vector<DomandaRegistrata> DaRipassareOggi() const;
    // A question of the review answered: the notebook's box moves, if it was due.
    void Ripassata(const DomandaRegistrata& domanda, bool giusta);

  signals:
    // Opened, closed, saved elsewhere: the title and the menu follow.
    void Cambiato();

  private:
    void Verdetto();
    bool Salva();
    // Saves now, or once two seconds have passed since the last save.
    void SalvaPresto();
    void Adotta(std::unique_ptr<FileQuaderno> file, Quaderno quaderno);
    void AggiornaTitolo();
    void Rinomina(const QString& nome);
    QString NomeSuggerito() const;

    Riepilogo& riepilogo_;
    Dialoghi& dialoghi_;
    QWidget& finestra_;
    QString titoloBase_;
    QString nomeAlunno_;
    std::unique_ptr<FileQuaderno> file_;
    Quaderno quaderno_;  // as it was read, without this session
    // The summary's rows when the notebook was opened: what came before is not its.
    std::vector<RigaRiepilogo> base_;
    int ultimoErrore_ = 0;
    bool modificato_ = false;
    bool avvisato_ = false;
    bool rinomina_ = false;
    float ultimoSalvataggio_ = 0;
    QTimer* attesa_;
};
