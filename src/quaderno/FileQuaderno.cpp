/*
 * Turns a notebook into JSON text and back, and keeps its file on disk. Reading checks size,
 * emptiness and nesting before parsing, then the program's name and the format number, and the
 * fields last. The readers of one text share a single reason string: the first fault fills it and
 * ends the loops, and a notebook comes back only if it stays empty. A file object is opened or
 * created, which tries to take a lock, and saving is refused once a read-only reason is set.
 */
#include "quaderno/FileQuaderno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <utility>

namespace {

// Upper bound of every counter in an exercise row, well within what an int holds.
constexpr int MassimoConteggio = 1000000;
constexpr qsizetype MassimaLunghezzaNome = 100;
constexpr qsizetype MassimaLunghezzaRisposta = 2000;
constexpr qsizetype MassimoSessioni = 100000;
constexpr int MassimoRighe = 1000;

// A valid date from 2000 to 9999 gives ten characters, such as 2024-03-09, which is the longest
// text Campi::Data takes.
QString Data(const QDate& data) {
    return data.toString(Qt::ISODate);
}
// A valid time gives eight characters, such as 07:05:09, the length Campi::Ora insists on.
QString Ora(const QTime& ora) {
    return ora.toString(QStringLiteral("HH:mm:ss"));
}

// One member of the top-level object, indented; a list with one element a line, each
// written compact: readable, and half the size of a file indented throughout.
QByteArray Membro(const char* chiave, const QJsonValue& valore) {
    // The key is copied without escaping, so it must be plain ASCII with no quotes or backslashes.
    QByteArray testo = "    \"" + QByteArray(chiave) + "\": ";
    if (!valore.isArray()) {
        // A scalar written alone, without the brackets of the array it is wrapped in.
        const QByteArray solo = QJsonDocument(QJsonArray{valore}).toJson(QJsonDocument::Compact);
        // The text Ada is seven bytes as ["Ada"]; taking five from the second one leaves "Ada".
        return testo + solo.mid(1, solo.size() - 2);
    }
    const QJsonArray elenco = valore.toArray();
    if (elenco.isEmpty()) {
        return testo + "[]";
    }
    testo += "[\n";
    for (qsizetype i = 0; i < elenco.size(); ++i) {
        const QJsonValue elemento = elenco.at(i);
        testo +=
            "        " + (elemento.isObject()
                              ? QJsonDocument(elemento.toObject()).toJson(QJsonDocument::Compact)
                              : QJsonDocument(QJsonArray{elemento}).toJson(QJsonDocument::Compact));
        // JSON allows no comma after the last element.
        testo += i + 1 < elenco.size() ? ",\n" : "\n";
    }
    return testo + "    ]";
}

// The deepest nesting of arrays and objects, counted before the parser sees the text.
int Profondita(const QByteArray& testo) {
    // Goes by bytes: in UTF-8 a quote, a bracket or a backslash never occurs inside a longer
    // character. Brackets within strings do not count, so {"a":[1,"]"]} gives 2.
    int profondita = 0;
    int massima = 0;
    bool inStringa = false;
    bool escape = false;
    for (const char c : testo) {
        if (inStringa) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string, while a quote after two backslashes does.
            if (escape) {
                escape = false;
            } else if (c == '\\') {
                escape = true;
            } else if (c == '"') {
                inStringa = false;
            }
            continue;
        }
        if (c == '"') {
            inStringa = true;
        } else if (c == '{' || c == '[') {
            massima = std::max(massima, ++profondita);
        } else if (c == '}' || c == ']') {
            // One closing bracket too many takes the count below zero; the parser refuses such
            // text later.
            --profondita;
        }
    }
    return massima;
}

// Where a field stands ("nella sessione 3, esercizio 2"), written only for a fault: a
// notebook has thousands of places, and a class a thousand notebooks.
struct Dove {
    const char* elenco = nullptr;  // "nella sessione %1", with its number
    // Counted from 0; Testo adds 1 before showing it.
    qsizetype numero = 0;
    qsizetype riga = -1;  // the exercise within the session, from 0

    QString Testo() const {
        // No list stands for the top-level object, whose faults are reported without a place.
        if (!elenco) {
            return {};
        }
        QString testo = QString::fromUtf8(elenco).arg(numero + 1);
        if (riga >= 0) {
            testo += QStringLiteral(", esercizio %1").arg(riga + 1);
        }
        return testo;
    }
};

