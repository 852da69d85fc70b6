#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "exercises/PannelloCriteriDivisibilita.h"
#include "shell/ElencoTipi.h"
#include "shell/frmInfo.h"
#include "support/FinestraAlunno.h"
#include "toolkit/Orologio.h"

namespace {

// The relative luminance of a colour and the contrast of two, as the accessibility
// rules for text define them.
double Lineare(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminanza(const QColor& colore) {
    return 0.2126 * Lineare(colore.redF()) + 0.7152 * Lineare(colore.greenF()) +
           0.0722 * Lineare(colore.blueF());
}
double Contrasto(const QColor& a, const QColor& b) {
    const double chiara = std::max(Luminanza(a), Luminanza(b));
    const double scura = std::min(Luminanza(a), Luminanza(b));
    return (chiara + 0.05) / (scura + 0.05);
}

TEST(Contrasto, LaFormulaDelleRegole) {
    EXPECT_NEAR(Contrasto(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrasto(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
    EXPECT_DOUBLE_EQ(Contrasto(QColor(0, 192, 0), QColor(0, 192, 0)), 1.0);
}

// What a control's text stands on: the control's own background when it paints one,
// otherwise that of the nearest container that does; a window paints its own.
QColor SfondoDi(const QWidget* controllo) {
    for (const QWidget* c = controllo; c; c = c->parentWidget()) {
        if (c->autoFillBackground() || c->isWindow() || qobject_cast<const QLineEdit*>(c) ||
            qobject_cast<const QPushButton*>(c)) {
            return c->palette().color(c->backgroundRole());
        }
    }
    return Qt::white;
}

struct Riga {
    const QWidget* controllo;
    QString nome;
    QColor testo;
    QColor sfondo;
};

// Every text of the window with the colour it is written in and what it stands on.
// A disabled button or field takes no input and has no rule to meet; the ticks of
// a judged question stand in a disabled frame and still say right and wrong.
std::vector<Riga> TestiColorati(const QWidget* radice) {
    std::vector<Riga> righe;
    for (const QWidget* c : radice->findChildren<QWidget*>()) {
        const bool testo = qobject_cast<const QLabel*>(c) || qobject_cast<const QCheckBox*>(c) ||
                           qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPushButton*>(c);
        const bool inerte = !c->isEnabled() && (qobject_cast<const QLineEdit*>(c) ||
                                                qobject_cast<const QPushButton*>(c));
        if (!testo || inerte) {
            continue;
        }
        const QPalette::ColorGroup gruppo = c->isEnabled() ? QPalette::Active : QPalette::Disabled;
        righe.push_back(
            {c, c->objectName(), c->palette().color(gruppo, c->foregroundRole()), SfondoDi(c)});
    }
    return righe;
}

// The rounded frames that mark the right answers are drawn in a colour of their own.
std::vector<Riga> Cornici(const QWidget* radice) {
    static const QRegularExpression bordo(QStringLiteral("solid (#[0-9a-fA-F]{6})"));
    std::vector<Riga> righe;
    for (const QWidget* c : radice->findChildren<QWidget*>()) {
        const auto trovato = bordo.match(c->styleSheet());
        if (trovato.hasMatch()) {
            righe.push_back({c, c->objectName(), QColor(trovato.captured(1)), SfondoDi(c)});
        }
    }
    return righe;
}

void ControllaContrasto(const std::vector<Riga>& righe, double minimo) {
    for (const Riga& riga : righe) {
        EXPECT_GE(Contrasto(riga.testo, riga.sfondo), minimo)
            << riga.nome.toStdString() << ": " << riga.testo.name().toStdString() << " su "
            << riga.sfondo.name().toStdString();
    }
}

// Every panel with its question open, and every panel judged: the verdicts, the right
// answers shown beside them, the green and red ticks of the divisibility, the cups.
TEST(Colori, OgniTestoColoratoSiLeggeSulSuoSfondo) {
    // The number sets hold their verdict for a moment: the clock of a test does not wait.
    OrologioFinto orologio;
    SostituzioneOrologio sostituzione(orologio);
    FinestraAlunno alunno;
    frmOrbeda& finestra = *alunno.finestra;
    const char* const voci[] = {"mnuTabMoltiplicazioni",
                                "mnuPotenzeAvanz",
                                "mnuArea",
                                "mnuCriteriDivis",
                                "mnumicm",
                                "mnuMCM",
                                "mnuNumRelativiSomme",
                                "mnuEsFrac",
                                "mniInsiemi",
                                "mnuMonSomma"};
    for (const char* voce : voci) {
        alunno.VoceDelMenu(QString::fromLatin1(voce))->trigger();
    }
    // Every divisibility box ticked: the true divisors turn green, the others red.
    const auto& caselle =
        finestra.Pannello<PannelloCriteriDivisibilita>(TipoEsercizio::CriteriDivisibilita)
            .Caselle();
    for (QCheckBox* casella : caselle) {
        casella->setChecked(true);
    }
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        if (PannelloEsercizio* pannello = finestra.PannelloDelTipo(descrittore->Tipo());
            pannello->Conferma()) {
            finestra.Ciclo().Conferma(descrittore->Tipo());
        }
    }
    const std::vector<Riga> testi = TestiColorati(&finestra);
    ASSERT_GT(testi.size(), 200u);
    // The ticks coloured by the verdict are among them.
    const auto criterio = std::find_if(
        testi.begin(), testi.end(), [&](const Riga& riga) { return riga.controllo == caselle[0]; });
    ASSERT_NE(criterio, testi.end());
    EXPECT_NE(criterio->testo, QColor(0, 0, 192));
    ControllaContrasto(testi, 4.5);
    // A border that marks something needs 3:1, as every part of a control does.
    const std::vector<Riga> cornici = Cornici(&finestra);
    EXPECT_EQ(cornici.size(), 11u);
    ControllaContrasto(cornici, 3.0);
}

// The about window's texts lie on a gradient from pale yellow to pale blue.
TEST(Colori, ITestiDelleInformazioniSiLeggonoSulloSfondo) {
    frmInfo info;
    for (const Riga& riga : TestiColorati(&info)) {
        for (const QColor& sfondo : {QColor(255, 255, 224), QColor(200, 230, 255)}) {
            EXPECT_GE(Contrasto(riga.testo, sfondo), 4.5) << riga.nome.toStdString();
        }
    }
}

}  // namespace
