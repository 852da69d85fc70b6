#include "scoring/FonteDomande.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "support/Accessibile.h"
#include "support/BancoCiclo.h"
#include "toolkit/Orologio.h"

[[maybe_unused]] static void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}
[[maybe_unused]] static void PrintTo(const QStringList& testi, std::ostream* uscita) {
    *uscita << testi.join(QStringLiteral(" / ")).toStdString();
}

namespace {

using enum TipoEsercizio;

// A practice of the questions given, in order, that keeps what the cycle tells it.
class FonteProva : public FonteDomande {
  public:
    explicit FonteProva(std::vector<DomandaRegistrata> domande) : domande_(std::move(domande)) {}

    QString NomeEsercizio() const override { return QStringLiteral("Esercizi di prova"); }
    QString FineComplimento() const override {
        return QStringLiteral(" esercizi di prova senza commettere errori.");
    }
    std::optional<DomandaRegistrata> Prossima() override {
        if (date >= domande_.size()) {
            return std::nullopt;
        }
        return domande_[date++];
    }
    QString Avviso() const override {
        return QStringLiteral("domanda %1 di %2").arg(date).arg(domande_.size());
    }
    QString PrimaDellaDomanda(const DomandaRegistrata& domanda) const override {
        return QString::fromUtf8(InfoDelTipo(domanda.tipo).nomeEsercizio);
    }
    void Contata(const VerdettoRiepilogo& verdetto, const DomandaRegistrata& domanda) override {
        contate.push_back({verdetto.giusta, domanda});
    }
    bool Finita() const override { return contate.size() == domande_.size(); }
    void Conclusa() override { ++concluse; }

    std::size_t date = 0;
    std::vector<std::pair<bool, DomandaRegistrata>> contate;
    int concluse = 0;

