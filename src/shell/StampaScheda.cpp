/*
 * Lays a series of exercises out as worksheet pages and paints them on a paged device. The
 * constructor does all the measuring: Componi turns the exercises into blocks of rich text of
 * known width, then Colloca gives each block a page and a rectangle. Disegna only reads that
 * result, so pages can be drawn in any order. Measuring and drawing repeat some of the same
 * millimetre figures, and a change to one side must be made on the other, or blocks overlap.
 */
#include "shell/StampaScheda.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "scoring/CodiceSerie.h"
#include "shell/CartaMatematica.h"
#include "shell/ElencoTipi.h"

namespace {

// Sizes in millimetres and points, for A4.
constexpr qreal MargineLato = 15;
constexpr qreal MargineAlto = 12;
// Kept clear at the bottom of each page: Colloca stops blocks above it and Disegna writes the page
// number in its lower half.
constexpr qreal Piede = 9;
constexpr qreal TraColonne = 8;
constexpr qreal TraDomande = 5;
constexpr qreal TraSoluzioni = 3;
constexpr qreal PuntiDomanda = 12;
constexpr qreal PuntiTipo = 8;
constexpr qreal PuntiSoluzione = 11;
constexpr qreal PuntiSvolgimento = 9;
constexpr qreal PuntiTitolo = 16;
constexpr qreal PuntiSezione = 14;
constexpr qreal PuntiPiede = 8;

// The families are tried in order, so a system without the first still gets a similar face.
// Measuring and drawing must both take their fonts from here, or the widths no longer agree.
QFont Carattere(qreal punti, bool grassetto = false) {
    QFont carattere;
    carattere.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Sans Serif")});
    carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    return carattere;
}

// Null when the list has no descriptor for the kind; Componi then leaves that exercise out.
const ServiziTipo* ServiziDel(ElencoDescrittori elenco, TipoEsercizio tipo) {
    const DescrittoreTipo* descrittore = DescrittoreIn(elenco, tipo);
    return descrittore ? descrittore->servizi : nullptr;
}

}  // namespace

// The finished layout, filled once by the constructor and only read afterwards. Lengths are in the
// device's pixels, with the origin at the top left of the printable area.
struct ImpaginazioneScheda::Dati {
    struct Blocco {
        ParteScheda parte = ParteScheda::Domanda;
        int numero = 0;
        std::unique_ptr<QTextDocument> testo;
        std::optional<SpazioRisposta> spazio;
        // Set in Componi for the width the block gets there; zero when there is no room for an
        // answer.
        qreal altezzaSpazio = 0;
        // A wide block takes the whole width of the page and stands alone in its row.
        bool largo = false;
        int pagina = 0;
        // The whole block, with the strip for its number on the left; the text starts further in,
        // by rientro.
        QRectF posto;
    };

    // The sheet is copied but the device is held by reference: it must outlive the layout, since
    // drawing measures fonts on it again.
    Dati(const Scheda& s, ElencoDescrittori e, QPagedPaintDevice& d)
        : scheda(s), elenco(e), dispositivo(d), carta(&d) {}

    // Millimetres to device pixels: at 600 dpi, 9 mm become 9 * 600 / 25.4, about 212.6.
    qreal Mm(qreal millimetri) const { return millimetri * dispositivo.logicalDpiY() / 25.4; }
    void Componi();
    void Colloca();
    qreal AltezzaSpazio(const SpazioRisposta& spazio, qreal larghezza) const;
    void DisegnaSpazio(QPainter& pittore, const SpazioRisposta& spazio, QRectF posto) const;
    void DisegnaTesta(QPainter& pittore) const;

    Scheda scheda;
    ElencoDescrittori elenco;
    QPagedPaintDevice& dispositivo;
    CartaMatematica carta;
    QString codice;
    qreal larghezza = 0;
    qreal altezza = 0;
    // Width of the strip for the number, to the left of the text in blocks of every part.
    qreal rientro = 0;
    // Height of the title, the name line and the rule under them, on the first page only.
    qreal testa = 0;
    // In order: questions, then answers, then worked solutions. Colloca builds rows from
    // neighbours, so blocks of one part must stay together.
    std::vector<Blocco> blocchi;
    // The first page of the answers and of the worked solutions, and their headings.
    int paginaSoluzioni = -1;
    // Like paginaSoluzioni, it stays -1 when the section is not asked for; no page has that
    // number, so no heading is drawn.
    int paginaSvolgimenti = -1;
    int pagine = 1;
    std::vector<PostoScheda> posti;
};