// Reads fields of an object as hostile input; the first fault is the reason, said with
// where it stands ("nella sessione 3, ...").
class Campi {
  public:
    Campi(const QJsonObject& oggetto, Dove dove, QString& motivo)
        : oggetto_(oggetto), dove_(dove), motivo_(motivo) {}

    // The comparison is made on the double before the cast, which keeps out fractions and numbers
    // an int cannot hold: 3.0 passes, 3.5 does not. A missing member or one of another type fails
    // on isDouble. After a fault the minimum is returned, so the reading can go on with a value in
    // range.
    int Intero(const char* chiave, int minimo, int massimo) {
        const QJsonValue valore = oggetto_.value(QLatin1String(chiave));
        const double numero = valore.toDouble();
        if (!valore.isDouble() || numero != std::floor(numero) || numero < minimo ||
            numero > massimo) {
            Rifiuta(QStringLiteral("«%1» non è un numero intero fra %2 e %3")
                        .arg(QLatin1String(chiave))
                        .arg(minimo)
                        .arg(massimo));
            return minimo;
        }
        return static_cast<int>(numero);
    }
    // A missing member is a fault, not an empty text. The limit counts UTF-16 units, so a
    // character outside the basic plane counts as two. With vuoto false a text of blanks alone is
    // refused too; a text that passes is returned untrimmed.
    QString Testo(const char* chiave, qsizetype massimo, bool vuoto = true) {
        const QJsonValue valore = oggetto_.value(QLatin1String(chiave));
        QString testo = valore.toString();
        if (!valore.isString() || testo.size() > massimo || (!vuoto && testo.trimmed().isEmpty())) {
            Rifiuta(QStringLiteral("«%1» non è un testo valido").arg(QLatin1String(chiave)));
            return {};
        }
        for (const QChar c : std::as_const(testo)) {
            // Tabs and line feeds belong to this category, so a text holding one is refused.
            if (c.category() == QChar::Other_Control) {
                Rifiuta(QStringLiteral("«%1» contiene caratteri di controllo")
                            .arg(QLatin1String(chiave)));
                return {};
            }
        }
        return testo;
    }
    // When Testo refuses the member it gives an empty string, which makes an invalid date and a
    // second call to Rifiuta; the first reason stays. The date is returned even when refused, so
    // the caller must go by the reason.
    QDate Data(const char* chiave) {
        const QDate data = QDate::fromString(Testo(chiave, 10), Qt::ISODate);
        if (!data.isValid() || data.year() < 2000 || data.year() > 9999) {
            Rifiuta(QStringLiteral("«%1» non è una data").arg(QLatin1String(chiave)));
        }
        return data;
    }
    QTime Ora(const char* chiave) {
        // The ISO reading is many times faster than one by a format, and takes the same
        // "HH:mm:ss" once the length is checked.
        const QString testo = Testo(chiave, 8);
        // Without the length check the ISO reading would also take 07:05, with no seconds.
        const QTime ora = testo.size() == 8 ? QTime::fromString(testo, Qt::ISODate) : QTime();
        if (!ora.isValid()) {
            Rifiuta(QStringLiteral("«%1» non è un'ora").arg(QLatin1String(chiave)));
        }
        return ora;
    }
    QJsonArray Elenco(const char* chiave, qsizetype massimo) {
        const QJsonValue valore = oggetto_.value(QLatin1String(chiave));
        if (!valore.isArray() || valore.toArray().size() > massimo) {
            Rifiuta(QStringLiteral("«%1» non è un elenco valido").arg(QLatin1String(chiave)));
            // An empty list lets the caller's loop run zero times, with the reason already set.
            return {};
        }
        return valore.toArray();
    }
    QJsonObject Oggetto(const char* chiave) {
        const QJsonValue valore = oggetto_.value(QLatin1String(chiave));
        if (!valore.isObject()) {
            Rifiuta(QStringLiteral("«%1» non è un oggetto").arg(QLatin1String(chiave)));
        }
        // A value of another type gives an empty object here, next to the reason just noted.
        return valore.toObject();
    }
    // Later faults are ignored, since they often follow from the first. The place goes in front of
    // the reason: with numero 2 and riga 1 it reads "nella sessione 3, esercizio 2, «esatte» non
    // è...".
    void Rifiuta(const QString& perche) {
        if (motivo_.isEmpty()) {
            const QString dove = dove_.Testo();
            motivo_ = dove.isEmpty() ? perche : dove + QStringLiteral(", ") + perche;
        }
    }
    void Esigi(bool vero, const QString& perche) {
        if (!vero) {
            Rifiuta(perche);
        }
    }
    // Looks at the shared reason, so it is false also after a fault noted through another Campi or
    // by ElementoOggetto.
    bool Valido() const { return motivo_.isEmpty(); }

