/*
 * Turns a table of rows into live Qt controls inside a container. For each row the builder creates
 * the widget its type asks for, names it, places it, dresses it in font and colours, sets its
 * visibility and records it in the result handed back to the caller. Positions and font sizes are
 * both multiplied by Zoom() as the row is built, so the zoom has to be settled before the build.
 * The container is the Qt parent of the controls and deletes them.
 */
#include "layout/Righe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "layout/Annuncio.h"
#include "layout/Immagine.h"
#include "layout/Zoom.h"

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

QWidget* NuovoControllo(const RigaControllo& riga, QWidget* contenitore) {
    const QString testo = QString::fromUtf8(riga.testo);
    switch (riga.tipo) {
        case TipoControllo::Etichetta: {
            QLabel* etichetta = (riga.opzioni & Annuncio)
                                    ? new EtichettaAnnuncio(testo, contenitore)
                                    : new QLabel(testo, contenitore);
            // A one-line label never wraps: a long number would slip onto a hidden line.
            etichetta->setWordWrap((riga.opzioni & ACapo));
            // Plain text keeps a caption holding < or & from being read as markup.
            etichetta->setTextFormat(Qt::PlainText);
            if ((riga.opzioni & Bordo)) {
                etichetta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            }
            return etichetta;
        }
        case TipoControllo::Testo: {
            auto* campo = new QLineEdit(testo, contenitore);
            if ((riga.opzioni & SolaLettura)) {
                // A field that only shows part of the question is no stop for Tab.
                campo->setReadOnly(true);
                campo->setFocusPolicy(Qt::NoFocus);
            }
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
        case TipoControllo::Forma: {
            auto* forma = new QFrame(contenitore);
            forma->setAttribute(Qt::WA_TransparentForMouseEvents);
            // A colour of 0 gives black here, since fromRgb ignores the alpha; name() then writes
            // it as #rrggbb for the style sheet.
            const QColor bordo = QColor::fromRgb(riga.colore);
            forma->setStyleSheet(
                QStringLiteral("QFrame { border: 2px solid %1; border-radius: 10px; "
                               "background: transparent; }")
                    .arg(bordo.name()));
            return forma;
        }
        // Leaves the switch for the plain frame below. With no default case, the compiler can warn
        // of a type that has none.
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
    // A window drawn smaller has its texts smaller by as much as its controls.
    carattere.setPointSizeF(riga.carattere.punti * Zoom());
    carattere.setBold(riga.carattere.grassetto);
    controllo->setFont(carattere);

    // Starts from the control's own palette, so the roles a row does not set keep their defaults.
    QPalette tavolozza = controllo->palette();
    // Opaque black is 0xff000000, not 0, so a row can still ask for it. The three roles cover
    // labels, text fields and buttons, which each take their text colour from a different one.
    if (riga.colore != 0) {
        const QColor colore = QColor::fromRgb(riga.colore);
        tavolozza.setColor(QPalette::WindowText, colore);
        tavolozza.setColor(QPalette::Text, colore);
        tavolozza.setColor(QPalette::ButtonText, colore);
    }
    if (riga.sfondo != 0 || (riga.opzioni & SfondoFinestra)) {
        // The row's own background wins over SfondoFinestra when both are given.
        const QColor sfondo = riga.sfondo != 0 ? QColor::fromRgb(riga.sfondo)
                                               : QApplication::palette().color(QPalette::Base);
        tavolozza.setColor(QPalette::Window, sfondo);
        tavolozza.setColor(QPalette::Base, sfondo);
        tavolozza.setColor(QPalette::Button, sfondo);
        // Without this a label would not paint its background, and the new Window colour would not
        // show.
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

QString NomeDellaRiga(const RigaControllo& riga) {
    // Index 0 is a real index and gives "nome(0)"; a negative one leaves the name as written.
    return riga.indice >= 0 ? NomeControllo(riga.nome, riga.indice)
                            : QString::fromLatin1(riga.nome);
}

int Twip(int unita) {
    // Adding 7 before dividing by 15 rounds to the nearest pixel: at zoom 1, 7 units give 0, 8
    // give 1 and 3240 give 216; at zoom 0.5, 3240 give 108. floor keeps this true below zero,
    // where a cast alone would round towards zero: -20 gives -1, not 0.
    return static_cast<int>(std::floor((unita * Zoom() + 7.0) / 15.0));
}

QRect RettangoloTwip(int left, int top, int width, int height) {
    // A width or height that rounds to 0, such as 7 units at zoom 1, still gets one pixel, so a
    // thin line does not vanish. Left and top may be 0 or negative.
    return QRect(Twip(left), Twip(top), std::max(1, Twip(width)), std::max(1, Twip(height)));
}

// Creation order matters: it sets the default tab order, and a later control is stacked above an
// earlier one it overlaps.
ControlliCostruiti CostruisciControlli(QWidget* contenitore, std::span<const RigaControllo> righe) {
    ControlliCostruiti costruiti;
    for (const RigaControllo& riga : righe) {
        QWidget* controllo = NuovoControllo(riga, contenitore);
        controllo->setObjectName(NomeDellaRiga(riga));
        const Posto& posto = riga.posto;
        controllo->setGeometry(RettangoloTwip(posto.left, posto.top, posto.width, posto.height));
        ApplicaAspetto(controllo, riga);
        if (riga.accessibile) {
            controllo->setAccessibleName(QString::fromUtf8(riga.accessibile));
        }
        if (riga.suggerimento) {
            controllo->setToolTip(QString::fromUtf8(riga.suggerimento));
        }
        // An explicit hide outlasts the showing of the container, so a Nascosto control stays
        // hidden until it is shown by itself. The others are shown explicitly because a child
        // added to a container already on screen would otherwise stay hidden.
        controllo->setVisible(!(riga.opzioni & Nascosto));
        costruiti.Aggiungi(riga, controllo);
    }
    return costruiti;
}

void ControlliCostruiti::Aggiungi(const RigaControllo& riga, QWidget* controllo) {
    // Entries follow the table's order, and rows with the same key or index are all kept.
    fatti_.push_back({riga.chiave, riga.ruolo, riga.indice, controllo});
}