// The heights must hold what DisegnaSpazio draws: for Potenza, a box that starts 4 mm down and is
// 9 mm high gives 13; for Frazione the lowest box ends at 18 mm of 19.
qreal ImpaginazioneScheda::Dati::AltezzaSpazio(const SpazioRisposta& spazio, qreal largo) const {
    switch (spazio.forma) {
        case FormaRisposta::Numero:
            return Mm(11);
        case FormaRisposta::Potenza:
            return Mm(13);
        case FormaRisposta::Frazione:
            return Mm(19);
        case FormaRisposta::Righe:
            return Mm(20);
        // Wraps the boxes just as DisegnaSpazio does. On a width of 80 mm, three labels of 20 mm
        // take 31 mm each: two fit in 62, the third would reach 93 and opens a second row, so the
        // height is 2 + 2 * 8 = 18 mm.
        case FormaRisposta::Spunte: {
            const QFontMetricsF metriche(Carattere(PuntiDomanda), &dispositivo);
            qreal x = 0;
            int righe = 1;
            for (const QString& spunta : spazio.spunte) {
                const qreal passo = Mm(4.5 + 1.5 + 5) + metriche.horizontalAdvance(spunta);
                // The test on x keeps a label wider than the line from leaving an empty row before
                // it.
                if (x > 0 && x + passo > largo) {
                    ++righe;
                    x = 0;
                }
                x += passo;
            }
            return Mm(2) + righe * Mm(8);
        }
    }
    return Mm(11);
}

