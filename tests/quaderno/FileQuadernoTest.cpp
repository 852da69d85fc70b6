/*
 * Checks how a notebook is turned into text, kept in a file and read back. The first tests stay in
 * memory with TestoQuaderno and LeggiTestoQuaderno: a text is either read into a notebook or
 * refused with a reason. The others go through FileQuaderno in temporary folders, where Crea and
 * Apri give an object that holds a lock file beside the notebook while it may write. Destroying
 * that object releases the lock, so the tests end its life on purpose before they open the file
 * again. A refused opening or a failed save must leave what is on disk as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "quaderno/FileQuaderno.h"
#include "quaderno/QuadernoPerTest.h"
#include "shell/ElencoQuaderno.h"
#include "support/Istantanea.h"

namespace {

// The exercise types a notebook may name. Writing and reading are given the same table, and a
// "tipo" outside it makes the text refused.
const TipiQuaderno& Tipi() {
    return TipiDellElenco();
}

// ASSERT can't be used in a function that returns a value, so a file that does not open is
// reported as a failure and the call goes on to return empty bytes.
QByteArray Leggi(const QString& percorso) {
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A failed ASSERT leaves only this function, not the test that called it. The file is closed, and
// its bytes flushed, when the QFile goes out of scope.
void Scrivi(const QString& percorso, const QByteArray& testo) {
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(testo), testo.size());
}

TEST(QuadernoFile, OgniParteTornaUgualeConIlFormatoInTesta) {
    const Quaderno quaderno = QuadernoDiProva();
    const QByteArray testo = TestoQuaderno(quaderno, Tipi());
    EXPECT_TRUE(testo.startsWith("{\n    \"formato\": 1,\n")) << testo.left(60).toStdString();
    const LetturaQuaderno letto = LeggiTestoQuaderno(testo, Tipi());
    ASSERT_TRUE(letto.quaderno) << letto.motivo.toStdString();
    EXPECT_EQ(*letto.quaderno, quaderno);
    // Writing again what was read gives the same bytes, so a notebook opened and saved without
    // changes keeps its text.
    EXPECT_EQ(TestoQuaderno(*letto.quaderno, Tipi()), testo);
}

// Whatever is cut off the end, up to its closing brace, the text is refused with a reason.
TEST(QuadernoFile, OgniTroncamentoERifiutato) {
    const QByteArray testo = TestoQuaderno(QuadernoDiProva(), Tipi());
    // The lengths run from 0 up to the index of the last brace, so even the longest piece lacks
    // that brace. Cuts after it are left out, because they would remove only what follows a
    // complete notebook.
    const qsizetype chiusa = testo.lastIndexOf('}');
    for (qsizetype lunghezza = 0; lunghezza < chiusa + 1; ++lunghezza) {
        const LetturaQuaderno letto = LeggiTestoQuaderno(testo.left(lunghezza), Tipi());
        ASSERT_FALSE(letto.quaderno) << lunghezza;
        ASSERT_FALSE(letto.motivo.isEmpty()) << lunghezza;
    }
}

TEST(QuadernoFile, ByteCasualiERifiutati) {
    SorgenteMescolata casuale(77);
    const QByteArray testo = TestoQuaderno(QuadernoDiProva(), Tipi());
    for (int prova = 0; prova < 2000; ++prova) {
        QByteArray guasto;
        if (prova % 2 == 0) {
            guasto.resize(InteroCasuale(casuale, 1, 400));
            for (char& c : guasto) {
                c = static_cast<char>(InteroCasuale(casuale, 0, 255));
            }
        } else {
            // A real notebook with a few bytes changed: most still parse, few hold.
            guasto = testo;
            // The same place may be hit twice and a new byte may equal the old one, so a changed
            // text can still be a good notebook. That is why being accepted is no failure here, as
            // long as the result can be written and read once more.
            for (int i = 0; i < 3; ++i) {
                guasto[InteroCasuale(casuale, 0, static_cast<int>(guasto.size()) - 1)] =
                    static_cast<char>(InteroCasuale(casuale, 0, 255));
            }
        }
        const LetturaQuaderno letto = LeggiTestoQuaderno(guasto, Tipi());
        if (letto.quaderno) {
            // What is accepted is a notebook that writes itself back.
            EXPECT_TRUE(
                LeggiTestoQuaderno(TestoQuaderno(*letto.quaderno, Tipi()), Tipi()).quaderno);
        } else {
            EXPECT_FALSE(letto.motivo.isEmpty());
        }
    }
}

// Each value of the file, one at a time, replaced with one of every other type.
void OgniValore(QJsonValue& valore, const std::function<void()>& prova) {
    if (valore.isObject()) {
        // toObject() gives a copy, so a changed child does not reach the tree by itself. Each
        // level passes down a prova that rebuilds its own object around the child, stores it in
        // valore and calls the prova of the level above. With {"a": {"b": 1}}, replacing b with
        // true makes the root {"a": {"b": true}} for one trial, after which each level puts its
        // old value back.
        QJsonObject oggetto = valore.toObject();
        for (const QString& chiave : oggetto.keys()) {
            QJsonValue figlio = oggetto.value(chiave);
            OgniValore(figlio, [&] {
                QJsonObject cambiato = oggetto;
                cambiato.insert(chiave, figlio);
                const QJsonValue salvato = valore;
                valore = cambiato;
                prova();
                valore = salvato;
            });
        }
    } else if (valore.isArray()) {
        QJsonArray elenco = valore.toArray();
        for (qsizetype i = 0; i < elenco.size(); ++i) {
            QJsonValue figlio = elenco.at(i);
            OgniValore(figlio, [&] {
                // A fresh copy of the untouched array for each trial, so only one element differs
                // at a time.
                QJsonArray cambiato = elenco;
                cambiato.replace(i, figlio);
                const QJsonValue salvato = valore;
                valore = cambiato;
                prova();
                valore = salvato;
            });
        }
    }
    // Once its children are done the value itself is replaced, objects and arrays included. The
    // six candidates cover all the JSON types, so leaving out the one of its own type gives five
    // trials for each value.
    const QJsonValue originale = valore;
    for (const QJsonValue& altro :
         {QJsonValue(true), QJsonValue(3.5), QJsonValue(QStringLiteral("x")),
          QJsonValue(QJsonArray{}), QJsonValue(QJsonObject{}), QJsonValue(QJsonValue::Null)}) {
        // JSON has a single number type, so 3.5 is not tried in place of an integer here.
        if (altro.type() == originale.type()) {
            continue;
        }
        valore = altro;
        prova();
    }
    valore = originale;
}

TEST(QuadernoFile, UnTipoSbagliatoInOgniCampoERifiutato) {
    Quaderno piccolo = QuadernoDiProva();
    // Each trial writes and reads the whole notebook, and the number of trials grows with its size
    // too, so two entries in each list keep the test short.
    piccolo.errori.resize(2);
    piccolo.ripasso.resize(2);
    QJsonValue radice = QJsonDocument::fromJson(TestoQuaderno(piccolo, Tipi())).object();
    int prove = 0;
    OgniValore(radice, [&] {
        ++prove;
        // When the root itself has been replaced with something that is not an object, toObject()
        // gives an empty one; the text is then "{}", which must be refused as well.
        const QByteArray testo = QJsonDocument(radice.toObject()).toJson();
        const LetturaQuaderno letto = LeggiTestoQuaderno(testo, Tipi());
        ASSERT_FALSE(letto.quaderno) << testo.toStdString();
        ASSERT_FALSE(letto.motivo.isEmpty());
    });
    // At five trials a value, this asks for more than 40 values visited, so a walk that stopped
    // near the root would not pass.
    EXPECT_GT(prove, 200);
}

// crea puts the fault at the given path, or does nothing for a file that must be missing. motivo
// is a piece of the reason expected, not the whole sentence.
struct FileGuasto {
    const char* nome;
    std::function<void(const QString& percorso)> crea;
    const char* motivo;
};

// Each faulty file gives its reason, named with the file, and leaves the folder as it was.
TEST(QuadernoFile, FileGuastiDannoIlMotivoENonToccanoNulla) {
    const QByteArray buono = TestoQuaderno(QuadernoDiProva(), Tipi());
    // Makes a crea function out of some bytes. The inner lambda keeps its own copy of them, so a
    // row can be given a temporary.
    auto testo = [](QByteArray t) { return [t](const QString& p) { Scrivi(p, t); }; };
    QByteArray nuovo = buono;
    nuovo.replace("\"formato\": 1", "\"formato\": 2");
    QByteArray senzaNome = buono;
    senzaNome.replace("\"nome\": \"ANNA ROSSI\"", "\"nome\": \"\"");
    QByteArray impossibile = buono;
    // Box 6 does not exist.
    impossibile.replace("\"scatola\":5", "\"scatola\":6");
    QByteArray tipoIgnoto = buono;
    tipoIgnoto.replace("\"tipo\":\"tabelline\"", "\"tipo\":\"alchimia\"");
    // replace() changes nothing, and does not say so, when its pattern is not found, and the
    // patterns depend on the spacing: there is a blank after the colon in "formato" and none in
    // "scatola". Without this check a new layout of the text would leave a good notebook in the
    // place of a faulty one.
    for (const QByteArray* cambiato : {&nuovo, &senzaNome, &impossibile, &tipoIgnoto}) {
        ASSERT_NE(*cambiato, buono);
    }
    const std::vector<FileGuasto> guasti = {
        {"vuoto.orbeda", testo({}), "è vuoto"},
        {"testo.orbeda", testo("Caro diario,\n"), "non è un quaderno di Orbeda"},
        {"altro.orbeda", testo("{\"a\": 1}"), "non è un quaderno di Orbeda"},
        {"troncato.orbeda", testo(buono.left(buono.size() / 2)), "incompleto o danneggiato"},
        {"nuovo.orbeda", testo(nuovo), "versione più recente di Orbeda (formato 2)"},
        {"senzanome.orbeda", testo(senzaNome), "«nome» non è un testo valido"},
        {"scatola.orbeda", testo(impossibile), "«scatola» non è un numero intero fra 1 e 5"},
        {"tipo.orbeda", testo(tipoIgnoto), "non esiste"},
        {"profondo.orbeda", testo(QByteArray(100000, '[') + QByteArray(100000, ']')),
         "annidato troppo in profondità"},
        {"grande.orbeda",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Sets the length alone, without writing 100 MB from here; the size is enough to be
             // over the limit.
             ASSERT_TRUE(file.resize(100LL * 1024 * 1024));
         },
         "più grande di 20 MB"},
        {"cartella.orbeda", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); },
         "è una cartella"},
        {"assente.orbeda", [](const QString&) {}, "non esiste"},
        // A pipe would never end, and a device never answer.
        {"tubo.orbeda",
         [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         "non è un file normale"},
        {"zero.orbeda",
         [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
         "non è un file normale"},
    };
    QTemporaryDir cartella;
    for (const FileGuasto& guasto : guasti) {
        SCOPED_TRACE(guasto.nome);
        const QString percorso = cartella.filePath(QLatin1String(guasto.nome));
        guasto.crea(percorso);
        // Taken once the faulty file is in place, so a lock or a temporary file left behind by the
        // refused opening would show as a difference. The folder is shared by all the rows and
        // also holds the files of those before.
        const QStringList prima = Istantanea(cartella.path());
        Quaderno letto;
        QString motivo;
        EXPECT_FALSE(FileQuaderno::Apri(percorso, Tipi(), letto, &motivo));
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(guasto.motivo))) << motivo.toStdString();
        const QString messaggio = MessaggioNonAperto(percorso, motivo);
        EXPECT_TRUE(messaggio.startsWith(QStringLiteral("Il file «") + QLatin1String(guasto.nome) +
                                         QStringLiteral("» non è stato aperto: ")));
        EXPECT_EQ(Istantanea(cartella.path()), prima);
    }
}

TEST(QuadernoFile, UnNomeInMarcatureSiLeggeComeTesto) {
    Quaderno quaderno = QuadernoDiProva();
    // The tags are plain characters of the name and must come back as they are, neither escaped
    // nor stripped.
    quaderno.nome = QStringLiteral("<b>x</b>");
    const LetturaQuaderno letto = LeggiTestoQuaderno(TestoQuaderno(quaderno, Tipi()), Tipi());
    ASSERT_TRUE(letto.quaderno);
    EXPECT_EQ(letto.quaderno->nome, QStringLiteral("<b>x</b>"));
}

class QuadernoSuDisco : public ::testing::Test {
  protected:
    // Members are initialised in the order they stand, and percorso is worked out from cartella,
    // so the folder has to come first. It is deleted with the fixture, after the FileQuaderno
    // objects local to a test are gone.
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("ANNA.orbeda"));
    Quaderno quaderno = QuadernoDiProva();
};

TEST_F(QuadernoSuDisco, CreaApriSalvaEUnaSecondaFinestraLeggeSoltanto) {
    QString motivo;
    auto primo = FileQuaderno::Crea(percorso, quaderno, Tipi(), &motivo);
    ASSERT_TRUE(primo) << motivo.toStdString();
    EXPECT_FALSE(primo->SolaLettura());
    EXPECT_TRUE(QFileInfo::exists(percorso + QStringLiteral(".lock")));
    // A second notebook at the same place is refused, the first left whole.
    EXPECT_FALSE(FileQuaderno::Crea(percorso, Quaderno{}, Tipi(), &motivo));
    EXPECT_EQ(motivo, QStringLiteral("esiste già un file con questo nome"));

    Quaderno letto;
    // Opened while primo still holds the lock: the content is read all the same, but the object
    // may not write.
    auto secondo = FileQuaderno::Apri(percorso, Tipi(), letto, &motivo);
    ASSERT_TRUE(secondo);
    EXPECT_EQ(letto, quaderno);
    EXPECT_TRUE(secondo->SolaLettura());
    EXPECT_EQ(secondo->MotivoSolaLettura(),
              QStringLiteral("è già aperto in un'altra finestra di Orbeda"));
    const QByteArray prima = Leggi(percorso);
    // An empty notebook is offered for saving, so a write that got through would change the bytes
    // compared on the next line.
    EXPECT_FALSE(secondo->Salva(Quaderno{}, &motivo));
    EXPECT_EQ(Leggi(percorso), prima);

    quaderno.nome = QStringLiteral("ANNA BIANCHI");
    ASSERT_TRUE(primo->Salva(quaderno, &motivo));
    primo.reset();
    EXPECT_FALSE(QFileInfo::exists(percorso + QStringLiteral(".lock")));
    // Both earlier objects are gone by the time the file is opened again, so terzo gets the lock
    // and may write.
    secondo.reset();
    auto terzo = FileQuaderno::Apri(percorso, Tipi(), letto, &motivo);
    ASSERT_TRUE(terzo);
    EXPECT_FALSE(terzo->SolaLettura());
    EXPECT_EQ(letto.nome, QStringLiteral("ANNA BIANCHI"));
}

TEST_F(QuadernoSuDisco, LaCartellaToltaAMetaSessione) {
    QString motivo;
    auto file = FileQuaderno::Crea(percorso, quaderno, Tipi(), &motivo);
    ASSERT_TRUE(file);
    // Deletes the folder with all it holds while the notebook is open. The save has to notice and
    // give that reason, without making the folder or the file again.
    ASSERT_TRUE(cartella.remove());
    EXPECT_FALSE(file->Salva(quaderno, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("la cartella non c'è più"));
    EXPECT_FALSE(QFileInfo::exists(percorso));
}

TEST_F(QuadernoSuDisco, UnaCartellaInSolaLetturaApreInSolaLettura) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not hold for root";
    }
    QString motivo;
    {
        auto file = FileQuaderno::Crea(percorso, quaderno, Tipi(), &motivo);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->Salva(quaderno, &motivo));
        // Made read-only while open: the next save fails and the file stays whole.
        ASSERT_TRUE(QFile::setPermissions(cartella.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray prima = Leggi(percorso);
        Quaderno cambiato = quaderno;
        cambiato.nome = QStringLiteral("ALTRO");
        EXPECT_FALSE(file->Salva(cambiato, &motivo));
        EXPECT_FALSE(motivo.isEmpty());
        EXPECT_EQ(Leggi(percorso), prima);
    }
    Quaderno letto;
    // The folder was already read-only when the first object was destroyed, and a file can't be
    // deleted from such a folder, so its lock file is still there. The reason given must be the
    // folder all the same, not another window.
    auto file = FileQuaderno::Apri(percorso, Tipi(), letto, &motivo);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->SolaLettura());
    EXPECT_EQ(file->MotivoSolaLettura(), QStringLiteral("la cartella è in sola lettura"));
    // Without write permission on the folder, QTemporaryDir could not delete the files in it at
    // the end.
    QFile::setPermissions(cartella.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The dialogs open in the documents folder, or in the home folder of a user who has none.
TEST(QuadernoFile, IDialoghiSiApronoInUnaCartellaCheCE) {
    const QTemporaryDir casa;
    const QByteArray primaCasa = qgetenv("HOME");
    const QByteArray primaConfigurazione = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.path().toUtf8());
    // On Linux Qt looks up the documents folder in a settings file under XDG_CONFIG_HOME, so this
    // has to move along with HOME, or the settings of whoever runs the test would decide the
    // answer.
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral(".config")).toUtf8());
    // Asked once with no documents folder and once after making it: the answer must follow the
    // disk at each call and not be remembered. The results are compared after the environment has
    // been put back.
    const QString senzaDocumenti = CartellaDocumenti();
    ASSERT_TRUE(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
    const QString conDocumenti = CartellaDocumenti();
    qputenv("HOME", primaCasa);
    // qgetenv() gives an empty value both for an unset variable and for an empty one; either way
    // the variable ends up unset.
    if (primaConfigurazione.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", primaConfigurazione);
    }
    EXPECT_EQ(senzaDocumenti, casa.path());
    EXPECT_EQ(conDocumenti, casa.filePath(QStringLiteral("Documents")));
}

}  // namespace
