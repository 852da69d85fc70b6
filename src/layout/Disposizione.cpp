#include "layout/Disposizione.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTranslator>
#include <QValidator>

#include "toolkit/Caratteri.h"
#include "toolkit/Orologio.h"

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

// Keeps a box to what its rule lets through. Typed keys are judged here; what is
// pasted or dropped reaches the validator, which types it through the same rule.
class FiltroTasti : public QObject {
  public:
    FiltroTasti(QLineEdit* campo, RegolaTasto regola)
        : QObject(campo), campo_(campo), regola_(std::move(regola)), validatore_(this) {
        validatore_.precedente = campo->text();
        QObject::connect(campo, &QLineEdit::textChanged, this,
                         [this](const QString& testo) { validatore_.precedente = testo; });
    }
    QValidator* Validatore() { return &validatore_; }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // A locked box keeps what it holds, whatever its rule would let through.
        if (evento->type() != QEvent::KeyPress || campo_->isReadOnly()) {
            return QObject::eventFilter(oggetto, evento);
        }
        auto* tasto = static_cast<QKeyEvent*>(evento);
        int codice = 0;
        if (tasto->key() == Qt::Key_Backspace) {
            codice = 8;
        } else if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            codice = 13;
        } else if (tasto->text().size() == 1 && tasto->text()[0].isPrint() &&
                   !(tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            codice = tasto->text()[0].unicode();
        } else {
            return QObject::eventFilter(oggetto, evento);
        }
        const EffettoTasto effetto = regola_(codice);
        if (effetto.svuota) {
            campo_->clear();
        }
        if (!effetto.scarta) {
            if (codice == 8 || codice == 13) {
                campo_->event(evento);
            } else {
                campo_->insert(effetto.carattere.isNull() ? QString(QChar(codice))
                                                          : QString(effetto.carattere));
            }
        }
        if (effetto.tab) {
            InviaTab(campo_);
        }
        return true;
    }

  private:
    class ValidatoreRegola : public QValidator {
      public:
        explicit ValidatoreRegola(FiltroTasti* filtro) : QValidator(filtro), filtro_(filtro) {}
        State validate(QString& testo, int& posizione) const override {
            // The change is what lies between the common start and the common end
            // of the text before and after it.
            const QString& prima = precedente;
            qsizetype inizio = 0;
            while (inizio < prima.size() && inizio < testo.size() &&
                   prima[inizio] == testo[inizio]) {
                ++inizio;
            }
            qsizetype fine = 0;
            while (fine < prima.size() - inizio && fine < testo.size() - inizio &&
                   prima[prima.size() - 1 - fine] == testo[testo.size() - 1 - fine]) {
                ++fine;
            }
            const QString inseriti = testo.mid(inizio, testo.size() - inizio - fine);
            if (inseriti.isEmpty()) {
                return Acceptable;
            }
            QString resto = prima.left(inizio) + prima.right(fine);
            qsizetype cursore = inizio;
            testo = ApplicaRegola(filtro_->regola_, resto, cursore, inseriti);
            posizione = static_cast<int>(cursore);
            return Acceptable;
        }
        QString precedente;

      private:
        FiltroTasti* filtro_;
    };

    QLineEdit* campo_;
    RegolaTasto regola_;
    ValidatoreRegola validatore_;
};

// Swallows the pupil's keys and clicks.
class ScartaInput : public QObject {
  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::ShortcutOverride:
                // Accepted, the key is no shortcut: an access key such as Alt+E would
                // otherwise still open its menu, before the key itself is dropped.
                evento->accept();
                return true;
            case QEvent::Shortcut:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return QObject::eventFilter(oggetto, evento);
        }
    }
};

// What screen readers are told of an EtichettaAnnuncio.
class AccessibileAnnuncio : public QAccessibleWidget {
  public:
    explicit AccessibileAnnuncio(QLabel* etichetta)
        : QAccessibleWidget(etichetta, QAccessible::Notification) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(tipo);
    }
};

