#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <cmath>

#include "exercises/PannelloTabelline.h"
#include "layout/Righe.h"
#include "layout/Zoom.h"
#include "support/FinestraAlunno.h"

namespace {

TEST(Zoom, LaFinestraSiRimpicciolisceSoloSeNonCiSta) {
    struct Caso {
        QSize area;
        double zoom;
    };
    // A window of 800 x 500 with 10 x 50 that keeps its size.
    for (const Caso& caso :
         {Caso{{1280, 1024}, 1.0}, Caso{{810, 550}, 1.0}, Caso{{410, 1024}, 0.5},
          Caso{{1280, 300}, 0.5}, Caso{{410, 300}, 0.5}, Caso{{610, 300}, 0.5}}) {
        SCOPED_TRACE(caso.area.width());
        EXPECT_DOUBLE_EQ(ZoomPerArea({800, 500}, {10, 50}, caso.area), caso.zoom);
    }
}

// The screen of 1280 x 1024 at the scale 2 leaves 640 x 512 device-independent pixels,
// less a panel of the desktop at the top.
TEST(Zoom, SuUnoSchermoPiccoloLaFinestraCiStaIntera) {
    const QRect area(0, 24, 640, 488);
    SostituzioneArea schermo(area);
    {
        FinestraAlunno alunno;
        frmOrbeda& finestra = *alunno.finestra;
        const double zoom = Zoom();
        ASSERT_LT(zoom, 0.8);
        ASSERT_GT(zoom, 0.5);
        // The window with room for its title bar and borders lies inside the area.
        const QRect conCornice(finestra.pos(), finestra.size() + QSize(8, 32));
        EXPECT_TRUE(area.contains(conCornice)) << conCornice.x() << "," << conCornice.y() << " "
                                               << conCornice.width() << "x" << conCornice.height();
        EXPECT_EQ(finestra.height(),
                  finestra.centralWidget()->height() + finestra.menuBar()->sizeHint().height());
        // Everything smaller in proportion: the panels and the fonts of their texts.
        const auto& tabelline = finestra.Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
        EXPECT_NEAR(tabelline.width(), 10000 / 15.0 * zoom, 1);
        EXPECT_NEAR(tabelline.height(), 6255 / 15.0 * zoom, 1);
        EXPECT_EQ(tabelline.width(), Twip(10000));
        EXPECT_DOUBLE_EQ(tabelline.Titolo()->font().pointSizeF(), 24 * zoom);
        EXPECT_EQ(tabelline.Titolo()->geometry(), RettangoloTwip(120, 960, 9255, 735));
    }
    // The zoom lasts as long as the window.
    EXPECT_DOUBLE_EQ(Zoom(), 1.0);
}

// On a large screen the window grows in proportion until it takes most of the screen's
// height (or its width, on a narrow tall one), its texts with it, and stands centred.
TEST(Zoom, SuUnoSchermoGrandeLaFinestraCresceEStaAlCentro) {
    for (const QRect area : {QRect(0, 40, 1920, 1040), QRect(0, 0, 1280, 1024)}) {
        SCOPED_TRACE(area.width());
        SostituzioneArea schermo(area);
        FinestraAlunno alunno;
        frmOrbeda& finestra = *alunno.finestra;
        const double zoom = Zoom();
        EXPECT_GT(zoom, 1.2);
        const QRect conCornice(finestra.pos(), finestra.size() + QSize(8, 32));
        EXPECT_TRUE(area.contains(conCornice));
        // Most of the height, unless the width stops it first.
        EXPECT_TRUE(std::abs(conCornice.height() - area.height() * QuotaSchermo) <= 3 ||
                    std::abs(conCornice.width() - area.width()) <= 3)
            << conCornice.width() << "x" << conCornice.height();
        const auto& tabelline = finestra.Pannello<PannelloTabelline>(TipoEsercizio::Tabelline);
        EXPECT_NEAR(tabelline.width(), 10000 / 15.0 * zoom, 1);
        EXPECT_DOUBLE_EQ(tabelline.Titolo()->font().pointSizeF(), 24 * zoom);
        EXPECT_NEAR(conCornice.center().x(), area.center().x(), 1);
        EXPECT_NEAR(conCornice.center().y(), area.center().y(), 1);
    }
    // Between too small and large, the window keeps its own size.
    EXPECT_DOUBLE_EQ(ZoomPerSchermo({800, 500}, {10, 50}, {810, 550}), 1.0);
    EXPECT_DOUBLE_EQ(ZoomPerSchermo({800, 500}, {10, 50}, {410, 1024}), 0.5);
    EXPECT_DOUBLE_EQ(ZoomPerSchermo({800, 500}, {10, 50}, {2410, 1000}), (850.0 - 50) / 500);
    EXPECT_DOUBLE_EQ(ZoomPerSchermo({800, 500}, {10, 50}, {1210, 2000}), 1.5);
}

}  // namespace
