#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <span>

// Positions and sizes are given in 1/1440 inch; Qt works in device-independent
// pixels at 96 per inch, so 15 units make one pixel.
constexpr int Twip(int unita) {
    return (unita + 7) / 15;
}
QRect RettangoloTwip(int left, int top, int width, int height);

enum class TipoControllo { Etichetta, Testo, Pulsante, Casella, Immagine, Linea, Riquadro };
enum class Allineamento { Sinistra, Centro, Destra };

struct Carattere {
    const char* famiglia = "MS Sans Serif";
    double punti = 8.25;
    bool grassetto = false;
};

// Options of a layout row, combined with |.
enum OpzioniControllo : unsigned {
    Nascosto = 1,     // hidden until the program shows it
    SolaLettura = 2,  // a text box the pupil cannot edit
    Bordo = 4,        // a single sunken border
};

// One row of a panel's layout table. A colour of 0 (no alpha) means the default.
struct RigaControllo {
    const char* nome;  // the objectName, with its index: "lblRisultato(14)"
    TipoControllo tipo;
    int left, top, width, height;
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

// Sends one Tab keystroke to the control that has the focus.
void InviaTab();

// Drops the Enter key in the field and runs the action in its place.
void SuInvio(QWidget* campo, std::function<void()> azione);

// Whether a control is set to show; unlike isVisible() this does not depend on
// its panel being on screen.
inline bool Visibile(const QWidget* controllo) {
    return !controllo->isHidden();
}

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