  private:
    QJsonObject oggetto_;
    Dove dove_;
    // Belongs to the caller and must outlive this object; text already in it counts as a fault
    // from the start.
    QString& motivo_;
};

// An element of a list that must be an object; a fault otherwise.
QJsonObject ElementoOggetto(const QJsonValue& valore, const Dove& dove, QString& motivo) {
    // Notes the fault itself, as the Campi for this element is built from the result. The empty
    // object then returned makes the field readings fail as well, without changing the reason.
    if (!valore.isObject() && motivo.isEmpty()) {
        motivo = dove.Testo() + QStringLiteral(", l'elemento non è un oggetto");
    }
    return valore.toObject();
}

// Leaves the check of the question's content to the function in tipi, and puts its explanation in
// brackets after the general reason. An empty result means that the shared reason is set.
std::optional<DomandaRegistrata> Domanda(Campi& campi, const char* chiave,
                                         const TipiQuaderno& tipi) {
    const QJsonObject oggetto = campi.Oggetto(chiave);
    // True for an earlier fault as well: the question would be discarded with the rest.
    if (!campi.Valido()) {
        return std::nullopt;
    }
    QString perche;
    auto domanda = tipi.leggiDomanda(oggetto, &perche);
    if (!domanda) {
        campi.Rifiuta(QStringLiteral("la domanda non è valida (%1)").arg(perche));
    }
    return domanda;
}

// The names must match those LeggiRiga asks for, so a field added here has to be added there too.
// The type is stored as its text key, which keeps the enum's numeric values out of the row.
QJsonObject RigaInJson(const RigaSessione& riga, const TipiQuaderno& tipi) {
    return {{QStringLiteral("tipo"), QLatin1String(tipi.chiave(riga.voce.tipo))},
            {QStringLiteral("sottotipo"), riga.voce.sottotipo},
            {QStringLiteral("esatte"), riga.esatte},
            {QStringLiteral("errate"), riga.errate},
            {QStringLiteral("serieMassima"), riga.serieMassima},
            {QStringLiteral("coppe"), riga.coppe},
            {QStringLiteral("aiuti"), riga.aiuti},
            {QStringLiteral("comeSiFa"), riga.comeSiFa}};
}

// After a fault the remaining fields are still read, but the reason no longer changes and
// LeggiTestoQuaderno discards the row.
RigaSessione LeggiRiga(const QJsonObject& oggetto, const Dove& dove, QString& motivo,
                       const TipiQuaderno& tipi) {
    Campi campi(oggetto, dove, motivo);
    RigaSessione riga;
    const QString chiave = campi.Testo("tipo", 40);
    const auto tipo = tipi.tipo(chiave);
    if (campi.Valido() && !tipo) {
        campi.Rifiuta(QStringLiteral("il tipo di esercizio «%1» non esiste").arg(chiave));
    }
    // Tabelline merely fills the field when the type is unknown; the reason is set by then, so
    // such a row does not get out of the reading.
    riga.voce = {tipo.value_or(TipoEsercizio::Tabelline), campi.Intero("sottotipo", -32768, 32767)};
    // Asked only if both type and subtype were read, so the filler values are not judged and
    // cannot cause a misleading reason.
    if (campi.Valido() && !tipi.voceValida(riga.voce)) {
        campi.Rifiuta(QStringLiteral("il sottotipo %1 non esiste").arg(riga.voce.sottotipo));
    }
    riga.esatte = campi.Intero("esatte", 0, MassimoConteggio);
    riga.errate = campi.Intero("errate", 0, MassimoConteggio);
    riga.serieMassima = campi.Intero("serieMassima", 0, MassimoConteggio);
    riga.coppe = campi.Intero("coppe", 0, MassimoConteggio);
    riga.aiuti = campi.Intero("aiuti", 0, MassimoConteggio);
    riga.comeSiFa = campi.Intero("comeSiFa", 0, MassimoConteggio);
    // Fields are compared with one another only once each has passed its own check. With 5 right
    // answers a longest run of 5 passes and one of 6 is refused.
    if (campi.Valido()) {
        campi.Esigi(riga.serieMassima <= riga.esatte,
                    QStringLiteral("la serie più lunga supera le risposte esatte"));
        campi.Esigi(riga.coppe <= riga.esatte,
                    QStringLiteral("le coppe superano le risposte esatte"));
    }
    return riga;
}