  private:
    std::vector<DomandaRegistrata> domande_;
};

std::vector<DomandaRegistrata> Domande(std::initializer_list<TipoEsercizio> tipi) {
    SorgenteMescolata sorgente(7);
    std::vector<DomandaRegistrata> domande;
    for (const TipoEsercizio tipo : tipi) {
        const ServiziTipo& servizi = *DescrittoreDel(tipo).servizi;
        domande.push_back(servizi.estrai(servizi.sottotipi.front(), sorgente));
    }
    return domande;
}

std::optional<TipoEsercizio> TipoDavanti(const BancoCiclo& banco) {
    const auto* pannello = qobject_cast<const PannelloEsercizio*>(banco.pila->currentWidget());
    return pannello ? std::optional(pannello->Tipo()) : std::nullopt;
}

// Each question is posed in its own kind's panel, brought to the front, the focus on
// its answer; the band says where the practice is, and a screen reader hears the
// kind's name before the question.
TEST(FonteDomande, OgniDomandaNelPannelloDelSuoTipo) {
    BancoCiclo banco(
        [](TipoEsercizio tipo, QWidget* genitore) { return CreaPannello(tipo, genitore); });
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    RegistroAccessibile registro;
    const std::vector<DomandaRegistrata> domande = Domande({Frazioni, Tabelline, Equivalenze});
    FonteProva fonte(domande);

    ASSERT_TRUE(banco.ciclo->IniziaFonte(fonte));
    for (std::size_t i = 0; i < domande.size(); ++i) {
        SCOPED_TRACE(i);
        const DomandaRegistrata& domanda = domande[i];
        PannelloEsercizio* pannello =
            banco.pannelli[static_cast<std::size_t>(Indice(domanda.tipo))];
        EXPECT_EQ(banco.pila->currentWidget(), pannello);
        EXPECT_EQ(pannello->DomandaInCorso(), domanda);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_TRUE(pannello->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(banco.finestra.avviso, QStringLiteral("domanda %1 di 3").arg(i + 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(registro.Annunci(),
                  QStringList{QString::fromUtf8(InfoDelTipo(domanda.tipo).nomeEsercizio) +
                              QStringLiteral(": ") + pannello->LetturaDomanda()});
        // "Prossima domanda" of the kind in front brings the next of the practice.
        registro.Svuota();
        banco.ciclo->ProssimaDomanda(domanda.tipo);
    }
    EXPECT_EQ(banco.ciclo->Fonte(), &fonte);
    EXPECT_FALSE(banco.ciclo->IniziaFonte(fonte));
    EXPECT_EQ(banco.ciclo->Fonte(), nullptr);
}

// The verdicts of a practice: the streak runs across the kinds, the status line names
// the practice, the summary counts each question in its kind's row and all of them in
// the practice's; once the last verdict shows the practice is over and told so, and the
// kind in front goes on by itself.
TEST(FonteDomande, IVerdettiContanoPerIlTipoEPerLaPratica) {
    BancoCiclo banco;
    const std::vector<DomandaRegistrata> domande =
        Domande({Tabelline, Frazioni, Tabelline, MinimoComuneMultiplo});
    FonteProva fonte(domande);
    banco.ciclo->IniziaFonte(fonte);
    const bool giuste[] = {true, true, false, true};
    const int serie[] = {1, 2, 0, 1};
    for (std::size_t i = 0; i < domande.size(); ++i) {
        SCOPED_TRACE(i);
        const TipoEsercizio tipo = domande[i].tipo;
        ASSERT_EQ(TipoDavanti(banco), tipo);
        EXPECT_EQ(fonte.concluse, 0);
        banco.Pannello(tipo).prossimoEsito = Esito::Giudica(giuste[i], QStringLiteral("42"));
        banco.ciclo->Conferma(tipo);
        EXPECT_EQ(banco.stato.RisposteConsecutive, serie[i]);
        EXPECT_EQ(banco.finestra.esercizio, "Esercizi di prova");
        ASSERT_EQ(fonte.contate.size(), i + 1);
        EXPECT_EQ(fonte.contate.back(), std::pair(giuste[i], domande[i]));
        if (i + 1 < domande.size()) {
            banco.ciclo->ProssimaDomanda(tipo);
        }
    }
    EXPECT_EQ(fonte.concluse, 1);
    EXPECT_EQ(banco.ciclo->Fonte(), nullptr);
    EXPECT_EQ(banco.stato.RisposteEsatte, 3);
    EXPECT_EQ(banco.stato.RisposteErrate, 1);

    const Riepilogo& riepilogo = banco.ciclo->RiepilogoSessione();
    ASSERT_EQ(riepilogo.Righe().size(), 3u);
    EXPECT_EQ(riepilogo.Righe()[0].voce.tipo, Tabelline);
    EXPECT_EQ(riepilogo.Righe()[0].esatte, 1);
    EXPECT_EQ(riepilogo.Righe()[0].errate, 1);
    ASSERT_EQ(riepilogo.Pratiche().size(), 1u);
    EXPECT_EQ(riepilogo.Pratiche()[0].nome, "Esercizi di prova");
    EXPECT_EQ(riepilogo.Pratiche()[0].conti.esatte, 3);
    EXPECT_EQ(riepilogo.Pratiche()[0].conti.errate, 1);
    EXPECT_EQ(riepilogo.Pratiche()[0].conti.serieMassima, 2);
    EXPECT_EQ(riepilogo.Totale().Risposte(), 4);

    const int disegnate = banco.Pannello(MinimoComuneMultiplo).domande;
    banco.ciclo->ProssimaDomanda(MinimoComuneMultiplo);
    EXPECT_EQ(banco.Pannello(MinimoComuneMultiplo).domande, disegnate + 1);
    EXPECT_EQ(fonte.date, domande.size());
}

// Ten right answers in a row across the kinds win a cup with the practice's
// compliment; CONTINUA goes back to the question judged.
TEST(FonteDomande, LaCoppaDellaPratica) {
    BancoCiclo banco;
    std::vector<DomandaRegistrata> domande;
    for (int i = 0; i < 6; ++i) {
        for (const DomandaRegistrata& d : Domande({ProprietaPotenze, Frazioni})) {
            domande.push_back(d);
        }
    }
    FonteProva fonte(domande);
    banco.ciclo->IniziaFonte(fonte);
    for (int i = 0; i < 9; ++i) {
        banco.Rispondi(*TipoDavanti(banco), true, 1);
        EXPECT_EQ(banco.stato.CoppeVinte, 0);
    }
    const TipoEsercizio decima = *TipoDavanti(banco);
    banco.Pannello(decima).prossimoEsito = Esito::Giudica(true);
    banco.ciclo->Conferma(decima);
    EXPECT_EQ(banco.stato.CoppeVinte, 1);
    EXPECT_EQ(banco.stato.ElencoCoppe.back(), "Esercizi di prova");
    EXPECT_EQ(banco.pila->currentWidget(), banco.premio);
    EXPECT_EQ(banco.premio->Congratulazioni()->text(),
              "Hai fatto 10 esercizi di prova senza commettere errori.");
    EXPECT_EQ(banco.ciclo->RiepilogoSessione().Pratiche()[0].conti.coppe, 1);
    banco.premio->PulsanteContinua()->click();
    EXPECT_EQ(TipoDavanti(banco), decima);
    EXPECT_TRUE(Visibile(banco.Pannello(decima).Prossima()));
}

// A kind that moves on by itself poses the practice's next question in its verdict
// step: that question stands in its own panel, in front, with the run's score and the
// practice's notice, and a cup won meanwhile goes back to it.
TEST(FonteDomande, UnTipoCheVaAvantiDaSolo) {
    BancoCiclo banco([](TipoEsercizio tipo, QWidget* genitore) -> PannelloEsercizio* {
        if (tipo != InsiemiNumerici) {
            return nullptr;
        }
        auto* insiemi = new PannelloProva(tipo, genitore);
        insiemi->avantiDaSolo = true;
        return insiemi;
    });
    banco.area->show();
    QApplication::setActiveWindow(banco.area.get());
    const std::vector<DomandaRegistrata> domande = Domande({InsiemiNumerici, Frazioni});
    FonteProva fonte(domande);
    banco.stato.RisposteConsecutive = 9;
    banco.stato.RisposteEsatte = 9;
    banco.ciclo->IniziaFonte(fonte);
    banco.Pannello(InsiemiNumerici).prossimoEsito = Esito::Giudica(true);
    banco.ciclo->Conferma(InsiemiNumerici);

    ASSERT_EQ(fonte.contate.size(), 1u);
    EXPECT_EQ(fonte.contate[0].second, domande[0]);
    EXPECT_EQ(banco.ciclo->RiepilogoSessione().Righe()[0].voce.tipo, InsiemiNumerici);
    EXPECT_EQ(banco.stato.CoppeVinte, 1);
    EXPECT_EQ(banco.pila->currentWidget(), banco.premio);
    banco.premio->PulsanteContinua()->click();
    EXPECT_EQ(TipoDavanti(banco), Frazioni);
    EXPECT_EQ(banco.finestra.avviso, "domanda 2 di 2");
    EXPECT_EQ(banco.Pannello(Frazioni).PunteggioEsatte()->text(), "Risposte esatte: 10");

    // A practice of this kind alone: the next question in the same panel, the band
    // saying so over the progress notice; after the last one the kind goes on with its own.
    FonteProva ultima(Domande({InsiemiNumerici, InsiemiNumerici}));
    banco.ciclo->IniziaFonte(ultima);
    banco.ciclo->Conferma(InsiemiNumerici);
    EXPECT_EQ(ultima.date, 2u);
    EXPECT_EQ(banco.finestra.avviso, "domanda 2 di 2");
    const int disegnate = banco.Pannello(InsiemiNumerici).domande;
    banco.ciclo->Conferma(InsiemiNumerici);
    EXPECT_EQ(ultima.concluse, 1);
    EXPECT_EQ(banco.Pannello(InsiemiNumerici).domande, disegnate + 1);
    EXPECT_EQ(TipoDavanti(banco), InsiemiNumerici);
}

// A kind opened on its own leaves the practice: its questions are its own again.
TEST(FonteDomande, UnTipoApertoLasciaLaPratica) {
    BancoCiclo banco;
    FonteProva fonte(Domande({Frazioni, Tabelline, Frazioni}));
    banco.ciclo->IniziaFonte(fonte);
    banco.Apri(Tabelline);
    EXPECT_EQ(banco.ciclo->Fonte(), nullptr);
    banco.Rispondi(Tabelline, true, 2);
    EXPECT_EQ(fonte.date, 1u);
    EXPECT_TRUE(fonte.contate.empty());
    EXPECT_EQ(banco.finestra.esercizio, "Tabelline");
    EXPECT_TRUE(banco.ciclo->RiepilogoSessione().Pratiche().empty());
    EXPECT_EQ(fonte.concluse, 0);
}

}  // namespace
