#include "shell/CartaMatematica.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr int TipoFrazione = QTextFormat::UserObject + 2;
constexpr int IndiceFrazione = QTextFormat::UserProperty + 10;
const QString Segnaposto = QStringLiteral("frazione:");
// The terms of a stacked fraction are a little smaller than the text around them.
constexpr qreal ScalaTermini = 0.88;

bool Cifra(const QString& testo, qsizetype i) {
    return i >= 0 && i < testo.size() && testo[i].isDigit();
}

// The opening parenthesis of the one that closes at chiusa, or -1.
qsizetype ApertaDi(const QString& testo, qsizetype chiusa) {
    int livello = 0;
    for (qsizetype i = chiusa; i >= 0; --i) {
        if (testo[i] == QLatin1Char(')')) {
            ++livello;
        } else if (testo[i] == QLatin1Char('(') && --livello == 0) {
            return i;
        }
    }
    return -1;
}

qsizetype ChiusaDi(const QString& testo, qsizetype aperta) {
    int livello = 0;
    for (qsizetype i = aperta; i < testo.size(); ++i) {
        if (testo[i] == QLatin1Char('(')) {
            ++livello;
        } else if (testo[i] == QLatin1Char(')') && --livello == 0) {
            return i;
        }
    }
    return -1;
}

// Where the numerator that ends before the bar at barra begins.
qsizetype InizioSopra(const QString& testo, qsizetype barra) {
    qsizetype j = barra;
    while (j > 0) {
        const QChar c = testo[j - 1];
        if (c == QLatin1Char('>')) {
            if (!testo.left(j).endsWith(QLatin1String("</sup>"))) {
                break;
            }
            const qsizetype apertura = testo.lastIndexOf(QLatin1String("<sup>"), j - 1);
            if (apertura < 0) {
                break;
            }
            j = apertura;
        } else if (c == QLatin1Char(')')) {
            const qsizetype aperta = ApertaDi(testo, j - 1);
            if (aperta < 0) {
                break;
            }
            j = aperta;
        } else if (c.isLetterOrNumber() || ((c == QLatin1Char(',') || c == QLatin1Char('.')) &&
                                            Cifra(testo, j) && Cifra(testo, j - 2))) {
            --j;
        } else {
            break;
        }
    }
    return j;
}

// Where the denominator that starts after the bar at barra ends.
qsizetype FineSotto(const QString& testo, qsizetype barra) {
    qsizetype j = barra + 1;
    while (j < testo.size()) {
        const QChar c = testo[j];
        if (c == QLatin1Char('<')) {
            if (QStringView(testo).mid(j).startsWith(QLatin1String("<sup>"))) {
                const qsizetype chiusura = testo.indexOf(QLatin1String("</sup>"), j);
                if (chiusura < 0) {
                    break;
                }
                j = chiusura + 6;
                continue;
            }
            break;
        }
        if (c == QLatin1Char('(')) {
            const qsizetype chiusa = ChiusaDi(testo, j);
            if (chiusa < 0) {
                break;
            }
            j = chiusa + 1;
        } else if (c.isLetterOrNumber() || ((c == QLatin1Char(',') || c == QLatin1Char('.')) &&
                                            Cifra(testo, j + 1) && Cifra(testo, j - 1))) {
            ++j;
        } else {
            break;
        }
    }
    return j;
}

// A term wholly in parentheses loses them over or under the bar.
QString SenzaParentesi(const QString& termine) {
    if (termine.startsWith(QLatin1Char('(')) && ChiusaDi(termine, 0) == termine.size() - 1) {
        return termine.mid(1, termine.size() - 2);
    }
    return termine;
}

}  // namespace

// A piece is placed as Qt places an object aligned to the middle: its middle half the
// x-height above the baseline, that x-height taken from the font on the screen (the
// layout asks no paint device for it). A piece is padded above or below so that the
// line of the text around it falls where it should: a fraction's bar on the height of
// a minus sign, a group's own baseline on the baseline.
struct CartaMatematica::Termini {
    std::unique_ptr<QTextDocument> sopra;
    std::unique_ptr<QTextDocument> sotto;  // none for a group
    qreal spessore = 1;
    qreal margine = 1;
    qreal parentesi = 0;  // the width of a group's parenthesis
    qreal vuotoSopra = 0;
    qreal vuotoSotto = 0;