// Why a write failed, in the pupil's words: Qt's own texts may be in another language.
QString MotivoScrittura(const QFileDevice& file) {
    switch (file.error()) {
        case QFileDevice::PermissionsError:
            return QStringLiteral("non c'è il permesso di scrivere nella cartella");
        case QFileDevice::OpenError:
            return QStringLiteral("non si può scrivere nella cartella");
        case QFileDevice::ResizeError:
        case QFileDevice::WriteError:
            return QStringLiteral("il disco è pieno o non si può scrivere");
        default:
            return QStringLiteral("la scrittura non è riuscita");
    }
}

}  // namespace

// Writes what it is given without checking it. For LeggiTestoQuaderno to take the text back, the
// notebook must already keep the rules applied there: valid dates from the year 2000 on, a name
// that is not blank, counters and lists within their limits, and no question twice in ripasso.
QByteArray TestoQuaderno(const Quaderno& quaderno, const TipiQuaderno& tipi) {
    QJsonArray sessioni;
    for (const SessioneQuaderno& sessione : quaderno.sessioni) {
        QJsonArray righe;
        for (const RigaSessione& riga : sessione.righe) {
            righe.append(RigaInJson(riga, tipi));
        }
        sessioni.append(QJsonObject{{QStringLiteral("data"), Data(sessione.data)},
                                    {QStringLiteral("inizio"), Ora(sessione.inizio)},
                                    {QStringLiteral("fine"), Ora(sessione.fine)},
                                    {QStringLiteral("esercizi"), righe}});
    }
    QJsonArray errori;
    for (const ErroreQuaderno& errore : quaderno.errori) {
        errori.append(QJsonObject{
            {QStringLiteral("data"), Data(errore.data)},
            {QStringLiteral("domanda"), InJson(errore.domanda, tipi.chiave(errore.domanda.tipo))},
            {QStringLiteral("risposta"), errore.risposta}});
    }
    QJsonArray ripasso;
    for (const SchedaRipasso& scheda : quaderno.ripasso) {
        ripasso.append(QJsonObject{
            {QStringLiteral("domanda"), InJson(scheda.domanda, tipi.chiave(scheda.domanda.tipo))},
            {QStringLiteral("scatola"), scheda.scatola},
            {QStringLiteral("prossima"), Data(scheda.prossima)}});
    }
    // QJsonObject sorts its keys; the top level is written member by member so that the
    // format number comes first and a reader of the file meets it at once.
    const QList<QByteArray> membri = {
        Membro("formato", FormatoQuaderno), Membro("programma", QStringLiteral("Orbeda")),
        Membro("nome", quaderno.nome),      Membro("sessioni", sessioni),
        Membro("errori", errori),           Membro("ripasso", ripasso)};
    return "{\n" + membri.join(",\n") + "\n}\n";
}

