// The probe of scripts/misura-verdetto.sh: times Enter to the verdict on the screen in
// two windows in turn, Orbeda's and a bare program's, as the X server shows them.
//
//   sonda-verdetto ORBEDA_WINDOW BARE_WINDOW N
//
// For each window, one answer first finds where its verdict shows: the row where most
// pixels turned to the verdict's ink. Then N times, each window in turn: the window is
// given the focus, a wrong answer is typed ("0"), and from the XTest Enter that row is
// read until it differs from what it showed before. Between two answers each window
// goes on to its next question: Orbeda with Enter on "Prossima domanda", the bare
// program with a Backspace that empties its label. Prints, per window, the median and
// the 99th percentile in milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Orologio = std::chrono::steady_clock;

struct Riquadro {
    int x = 0, y = 0, larghezza = 1, altezza = 1;
};

struct Finestra {
    Window id;
    KeySym prossima;  // the key that moves on to the next question
    Riquadro verdetto;
    std::vector<double> tempi;
};

void Dormi(int millisecondi) {
    std::this_thread::sleep_for(std::chrono::milliseconds(millisecondi));
}

void Tasto(Display* schermo, KeySym simbolo) {
    const KeyCode codice = XKeysymToKeycode(schermo, simbolo);
    XTestFakeKeyEvent(schermo, codice, True, 0);
    XTestFakeKeyEvent(schermo, codice, False, 0);
    XFlush(schermo);
}

std::vector<unsigned long> Pixel(Display* schermo, Window finestra, const Riquadro& r) {
    XImage* immagine = XGetImage(schermo, finestra, r.x, r.y, static_cast<unsigned>(r.larghezza),
                                 static_cast<unsigned>(r.altezza), AllPlanes, ZPixmap);
    std::vector<unsigned long> pixel;
    if (!immagine) {
        return pixel;
    }
    pixel.reserve(static_cast<std::size_t>(r.larghezza * r.altezza));
    for (int y = 0; y < r.altezza; ++y) {
        for (int x = 0; x < r.larghezza; ++x) {
            pixel.push_back(XGetPixel(immagine, x, y));
        }
    }
    XDestroyImage(immagine);
    return pixel;
}

void Fuoco(Display* schermo, const Finestra& finestra) {
    XRaiseWindow(schermo, finestra.id);
    XSetInputFocus(schermo, finestra.id, RevertToParent, CurrentTime);
    XSync(schermo, False);
    // Time for the program to take the focus and repaint what its activation changed.
    Dormi(150);
}

// The ink of a verdict: dark red in Orbeda, black in the bare program; not the pale
// buttons that show beside it, nor the blue of the focus.
bool TestoScuro(unsigned long pixel) {
    return ((pixel >> 8) & 0xff) < 64 && (pixel & 0xff) < 64;
}

// One wrong answer, untimed, and the row of the window where most pixels turned to ink.
Riquadro TrovaVerdetto(Display* schermo, const Finestra& finestra) {
    XWindowAttributes attributi;
    XGetWindowAttributes(schermo, finestra.id, &attributi);
    const Riquadro intera{0, 0, attributi.width, attributi.height};
    Fuoco(schermo, finestra);
    Tasto(schermo, XK_0);
    Dormi(300);
    const std::vector<unsigned long> prima = Pixel(schermo, finestra.id, intera);
    Tasto(schermo, XK_Return);
    Dormi(500);
    const std::vector<unsigned long> dopo = Pixel(schermo, finestra.id, intera);
    int rigaMigliore = -1, contoMigliore = 0, sinistra = 0, destra = 0;
    for (int y = 0; y < intera.altezza; ++y) {
        int conto = 0, primo = -1, ultimo = -1;
        for (int x = 0; x < intera.larghezza; ++x) {
            const auto i = static_cast<std::size_t>(y * intera.larghezza + x);
            if (prima[i] != dopo[i] && TestoScuro(dopo[i])) {
                ++conto;
                primo = primo < 0 ? x : primo;
                ultimo = x;
            }
        }
        if (conto > contoMigliore) {
            contoMigliore = conto;
            rigaMigliore = y;
            sinistra = primo;
            destra = ultimo;
        }
    }
    if (rigaMigliore < 0) {
        std::fprintf(stderr, "nessun verdetto nella finestra 0x%lx\n", finestra.id);
        std::exit(1);
    }
    Tasto(schermo, finestra.prossima);
    Dormi(300);
    return {sinistra, rigaMigliore, destra - sinistra + 1, 1};
}

double Misura(Display* schermo, Finestra& finestra) {
    Fuoco(schermo, finestra);
    Tasto(schermo, XK_0);
    Dormi(200);
    const std::vector<unsigned long> prima = Pixel(schermo, finestra.id, finestra.verdetto);
    const auto inizio = Orologio::now();
    Tasto(schermo, XK_Return);
    const auto scadenza = inizio + std::chrono::seconds(2);
    while (Pixel(schermo, finestra.id, finestra.verdetto) == prima) {
        if (Orologio::now() > scadenza) {
            return NAN;
        }
    }
    const double tempo =
        std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count();
    Dormi(100);
    Tasto(schermo, finestra.prossima);
    Dormi(200);
    return tempo;
}

double Quantile(std::vector<double> tempi, double quota) {
    std::sort(tempi.begin(), tempi.end());
    const auto rango =
        static_cast<std::size_t>(std::ceil(quota * static_cast<double>(tempi.size())));
    return tempi[std::min(tempi.size() - 1, rango == 0 ? 0 : rango - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s FINESTRA_ORBEDA FINESTRA_NUDO N\n", argv[0]);
        return 2;
    }
    Display* schermo = XOpenDisplay(nullptr);
    if (!schermo) {
        std::fprintf(stderr, "nessun display\n");
        return 1;
    }
    Finestra orbeda{std::strtoul(argv[1], nullptr, 0), XK_Return, {}, {}};
    Finestra nudo{std::strtoul(argv[2], nullptr, 0), XK_BackSpace, {}, {}};
    const int prove = std::atoi(argv[3]);
    for (Finestra* finestra : {&orbeda, &nudo}) {
        finestra->verdetto = TrovaVerdetto(schermo, *finestra);
    }
    for (int prova = 0; prova < prove; ++prova) {
        for (Finestra* finestra : {&nudo, &orbeda}) {
            const double tempo = Misura(schermo, *finestra);
            if (std::isnan(tempo)) {
                std::fprintf(stderr, "verdetto mai visto nella finestra 0x%lx\n", finestra->id);
                return 1;
            }
            finestra->tempi.push_back(tempo);
        }
    }
    const double mo = Quantile(orbeda.tempi, 0.5), mn = Quantile(nudo.tempi, 0.5);
    const double po = Quantile(orbeda.tempi, 0.99), pn = Quantile(nudo.tempi, 0.99);
    std::printf("prove: %d per programma, alternate\n", prove);
    std::printf("Invio fino al verdetto, mediana: orbeda %.2f ms, nudo %.2f ms, rapporto %.2f\n",
                mo, mn, mo / mn);
    std::printf("Invio fino al verdetto, p99:     orbeda %.2f ms, nudo %.2f ms, rapporto %.2f\n",
                po, pn, po / pn);
    XCloseDisplay(schermo);
    return 0;
}