    qreal Larghezza() const {
        return sotto ? std::max(sopra->idealWidth(), sotto->idealWidth()) + 2 * margine
                     : sopra->idealWidth() + 2 * parentesi;
    }
    qreal Contenuto() const {
        return sotto ? sopra->size().height() + sotto->size().height() + 3 * spessore
                     : sopra->size().height();
    }
    QSizeF Misura() const { return {Larghezza(), vuotoSopra + Contenuto() + vuotoSotto}; }
};

CartaMatematica::CartaMatematica(QPaintDevice* dispositivo) : dispositivo_(dispositivo) {}

CartaMatematica::~CartaMatematica() = default;

QString CartaMatematica::Prepara(const QString& html) {
    // A number written in groups of three digits ("10 000 000") stays on one line.
    static const QRegularExpression gruppi(QStringLiteral("(\\d) (?=\\d{3}(?!\\d))"));
    QString testo = QString(html).replace(gruppi, QStringLiteral("\\1\u00a0"));
    qsizetype i = 0;
    while (i < testo.size()) {
        if (testo[i] == QLatin1Char('<')) {
            const qsizetype fine = testo.indexOf(QLatin1Char('>'), i);
            i = fine < 0 ? testo.size() : fine + 1;
            continue;
        }
        if (testo[i] != QLatin1Char('/')) {
            ++i;
            continue;
        }
        const qsizetype inizio = InizioSopra(testo, i);
        const qsizetype fine = FineSotto(testo, i);
        if (inizio == i || fine == i + 1) {
            ++i;
            continue;
        }
        pezzi_.push_back({SenzaParentesi(testo.mid(inizio, i - inizio)),
                          SenzaParentesi(testo.mid(i + 1, fine - i - 1))});
        const QString posto =
            QStringLiteral("<img src=\"%1%2\">").arg(Segnaposto).arg(pezzi_.size() - 1);
        testo.replace(inizio, fine - inizio, posto);
        i = inizio + posto.size();
    }
    // The groups around the fractions, the innermost first.
    for (qsizetype j = 0; j < testo.size(); ++j) {
        if (testo[j] != QLatin1Char(')')) {
            continue;
        }
        const qsizetype aperta = ApertaDi(testo, j);
        if (aperta < 0) {
            continue;
        }
        const QString dentro = testo.mid(aperta + 1, j - aperta - 1);
        if (!dentro.contains(Segnaposto)) {
            continue;
        }
        pezzi_.push_back({dentro, QString(), true});
        const QString posto =
            QStringLiteral("<img src=\"%1%2\">").arg(Segnaposto).arg(pezzi_.size() - 1);
        testo.replace(aperta, j + 1 - aperta, posto);
        j = aperta + posto.size() - 1;
    }
    return testo;
}

void CartaMatematica::Sostituisci(QTextDocument& documento) {
    documento.documentLayout()->registerHandler(TipoFrazione, this);
    struct Posto {
        int posizione;
        QTextCharFormat formato;
    };
    std::vector<Posto> posti;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        for (auto it = blocco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat formato = it.fragment().charFormat();
            if (!formato.isImageFormat()) {
                continue;
            }
            const QString nome = formato.toImageFormat().name();
            if (!nome.startsWith(Segnaposto)) {
                continue;
            }
            QTextCharFormat frazione;
            frazione.setFont(formato.font());
            frazione.setObjectType(TipoFrazione);
            frazione.setProperty(IndiceFrazione, nome.mid(Segnaposto.size()).toInt());
            frazione.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            posti.push_back({it.fragment().position(), frazione});
        }
    }
    for (const Posto& posto : posti) {
        QTextCursor cursore(&documento);
        cursore.setPosition(posto.posizione);
        cursore.setPosition(posto.posizione + 1, QTextCursor::KeepAnchor);
        cursore.setCharFormat(posto.formato);
    }
}

std::unique_ptr<QTextDocument> CartaMatematica::Documento(const QString& html,
                                                          const QFont& carattere, qreal larghezza) {
    auto documento = std::make_unique<QTextDocument>();
    documento->documentLayout()->setPaintDevice(dispositivo_);
    documento->setDocumentMargin(0);
    documento->setDefaultFont(carattere);
    documento->setHtml(Prepara(html));
    Sostituisci(*documento);
    documento->setTextWidth(larghezza);
    return documento;
}