// Builds the blocks and decides how wide each one is; it needs larghezza already set. Pages and
// positions are still unset when it returns.
void ImpaginazioneScheda::Dati::Componi() {
    const std::vector<DomandaRegistrata> domande = DomandeDellaSerie(scheda.serie, elenco);
    // An empty series has an empty code, and CodiceDellaSerie is not called for it.
    codice = scheda.serie.voci.empty() ? QString() : CodiceDellaSerie(scheda.serie, elenco);
    const QFontMetricsF numeri(Carattere(PuntiDomanda, true), &dispositivo);
    // Room for a two-digit number in bold, enough up to MassimoDomandeScheda, and a gap of 2 mm
    // before the text.
    rientro = numeri.horizontalAdvance(QStringLiteral("60.")) + Mm(2);
    // Two columns for questions and solutions, three for answers. On the 180 mm between the A4
    // margins they are (180 - 8) / 2 = 86 mm and (180 - 16) / 3, about 54.7 mm.
    const qreal colonna = (larghezza - Mm(TraColonne)) / 2;
    const qreal terzo = (larghezza - 2 * Mm(TraColonne)) / 3;
    const QString tipo =
        QStringLiteral("<div style=\"font-size: %1pt; color: #505050\">").arg(PuntiTipo);

    // Measures the text first, picks the column (stretta) or the whole page, and only then fixes
    // the text width, on which the block's height depends.
    auto aggiungi = [&](ParteScheda parte, int numero, const QString& html, const QFont& font,
                        qreal stretta, std::optional<SpazioRisposta> spazio) {
        Blocco blocco;
        blocco.parte = parte;
        blocco.numero = numero;
        blocco.testo = carta.Documento(html, font);
        blocco.spazio = spazio;
        // The mathematics, the first line of the last paragraph, is never wrapped: it
        // takes the width of the page when it needs it. The words under it wrap.
        const QTextLayout* ultimo = blocco.testo->lastBlock().layout();
        const qreal naturale = ultimo && ultimo->lineCount() > 0
                                   ? ultimo->lineAt(0).naturalTextWidth()
                                   : blocco.testo->idealWidth();
        // The widest fixed drawing in DisegnaSpazio is the 34 mm box of Numero, so 36 mm leaves a
        // little to spare.
        const qreal spazioMinimo =
            spazio && spazio->forma == FormaRisposta::Spunte ? Mm(40) : Mm(36);
        // In a column of 86 mm with a strip of 10 mm for the number, 76 mm remain: mathematics 90
        // mm long makes the block wide, 70 mm leaves it in its column.
        blocco.largo = naturale > stretta - rientro || (spazio && spazioMinimo > stretta - rientro);
        const qreal posto = (blocco.largo ? larghezza : stretta) - rientro;
        blocco.testo->setTextWidth(posto);
        if (spazio) {
            // The height is worked out on the width that Disegna will pass on, so the boxes break
            // into the same rows on paper.
            blocco.altezzaSpazio = AltezzaSpazio(*spazio, posto);
        }
        blocchi.push_back(std::move(blocco));
    };

    // Numbers come from the place in the series, not from a count of blocks: if an exercise is
    // skipped, the others keep their numbers and still match their answers and solutions.
    for (std::size_t i = 0; i < domande.size(); ++i) {
        const DomandaRegistrata& domanda = domande[i];
        const ServiziTipo* servizi = ServiziDel(elenco, domanda.tipo);
        if (!servizi) {
            continue;
        }
        // The kind's name is plain text and is escaped; the question is already markup and goes in
        // as it is. The name must stay a paragraph of its own, because Disegna looks for the
        // mathematics in the one after it.
        const QString html = tipo + NomeVoce({domanda.tipo, domanda.sottotipo}).toHtmlEscaped() +
                             QStringLiteral("</div><div>") + servizi->domanda(domanda).carta +
                             QStringLiteral("</div>");
        // A kind with no spazio function gets a default SpazioRisposta, so every question block
        // has room for an answer.
        aggiungi(ParteScheda::Domanda, static_cast<int>(i) + 1, html, Carattere(PuntiDomanda),
                 colonna, servizi->spazio ? servizi->spazio(domanda.sottotipo) : SpazioRisposta{});
    }
    if (scheda.soluzioni) {
        for (std::size_t i = 0; i < domande.size(); ++i) {
            if (const ServiziTipo* servizi = ServiziDel(elenco, domande[i].tipo)) {
                aggiungi(ParteScheda::Soluzione, static_cast<int>(i) + 1,
                         servizi->risposta(domande[i]).carta, Carattere(PuntiSoluzione), terzo,
                         std::nullopt);
            }
        }
    }
    if (scheda.svolgimenti) {
        // The document takes a pixel as a 96th of an inch, whatever the device.
        const QString paragrafo =
            QStringLiteral("<p style=\"margin-top: 0px; margin-bottom: 3px\">");
        for (std::size_t i = 0; i < domande.size(); ++i) {
            const ServiziTipo* servizi = ServiziDel(elenco, domande[i].tipo);
            if (!servizi) {
                continue;
            }
            const Soluzione soluzione = servizi->soluzione(domande[i]);
            QString html =
                paragrafo + QStringLiteral("<b>") + soluzione.titolo + QStringLiteral("</b></p>");
            // One paragraph per step, so that a step starts on a new line and wraps by itself.
            for (const Passaggio& passaggio : soluzione.passaggi) {
                html += paragrafo + passaggio.testo + QStringLiteral("</p>");
            }
            aggiungi(ParteScheda::Svolgimento, static_cast<int>(i) + 1, html,
                     Carattere(PuntiSvolgimento), colonna, std::nullopt);
            // Every solution takes its column: steps wrap rather than widen it.
            Blocco& blocco = blocchi.back();
            blocco.largo = false;
            // The width is set again because the block may just have been given that of the page;
            // its height follows from the new wrapping.
            blocco.testo->setTextWidth(colonna - rientro);
        }
    }
}