// Gives either a notebook with an empty reason or a reason with no notebook: one bad field refuses
// the whole text, and what was read before it is dropped.
LetturaQuaderno LeggiTestoQuaderno(const QByteArray& testo, const TipiQuaderno& tipi) {
    auto rifiuta = [](const QString& perche) { return LetturaQuaderno{std::nullopt, perche}; };
    // LeggiFileQuaderno reads up to one byte more than the limit, so a file that grew after its
    // size was checked is caught here instead of being cut off unnoticed.
    if (testo.size() > MassimaDimensioneQuaderno) {
        return rifiuta(QStringLiteral("è più grande di 20 MB"));
    }
    if (testo.trimmed().isEmpty()) {
        return rifiuta(QStringLiteral("è vuoto"));
    }
    // Counted before fromJson, so the parser does not have to work through deeper nesting than
    // this.
    if (Profondita(testo) > MassimaProfonditaQuaderno) {
        return rifiuta(QStringLiteral("è annidato troppo in profondità per essere un quaderno"));
    }
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError) {
        return rifiuta(QStringLiteral("non è un quaderno di Orbeda: il testo è incompleto o "
                                      "danneggiato (al carattere %1)")
                           .arg(errore.offset));
    }
    if (!documento.isObject()) {
        return rifiuta(QStringLiteral("non è un quaderno di Orbeda"));
    }
    const QJsonObject radice = documento.object();
    // A missing member is an undefined value, which differs from any string, so it is refused too.
    if (radice.value(QStringLiteral("programma")) != QJsonValue(QStringLiteral("Orbeda"))) {
        return rifiuta(QStringLiteral("non è un quaderno di Orbeda"));
    }
    const QJsonValue formato = radice.value(QStringLiteral("formato"));
    // Refuses 0, 1.5 and the text "1" alike.
    if (!formato.isDouble() || formato.toDouble() < 1 ||
        formato.toDouble() != std::floor(formato.toDouble())) {
        return rifiuta(QStringLiteral("il numero di formato non è valido"));
    }
    // Comes before any field is read, since a higher format may have changed them. Numbers from 1
    // up to FormatoQuaderno are all read by the same rules below.
    if (formato.toDouble() > FormatoQuaderno) {
        return rifiuta(QStringLiteral("è stato scritto da una versione più recente di Orbeda "
                                      "(formato %1): aggiorna il programma per aprirlo")
                           .arg(formato.toDouble(), 0, 'f', 0));
    }

    QString motivo;
    Quaderno quaderno;
    Campi campi(radice, Dove{}, motivo);
    quaderno.nome = campi.Testo("nome", MassimaLunghezzaNome, false);
    const QJsonArray sessioni = campi.Elenco("sessioni", MassimoSessioni);
    const QJsonArray errori = campi.Elenco("errori", Quaderno::MassimoErrori);
    const QJsonArray ripasso = campi.Elenco("ripasso", Quaderno::MassimoRipasso);
    if (!motivo.isEmpty()) {
        return rifiuta(motivo);
    }
    quaderno.sessioni.reserve(static_cast<std::size_t>(sessioni.size()));
    // The loop ends at the first fault. The faulty session is still appended, which does not
    // matter because the check of motivo at the end drops the whole notebook.
    for (qsizetype i = 0; i < sessioni.size() && motivo.isEmpty(); ++i) {
        const Dove dove{"nella sessione %1", i};
        Campi sessione(ElementoOggetto(sessioni[i], dove, motivo), dove, motivo);
        SessioneQuaderno letta;
        letta.data = sessione.Data("data");
        letta.inizio = sessione.Ora("inizio");
        letta.fine = sessione.Ora("fine");
        const QJsonArray righe = sessione.Elenco("esercizi", MassimoRighe);
        for (qsizetype r = 0; r < righe.size() && motivo.isEmpty(); ++r) {
            // Both positions count from 0: i = 2 and r = 1 are reported as session 3, exercise 2.
            const Dove doveRiga{"nella sessione %1", i, r};
            letta.righe.push_back(
                LeggiRiga(ElementoOggetto(righe[r], doveRiga, motivo), doveRiga, motivo, tipi));
        }
        quaderno.sessioni.push_back(std::move(letta));
    }
    for (qsizetype i = 0; i < errori.size() && motivo.isEmpty(); ++i) {
        const Dove dove{"nella risposta sbagliata %1", i};
        Campi campiErrore(ElementoOggetto(errori[i], dove, motivo), dove, motivo);
        ErroreQuaderno errore;
        errore.data = campiErrore.Data("data");
        errore.risposta = campiErrore.Testo("risposta", MassimaLunghezzaRisposta);
        // Without a question the field keeps its default, and the reason set by Domanda ends the
        // loop.
        if (auto domanda = Domanda(campiErrore, "domanda", tipi)) {
            errore.domanda = *std::move(domanda);
        }
        quaderno.errori.push_back(std::move(errore));
    }
    for (qsizetype i = 0; i < ripasso.size() && motivo.isEmpty(); ++i) {
        const Dove dove{"nella domanda da ripassare %1", i};
        Campi campiScheda(ElementoOggetto(ripasso[i], dove, motivo), dove, motivo);
        SchedaRipasso scheda;
        scheda.scatola = campiScheda.Intero("scatola", 1, Quaderno::Scatole);
        scheda.prossima = campiScheda.Data("prossima");
        if (auto domanda = Domanda(campiScheda, "domanda", tipi)) {
            scheda.domanda = *std::move(domanda);
        }
        // After a fault the question may still be the default one, so it is not compared. Each
        // card is checked against all those before it; the work grows with the square of the list,
        // whose length Quaderno::MassimoRipasso bounds.
        if (campiScheda.Valido()) {
            for (const SchedaRipasso& altra : quaderno.ripasso) {
                if (altra.domanda == scheda.domanda) {
                    campiScheda.Rifiuta(QStringLiteral("la domanda vi compare due volte"));
                    break;
                }
            }
        }
        quaderno.ripasso.push_back(std::move(scheda));
    }
    if (!motivo.isEmpty()) {
        return rifiuta(motivo);
    }
    return {std::move(quaderno), {}};
}

