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
constexpr qreal PuntiCarattere = 7;
constexpr int ColonneFisse = 7;

QString Percento(std::optional<int> percentuale) {
    return percentuale ? QString::number(*percentuale) + QStringLiteral(" %") : QStringLiteral("–");
}

}  // namespace

QString NomeDelTipo(TipoEsercizio tipo) {
    return NomeTipo(DescrittoreDel(tipo));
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
    const auto indice = static_cast<std::size_t>(colonna - ColonneFisse);
    if (colonna < ColonneFisse || indice >= svolti.size()) {
        return -1;
    }
    const ContiClasse& conti = alunno.tipi[static_cast<std::size_t>(Indice(svolti[indice]))];
    // By the share right, and among equal shares by the answers.
    return conti.risposte == 0 ? -1.0 : percento(conti.Percentuale()) + conti.risposte / 1e7;
}

QStringList TestiDaSeguire(const RiepilogoClasse& riepilogo) {
    QStringList testi;
    for (const Attenzione& attenzione : riepilogo.DaSeguire()) {
        if (attenzione.tipo) {
            testi.append(QStringLiteral("%1 – %2: %3 % di risposte esatte negli ultimi 7 giorni")
                             .arg(attenzione.nome, NomeDelTipo(*attenzione.tipo))
                             .arg(attenzione.percentuale));
        } else {
            testi.append(QStringLiteral("%1: %2 domande da ripassare oggi")
                             .arg(attenzione.nome)
                             .arg(attenzione.daRipassare));
        }
    }
    return testi;
}

QStringList TestiNonLetti(const RiepilogoClasse& riepilogo) {
    QStringList testi;
    for (const FileNonLetto& file : riepilogo.nonLetti) {
        testi.append(file.file + QStringLiteral(": ") + file.motivo);
    }
    return testi;
}

void PreparaStampanteClasse(QPrinter& stampante) {
    stampante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                        QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    stampante.setDocName(QStringLiteral("Riepilogo della classe"));
}

int StampaClasse(QPrinter& stampante, const RiepilogoClasse& riepilogo) {
    // Every text from the files is escaped: a name is shown as it was written, never as
    // markup.
    auto escaped = [](const QString& testo) { return testo.toHtmlEscaped(); };
    QString html = QStringLiteral("<h3>Riepilogo della classe</h3><p>Al ") +
                   riepilogo.oggi.toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral(": %1 quaderni letti.</p>").arg(riepilogo.alunni.size());
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
        "style=\"border-collapse: collapse\"><thead><tr>");
    for (const QString& colonna : ColonneClasse(riepilogo)) {
        html += QStringLiteral("<th>") + escaped(colonna) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead>");
    for (const AlunnoClasse& alunno : riepilogo.alunni) {
        html += QStringLiteral("<tr>");
        bool prima = true;
        for (const QString& cella : CelleAlunno(riepilogo, alunno)) {
            html += QLatin1String(std::exchange(prima, false) ? "<td>" : "<td align=\"right\">") +
                    escaped(cella) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    auto elenco = [&](const QString& titolo, const QStringList& righe) {
        if (righe.isEmpty()) {
            return;
        }
        html += QStringLiteral("<h4>") + titolo + QStringLiteral("</h4><p>");
        for (const QString& riga : righe) {
            html += escaped(riga) + QStringLiteral("<br>");
        }
        html += QStringLiteral("</p>");
    };
    elenco(QStringLiteral("Da seguire"), TestiDaSeguire(riepilogo));
    elenco(QStringLiteral("File non letti"), TestiNonLetti(riepilogo));

    QTextDocument documento;
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(PuntiCarattere);
    documento.setDefaultFont(carattere);
    // Laid out for the printer's page, so that the count of pages is the printed one.
    documento.documentLayout()->setPaintDevice(&stampante);
    documento.setPageSize(stampante.pageRect(QPrinter::DevicePixel).size());
    documento.setHtml(html);
    documento.print(&stampante);
    return documento.pageCount();
}
