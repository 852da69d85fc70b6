#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "quaderno/FileQuaderno.h"

// The teacher's summary of a class: every notebook of a folder read, never written or
// locked, and summed up per pupil and kind.

// A pupil's answers of one kind: all of them, those of the last 7 days, and its
// questions still in the review.
struct ContiClasse {
    int risposte = 0;
    int esatte = 0;
    int risposte7 = 0;
    int esatte7 = 0;
    int inRipasso = 0;

    // Whole percent, rounded half up; nothing without an answer.
    std::optional<int> Percentuale() const;
    std::optional<int> Percentuale7() const;
};

struct AlunnoClasse {
    QString nome;
    QString file;  // its name in the folder
    QDate ultimaSessione;
    std::array<ContiClasse, NumeroTipi> tipi{};
    ContiClasse totale;
    int daRipassare = 0;  // due on the day of the summary
};

struct FileNonLetto {
    QString file;
    QString motivo;
};

// Who needs attention, and why: a kind under 60 % right over the last 7 days, or 5
// questions or more due.
struct Attenzione {
    QString nome;
    std::optional<TipoEsercizio> tipo;
    int percentuale = 0;  // of the kind, over the last 7 days
    int daRipassare = 0;  // for the pupil, with no kind
};

constexpr int SogliaPercentuale = 60;
constexpr int SogliaDaRipassare = 5;

struct RiepilogoClasse {
    QDate oggi;
    std::vector<AlunnoClasse> alunni;
    std::vector<FileNonLetto> nonLetti;

    // The kinds some pupil practised, in the order of TipoEsercizio.
    std::vector<TipoEsercizio> TipiSvolti() const;
    std::vector<Attenzione> DaSeguire() const;
};

AlunnoClasse RiassumiQuaderno(const Quaderno& quaderno, const QString& file, const QDate& oggi);
bool HaBisognoDiAttenzione(const AlunnoClasse& alunno);

// The notebooks of a folder, by name.
QStringList QuaderniDellaCartella(const QString& cartella);
// Reads one notebook of the folder into the summary (or into its list of files not read).
void AggiungiQuaderno(RiepilogoClasse& riepilogo, const QString& percorso,
                      const TipiQuaderno& tipi);
// The whole folder at once.
RiepilogoClasse LeggiClasse(const QString& cartella, const TipiQuaderno& tipi, const QDate& oggi);

// The summary for spreadsheets: semicolons, decimal commas, UTF-8 with its byte-order
// mark, a header row; nomeTipo names each kind.
QByteArray CsvClasse(const RiepilogoClasse& riepilogo, QString (*nomeTipo)(TipoEsercizio));
// One cell of a CSV file: quoted where it holds a separator, a quote or a line break, and
// never read by a spreadsheet as a formula.
QString CellaCsv(const QString& testo);
