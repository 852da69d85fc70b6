#include "shell/StampaRiepilogo.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/GraficoRiepilogo.h"
#include "shell/TestiRiepilogo.h"

namespace {

constexpr int TipoOggettoGrafico = QTextFormat::UserObject + 1;
// The properties of a piece of the chart: its first kind and how many follow.
constexpr int PrimaVoce = QTextFormat::UserProperty + 1;
constexpr int NumeroVoci = QTextFormat::UserProperty + 2;
// A piece of the chart is never taller than about a third of a page.
constexpr int VociPerPezzo = 12;
// Small enough for forty answers on one page, large enough to read.
constexpr qreal PuntiCarattere = 8;
// A heading never closes a page: it needs this many lines of what follows under it.
constexpr int RigheDopoTitolo = 3;

// The chart inside the document, drawn as on screen, piece by piece so that a page
// break can fall between two pieces.
class OggettoGrafico : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    // The maximum is taken once over all the bars, not per piece, so that bars on different pages
    // keep one scale.
    explicit OggettoGrafico(std::vector<BarreGrafico> barre)
        : barre_(std::move(barre)), massimo_(MassimoGrafico(barre_)) {}

    QSizeF intrinsicSize(QTextDocument* documento, int, const QTextFormat& formato) override {
        const QFontMetricsF metriche(documento->defaultFont(),
                                     documento->documentLayout()->paintDevice());
        // The width of the text, less a little for the frame of the block.
        const qreal larghezza =
            documento->pageSize().width() - 2 * documento->documentMargin() - metriche.height();
        return {larghezza, AltezzaGrafico(metriche, formato.intProperty(NumeroVoci), true)};
    }

    void drawObject(QPainter* pittore, const QRectF& posto, QTextDocument* documento, int,
                    const QTextFormat& formato) override {
        const auto prima = static_cast<std::size_t>(formato.intProperty(PrimaVoce));
        const auto voci = static_cast<std::size_t>(formato.intProperty(NumeroVoci));
        pittore->save();
        pittore->setFont(documento->defaultFont());
        DisegnaGrafico(*pittore, posto, std::span(barre_).subspan(prima, voci), massimo_, true);
        pittore->restore();
    }

  private:
    // Must stay declared before massimo_, whose initialiser reads this member after the
    // constructor's parameter has been moved from.
    std::vector<BarreGrafico> barre_;
    int massimo_;
};

enum class Cella { Intestazione, Dato, Totale };

QString RigaTabella(const QStringList& celle, Cella tipo) {
    QString riga = QStringLiteral("<tr>");
    bool primaCella = true;
    for (const QString& cella : celle) {
        // The name of a kind takes its share of the width, so that the numbers beside it
        // never break inside a word.
        const bool prima = std::exchange(primaCella, false);
        QString testo = cella.toHtmlEscaped();
        if (tipo == Cella::Intestazione) {
            // A header of one word is never broken inside it.
            riga += QLatin1String(prima && celle.size() > 6 ? "<th width=\"42%\">"
                                  : cella.contains(QLatin1Char(' '))
                                      ? "<th>"
                                      : "<th style=\"white-space: nowrap\">") +
                    testo + QStringLiteral("</th>");
            continue;
        }
        if (tipo == Cella::Totale) {
            testo = QStringLiteral("<b>") + testo + QStringLiteral("</b>");
        }
        riga += QLatin1String(CellaNumerica(cella) ? "<td align=\"right\">" : "<td>") + testo +
                QStringLiteral("</td>");
    }
    return riga + QStringLiteral("</tr>");
}

// A table whose header row comes again at the top of every page it runs on; the last
// row is a total where there is one.
QString Tabella(const QStringList& colonne, const std::vector<QStringList>& righe,
                bool conTotale = false) {
    QString html = QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\" "
                       "style=\"border-collapse: collapse\"><thead>") +
                   RigaTabella(colonne, Cella::Intestazione) + QStringLiteral("</thead>");
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const bool totale = conTotale && r + 1 == righe.size();
        html += RigaTabella(righe[r], totale ? Cella::Totale : Cella::Dato);
    }
    return html + QStringLiteral("</table>");
}

