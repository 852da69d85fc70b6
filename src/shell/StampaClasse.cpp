/*
 * Turns a class summary into headings, cells, sort keys and lines of text, and prints them as one
 * HTML document. ColonneClasse, CelleAlunno and ChiaveCella agree on one order of columns, the
 * fixed ones first and then one for each entry of TipiSvolti, so a change to one must be made in
 * the others. StampaClasse joins their texts with the lists of pupils to follow and of unread
 * files, then lays them out for the printer. The page must be set before that, as
 * PreparaStampanteClasse does, because the layout reads its size.
 */
#include "shell/StampaClasse.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include "shell/ElencoTipi.h"

namespace {

// Small enough for 30 pupils and every kind across one landscape page.
constexpr qreal PuntiCarattere = 6.5;
// The columns before the first kind, so column 7 is the first entry of TipiSvolti. It must match
// the fixed entries in ColonneClasse and CelleAlunno and the cases of ChiaveCella.
constexpr int ColonneFisse = 7;

// A dash keeps "no share to show" apart from a real "0 %".
QString Percento(std::optional<int> percentuale) {
    return percentuale ? QString::number(*percentuale) + QStringLiteral(" %") : QStringLiteral("–");
}

}  // namespace

QString NomeDelTipo(TipoEsercizio tipo) {
    return NomeTipo(DescrittoreDel(tipo));
}

QString QuaderniLetti(const RiepilogoClasse& riepilogo, bool ancheNonLetti) {
    const auto letti = riepilogo.alunni.size();
    // Zero takes the plural in both parts: "0 quaderni letti, 0 non letti".
    const auto nonLetti = riepilogo.nonLetti.size();
    QString testo = letti == 1 ? QStringLiteral("1 quaderno letto")
                               : QStringLiteral("%1 quaderni letti").arg(letti);
    if (ancheNonLetti) {
        testo += nonLetti == 1 ? QStringLiteral(", 1 non letto")
                               : QStringLiteral(", %1 non letti").arg(nonLetti);
    }
    return testo;
}

QStringList ColonneClasse(const RiepilogoClasse& riepilogo) {
    QStringList colonne = {QStringLiteral("Alunno"),
                           QStringLiteral("Ultima sessione"),
                           QStringLiteral("Risposte"),
                           QStringLiteral("% esatte"),
                           QStringLiteral("% esatte negli ultimi 7 giorni"),
                           QStringLiteral("In ripasso"),
                           QStringLiteral("Da ripassare oggi")};
    for (const TipoEsercizio tipo : riepilogo.TipiSvolti()) {
        colonne.append(NomeDelTipo(tipo));
    }
    return colonne;
}

QStringList CelleAlunno(const RiepilogoClasse& riepilogo, const AlunnoClasse& alunno) {
    QStringList celle = {alunno.nome,
                         alunno.ultimaSessione.isValid()
                             ? alunno.ultimaSessione.toString(QStringLiteral("dd/MM/yyyy"))
                             : QStringLiteral("–"),
                         QString::number(alunno.totale.risposte),
                         Percento(alunno.totale.Percentuale()),
                         Percento(alunno.totale.Percentuale7()),
                         QString::number(alunno.totale.inRipasso),
                         QString::number(alunno.daRipassare)};
    for (const TipoEsercizio tipo : riepilogo.TipiSvolti()) {
        // The columns follow the position in TipiSvolti, but alunno.tipi is indexed by the kind's
        // own index, so each kind has to be converted through Indice.
        const ContiClasse& conti = alunno.tipi[static_cast<std::size_t>(Indice(tipo))];
        celle.append(conti.risposte == 0 ? QStringLiteral("–")
                                         : Percento(conti.Percentuale()) + QStringLiteral(" su ") +
                                               QString::number(conti.risposte));
    }
    return celle;
}

