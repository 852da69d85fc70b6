#include "layout/Annuncio.h"

#include <gtest/gtest.h>

#include "support/Accessibile.h"

namespace {

struct Annunci : ::testing::Test {
    Annunci() { finestra.show(); }
    QWidget finestra;
    Annunciatore annuncio{&finestra};
    RegistroAccessibile registro;
};

// An announcement is a notification that shows with its text at the next turn of the
// event loop; nothing of it is seen or clicked.
TEST_F(Annunci, SiLeggeAlGiroDopoDelCicloDegliEventi) {
    annuncio.Annuncia(QStringLiteral("7 per 8"));
    EXPECT_EQ(registro.Ultimo(RegistroAccessibile::Tipo::Annuncio), -1);
    EXPECT_EQ(annuncio.InAttesa(), "7 per 8");

    EXPECT_EQ(registro.Annunci(), QStringList{"7 per 8"});
    EXPECT_TRUE(annuncio.InAttesa().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&annuncio)->role(), QAccessible::Notification);
    EXPECT_TRUE(annuncio.geometry().isEmpty());
    EXPECT_EQ(annuncio.focusPolicy(), Qt::NoFocus);
}

// A newer announcement takes the place of one still waiting; the same text announced
// again is read again.
TEST_F(Annunci, IlPiuNuovoPrendeIlPostoEUnoUgualeSiRilegge) {
    annuncio.Annuncia(QStringLiteral("prima"));
    annuncio.Annuncia(QStringLiteral("dopo"));
    EXPECT_EQ(registro.Annunci(), QStringList{"dopo"});
    annuncio.Annuncia(QStringLiteral("dopo"));
    EXPECT_EQ(registro.Annunci(), (QStringList{"dopo", "dopo"}));
}

TEST_F(Annunci, NienteDaUnPannelloNascostoNeUnTestoVuoto) {
    annuncio.Annuncia(QString());
    EXPECT_TRUE(registro.Annunci().isEmpty());
    finestra.hide();
    annuncio.Annuncia(QStringLiteral("7 per 8"));
    EXPECT_TRUE(registro.Annunci().isEmpty());
}

// A verdict says its caption first, as the pupil sees it, then what the ear needs.
TEST_F(Annunci, UnVerdettoDiceLaDidascaliaPoiLaDescrizione) {
    EtichettaAnnuncio verdetto(QStringLiteral("SBAGLIATO"), &finestra);
    verdetto.hide();
    verdetto.setAccessibleDescription(QStringLiteral("Il risultato giusto è 3 all'undicesima."));
    verdetto.show();
    EXPECT_EQ(registro.Annunci(),
              QStringList{"SBAGLIATO | Il risultato giusto è 3 all'undicesima."});
}

}  // namespace
