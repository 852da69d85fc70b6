#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <span>
#include <vector>

// Positions and sizes are given in 1/1440 inch; Qt works in device-independent
// pixels at 96 per inch, so 15 units make one pixel, times the window's zoom
// (layout/Zoom.h). This is the one place where positions become pixels.
int Twip(int unita);
QRect RettangoloTwip(int left, int top, int width, int height);

// Forma is a rounded rectangle drawn around other controls, its border in the row's
// colour; it takes no clicks, so the controls inside stay usable.
enum class TipoControllo { Etichetta, Testo, Pulsante, Casella, Immagine, Linea, Riquadro, Forma };
enum class Allineamento { Sinistra, Centro, Destra };

struct Carattere {
    const char* famiglia = "MS Sans Serif";
    double punti = 8.25;
    bool grassetto = false;
};

// Options of a layout row, combined with |.
enum OpzioniControllo : unsigned {
    Nascosto = 1,         // hidden until the program shows it
    SolaLettura = 2,      // a text box that shows, never takes input, and is skipped by Tab
    Bordo = 4,            // a single sunken border
    ACapo = 8,            // a label whose text wraps onto further lines; others keep one line
    SfondoFinestra = 16,  // the system's window background (white), as the cup column has
    Annuncio = 32,        // a label screen readers announce when it shows (EtichettaAnnuncio)
};

// Left, top, width and height inside the container, in 1/1440 inch.
struct Posto {
    int left = 0, top = 0, width = 0, height = 0;
};

// A row binds no control to a key unless it is given one.
constexpr int SenzaChiave = -1;

// One row of a panel's layout table. A colour of 0 (no alpha) means the default.
// Rows are written with designated initialisers and say only what differs:
// {.nome = "lblmcm(6)", .tipo = Etichetta, .posto = {0, 3240, 3135, 735}, .testo = "Risposta:"}.
struct RigaControllo {
    const char* nome;  // the objectName, with its index: "lblRisultato(14)"
    int indice = -1;   // when set, the objectName is nome(indice), as rows made by a rule name them
    TipoControllo tipo = TipoControllo::Etichetta;
    Posto posto = {};
    const char* testo = "";  // caption; for an image the picture's resource path
    QRgb colore = 0;
    QRgb sfondo = 0;
    Carattere carattere = {};
    Allineamento allineamento = Allineamento::Sinistra;
    unsigned opzioni = 0;
    const char* accessibile = nullptr;   // the accessible name of an answer field
    const char* suggerimento = nullptr;  // tool tip
    // What the code that owns the table calls this control: a value of its own enum.
    // Rows of a repeated group share the key and tell their elements apart by indice.
    int chiave = SenzaChiave;
    // The same for the controls every panel has, named by the panel base.
    int ruolo = SenzaChiave;
};

// The row with the key given.
constexpr RigaControllo ConChiave(RigaControllo riga, int chiave) {
    riga.chiave = chiave;
    return riga;
}

// The row with its text in another colour.
constexpr RigaControllo ConColore(RigaControllo riga, QRgb colore) {
    riga.colore = colore;
    return riga;
}

constexpr QRgb Rgb(int r, int g, int b) {
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

// The controls a table made, each with the key and role of its row: the owner of the
// table takes its typed links from here once, after building.
class ControlliCostruiti {
  public:
    void Aggiungi(const RigaControllo& riga, QWidget* controllo);

    // The one control of the key; it must exist and be a T.
    template <typename T>
    T* Di(int chiave) const {
        return Unico<T>(chiave, &Fatto::chiave);
    }
    // The one control of the role; null when the table has none.
    template <typename T>
    T* DelRuolo(int ruolo) const {
        for (const Fatto& fatto : fatti_) {
            if (fatto.ruolo == ruolo) {
                return Converti<T>(fatto.controllo);
            }
        }
        return nullptr;
    }
    // The controls of the key in table order.
    template <typename T>
    std::vector<T*> Tutti(int chiave) const {
        std::vector<T*> tutti;
        for (const Fatto& fatto : fatti_) {
            if (fatto.chiave == chiave) {
                tutti.push_back(Converti<T>(fatto.controllo));
            }
        }
        return tutti;
    }
    // The controls of the key in table order, each with its row's indice.
    template <typename T>
    struct ConIndice {
        int indice;
        T* controllo;
    };
    template <typename T>
    std::vector<ConIndice<T>> ConIndici(int chiave) const {
        std::vector<ConIndice<T>> tutti;
        for (const Fatto& fatto : fatti_) {
            if (fatto.chiave == chiave) {
                tutti.push_back({fatto.indice, Converti<T>(fatto.controllo)});
            }
        }
        return tutti;
    }
    // The controls of the key by their row's indice, which runs over 0..N-1.
    template <typename T, std::size_t N>
    std::array<T*, N> Serie(int chiave) const {
        std::array<T*, N> serie{};
        for (const Fatto& fatto : fatti_) {
            if (fatto.chiave == chiave) {
                Q_ASSERT(fatto.indice >= 0 && static_cast<std::size_t>(fatto.indice) < N);
                serie[static_cast<std::size_t>(fatto.indice)] = Converti<T>(fatto.controllo);
            }
        }
        for (const T* controllo : serie) {
            Q_ASSERT_X(controllo, "ControlliCostruiti", "an index without its row");
            Q_UNUSED(controllo);
        }
        return serie;
    }

  private:
    struct Fatto {
        int chiave;
        int ruolo;
        int indice;
        QWidget* controllo;
    };
    template <typename T>
    static T* Converti(QWidget* controllo) {
        T* convertito = qobject_cast<T*>(controllo);
        Q_ASSERT_X(convertito, "ControlliCostruiti", qPrintable(controllo->objectName()));
        return convertito;
    }
    template <typename T>
    T* Unico(int valore, int Fatto::*campo) const {
        T* trovato = nullptr;
        for (const Fatto& fatto : fatti_) {
            if (fatto.*campo == valore) {
                Q_ASSERT_X(!trovato, "ControlliCostruiti", "two rows with one key");
                trovato = Converti<T>(fatto.controllo);
            }
        }
        Q_ASSERT_X(trovato, "ControlliCostruiti", "no row with the key");
        return trovato;
    }

    std::vector<Fatto> fatti_;
};

// Builds the controls of the table inside the container, in the table's order
// (which is also their default tab order), and returns them with their keys.
ControlliCostruiti CostruisciControlli(QWidget* contenitore, std::span<const RigaControllo> righe);

// Rows made by a rule, for controls that repeat: the rule appends the rows of group
// g (0..gruppi-1) in the tab order they take, usually with .indice computed from g.
template <typename Regola>
std::vector<RigaControllo> RigheRipetute(int gruppi, Regola regola) {
    std::vector<RigaControllo> righe;
    for (int g = 0; g < gruppi; ++g) {
        regola(g, righe);
    }
    return righe;
}

// The objectName a row gives its control.
QString NomeDellaRiga(const RigaControllo& riga);

// "lblRisultato(14)": the objectName of element i of a control array.
QString NomeControllo(const char* nome, int indice);

// Whether a control is set to show; unlike isVisible() this does not depend on
// its panel being on screen.
inline bool Visibile(const QWidget* controllo) {
    return !controllo->isHidden();
}