double ChiaveCella(const RiepilogoClasse& riepilogo, const AlunnoClasse& alunno, int colonna) {
    auto percento = [](std::optional<int> p) { return p ? static_cast<double>(*p) : -1.0; };
    switch (colonna) {
        case 1:
            // The day number sorts dates in order of time; as dd/MM/yyyy text, 02/01/2025 would
            // come before 31/12/2024.
            return alunno.ultimaSessione.isValid()
                       ? static_cast<double>(alunno.ultimaSessione.toJulianDay())
                       : -1.0;
        case 2:
            return alunno.totale.risposte;
        case 3:
            return percento(alunno.totale.Percentuale());
        case 4:
            return percento(alunno.totale.Percentuale7());
        case 5:
            return alunno.totale.inRipasso;
        case 6:
            return alunno.daRipassare;
        default:
            break;
    }
    const auto svolti = riepilogo.TipiSvolti();
    // Column 9 gives index 2. Column 0, the name, has no case above and gives -7, which wraps to a
    // huge unsigned value; the test below turns it away before svolti is read.
    const auto indice = static_cast<std::size_t>(colonna - ColonneFisse);
    if (colonna < ColonneFisse || indice >= svolti.size()) {
        return -1;
    }
    // 80 % of 25 answers gives 80.0000025 and 80 % of 30 gives 80.000003, so the second ranks
    // higher, yet both stay under 81 %. The divisor keeps the answers from outweighing a whole
    // point until there are ten million. A kind without answers gets -1, below a real 0 %.
    const ContiClasse& conti = alunno.tipi[static_cast<std::size_t>(Indice(svolti[indice]))];
    // By the share right, and among equal shares by the answers.
    return conti.risposte == 0 ? -1.0 : percento(conti.Percentuale()) + conti.risposte / 1e7;
}

namespace {

// Who needs attention, one line per pupil: the kinds under the threshold in the last 7
// days, each with its share (or only how many, for paper), and the questions due.
QStringList DaSeguirePerAlunno(const RiepilogoClasse& riepilogo, bool breve) {
    QStringList testi;
    for (const AlunnoClasse& alunno : riepilogo.alunni) {
        QStringList tipi;
        for (const TipoEsercizio tipo : riepilogo.TipiSvolti()) {
            const auto percentuale =
                alunno.tipi[static_cast<std::size_t>(Indice(tipo))].Percentuale7();
            // A kind without a share for the 7 days is not reported. A share equal to the
            // threshold is not either, while the questions due count from their threshold upwards.
            if (percentuale && *percentuale < SogliaPercentuale) {
                tipi.append(NomeDelTipo(tipo) + QStringLiteral(" ") +
                            QString::number(*percentuale) + QStringLiteral(" %"));
            }
        }
        QStringList parti;
        if (!tipi.isEmpty()) {
            // The 60 is plain text, not taken from SogliaPercentuale, so the two have to change
            // together. The asterisk it mentions is the one StampaClasse puts in the table.
            parti.append(
                breve ? QStringLiteral("%1 sotto il 60 % negli ultimi 7 giorni (segnati con *)")
                            .arg(tipi.size() == 1 ? QStringLiteral("un esercizio")
                                                  : QStringLiteral("%1 esercizi").arg(tipi.size()))
                      : tipi.join(QStringLiteral(", ")) +
                            QStringLiteral(" di risposte esatte negli ultimi 7 giorni"));
        }
        if (alunno.daRipassare >= SogliaDaRipassare) {
            parti.append(QStringLiteral("%1 domande da ripassare oggi").arg(alunno.daRipassare));
        }
        // A pupil with neither reason gets no line, so the list can be empty.
        if (!parti.isEmpty()) {
            testi.append(alunno.nome + QStringLiteral(": ") + parti.join(QStringLiteral("; ")));
        }
    }
    return testi;
}

}  // namespace

QStringList TestiDaSeguire(const RiepilogoClasse& riepilogo) {
    // The long form names each kind with its share; StampaClasse asks for the short one.
    return DaSeguirePerAlunno(riepilogo, false);
}

QStringList TestiNonLetti(const RiepilogoClasse& riepilogo) {
    // The lines are plain text: StampaClasse escapes them when it writes them into the HTML.
    QStringList testi;
    for (const FileNonLetto& file : riepilogo.nonLetti) {
        testi.append(file.file + QStringLiteral(": ") + file.motivo);
    }
    return testi;
}