QAccessibleInterface* InterfacciaAnnuncio(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("EtichettaAnnuncio")) {
        if (auto* etichetta = qobject_cast<EtichettaAnnuncio*>(oggetto)) {
            return new AccessibileAnnuncio(etichetta);
        }
    }
    return nullptr;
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
            const QColor bordo = QColor::fromRgb(riga.colore);
            forma->setStyleSheet(
                QStringLiteral("QFrame { border: 2px solid %1; border-radius: 10px; "
                               "background: transparent; }")
                    .arg(bordo.name()));
            return forma;
        }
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
    if (riga.colore != 0) {
        const QColor colore = QColor::fromRgb(riga.colore);
        tavolozza.setColor(QPalette::WindowText, colore);
        tavolozza.setColor(QPalette::Text, colore);
        tavolozza.setColor(QPalette::ButtonText, colore);
    }
    if (riga.sfondo != 0 || (riga.opzioni & SfondoFinestra)) {
        const QColor sfondo = riga.sfondo != 0 ? QColor::fromRgb(riga.sfondo)
                                               : QApplication::palette().color(QPalette::Base);
        tavolozza.setColor(QPalette::Window, sfondo);
        tavolozza.setColor(QPalette::Base, sfondo);
        tavolozza.setColor(QPalette::Button, sfondo);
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
    return riga.indice >= 0 ? NomeControllo(riga.nome, riga.indice)
                            : QString::fromLatin1(riga.nome);
}

QRect RettangoloTwip(int left, int top, int width, int height) {
    return QRect(Twip(left), Twip(top), std::max(1, Twip(width)), std::max(1, Twip(height)));
}

void CostruisciControlli(QWidget* contenitore, std::span<const RigaControllo> righe) {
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
        controllo->setVisible(!(riga.opzioni & Nascosto));
    }
}

void InstallaSostituzioniCaratteri() {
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

void InstallaTraduzioneQt() {
    static QTranslator traduzione;
    if (traduzione.isEmpty() &&
        traduzione.load(QStringLiteral("qtbase_it"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&traduzione);
    }
}

void InviaTab(const QWidget* finestra) {
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || !finestra || fuoco->window() != finestra->window()) {
        return;
    }
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(fuoco, &premuto);
    QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(fuoco, &rilasciato);
}

void SuInvio(QWidget* campo, std::function<void()> azione) {
    campo->installEventFilter(new GancioInvio(campo, std::move(azione)));
}

QString ApplicaRegola(const RegolaTasto& regola, QString testo, qsizetype& posizione,
                      const QString& caratteri) {
    for (qsizetype i = 0; i < caratteri.size();) {
        // A pair of surrogates is one character to the rule, kept or dropped whole;
        // control characters and a lone half of a pair are nothing the pupil can type.
        const CarattereScritto carattere = CarattereIn(caratteri, i);
        const QString scritto = caratteri.sliced(i, carattere.unita);
        i += carattere.unita;
        if (!carattere.daScrivere) {
            continue;
        }
        const EffettoTasto effetto = regola(static_cast<int>(carattere.codice));
        if (effetto.svuota) {
            testo.clear();
            posizione = 0;
        }
        if (effetto.scarta) {
            continue;
        }
        const QString inserito = effetto.carattere.isNull() ? scritto : QString(effetto.carattere);
        testo.insert(posizione, inserito);
        posizione += inserito.size();
    }
    return testo;
}

void SuTasto(QLineEdit* campo, RegolaTasto regola) {
    auto* filtro = new FiltroTasti(campo, std::move(regola));
    campo->installEventFilter(filtro);
    campo->setValidator(filtro->Validatore());
}

void AspettaSenzaInput(QWidget* finestra, float centesimi) {
    // From here to the end of the wait the pupil's keys and clicks were meant for
    // what the wait covers; the filter swallows them as they are handed out.
    ScartaInput scarta;
    qApp->installEventFilter(&scarta);
    finestra->repaint();
    // The picture has to be on the screen before the thread sleeps: on X11 the last
    // part of it would otherwise stay in the connection's buffer until the wait ends.
    QGuiApplication::sync();
    OrologioAttuale().Aspetta(centesimi);
    // What arrived meanwhile is still queued: deliver it now, into the filter.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&scarta);
}

EtichettaAnnuncio::EtichettaAnnuncio(const QString& testo, QWidget* genitore) : QLabel(genitore) {
    // Qt keeps the accessible interface it makes for a control the first time one is
    // asked for, which setting the text may already do while a screen reader listens:
    // the factory has to be in place before, and the class be this one.
    static const bool installata = [] {
        QAccessible::installFactory(InterfacciaAnnuncio);
        return true;
    }();
    Q_UNUSED(installata);
    setText(testo);
}

Immagine::Immagine(const QString& risorsa, QWidget* genitore)
    : QWidget(genitore), risorsa_(risorsa) {}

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