// A table of rows already written, their cells rich text.
QString TabellaRighe(const QStringList& colonne, const std::vector<QString>& righe) {
    QString html = QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\" "
                       "style=\"border-collapse: collapse\"><thead>") +
                   RigaTabella(colonne, Cella::Intestazione) + QStringLiteral("</thead>");
    for (const QString& riga : righe) {
        html += riga;
    }
    return html + QStringLiteral("</table>");
}

QString Paragrafo(const QString& testo) {
    return QStringLiteral("<p>") + testo.toHtmlEscaped() + QStringLiteral("</p>");
}

// A section's heading, by the name the window gives the section.
QString Titolo(const QString& testo) {
    return QStringLiteral("<h4 style=\"margin-top: 4px; margin-bottom: 1px\">") +
           testo.toHtmlEscaped() + QStringLiteral("</h4>");
}

void Componi(QTextDocument& documento, const Riepilogo& riepilogo, int secondiTrascorsi,
             const QString& classe) {
    QTextCursor cursore(&documento);
    QString testa =
        QStringLiteral("<h3 style=\"margin-bottom: 2px\">Riepilogo della sessione</h3><p>");
    for (const QString& riga : TestiIntestazioneCarta(riepilogo, secondiTrascorsi, classe)) {
        // The blanks between the parts of a line hold.
        testa += riga.toHtmlEscaped().replace(QStringLiteral("    "),
                                              QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")) +
                 QStringLiteral("<br>");
    }
    cursore.insertHtml(testa + QStringLiteral("</p>") + Titolo(QStringLiteral("Esercizi svolti")) +
                       Tabella(ColonneRighe(), RigheTabella(riepilogo, false), true));
    if (const QString suggerimenti = TestoSuggerimenti(riepilogo); !suggerimenti.isEmpty()) {
        cursore.insertHtml(Paragrafo(suggerimenti));
    }

    cursore.insertBlock();
    cursore.insertHtml(Titolo(QStringLiteral("Grafico delle risposte")));
    std::vector<BarreGrafico> barre = BarreDelRiepilogo(riepilogo);
    if (barre.empty()) {
        cursore.insertHtml(Paragrafo(DescrizioneGrafico(barre)));
    }
    const int voci = static_cast<int>(barre.size());
    auto* grafico = new OggettoGrafico(std::move(barre));
    grafico->setParent(&documento);
    documento.documentLayout()->registerHandler(TipoOggettoGrafico, grafico);
    for (int prima = 0; prima < voci; prima += VociPerPezzo) {
        QTextCharFormat pezzo;
        pezzo.setObjectType(TipoOggettoGrafico);
        pezzo.setProperty(PrimaVoce, prima);
        pezzo.setProperty(NumeroVoci, std::min(VociPerPezzo, voci - prima));
        cursore.insertBlock();
        cursore.insertText(QString(QChar::ObjectReplacementCharacter), pezzo);
    }

    cursore.insertBlock();
    std::vector<QString> errori;
    for (const ErroreRiepilogo& errore : riepilogo.Errori()) {
        QString riga = QStringLiteral("<tr>");
        for (const CellaErrore& cella : CelleErrore(errore)) {
            riga += QLatin1String(cella.numerica ? "<td align=\"right\">" : "<td>") + cella.testo +
                    QStringLiteral("</td>");
        }
        errori.push_back(riga + QStringLiteral("</tr>"));
    }
    QString elenco = Titolo(QStringLiteral("Risposte sbagliate"));
    elenco += Paragrafo(TestoErrori(riepilogo));
    if (!errori.empty()) {
        elenco += TabellaRighe(ColonneErrori(), errori);
    }
    cursore.insertHtml(elenco);

    cursore.insertBlock();
    const QStringList nonSvolti = NonSvolti(riepilogo);
    cursore.insertHtml(Titolo(QStringLiteral("Esercizi non svolti")) +
                       Paragrafo(nonSvolti.isEmpty()
                                     ? QStringLiteral("Nessuno: ogni esercizio è stato svolto.")
                                     : nonSvolti.join(QStringLiteral("; ")) + QLatin1Char('.')));

    cursore.insertBlock();
    const QString riga = QString(90, QLatin1Char('_'));
    cursore.insertHtml(Titolo(QStringLiteral("Note dell'insegnante")) + QStringLiteral("<p>") +
                       riga + QStringLiteral("<br><br>Firma dell'insegnante: ") +
                       QString(40, QLatin1Char('_')) + QStringLiteral("</p>"));
}

// Whether a block is a section's heading.
bool DiTitolo(const QTextBlock& blocco) {
    return blocco.blockFormat().headingLevel() > 0;
}

// A heading that would stand at the foot of a page, without the lines that follow it,
// goes to the top of the next page; the document is laid out again after each move.
void NessunTitoloInFondo(QTextDocument& documento, qreal altezzaPagina, qreal riga) {
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        if (!DiTitolo(blocco)) {
            continue;
        }
        const QRectF posto = documento.documentLayout()->blockBoundingRect(blocco);
        const qreal inPagina = std::fmod(posto.top(), altezzaPagina);
        if (inPagina + posto.height() + RigheDopoTitolo * riga > altezzaPagina && inPagina > riga) {
            QTextCursor cursore(blocco);
            QTextBlockFormat formato = blocco.blockFormat();
            formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursore.setBlockFormat(formato);
        }
    }
}

}  // namespace