void PreparaStampanteClasse(QPrinter& stampante) {
    // The margins leave 277 by 190 mm of the A4 sheet for the table.
    stampante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    stampante.setDocName(QStringLiteral("Riepilogo della classe"));
}

int StampaClasse(QPrinter& stampante, const RiepilogoClasse& riepilogo) {
    // Every text from the files is escaped: a name is shown as it was written, never as
    // markup.
    auto escaped = [](const QString& testo) { return testo.toHtmlEscaped(); };
    // The count of unread files is left out here because they get a list of their own under the
    // table.
    QString html = QStringLiteral("<h3>Riepilogo della classe</h3><p>Al ") +
                   riepilogo.oggi.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(": ") +
                   QuaderniLetti(riepilogo, false) + QStringLiteral(".</p>");
    // Qt repeats the rows of a thead at the top of each page the table runs on to.
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\" "
        "style=\"border-collapse: collapse\"><thead><tr>");
    for (const QString& colonna : ColonneClasse(riepilogo)) {
        html += QStringLiteral("<th>") + escaped(colonna) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead>");
    for (const AlunnoClasse& alunno : riepilogo.alunni) {
        html += QStringLiteral("<tr>");
        bool prima = true;
        const QStringList celle = CelleAlunno(riepilogo, alunno);
        const auto svolti = riepilogo.TipiSvolti();
        for (qsizetype c = 0; c < celle.size(); ++c) {
            // A kind under the threshold this week is marked, as the list under says.
            const qsizetype tipo = c - ColonneFisse;
            // Cell 9 is kind 2 of svolti. The index is signed, so the fixed columns come out
            // negative and get no share, without touching svolti.
            const auto percentuale = tipo >= 0 ? alunno
                                                     .tipi[static_cast<std::size_t>(Indice(
                                                         svolti[static_cast<std::size_t>(tipo)]))]
                                                     .Percentuale7()
                                               : std::nullopt;
            // The same test as in DaSeguirePerAlunno, so marks and list agree. It looks at the
            // last 7 days while the cell prints the share from Percentuale, so a cell with a high
            // figure can still be marked.
            const bool segnata = percentuale && *percentuale < SogliaPercentuale;
            // A row is one line: a name or a figure never breaks.
            html += QLatin1String(std::exchange(prima, false)
                                      ? "<td style=\"white-space: nowrap\">"
                                      : "<td align=\"right\" style=\"white-space: nowrap\">") +
                    (segnata ? QStringLiteral("<b>* ") + escaped(celle[c]) + QStringLiteral("</b>")
                             : escaped(celle[c])) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    // One paragraph, the pupils one after the other: a class of 30 stays on one page.
    auto elenco = [&](const QString& titolo, const QStringList& righe) {
        // An empty list leaves no heading behind.
        if (righe.isEmpty()) {
            return;
        }
        QStringList scritte;
        // Each line is escaped before the join: the separator is markup and would otherwise be
        // printed as "&nbsp;".
        for (const QString& riga : righe) {
            scritte.append(escaped(riga));
        }
        html += QStringLiteral("<h4>") + titolo + QStringLiteral("</h4><p>") +
                scritte.join(QStringLiteral(" &nbsp;•&nbsp; ")) + QStringLiteral("</p>");
    };
    elenco(QStringLiteral("Da seguire"), DaSeguirePerAlunno(riepilogo, true));
    elenco(QStringLiteral("File non letti"), TestiNonLetti(riepilogo));

    QTextDocument documento;
    // Laid out for the printer's page, so that the count of pages is the printed one.
    documento.documentLayout()->setPaintDevice(&stampante);
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(PuntiCarattere);
    documento.setDefaultFont(carattere);
    documento.setDocumentMargin(0);
    // With an explicit page height print() uses this layout as it stands. Without one it would
    // break a copy into pages with margins of its own, and pageCount() would not describe what is
    // printed.
    documento.setPageSize(stampante.pageRect(QPrinter::DevicePixel).size());
    documento.setHtml(html);
    documento.print(&stampante);
    return documento.pageCount();
}
