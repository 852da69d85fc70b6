#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

#include "quaderno/Quaderno.h"

class QLockFile;

// What the notebook needs to know of the kinds to write and read them: the key of a
// kind in a file, the kind of a key, whether a kind and sub-kind exists, and the
// reading of a record as a drawn one would be checked. The shell gives the list of
// kinds' own.
struct TipiQuaderno {
    const char* (*chiave)(TipoEsercizio tipo);
    std::optional<TipoEsercizio> (*tipo)(const QString& chiave);
    bool (*voceValida)(const VoceEsercizio& voce);
    std::optional<DomandaRegistrata> (*leggiDomanda)(const QJsonObject& oggetto, QString* motivo);
};

// The format of a notebook file; a newer one is refused.
constexpr int FormatoQuaderno = 1;
// A notebook of years of daily practice stays far below these.
constexpr qint64 MassimaDimensioneQuaderno = 20LL * 1024 * 1024;
constexpr int MassimaProfonditaQuaderno = 16;

// The notebook as its file holds it: UTF-8 JSON, indented, the format number first.
QByteArray TestoQuaderno(const Quaderno& quaderno, const TipiQuaderno& tipi);

// A notebook read, or why not (in Italian, to follow "non è stato aperto: ").
struct LetturaQuaderno {
    std::optional<Quaderno> quaderno;
    QString motivo;
};

// Reads the text of a file as hostile input: its size, its nesting, the format number,
// every field of its type and in its range, every record as a drawn one.
LetturaQuaderno LeggiTestoQuaderno(const QByteArray& testo, const TipiQuaderno& tipi);
// Reads a file: only a plain file, and never more than the size limit of it.
LetturaQuaderno LeggiFileQuaderno(const QString& percorso, const TipiQuaderno& tipi);

// The message for a file not opened, naming it and the reason.
QString MessaggioNonAperto(const QString& percorso, const QString& motivo);
// The file's name as the pupil sees it, without its folder.
QString NomeFile(const QString& percorso);

// A notebook open in the program: its file, and the lock beside it that keeps a second
// window from writing it too. A notebook that cannot be written (the lock held by
// another window, a read-only file or folder) is open read-only: read, never saved.
class FileQuaderno {
  public:
    ~FileQuaderno();
    FileQuaderno(const FileQuaderno&) = delete;
    FileQuaderno& operator=(const FileQuaderno&) = delete;

    // Opens an existing notebook: nothing, with the reason, when it cannot be read.
    static std::unique_ptr<FileQuaderno> Apri(const QString& percorso, const TipiQuaderno& tipi,
                                              Quaderno& letto, QString* motivo);
    // Makes a new notebook at a path where no file stands yet, and writes it.
    static std::unique_ptr<FileQuaderno> Crea(const QString& percorso, const Quaderno& quaderno,
                                              const TipiQuaderno& tipi, QString* motivo);

    const QString& Percorso() const { return percorso_; }
    bool SolaLettura() const { return !motivoSolaLettura_.isEmpty(); }
    // Why it is open read-only ("è già aperto in un'altra finestra"), empty when not.
    const QString& MotivoSolaLettura() const { return motivoSolaLettura_; }

    // Writes the notebook whole through a temporary file: the previous copy stays whole
    // when the write fails. False, with the reason, when it did.
    bool Salva(const Quaderno& quaderno, QString* motivo);

  private:
    FileQuaderno(QString percorso, const TipiQuaderno& tipi);
    void Blocca();

    QString percorso_;
    const TipiQuaderno& tipi_;
    std::unique_ptr<QLockFile> blocco_;
    QString motivoSolaLettura_;
};

// The folder a file dialog of the notebooks opens in: the user's documents folder, or
// the home folder on a machine that has none (a dialog would otherwise open in the
// folder the program was started from, with a path to a folder that is not there).
QString CartellaDocumenti();