LetturaQuaderno LeggiFileQuaderno(const QString& percorso, const TipiQuaderno& tipi) {
    auto rifiuta = [](const QString& perche) { return LetturaQuaderno{std::nullopt, perche}; };
    const QFileInfo info(percorso);
    if (!info.exists()) {
        return rifiuta(QStringLiteral("non esiste"));
    }
    // Asked before isFile, which is false for a folder too, so that a folder gets a reason of its
    // own.
    if (info.isDir()) {
        return rifiuta(QStringLiteral("è una cartella, non un quaderno"));
    }
    // A device or a pipe named like a notebook would never end, or never answer.
    if (!info.isFile()) {
        return rifiuta(QStringLiteral("non è un file normale"));
    }
    if (info.size() > MassimaDimensioneQuaderno) {
        return rifiuta(QStringLiteral("è più grande di 20 MB"));
    }
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return rifiuta(QStringLiteral("non si può leggere (%1)").arg(file.errorString()));
    }
    // Never more than the limit, whatever the size said a moment ago.
    const QByteArray testo = file.read(MassimaDimensioneQuaderno + 1);
    // read returns whatever it got, possibly nothing, so a failure has to be told from a short or
    // empty file by the error.
    if (file.error() != QFileDevice::NoError) {
        return rifiuta(QStringLiteral("non si può leggere (%1)").arg(file.errorString()));
    }
    return LeggiTestoQuaderno(testo, tipi);
}

QString NomeFile(const QString& percorso) {
    return QFileInfo(percorso).fileName();
}

QString MessaggioNonAperto(const QString& percorso, const QString& motivo) {
    // Both texts are put in by one call of arg, so a "%2" within the file name is not taken for a
    // marker.
    return QStringLiteral(
               "Il file «%1» non è stato aperto: %2.\r\nIl file non è stato "
               "modificato.")
        .arg(NomeFile(percorso), motivo);
}

FileQuaderno::FileQuaderno(QString percorso, const TipiQuaderno& tipi)
    : percorso_(std::move(percorso)), tipi_(tipi) {}

// Destroying blocco_ releases the lock if it is held, so another window can then reserve the
// notebook.
FileQuaderno::~FileQuaderno() = default;

// Ends either with the lock held in blocco_ or with a reason in motivoSolaLettura_ and no lock
// object. It reports nothing to the caller, who has to ask SolaLettura.
void FileQuaderno::Blocca() {
    const QFileInfo info(percorso_);
    if (info.exists() && !info.isWritable()) {
        motivoSolaLettura_ = QStringLiteral("il file è in sola lettura");
        return;
    }
    // The file being writable is not enough: the lock file and the temporary file of QSaveFile are
    // both created in its folder.
    if (!QFileInfo(info.absolutePath()).isWritable()) {
        motivoSolaLettura_ = QStringLiteral("la cartella è in sola lettura");
        return;
    }
    blocco_ = std::make_unique<QLockFile>(percorso_ + QStringLiteral(".lock"));
    // A lock left by a program that ended without removing it is taken over at once.
    blocco_->setStaleLockTime(0);
    // With a wait of 0 the attempt returns at once, so a notebook held elsewhere does not delay
    // the opening.
    if (blocco_->tryLock(0)) {
        return;
    }
    switch (blocco_->error()) {
        case QLockFile::LockFailedError:
            motivoSolaLettura_ = QStringLiteral("è già aperto in un'altra finestra di Orbeda");
            break;
        case QLockFile::PermissionError:
            motivoSolaLettura_ = QStringLiteral("la cartella è in sola lettura");
            break;
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            motivoSolaLettura_ = QStringLiteral("non è stato possibile riservarlo");
            break;
    }
    blocco_.reset();
}