// Gives each block its page and rectangle, moving y down the page and starting under the head of
// the first. It relies on the widths fixed by Componi and changes no text.
void ImpaginazioneScheda::Dati::Colloca() {
    const QFontMetricsF sezione(Carattere(PuntiSezione, true), &dispositivo);
    const qreal fondo = altezza - Mm(Piede);
    const qreal colonna = (larghezza - Mm(TraColonne)) / 2;
    const qreal terzo = (larghezza - 2 * Mm(TraColonne)) / 3;
    int pagina = 0;
    qreal y = testa;

    // The 1.5 mm between the text and the room for the answer is the same gap that Disegna leaves.
    auto altezzaDi = [&](const Blocco& blocco) {
        return blocco.testo->size().height() + (blocco.spazio ? Mm(1.5) + blocco.altezzaSpazio : 0);
    };
    // The blocks of a part in rows: as many side by side as fit across, a wide one alone.
    auto inRighe = [&](ParteScheda parte, int perRiga, qreal passoColonna, qreal dopo) {
        std::size_t i = 0;
        while (i < blocchi.size()) {
            if (blocchi[i].parte != parte) {
                ++i;
                continue;
            }
            std::vector<Blocco*> riga{&blocchi[i++]};
            // With two per row, three narrow questions followed by a wide one give the rows 1-2, 3
            // and 4: a wide block neither joins a row nor lets others join its own.
            while (!riga.front()->largo && static_cast<int>(riga.size()) < perRiga &&
                   i < blocchi.size() && blocchi[i].parte == parte && !blocchi[i].largo) {
                riga.push_back(&blocchi[i++]);
            }
            qreal alta = 0;
            for (const Blocco* blocco : riga) {
                alta = std::max(alta, altezzaDi(*blocco));
            }
            // The whole row moves to the next page, so no block is split. At the top of a page it
            // stays even if it is too tall, since another page would offer no more room.
            if (y + alta > fondo && y > 0) {
                ++pagina;
                y = 0;
            }
            for (std::size_t c = 0; c < riga.size(); ++c) {
                Blocco& blocco = *riga[c];
                blocco.pagina = pagina;
                const qreal x = c * passoColonna;
                // The step from column to column includes the gap, which is taken off again here;
                // the second limit stops the rectangle at the right edge of the page.
                blocco.posto =
                    QRectF(x, y,
                           blocco.largo ? larghezza
                                        : std::min(passoColonna - Mm(TraColonne), larghezza - x),
                           altezzaDi(blocco));
            }
            y += alta + Mm(dopo);
        }
    };

    inRighe(ParteScheda::Domanda, 2, colonna + Mm(TraColonne), TraDomande);
    // A section starts on a fresh page even when the last one has room left. The 1.8 heights hold
    // the heading that Disegna draws at the top, and some air under it.
    auto nuovaSezione = [&] {
        ++pagina;
        y = sezione.height() * 1.8;
        return pagina;
    };
    if (scheda.soluzioni) {
        paginaSoluzioni = nuovaSezione();
        inRighe(ParteScheda::Soluzione, 3, terzo + Mm(TraColonne), TraSoluzioni);
    }
    if (scheda.svolgimenti) {
        paginaSvolgimenti = nuovaSezione();
        // Down the first column, then the second, then the next page.
        const qreal cima = y;
        // 0 is the left column, 1 the right one; the page changes only when the right one is full.
        int lato = 0;
        for (Blocco& blocco : blocchi) {
            if (blocco.parte != ParteScheda::Svolgimento) {
                continue;
            }
            const qreal alta = altezzaDi(blocco);
            // A solution already at the top of its column stays there even if it is too tall, so
            // it doesn't leave an empty column behind.
            if (y + alta > fondo && y > (pagina == paginaSvolgimenti ? cima : 0)) {
                if (lato == 0) {
                    lato = 1;
                } else {
                    lato = 0;
                    ++pagina;
                }
                // On the page with the heading both columns start under it; on later pages they
                // start at the top edge.
                y = pagina == paginaSvolgimenti ? cima : 0;
            }
            blocco.pagina = pagina;
            const qreal x = lato * (colonna + Mm(TraColonne));
            blocco.posto = QRectF(x, y, std::min(colonna, larghezza - x), alta);
            y += alta + Mm(TraDomande);
        }
    }
    // Pages count from 0, so the last index plus one is their number.
    pagine = pagina + 1;
    for (const Blocco& blocco : blocchi) {
        posti.push_back({blocco.parte, blocco.numero, blocco.pagina, blocco.posto});
    }
}

