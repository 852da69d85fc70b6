#include "shell/frmSoluzione.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "layout/VoceRicca.h"

namespace {

// These two are in points, unlike the pixel measures below.
constexpr double PuntiTitolo = 13;
constexpr double PuntiPassaggio = 12;
// Around the text of a step, in pixels.
constexpr int MargineTesto = 6;
// The window's width, in pixels, before the screen limits it.
constexpr int LarghezzaMinima = 420;
constexpr int LarghezzaMassima = 760;

// A step's rich text laid out in the font given, wrapped at the width given (none when
// it is negative).
void Impagina(QTextDocument& documento, const QString& testo, const QFont& carattere,
              qreal larghezza) {
    documento.setDefaultFont(carattere);
    // The margin belongs to the document and is counted in its size(), so callers add nothing for
    // it to the heights.
    documento.setDocumentMargin(MargineTesto);
    documento.setHtml(testo);
    documento.setTextWidth(larghezza);
}

// Draws each step as rich text, wrapped to the width of the list, each item as tall as
// its text: no step is ever cut.
class DelegatoPassaggio : public QStyledItemDelegate {
  public:
    explicit DelegatoPassaggio(QListWidget* lista) : QStyledItemDelegate(lista), lista_(lista) {}

    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem voce(opzione);
        initStyleOption(&voce, indice);
        QTextDocument documento;
        Impagina(documento, voce.text, voce.font, voce.rect.width());
        DisegnaVoceRicca(pittore, voce, documento);
    }

    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override {
        QStyleOptionViewItem voce(opzione);
        initStyleOption(&voce, indice);
        // The height depends on where the lines wrap, so it is worked out for the viewport's
        // present width and rounded up: a text 41.2 pixels high takes 42.
        const int larghezza = lista_->viewport()->width();
        QTextDocument documento;
        Impagina(documento, voce.text, voce.font, larghezza);
        return {larghezza, static_cast<int>(std::ceil(documento.size().height()))};
    }

  private:
    QListWidget* lista_;
};

QFont Carattere(const QFont& base, double punti, bool grassetto = false) {
    QFont carattere = base;
    carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    return carattere;
}

// Where a long line wraps, an operation sign goes to the next line with its term, never
// stays behind at the end of the line: "… + 27a<sup>2</sup>b<sup>3</sup>" /
// "− 24a<sup>5</sup>b<sup>2</sup> …", so that no term seems to lose its sign.
// A bracket or a fraction is never broken across two lines either: inside parentheses
// every blank holds, and nothing breaks after the bar of a fraction ("(+11 − 39)/33",
// "6/+5"). Markup is left as it stands.
QString SegniConIlTermine(QString testo) {
    for (const QString& segno : {QStringLiteral("\u2212"), QStringLiteral("+"), QStringLiteral("="),
                                 QStringLiteral("\u00b7"), QStringLiteral(":")}) {
        testo.replace(QLatin1Char(' ') + segno + QLatin1Char(' '),
                      QLatin1Char(' ') + segno + QChar(0x00a0));
    }
    QString tenuto;
    tenuto.reserve(testo.size());
    int parentesi = 0;
    bool marca = false;
    for (const QChar c : testo) {
        if (c == QLatin1Char('<')) {
            marca = true;
        } else if (c == QLatin1Char('>')) {
            marca = false;
        } else if (!marca && c == QLatin1Char('(')) {
            ++parentesi;
        } else if (!marca && c == QLatin1Char(')') && parentesi > 0) {
            --parentesi;
        }
        tenuto += !marca && parentesi > 0 && c == QLatin1Char(' ') ? QChar(0x00a0) : c;
        if (!marca && c == QLatin1Char('/')) {
            tenuto += QChar(0x2060);
        }
    }
    return tenuto;
}

// A screen reader hears the step the list stands on when it becomes the current one while
// the list has the focus; the first step is current before the window shows, and would be
// heard only once the pupil moves, which a list of one step never lets happen. As the list
// takes the focus, its step is made current again.
class PassoAlFuoco : public QObject {
  public:
    explicit PassoAlFuoco(QListWidget* lista) : QObject(lista), lista_(lista) {
        // After the focus has been told to the reader, never before.
        dopo_.setSingleShot(true);
        dopo_.setInterval(0);
        connect(&dopo_, &QTimer::timeout, this, [this] {
            const int riga = lista_->currentRow();
            if (lista_->hasFocus() && riga >= 0) {
                lista_->setCurrentRow(-1);
                lista_->setCurrentRow(riga);
            }
        });
        lista->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn) {
            dopo_.start();
        }
        return false;
    }

  private:
    QListWidget* lista_;
    QTimer dopo_;
};

// Without a reading of its own the title is read with its markup stripped, which loses the raising
// of exponents: "a<sup>2</sup>" becomes "a2".
QString LetturaTitolo(const Soluzione& soluzione) {
    return soluzione.letturaTitolo.isEmpty()
               ? QTextDocumentFragment::fromHtml(soluzione.titolo).toPlainText()
               : soluzione.letturaTitolo;
}

}  // namespace

