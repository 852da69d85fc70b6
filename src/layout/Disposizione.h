#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <span>
#include <vector>

class QLineEdit;

// Positions and sizes are given in 1/1440 inch; Qt works in device-independent
// pixels at 96 per inch, so 15 units make one pixel.
constexpr int Twip(int unita) {
    return (unita + 7) / 15;
}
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
};

constexpr QRgb Rgb(int r, int g, int b) {
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

// Builds the controls of the table inside the container, in the table's order
// (which is also their default tab order).
void CostruisciControlli(QWidget* contenitore, std::span<const RigaControllo> righe);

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

// The control of the container with that objectName; it must exist.
template <typename T>
T* Trova(const QWidget* contenitore, const QString& nome) {
    T* controllo = contenitore->findChild<T*>(nome);
    Q_ASSERT_X(controllo, "Trova", qPrintable(nome));
    return controllo;
}

// The elements 0..N-1 of a control array; an index the array lacks stays null.
template <typename T, std::size_t N>
std::array<T*, N> TrovaSerie(const QWidget* contenitore, const char* nome) {
    std::array<T*, N> serie{};
    for (std::size_t i = 0; i < N; ++i) {
        serie[i] = contenitore->findChild<T*>(NomeControllo(nome, static_cast<int>(i)));
    }
    return serie;
}

// Fonts the system lacks get a near face once, at start-up.
void InstallaSostituzioniCaratteri();

// Qt's own texts (the answer fields' right-click menu, the standard buttons) in
// Italian, whatever the system's language: every text the pupil sees is Italian.
void InstallaTraduzioneQt();

// Sends one Tab keystroke to the control that has the focus, when that control is
// one of the window's: a message box that came up meanwhile keeps its own focus.
void InviaTab(const QWidget* finestra);

// Drops the Enter key in the field and runs the action in its place.
void SuInvio(QWidget* campo, std::function<void()> azione);

// What a filtered box does with one key. The code is the character typed, 8 for
// Backspace, 13 for Enter; other keys (arrows, Delete, shortcuts) reach the box as usual.
struct EffettoTasto {
    bool scarta = false;   // the key never reaches the box
    bool svuota = false;   // the box is emptied first
    QChar carattere = {};  // what reaches the box in place of the character; null: the character
    bool tab = false;      // then a Tab keystroke moves the focus on
};
constexpr EffettoTasto Passa{};
constexpr EffettoTasto Scarta{.scarta = true};
using RegolaTasto = std::function<EffettoTasto(int codice)>;

// The text a box holds after the characters reach it one by one through the rule,
// starting from testo with the cursor at posizione. Paste and drop end this way. The
// rule sees each character whole (its code beyond 0xFFFF for a pair of surrogates);
// control characters and lone halves of a pair never reach the box.
QString ApplicaRegola(const RegolaTasto& regola, QString testo, qsizetype& posizione,
                      const QString& caratteri);

// Filters every key of the box through the rule, and whatever is pasted or dropped
// into it as if it had been typed.
void SuTasto(QLineEdit* campo, RegolaTasto regola);

// Repaints the window, so that what was just shown is on screen, then waits for the
// hundredths of a second through the clock in use. Keys and clicks that arrive
// meanwhile are dropped: they were meant for what the wait covered.
void AspettaSenzaInput(QWidget* finestra, float centesimi);

// Whether a control is set to show; unlike isVisible() this does not depend on
// its panel being on screen.
inline bool Visibile(const QWidget* controllo) {
    return !controllo->isHidden();
}

// A label whose appearance screen readers announce, as a verdict must be: to them it
// is a notification, which they read out as soon as it shows, and its name is its text.
class EtichettaAnnuncio : public QLabel {
    Q_OBJECT
  public:
    EtichettaAnnuncio(const QString& testo, QWidget* genitore);
};

// A stretched vector picture, as the cups are drawn.
class Immagine : public QWidget {
    Q_OBJECT
  public:
    explicit Immagine(const QString& risorsa, QWidget* genitore = nullptr);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QString risorsa_;
};
