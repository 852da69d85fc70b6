/*
 * Turns a panel's layout table into live Qt widgets and supplies the keyboard and picture helpers
 * the panels use. CostruisciControlli takes each row through creation, naming, placing, styling
 * and visibility; the container becomes the parent and so owns the result. The object names set
 * here are the keys by which Trova and TrovaSerie find the controls later. Font substitutions,
 * Enter handling and the synthetic Tab stand apart from that path.
 */
#include "scoring/Disposizione.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

Qt::Alignment AllineamentoQt(Allineamento a) {
    switch (a) {
        case Allineamento::Centro:
            return Qt::AlignHCenter;
        case Allineamento::Destra:
            return Qt::AlignRight;
        case Allineamento::Sinistra:
            break;
    }
    return Qt::AlignLeft;
}

// Drops Enter (the key code 13 of either key) and calls the action instead.
class GancioInvio : public QObject {
  public:
    GancioInvio(QObject* genitore, std::function<void()> azione)
        : QObject(genitore), azione_(std::move(azione)) {}

  protected:
    // Returning true ends the key press here, so the field never sees Enter and no default button
    // of a dialog reacts to it. Other events, the release of Enter included, go on as usual. The
    // action must not be empty, since calling an empty std::function throws.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                azione_();
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

  private:
    std::function<void()> azione_;
};

QWidget* NuovoControllo(const RigaControllo& riga, QWidget* contenitore) {
    const QString testo = QString::fromUtf8(riga.testo);
    switch (riga.tipo) {
        case TipoControllo::Etichetta: {
            auto* etichetta = new QLabel(testo, contenitore);
            etichetta->setWordWrap(true);
            // Plain text keeps a caption with characters such as < from being taken for rich text.
            etichetta->setTextFormat(Qt::PlainText);
            if ((riga.opzioni & Bordo)) {
                etichetta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            }
            return etichetta;
        }
        case TipoControllo::Testo: {
            auto* campo = new QLineEdit(testo, contenitore);
            campo->setReadOnly((riga.opzioni & SolaLettura));
            return campo;
        }
        case TipoControllo::Pulsante: {
            auto* pulsante = new QPushButton(testo, contenitore);
            // A focused button is pressed by Enter as well as by the space bar.
            pulsante->setAutoDefault(true);
            return pulsante;
        }
        case TipoControllo::Casella:
            return new QCheckBox(testo, contenitore);
        case TipoControllo::Immagine:
            return new Immagine(testo, contenitore);
        case TipoControllo::Linea: {
            auto* linea = new QFrame(contenitore);
            linea->setFrameShape(QFrame::HLine);
            linea->setFrameShadow(QFrame::Plain);
            return linea;
        }
        // Leaves the switch for the plain frame built below it.
        case TipoControllo::Riquadro:
            break;
    }
    auto* riquadro = new QFrame(contenitore);
    riquadro->setFrameStyle((riga.opzioni & Bordo) ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    return riquadro;
}

// The font, colours and alignment of a row.
void ApplicaAspetto(QWidget* controllo, const RigaControllo& riga) {
    QFont carattere(QString::fromLatin1(riga.carattere.famiglia));
    carattere.setPointSizeF(riga.carattere.punti);
    carattere.setBold(riga.carattere.grassetto);
    controllo->setFont(carattere);

    QPalette tavolozza = controllo->palette();
    // Zero can mean "default" because Rgb() sets the alpha bits: black is 0xff000000, not 0.
    if (riga.colore != 0) {
        const QColor colore = QColor::fromRgb(riga.colore);
        // Labels draw their text with WindowText, line edits with Text and buttons with
        // ButtonText, so setting all three serves whichever control the row made. The background
        // roles below work the same way.
        tavolozza.setColor(QPalette::WindowText, colore);
        tavolozza.setColor(QPalette::Text, colore);
        tavolozza.setColor(QPalette::ButtonText, colore);
    }
    if (riga.sfondo != 0) {
        const QColor sfondo = QColor::fromRgb(riga.sfondo);
        tavolozza.setColor(QPalette::Window, sfondo);
        tavolozza.setColor(QPalette::Base, sfondo);
        tavolozza.setColor(QPalette::Button, sfondo);
        // Without this a child such as a label would let its parent's background show through.
        controllo->setAutoFillBackground(true);
    }
    controllo->setPalette(tavolozza);

    const Qt::Alignment orizzontale = AllineamentoQt(riga.allineamento);
    if (auto* etichetta = qobject_cast<QLabel*>(controllo)) {
        etichetta->setAlignment(orizzontale | Qt::AlignTop);
    } else if (auto* campo = qobject_cast<QLineEdit*>(controllo)) {
        campo->setAlignment(orizzontale | Qt::AlignVCenter);
    }
}

}  // namespace

QString NomeControllo(const char* nome, int indice) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(indice);
}

// Twip rounds to the nearest pixel: a width of 2535 gives 2542 / 15 = 169. A width or height below
// 8 units would round to 0, so sizes are held at 1 pixel or more and a thin line still shows.
QRect RettangoloTwip(int left, int top, int width, int height) {
    return QRect(Twip(left), Twip(top), std::max(1, Twip(width)), std::max(1, Twip(height)));
}

void CostruisciControlli(QWidget* contenitore, std::span<const RigaControllo> righe) {
    for (const RigaControllo& riga : righe) {
        QWidget* controllo = NuovoControllo(riga, contenitore);
        controllo->setObjectName(QString::fromLatin1(riga.nome));
        controllo->setGeometry(RettangoloTwip(riga.left, riga.top, riga.width, riga.height));
        ApplicaAspetto(controllo, riga);
        if (riga.accessibile) {
            controllo->setAccessibleName(QString::fromUtf8(riga.accessibile));
        }
        if (riga.suggerimento) {
            controllo->setToolTip(QString::fromUtf8(riga.suggerimento));
        }
        // Set explicitly for both cases, so that Visibile() gives the row's setting even before
        // the panel is on screen.
        controllo->setVisible(!(riga.opzioni & Nascosto));
    }
}

void InstallaSostituzioniCaratteri() {
    // Qt turns to these lists, in their order, only when the named family is not installed.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("Serif")});
    QFont::insertSubstitutions(QStringLiteral("Script MT Bold"),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                                QStringLiteral("Liberation Serif")});
}

void InviaTab() {
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco) {
        return;
    }
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack.
    // The release goes to the control that had the focus at the start, even if the press has moved
    // it on.
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(fuoco, &premuto);
    QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(fuoco, &rilasciato);
}

void SuInvio(QWidget* campo, std::function<void()> azione) {
    // The field is the filter's parent, so the filter lives as long as the field. A second call on
    // the same field puts its filter in front, and the earlier action no longer runs.
    campo->installEventFilter(new GancioInvio(campo, std::move(azione)));
}

Immagine::Immagine(const QString& risorsa, QWidget* genitore)
    : QWidget(genitore), risorsa_(risorsa) {}

// Loads the drawing afresh at each repaint and stretches it over the whole widget, whatever its
// own proportions. A resource that cannot be read as SVG leaves the widget blank.
void Immagine::paintEvent(QPaintEvent*) {
    QSvgRenderer disegno(risorsa_);
    if (!disegno.isValid()) {
        return;
    }
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    disegno.setAspectRatioMode(Qt::IgnoreAspectRatio);
    disegno.render(&pittore, QRectF(rect()));
}