const CartaMatematica::Termini& CartaMatematica::TerminiDi(int indice, const QFont& carattere) {
    const auto i = static_cast<std::size_t>(indice);
    if (termini_.size() <= i) {
        termini_.resize(i + 1);
    }
    if (!termini_[i]) {
        const Pezzo pezzo = pezzi_.at(i);
        auto termini = std::make_unique<Termini>();
        const QFontMetricsF metriche(carattere, dispositivo_);
        termini->spessore = std::max<qreal>(1, metriche.lineWidth());
        termini->margine = metriche.horizontalAdvance(QLatin1Char(' ')) / 3;
        // Where the line of the text around falls, from the top of the content.
        qreal riga = 0;
        if (pezzo.gruppo) {
            termini->sopra = Documento(pezzo.sopra, carattere);
            termini->parentesi = metriche.horizontalAdvance(QLatin1Char('('));
            const QTextLayout* prima = termini->sopra->begin().layout();
            riga = prima && prima->lineCount() > 0 ? prima->lineAt(0).ascent() : metriche.ascent();
        } else {
            QFont piccolo = carattere;
            piccolo.setPointSizeF(carattere.pointSizeF() * ScalaTermini);
            termini->sopra = Documento(pezzo.sopra, piccolo);
            termini->sotto = Documento(pezzo.sotto, piccolo);
            riga =
                termini->sopra->size().height() + 1.5 * termini->spessore + metriche.strikeOutPos();
        }
        const qreal mezzaX = QFontMetricsF(carattere).xHeight() / 2;
        const qreal scarto = termini->Contenuto() + mezzaX - 2 * riga;
        termini->vuotoSopra = std::max<qreal>(0, scarto);
        termini->vuotoSotto = std::max<qreal>(0, -scarto);
        // The documents of the terms may have added fractions of their own.
        if (termini_.size() <= i) {
            termini_.resize(i + 1);
        }
        termini_[i] = std::move(termini);
    }
    return *termini_[i];
}

QSizeF CartaMatematica::intrinsicSize(QTextDocument*, int, const QTextFormat& formato) {
    const int indice = formato.intProperty(IndiceFrazione);
    if (indice < 0 || static_cast<std::size_t>(indice) >= pezzi_.size()) {
        return {};
    }
    return TerminiDi(indice, formato.toCharFormat().font()).Misura();
}

void CartaMatematica::drawObject(QPainter* pittore, const QRectF& posto, QTextDocument*, int,
                                 const QTextFormat& formato) {
    const int indice = formato.intProperty(IndiceFrazione);
    if (indice < 0 || static_cast<std::size_t>(indice) >= pezzi_.size()) {
        return;
    }
    const Termini& termini = TerminiDi(indice, formato.toCharFormat().font());
    const QRectF dentro = posto.adjusted(0, termini.vuotoSopra, 0, -termini.vuotoSotto);
    if (!termini.sotto) {
        pittore->save();
        pittore->translate(dentro.left() + termini.parentesi, dentro.top());
        termini.sopra->drawContents(pittore);
        pittore->restore();
        // The parentheses as tall as what they hold.
        const QFont carattere = formato.toCharFormat().font();
        const QFontMetricsF metriche(carattere, dispositivo_);
        const qreal scala = dentro.height() / metriche.height();
        for (const auto& [x, segno] :
             {std::pair{dentro.left(), QLatin1Char('(')},
              std::pair{dentro.right() - termini.parentesi, QLatin1Char(')')}}) {
            pittore->save();
            pittore->setFont(carattere);
            pittore->translate(x, dentro.top());
            pittore->scale(1, scala);
            pittore->drawText(QPointF(0, metriche.ascent()), QString(segno));
            pittore->restore();
        }
        return;
    }
    const qreal altezzaSopra = termini.sopra->size().height();
    pittore->save();
    pittore->translate(dentro.left() + (dentro.width() - termini.sopra->idealWidth()) / 2,
                       dentro.top());
    termini.sopra->drawContents(pittore);
    pittore->restore();
    const qreal barra = dentro.top() + altezzaSopra + 1.5 * termini.spessore;
    pittore->save();
    pittore->setPen(QPen(Qt::black, termini.spessore));
    pittore->drawLine(QPointF(dentro.left() + termini.margine / 2, barra),
                      QPointF(dentro.right() - termini.margine / 2, barra));
    pittore->restore();
    pittore->save();
    pittore->translate(dentro.left() + (dentro.width() - termini.sotto->idealWidth()) / 2,
                       barra + 1.5 * termini.spessore);
    termini.sotto->drawContents(pittore);
    pittore->restore();
}