// Fails only if the notebook cannot be read. If the lock is refused the file is still returned,
// for reading only, with the reason kept in it. letto is left untouched on failure, and motivo may
// be null.
std::unique_ptr<FileQuaderno> FileQuaderno::Apri(const QString& percorso, const TipiQuaderno& tipi,
                                                 Quaderno& letto, QString* motivo) {
    LetturaQuaderno lettura = LeggiFileQuaderno(percorso, tipi);
    if (!lettura.quaderno) {
        if (motivo) {
            *motivo = lettura.motivo;
        }
        return nullptr;
    }
    letto = *std::move(lettura.quaderno);
    // The absolute path keeps later saves on the same file even if the program's current folder
    // changes.
    std::unique_ptr<FileQuaderno> file(
        new FileQuaderno(QFileInfo(percorso).absoluteFilePath(), tipi));
    file->Blocca();
    return file;
}

// Stricter than Apri: a refused lock is a failure here, and the file object is returned only after
// a first save has put the notebook on disk. On failure the object is destroyed, and a lock it
// holds goes with it.
std::unique_ptr<FileQuaderno> FileQuaderno::Crea(const QString& percorso, const Quaderno& quaderno,
                                                 const TipiQuaderno& tipi, QString* motivo) {
    const QFileInfo info(percorso);
    auto rifiuta = [motivo](const QString& perche) {
        if (motivo) {
            *motivo = perche;
        }
        return nullptr;
    };
    // Nothing is overwritten: an existing file is opened, never replaced by a new one.
    if (info.exists()) {
        return rifiuta(QStringLiteral("esiste già un file con questo nome"));
    }
    std::unique_ptr<FileQuaderno> file(new FileQuaderno(info.absoluteFilePath(), tipi));
    file->Blocca();
    if (file->SolaLettura()) {
        return rifiuta(file->MotivoSolaLettura());
    }
    if (!file->Salva(quaderno, motivo)) {
        return nullptr;
    }
    return file;
}

// The text goes to a temporary file that takes the notebook's place only at commit, so a failure
// before that leaves the former content as it was.
bool FileQuaderno::Salva(const Quaderno& quaderno, QString* motivo) {
    auto fallito = [motivo](const QString& perche) {
        if (motivo) {
            *motivo = perche;
        }
        return false;
    };
    if (SolaLettura()) {
        return fallito(motivoSolaLettura_);
    }
    // Asked again at every save, because the folder may have gone since the opening, as when a
    // removable disk is taken out.
    if (!QFileInfo(QFileInfo(percorso_).absolutePath()).isDir()) {
        return fallito(QStringLiteral("la cartella non c'è più"));
    }
    QSaveFile file(percorso_);
    if (!file.open(QIODevice::WriteOnly)) {
        return fallito(MotivoScrittura(file));
    }
    const QByteArray testo = TestoQuaderno(quaderno, tipi_);
    if (file.write(testo) != testo.size()) {
        // Taken before cancelWriting, which sets an error of its own.
        const QString perche = MotivoScrittura(file);
        file.cancelWriting();
        return fallito(perche);
    }
    // Renaming the temporary file can fail even when each byte was written, so the save counts as
    // done only after this.
    if (!file.commit()) {
        return fallito(MotivoScrittura(file));
    }
    return true;
}

// Falls back to the home folder when the system names no documents folder or the one it names does
// not exist; none is created.
QString CartellaDocumenti() {
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documenti.isEmpty() && QFileInfo(documenti).isDir() ? documenti : QDir::homePath();
}
