/*
 * Checks that a question can be stored as JSON, read back and put on a panel again without change,
 * and that damaged records are refused with a reason. The first tests go through each exercise
 * kind that offers services, draw questions from seeded sources and pass them through InJson and
 * LeggiDomanda, or through PoniDomanda. The refusal test is driven by two tables, one for the
 * parts common to all records and one for the numbers of the times tables.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QWidget>
#include <memory>

#include "DomandeRifiutate.h"
#include "scoring/PannelloEsercizio.h"
#include "shell/ElencoTipi.h"
#include "toolkit/Casuale.h"

namespace {

// A record written as text and read back, as a file would carry it.
std::optional<DomandaRegistrata> Rilettura(const DomandaRegistrata& domanda,
                                           const DescrittoreTipo& descrittore,
                                           QString* motivo = nullptr) {
    // Going through the text, and not just through the QJsonObject, brings in what JSON does to
    // the values, above all that every number is a plain JSON number when it is read again.
    const QByteArray testo = QJsonDocument(InJson(domanda, descrittore.chiave)).toJson();
    return LeggiDomanda(QJsonDocument::fromJson(testo).object(), motivo);
}

// Collects the kinds whose services are present; the tests that use this list dereference them
// without a further check. The vector holds plain pointers and owns nothing.
std::vector<const DescrittoreTipo*> ConServizi() {
    std::vector<const DescrittoreTipo*> tipi;
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        if (descrittore->servizi) {
            tipi.push_back(descrittore);
        }
    }
    return tipi;
}

// For each subtype a thousand drawn questions must survive the round trip and be usable
// afterwards: they have a reading, an answer to show, a solution with steps, and their own right
// answer is judged right.
TEST(DomandeRegistrate, OgniDomandaEstrattaSiRileggeUgualeESiRisolve) {
    for (const DescrittoreTipo* descrittore : ConServizi()) {
        const ServiziTipo& servizi = *descrittore->servizi;
        for (const int sottotipo : servizi.sottotipi) {
            // The seed depends on the subtype alone, so a failure can be reproduced and the
            // subtypes of one kind do not share the same run of draws.
            SorgenteMescolata casuale(1000U + static_cast<unsigned>(sottotipo));
            for (int i = 0; i < 1000; ++i) {
                const DomandaRegistrata domanda = servizi.estrai(sottotipo, casuale);
                // Describes the failing question as kind, subtype and numbers. GoogleTest
                // evaluates what follows the << only when a check fails, so the text is not built
                // for the thousands that pass.
                const auto caso = [&] {
                    return QStringLiteral("%1/%2: %3")
                        .arg(QLatin1String(descrittore->chiave))
                        .arg(sottotipo)
                        .arg(QString::fromUtf8(
                            QJsonDocument(domanda.numeri).toJson(QJsonDocument::Compact)))
                        .toStdString();
                };
                ASSERT_EQ(domanda.tipo, descrittore->Tipo()) << caso();
                ASSERT_EQ(domanda.sottotipo, sottotipo) << caso();
                QString motivo;
                // The reason is collected here so that a refused record says why in the failure
                // message of the next line.
                const auto riletta = Rilettura(domanda, *descrittore, &motivo);
                ASSERT_TRUE(riletta.has_value()) << caso() << " " << motivo.toStdString();
                // Comparing needs a value to dereference, which the assertion before it
                // guarantees.
                ASSERT_EQ(*riletta, domanda) << caso();
                EXPECT_FALSE(servizi.domanda(domanda).lettura.isEmpty()) << caso();
                EXPECT_FALSE(servizi.risposta(domanda).schermo.isEmpty()) << caso();
                // Closes the circle between two services: what rispostaGiusta writes must be
                // accepted by verifica for the same question.
                EXPECT_TRUE(servizi.verifica(domanda, servizi.rispostaGiusta(domanda)).Giusta())
                    << caso();
                EXPECT_FALSE(servizi.soluzione(domanda).passaggi.empty()) << caso();
            }
        }
    }
}

// One panel takes all the questions of its kind, subtype after subtype, so anything left over from
// the previous question would show up in the comparisons.
TEST(DomandaPostaDiNuovo, IlPannelloMostraLaDomandaDataComeQuandoFuEstratta) {
    for (const DescrittoreTipo* descrittore : ConServizi()) {
        const ServiziTipo& servizi = *descrittore->servizi;
        QWidget genitore;
        // The pointer is declared after its parent widget and so deletes the panel first. A
        // deleted child leaves its parent's list, and the parent does not delete it a second time.
        std::unique_ptr<PannelloEsercizio> pannello(descrittore->creaPannello(&genitore));
        SorgenteMescolata casuale(7);
        for (const int sottotipo : servizi.sottotipi) {
            for (int i = 0; i < 20; ++i) {
                const DomandaRegistrata domanda = servizi.estrai(sottotipo, casuale);
                ASSERT_TRUE(pannello->PoniDomanda(domanda)) << descrittore->chiave;
                EXPECT_EQ(pannello->DomandaInCorso(), domanda) << descrittore->chiave;
                EXPECT_EQ(pannello->LetturaDomanda(), servizi.domanda(domanda).lettura)
                    << descrittore->chiave;
                EXPECT_EQ(pannello->ValoreSottotipo(), sottotipo) << descrittore->chiave;
            }
        }
    }
}

TEST(DomandaPostaDiNuovo, UnaDomandaRifiutataNonCambiaIlPannello) {
    QWidget genitore;
    std::unique_ptr<PannelloEsercizio> pannello(CreaPannello(TipoEsercizio::Tabelline, &genitore));
    // 7 times 8 in the only form the reader takes for this kind: subtype 0 and the two factors
    // under their names.
    const DomandaRegistrata buona{TipoEsercizio::Tabelline,
                                  0,
                                  {{QStringLiteral("primo"), 7}, {QStringLiteral("secondo"), 8}}};
    ASSERT_TRUE(pannello->PoniDomanda(buona));
    DomandaRegistrata fuori = buona;
    // Each bad record differs from the good one in a single point: here a factor of 11, which the
    // table for the times tables refuses too, and below a kind that is not the panel's.
    fuori.numeri[QStringLiteral("primo")] = 11;
    DomandaRegistrata altroTipo = buona;
    altroTipo.tipo = TipoEsercizio::Frazioni;
    for (const DomandaRegistrata& cattiva : {fuori, altroTipo}) {
        EXPECT_FALSE(pannello->PoniDomanda(cattiva));
        // The good question must still be there after each refusal, so a panel that takes over
        // part of a record before checking it fails here.
        EXPECT_EQ(pannello->DomandaInCorso(), buona);
    }
}

TEST_P(DomandeRifiutate, ConIlSuoMotivo) {
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray(GetParam().json), &errore);
    // The text must be valid JSON before the refusal means anything. A typing slip in a row would
    // yield an empty object, and that is refused as well, for lack of a format: the rows that
    // expect "formato" would pass without testing what they describe.
    ASSERT_EQ(errore.error, QJsonParseError::NoError) << GetParam().json;
    QString motivo;
    EXPECT_FALSE(LeggiDomanda(documento.object(), &motivo).has_value()) << GetParam().json;
    // The row holds a piece of the reason, so the wording around it may change; the piece must
    // still name the right field or value.
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(GetParam().motivo)))
        << GetParam().json << " -> " << motivo.toStdString();
}

// Faults in the frame of the record: format missing, newer or not a number, kind unknown or
// absent, subtype unknown or fractional, numbers not an object. Several rows have a second fault,
// an empty "numeri", and still expect the first to be named, which fixes the order: format and
// subtype are judged before the numbers.
INSTANTIATE_TEST_SUITE_P(
    Generali, DomandeRifiutate,
    testing::Values(
        RecordRotto{R"({"tipo":"tabelline","sottotipo":0,"numeri":{"primo":7,"secondo":8}})",
                    "formato"},
        RecordRotto{R"({"formato":2,"tipo":"tabelline","sottotipo":0,"numeri":{}})",
                    "più recente (2)"},
        RecordRotto{R"({"formato":"1","tipo":"tabelline","sottotipo":0,"numeri":{}})", "formato"},
        RecordRotto{R"({"formato":1,"tipo":"tabellina","sottotipo":0,"numeri":{}})",
                    "«tabellina» non esiste"},
        RecordRotto{R"({"formato":1,"sottotipo":0,"numeri":{}})", "non esiste"},
        RecordRotto{
            R"({"formato":1,"tipo":"tabelline","sottotipo":3,"numeri":{"primo":7,"secondo":8}})",
            "sottotipo 3"},
        RecordRotto{R"({"formato":1,"tipo":"tabelline","sottotipo":0.5,"numeri":{}})",
                    "«sottotipo»"},
        RecordRotto{R"({"formato":1,"tipo":"tabelline","sottotipo":0,"numeri":[7,8]})",
                    "«numeri»"}));

// Faults in the numbers themselves: out of range on either side, text in place of a number, a
// fraction, a missing factor. 1e300 is whole but fits no integer type, so it has to be refused
// before any conversion to int.
INSTANTIATE_TEST_SUITE_P(
    Tabelline, DomandeRifiutate,
    testing::Values(
        RecordRotto{
            R"({"formato":1,"tipo":"tabelline","sottotipo":0,"numeri":{"primo":0,"secondo":8}})",
            "«primo» vale 0"},
        RecordRotto{
            R"({"formato":1,"tipo":"tabelline","sottotipo":0,"numeri":{"primo":7,"secondo":11}})",
            "«secondo» vale 11"},
        RecordRotto{
            R"({"formato":1,"tipo":"tabelline","sottotipo":0,"numeri":{"primo":"7","secondo":8}})",
            "«primo» non è un numero intero"},
        RecordRotto{
            R"({"formato":1,"tipo":"tabelline","sottotipo":0,"numeri":{"primo":7.5,"secondo":8}})",
            "«primo» non è un numero intero"},
        RecordRotto{R"({"formato":1,"tipo":"tabelline","sottotipo":0,"numeri":{"primo":7}})",
                    "«secondo»"},
        RecordRotto{
            R"({"formato":1,"tipo":"tabelline","sottotipo":0,"numeri":{"primo":1e300,"secondo":8}})",
            "«primo»"}));

}  // namespace