// Draws the empty boxes or lines for an answer. It must stay within the height given by
// AltezzaSpazio, because the next block is placed right after it.
void ImpaginazioneScheda::Dati::DisegnaSpazio(QPainter& pittore, const SpazioRisposta& spazio,
                                              QRectF posto) const {
    pittore.save();
    // A quarter of a millimetre, but never under one pixel: at 96 dpi it would be about 0.94.
    pittore.setPen(QPen(Qt::black, std::max<qreal>(1, Mm(0.25))));
    pittore.setBrush(Qt::NoBrush);
    const qreal x = posto.left();
    const qreal y = posto.top();
    const qreal tondo = Mm(1);
    switch (spazio.forma) {
        case FormaRisposta::Numero:
            pittore.drawRoundedRect(QRectF(x, y + Mm(1), Mm(34), Mm(9)), tondo, tondo);
            break;
        // The base has the large box, 4 mm down; the exponent has the small one, raised and 1 mm
        // to its right.
        case FormaRisposta::Potenza:
            pittore.drawRoundedRect(QRectF(x, y + Mm(4), Mm(20), Mm(9)), tondo, tondo);
            pittore.drawRoundedRect(QRectF(x + Mm(21), y, Mm(11), Mm(6)), tondo, tondo);
            break;
        // A small box for the whole part is centred on the fraction bar, 9.5 mm down. The
        // numerator's box spans 0.5 to 8 mm, the denominator's 10.5 to 18, and the bar sticks out
        // 1 mm on either side.
        case FormaRisposta::Frazione: {
            const qreal centro = y + Mm(9.5);
            pittore.drawRoundedRect(QRectF(x, centro - Mm(3.5), Mm(7), Mm(7)), tondo, tondo);
            const qreal termini = x + Mm(10);
            pittore.drawRoundedRect(QRectF(termini, y + Mm(0.5), Mm(22), Mm(7.5)), tondo, tondo);
            pittore.drawLine(QPointF(termini - Mm(1), centro), QPointF(termini + Mm(23), centro));
            pittore.drawRoundedRect(QRectF(termini, centro + Mm(1), Mm(22), Mm(7.5)), tondo, tondo);
            break;
        }
        case FormaRisposta::Righe:
            for (const qreal riga : {Mm(9), Mm(19)}) {
                pittore.drawLine(QPointF(x, y + riga), QPointF(posto.right(), y + riga));
            }
            break;
        case FormaRisposta::Spunte: {
            const QFont carattere = Carattere(PuntiDomanda);
            pittore.setFont(carattere);
            const QFontMetricsF metriche(carattere, &dispositivo);
            qreal a = x;
            qreal b = y + Mm(2);
            for (const QString& spunta : spazio.spunte) {
                const qreal passo = Mm(4.5 + 1.5 + 5) + metriche.horizontalAdvance(spunta);
                // Same test and same step as in AltezzaSpazio; if they differed, a row could fall
                // outside the height reserved for it.
                if (a > x && a + passo > posto.right()) {
                    a = x;
                    b += Mm(8);
                }
                pittore.drawRect(QRectF(a, b, Mm(4.5), Mm(4.5)));
                // The label starts after the 4.5 mm box and a gap of 1.5. Its area is 6.5 mm high
                // from 1 mm above the box, so both have their middle 2.25 mm below b.
                pittore.drawText(QRectF(a + Mm(6), b - Mm(1), passo, Mm(6.5)),
                                 Qt::AlignLeft | Qt::AlignVCenter, spunta);
                a += passo;
            }
            break;
        }
    }
    pittore.restore();
}