frmSoluzione::frmSoluzione(const Soluzione& soluzione, QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblTitolo(new QLabel(this)),
      lstPassaggi(new QListWidget(this)),
      cmdChiudi(new QPushButton(QStringLiteral("Chiudi"), this)) {
    setObjectName(QStringLiteral("frmSoluzione"));
    setWindowTitle(QStringLiteral("Come si fa?"));
    setAccessibleDescription(LetturaTitolo(soluzione));

    lblTitolo->setObjectName(QStringLiteral("lblTitoloSoluzione"));
    lblTitolo->setTextFormat(Qt::RichText);
    lblTitolo->setWordWrap(true);
    lblTitolo->setFont(Carattere(font(), PuntiTitolo, true));
    lblTitolo->setText(SegniConIlTermine(soluzione.titolo));
    lblTitolo->setAccessibleName(LetturaTitolo(soluzione));

    lstPassaggi->setObjectName(QStringLiteral("lstPassaggi"));
    lstPassaggi->setAccessibleName(QStringLiteral("Passaggi"));
    lstPassaggi->setFont(Carattere(font(), PuntiPassaggio));
    lstPassaggi->setItemDelegate(new DelegatoPassaggio(lstPassaggi));
    lstPassaggi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstPassaggi->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstPassaggi->setResizeMode(QListView::Adjust);
    lstPassaggi->setAlternatingRowColors(true);
    // The arrows move from step to step, the current one framed; nothing is selected,
    // there is nothing to choose.
    lstPassaggi->setSelectionMode(QAbstractItemView::NoSelection);
    for (const Passaggio& passaggio : soluzione.passaggi) {
        auto* voce = new QListWidgetItem(SegniConIlTermine(passaggio.testo), lstPassaggi);
        // A screen reader reads the step's words, never its markup.
        voce->setData(Qt::AccessibleTextRole, passaggio.lettura);
        voce->setFlags(Qt::ItemIsEnabled);
    }
    lstPassaggi->setCurrentRow(0);
    new PassoAlFuoco(lstPassaggi);

    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi->setDefault(true);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdChiudi);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(lblTitolo);
    colonna->addWidget(lstPassaggi, 1);
    colonna->addLayout(pulsanti);

    // The pupil starts on the first step: the arrows go through the others, Enter
    // closes.
    lstPassaggi->setFocus(Qt::OtherFocusReason);
    int altezzaPassaggi = 0;
    const QSize misura = DimensioneAdatta(altezzaPassaggi);
    // A list of few steps is no taller than they are: no empty band under the last one.
    lstPassaggi->setMinimumHeight(
        std::min(altezzaPassaggi, lstPassaggi->minimumSizeHint().height()));
    resize(misura);
    MettiAccanto(genitore);
}

void frmSoluzione::MettiAccanto(const QWidget* genitore) {
    if (!genitore) {
        return;
    }
    const QWidget* finestra = genitore->window();
    const QScreen* schermo = finestra->screen() ? finestra->screen() : screen();
    if (!schermo) {
        return;
    }
    // Beside the window, never over the question: on the side with room for it, else
    // against the screen's right edge, over the cups' column rather than the panel.
    const QRect area = schermo->availableGeometry();
    const QRect fuori = finestra->frameGeometry();
    const int margine = 8;
    // Before it shows, the frame the system will put around it is not known: room for
    // thin borders and a title bar.
    const QSize cornice = isVisible() ? frameGeometry().size() - size() : QSize(16, 40);
    const int destra = area.right() - fuori.right() - margine;
    const int sinistra = fuori.left() - area.left() - margine;
    const int serve = width() + cornice.width();
    // Narrower, the steps wrap onto more lines, down to a width still easy to read.
    constexpr int LarghezzaAccanto = 320;
    int x = 0;
    if (destra >= serve || (destra >= sinistra && destra >= LarghezzaAccanto)) {
        resize(std::min(width(), destra - cornice.width()), height());
        x = fuori.right() + 1 + margine;
    } else if (sinistra >= LarghezzaAccanto) {
        resize(std::min(width(), sinistra - cornice.width()), height());
        x = fuori.left() - margine - width() - cornice.width();
    } else {
        x = area.right() + 1 - serve;
    }
    const int alta = height() + cornice.height();
    const int y =
        std::clamp(fuori.top(), area.top(), std::max(area.top(), area.bottom() + 1 - alta));
    move(std::max(area.left(), x), y);
}

QSize frmSoluzione::DimensioneAdatta(int& altezzaPassaggi) const {
    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect disponibile = schermo ? schermo->availableGeometry() : QRect(0, 0, 1024, 768);
    const QMargins margini = layout()->contentsMargins();
    const int spazio = layout()->spacing();
    const int cornice = 2 * lstPassaggi->frameWidth();
    const int barra = lstPassaggi->verticalScrollBar()->sizeHint().width();

    qreal piuLungo = 0;
    for (int riga = 0; riga < lstPassaggi->count(); ++riga) {
        QTextDocument documento;
        Impagina(documento, lstPassaggi->item(riga)->text(), lstPassaggi->font(), -1);
        piuLungo = std::max(piuLungo, documento.idealWidth());
    }
    const int limite = std::min(LarghezzaMassima, disponibile.width() * 9 / 10);
    const int larghezza = std::clamp(
        static_cast<int>(std::ceil(piuLungo)) + cornice + barra + margini.left() + margini.right(),
        std::min(LarghezzaMinima, limite), limite);

    const int testo = larghezza - margini.left() - margini.right() - cornice - barra;
    altezzaPassaggi = 0;
    for (int riga = 0; riga < lstPassaggi->count(); ++riga) {
        QTextDocument documento;
        Impagina(documento, lstPassaggi->item(riga)->text(), lstPassaggi->font(), testo);
        altezzaPassaggi += static_cast<int>(std::ceil(documento.size().height()));
    }
    altezzaPassaggi += cornice;
    const int altezza =
        margini.top() + lblTitolo->heightForWidth(larghezza - margini.left() - margini.right()) +
        spazio + altezzaPassaggi + spazio + cmdChiudi->sizeHint().height() + margini.bottom();
    return {larghezza, std::min(altezza, disponibile.height() * 85 / 100)};
}