void PreparaStampante(QPrinter& stampante, const Riepilogo& riepilogo) {
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageOrientation(QPageLayout::Portrait);
    stampante.setPageMargins(QMarginsF(14, 12, 14, 12), QPageLayout::Millimeter);
    stampante.setDocName(QStringLiteral("Riepilogo della sessione - ") + riepilogo.Alunno());
}

int StampaRiepilogo(QPrinter& stampante, const Riepilogo& riepilogo, int secondiTrascorsi,
                    const QString& classe) {
    QPainter pittore;
    if (!pittore.begin(&stampante)) {
        return 0;
    }
    QFont carattere = pittore.font();
    carattere.setPointSizeF(PuntiCarattere);
    pittore.setFont(carattere);
    const QFontMetricsF metriche(carattere, &stampante);

    // Each page: a head with the name and the start, the body, a foot with the number.
    const QRectF foglio(QPointF(0, 0),
                        stampante.pageLayout().paintRectPixels(stampante.resolution()).size());
    const qreal testa = metriche.height() * 2;
    const qreal piede = metriche.height() * 2;
    const QRectF corpo(0, testa, foglio.width(), foglio.height() - testa - piede);

    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&stampante);
    documento.setDefaultFont(carattere);
    documento.setDocumentMargin(0);
    documento.setDefaultStyleSheet(QStringLiteral("p { margin-top: 2px; margin-bottom: 2px; }"));
    documento.setPageSize(corpo.size());
    Componi(documento, riepilogo, secondiTrascorsi, classe);
    NessunTitoloInFondo(documento, corpo.height(), metriche.lineSpacing());

    const int pagine = documento.pageCount();
    const QString intestazione =
        QStringLiteral("Riepilogo della sessione – Alunno: ") + riepilogo.Alunno();
    // The date with its four-digit year, as the header of the first page writes it.
    const QStringList testaCarta = TestiIntestazioneCarta(riepilogo, secondiTrascorsi, classe);
    const QString inizio = testaCarta.value(1)
                               .section(QStringLiteral("    "), 0, 1)
                               .replace(QStringLiteral("    "), QStringLiteral(", "));
    for (int pagina = 0; pagina < pagine; ++pagina) {
        if (pagina > 0) {
            stampante.newPage();
        }
        pittore.setPen(Qt::black);
        const QRectF rigaTesta(0, 0, foglio.width(), metriche.height());
        pittore.drawText(rigaTesta, Qt::AlignLeft | Qt::AlignVCenter, intestazione);
        pittore.drawText(rigaTesta, Qt::AlignRight | Qt::AlignVCenter, inizio);
        pittore.drawLine(QPointF(0, metriche.height() * 1.3),
                         QPointF(foglio.width(), metriche.height() * 1.3));
        pittore.drawText(
            QRectF(0, foglio.height() - metriche.height(), foglio.width(), metriche.height()),
            Qt::AlignCenter, QStringLiteral("Pagina %1 di %2").arg(pagina + 1).arg(pagine));

        pittore.save();
        const qreal alto = pagina * corpo.height();
        pittore.translate(corpo.left(), corpo.top() - alto);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = QRectF(0, alto, corpo.width(), corpo.height());
        contesto.palette.setColor(QPalette::Text, Qt::black);
        pittore.setClipRect(contesto.clip);
        documento.documentLayout()->draw(&pittore, contesto);
        pittore.restore();
    }
    pittore.end();
    return pagine;
}

#include "StampaRiepilogo.moc"