// Title and date on the first line, the blanks and the code on the second, then a rule. The
// constructor adds up the same heights for testa, so a new line here needs room there too.
void ImpaginazioneScheda::Dati::DisegnaTesta(QPainter& pittore) const {
    const QFont titolo = Carattere(PuntiTitolo, true);
    const QFont normale = Carattere(PuntiDomanda);
    const QFontMetricsF metricheTitolo(titolo, &dispositivo);
    const QFontMetricsF metriche(normale, &dispositivo);
    const QRectF prima(0, 0, larghezza, metricheTitolo.height());
    pittore.setFont(titolo);
    pittore.drawText(prima, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Scheda di esercizi"));
    pittore.setFont(normale);
    // The month is written in Italian whatever the system's language, as in "7 marzo 2025".
    pittore.drawText(prima, Qt::AlignRight | Qt::AlignVCenter,
                     QLocale(QLocale::Italian, QLocale::Italy)
                         .toString(scheda.data, QStringLiteral("d MMMM yyyy")));
    const QRectF seconda(0, prima.bottom() + Mm(4), larghezza, metriche.height());
    // The blanks to write on are drawn wide: the text is the same.
    QFont largo = normale;
    largo.setStretch(300);
    qreal x = 0;
    for (const auto& [pezzo, disteso] :
         {std::pair{QStringLiteral("Nome "), false}, std::pair{QStringLiteral("______"), true},
          std::pair{QStringLiteral("  Classe "), false},
          std::pair{QStringLiteral("______"), true}}) {
        pittore.setFont(disteso ? largo : normale);
        QRectF disegnato;
        pittore.drawText(QRectF(x, seconda.top(), larghezza, seconda.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, pezzo, &disegnato);
        // The next piece starts where this one ended on paper, so the blanks follow their labels
        // whatever the font's widths.
        x = disegnato.right();
    }
    pittore.setFont(normale);
    pittore.drawText(seconda, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Codice: ") + codice);
    const qreal linea = seconda.bottom() + Mm(2.5);
    pittore.drawLine(QPointF(0, linea), QPointF(larghezza, linea));
}

// The order matters: the printable area and the head are measured first, Componi needs the width,
// and Colloca needs the blocks and the head. The page layout is read only here, so margins must be
// set on the device beforehand.
ImpaginazioneScheda::ImpaginazioneScheda(const Scheda& scheda, ElencoDescrittori elenco,
                                         QPagedPaintDevice& dispositivo)
    : dati_(std::make_unique<Dati>(scheda, elenco, dispositivo)) {
    const QRectF area = dispositivo.pageLayout().paintRectPixels(dispositivo.logicalDpiX());
    dati_->larghezza = area.width();
    dati_->altezza = area.height();
    const QFontMetricsF titolo(Carattere(PuntiTitolo, true), &dispositivo);
    const QFontMetricsF normale(Carattere(PuntiDomanda), &dispositivo);
    // The rule is drawn 2.5 mm below the second line; the last 8 mm cover it and leave 5.5 mm
    // before the first question.
    dati_->testa = titolo.height() + dati_->Mm(4) + normale.height() + dati_->Mm(8);
    dati_->Componi();
    dati_->Colloca();
}

// Defined here, where Dati is a complete type, as the unique_ptr needs in order to delete it.
ImpaginazioneScheda::~ImpaginazioneScheda() = default;

int ImpaginazioneScheda::Pagine() const {
    return dati_->pagine;
}

const std::vector<PostoScheda>& ImpaginazioneScheda::Posti() const {
    return dati_->posti;
}

const QString& ImpaginazioneScheda::Codice() const {
    return dati_->codice;
}

// Its lower edge is the limit Colloca uses for the blocks, above the strip of the foot.
QRectF ImpaginazioneScheda::Corpo(int pagina) const {
    const qreal cima = pagina == 0 ? dati_->testa : 0;
    return {0, cima, dati_->larghezza, dati_->altezza - dati_->Mm(Piede) - cima};
}

// Draws the head or a section's heading where the page has one, then the foot, then the blocks
// placed on this page. The painter's state is restored at the end.
void ImpaginazioneScheda::Disegna(QPainter& pittore, int pagina) const {
    const Dati& d = *dati_;
    pittore.save();
    pittore.setPen(Qt::black);
    if (pagina == 0) {
        d.DisegnaTesta(pittore);
    }
    const QFont sezione = Carattere(PuntiSezione, true);
    for (const auto& [prima, testo] :
         {std::pair{d.paginaSoluzioni, QStringLiteral("Soluzioni")},
          std::pair{d.paginaSvolgimenti, QStringLiteral("Svolgimenti")}}) {
        if (prima == pagina) {
            pittore.setFont(sezione);
            pittore.drawText(
                QRectF(0, 0, d.larghezza, QFontMetricsF(sezione, &d.dispositivo).height()),
                Qt::AlignLeft | Qt::AlignTop, testo);
        }
    }
    const QFont piede = Carattere(PuntiPiede);
    pittore.setFont(piede);
    pittore.drawText(
        QRectF(0, d.altezza - d.Mm(Piede) / 2, d.larghezza, d.Mm(Piede) / 2), Qt::AlignCenter,
        QStringLiteral("Scheda %1 – pagina %2 di %3").arg(d.codice).arg(pagina + 1).arg(d.pagine));

    for (const Dati::Blocco& blocco : d.blocchi) {
        if (blocco.pagina != pagina) {
            continue;
        }
        const QFont numero =
            blocco.parte == ParteScheda::Svolgimento
                ? Carattere(PuntiSvolgimento, true)
                : Carattere(blocco.parte == ParteScheda::Domanda ? PuntiDomanda : PuntiSoluzione,
                            true);
        pittore.setFont(numero);
        // The number on the first line of the mathematics, under the kind's name.
        QTextBlock primo = blocco.testo->begin();
        // In a question the first paragraph is the kind's name, so the number goes down to the
        // next one; answers and solutions use their first paragraph.
        if (blocco.parte == ParteScheda::Domanda && primo.next().isValid()) {
            primo = primo.next();
        }
        // Used when the paragraph has no laid-out line: the number then hangs from the top of the
        // block.
        qreal base = blocco.posto.top() + QFontMetricsF(numero, &d.dispositivo).ascent();
        if (const QTextLayout* righe = primo.layout(); righe && righe->lineCount() > 0) {
            // The baseline of the first line, from the block's top down through paragraph and
            // line. Beside a tall fraction the number thus sits level with the text, not at the
            // top.
            base = blocco.posto.top() +
                   blocco.testo->documentLayout()->blockBoundingRect(primo).top() +
                   righe->lineAt(0).y() + righe->lineAt(0).ascent();
        }
        pittore.drawText(QPointF(blocco.posto.left(), base),
                         QString::number(blocco.numero) + QLatin1Char('.'));
        // The document draws from its own origin, so the painter is moved past the number's strip
        // and then put back.
        pittore.save();
        pittore.translate(blocco.posto.left() + d.rientro, blocco.posto.top());
        QAbstractTextDocumentLayout::PaintContext contesto;
        // Without this the text would take the colour of the application's palette, which can be
        // light on a dark theme.
        contesto.palette.setColor(QPalette::Text, Qt::black);
        blocco.testo->documentLayout()->draw(&pittore, contesto);
        pittore.restore();
        if (blocco.spazio) {
            const qreal sotto = blocco.posto.top() + blocco.testo->size().height() + d.Mm(1.5);
            d.DisegnaSpazio(pittore, *blocco.spazio,
                            QRectF(blocco.posto.left() + d.rientro, sotto,
                                   blocco.posto.width() - d.rientro, blocco.altezzaSpazio));
        }
    }
    pittore.restore();
}

QString NomeScheda(const Scheda& scheda, ElencoDescrittori elenco) {
    // Gives for example "Scheda", the code and "2025-03-07"; with the year first, sheets with the
    // same code sort by date.
    return QStringLiteral("Scheda %1 %2")
        .arg(CodiceDellaSerie(scheda.serie, elenco),
             scheda.data.toString(QStringLiteral("yyyy-MM-dd")));
}

// To be called before StampaScheda, which lays out on whatever page the printer has. These margins
// leave 180 by 273 mm of the A4 sheet.
void PreparaStampanteScheda(QPrinter& stampante, const Scheda& scheda, ElencoDescrittori elenco) {
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageOrientation(QPageLayout::Portrait);
    stampante.setPageMargins(QMarginsF(MargineLato, MargineAlto, MargineLato, MargineAlto),
                             QPageLayout::Millimeter);
    stampante.setDocName(NomeScheda(scheda, elenco));
}

int StampaScheda(QPrinter& stampante, const Scheda& scheda, ElencoDescrittori elenco) {
    QPainter pittore;
    if (!pittore.begin(&stampante)) {
        return 0;
    }
    const ImpaginazioneScheda impaginazione(scheda, elenco, stampante);
    for (int pagina = 0; pagina < impaginazione.Pagine(); ++pagina) {
        // Starting the painter already opens the first page, so a new one is asked for only
        // between pages and no blank sheet comes out at the end.
        if (pagina > 0) {
            stampante.newPage();
        }
        impaginazione.Disegna(pittore, pagina);
    }
    pittore.end();
    return impaginazione.Pagine();
}
