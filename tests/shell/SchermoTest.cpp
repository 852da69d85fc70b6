#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>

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

TEST(Zoom, SuUnoSchermoGrandeLaFinestraHaLaSuaMisuraEStaAlCentro) {
    const QRect area(0, 40, 1920, 1040);
    SostituzioneArea schermo(area);
    FinestraAlunno alunno;
    frmOrbeda& finestra = *alunno.finestra;
    EXPECT_DOUBLE_EQ(Zoom(), 1.0);
    EXPECT_EQ(finestra.width(), (12015 + 7) / 15);
    EXPECT_EQ(finestra.Pannello<PannelloTabelline>(TipoEsercizio::Tabelline)
                  .Titolo()
                  ->font()
                  .pointSizeF(),
              24);
    const QRect conCornice(finestra.pos(), finestra.size() + QSize(8, 32));
    EXPECT_NEAR(conCornice.center().x(), area.center().x(), 1);
    EXPECT_NEAR(conCornice.center().y(), area.center().y(), 1);
}

}  // namespace
