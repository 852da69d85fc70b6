/*
 * Sums up a folder of notebooks pupil by pupil and turns the result into CSV. Each file is read on
 * its own: a readable one becomes a pupil with counters per kind and in total, an unreadable one
 * is noted with its reason, and the reading goes on. The day of the summary is fixed before the
 * first file, because the seven-day counters and the due questions are worked out from it while
 * reading. The lists of kinds and of pupils to follow are computed from those counters on request.
 */
#include "quaderno/RiepilogoClasse.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

std::optional<int> PercentualeDi(int esatte, int risposte) {
    if (risposte <= 0) {
        return std::nullopt;
    }
    // Adding half the divisor before the integer division rounds half up: 1 right of 8 is (200 +
    // 8) / 16 = 13, where plain division would give 12. The product is taken in 64 bits so that
    // large counts do not overflow an int.
    return static_cast<int>((static_cast<qint64>(esatte) * 200 + risposte) / (2LL * risposte));
}

QString Decimale(int esatte, int risposte) {
    if (risposte <= 0) {
        // Without answers the cell stays empty, which keeps it apart from a real 0,0.
        return {};
    }
    return QLocale(QLocale::Italian, QLocale::Italy).toString(100.0 * esatte / risposte, 'f', 1);
}

}  // namespace

std::optional<int> ContiClasse::Percentuale() const {
    return PercentualeDi(esatte, risposte);
}
std::optional<int> ContiClasse::Percentuale7() const {
    return PercentualeDi(esatte7, risposte7);
}

AlunnoClasse RiassumiQuaderno(const Quaderno& quaderno, const QString& file, const QDate& oggi) {
    AlunnoClasse alunno;
    alunno.nome = quaderno.nome;
    alunno.file = file;
    // The last 7 days are today and the six before it.
    const QDate primoGiorno = oggi.addDays(-6);
    for (const SessioneQuaderno& sessione : quaderno.sessioni) {
        // Sessions need not be in date order: the latest date wins, and the first session replaces
        // the invalid starting date. Without sessions the date stays invalid.
        if (!alunno.ultimaSessione.isValid() || sessione.data > alunno.ultimaSessione) {
            alunno.ultimaSessione = sessione.data;
        }
        // Both ends count: on the 10th the window runs from the 4th to the 10th. A session dated
        // after today is left out of it but still adds to the full counters.
        const bool recente = sessione.data >= primoGiorno && sessione.data <= oggi;
        for (const RigaSessione& riga : sessione.righe) {
            // The same answers go to the kind and to the total, so the total is the sum of the
            // kinds.
            for (ContiClasse* conti :
                 {&alunno.tipi[static_cast<std::size_t>(Indice(riga.voce.tipo))], &alunno.totale}) {
                conti->risposte += riga.Risposte();
                conti->esatte += riga.esatte;
                if (recente) {
                    conti->risposte7 += riga.Risposte();
                    conti->esatte7 += riga.esatte;
                }
            }
        }
    }
    // Every card counts here, due or not, while daRipassare below holds only those due by the
    // given day.
    for (const SchedaRipasso& scheda : quaderno.ripasso) {
        ++alunno.tipi[static_cast<std::size_t>(Indice(scheda.domanda.tipo))].inRipasso;
        ++alunno.totale.inRipasso;
    }
    alunno.daRipassare = quaderno.QuanteDaRipassare(oggi);
    return alunno;
}

std::vector<TipoEsercizio> RiepilogoClasse::TipiSvolti() const {
    std::vector<TipoEsercizio> svolti;
    for (int t = 0; t < NumeroTipi; ++t) {
        const bool svolto = std::any_of(alunni.begin(), alunni.end(), [t](const AlunnoClasse& a) {
            const ContiClasse& conti = a.tipi[static_cast<std::size_t>(t)];
            // A kind with cards still in the review is listed even when no session has answers of
            // it, so its review column is not lost.
            return conti.risposte > 0 || conti.inRipasso > 0;
        });
        if (svolto) {
            svolti.push_back(static_cast<TipoEsercizio>(t));
        }
    }
    return svolti;
}

std::vector<Attenzione> RiepilogoClasse::DaSeguire() const {
    std::vector<Attenzione> elenco;
    for (const AlunnoClasse& alunno : alunni) {
        for (int t = 0; t < NumeroTipi; ++t) {
            const auto percentuale = alunno.tipi[static_cast<std::size_t>(t)].Percentuale7();
            // The test is on the rounded percent: 119 right of 200 is 59.5, becomes 60 and is not
            // listed. A kind without answers in the window has no percent and is passed over.
            if (percentuale && *percentuale < SogliaPercentuale) {
                elenco.push_back({alunno.nome, static_cast<TipoEsercizio>(t), *percentuale, 0});
            }
        }
        // This entry concerns the pupil as a whole and has no kind, so one pupil can appear
        // several times: once for each weak kind and once more for the due questions.
        if (alunno.daRipassare >= SogliaDaRipassare) {
            elenco.push_back({alunno.nome, std::nullopt, 0, alunno.daRipassare});
        }
    }
    return elenco;
}

// Applies the same two tests as DaSeguire, stopping at the first that holds; a change to one must
// be made in the other, or the CSV column and the list would disagree.
bool HaBisognoDiAttenzione(const AlunnoClasse& alunno) {
    if (alunno.daRipassare >= SogliaDaRipassare) {
        return true;
    }
    return std::any_of(alunno.tipi.begin(), alunno.tipi.end(), [](const ContiClasse& conti) {
        const auto percentuale = conti.Percentuale7();
        return percentuale && *percentuale < SogliaPercentuale;
    });
}

QStringList QuaderniDellaCartella(const QString& cartella) {
    QDir dir(cartella);
    QStringList percorsi;
    // Directories named like a notebook are listed too: they are reported, not skipped.
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*.orbeda")},
                           QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDir::Name | QDir::IgnoreCase)) {
        percorsi.append(info.filePath());
    }
    return percorsi;
}

void AggiungiQuaderno(RiepilogoClasse& riepilogo, const QString& percorso,
                      const TipiQuaderno& tipi) {
    LetturaQuaderno lettura = LeggiFileQuaderno(percorso, tipi);
    if (!lettura.quaderno) {
        riepilogo.nonLetti.push_back({NomeFile(percorso), lettura.motivo});
        return;
    }
    // The summary's day must already be set when a notebook is added, since the counters are
    // computed here and not again later.
    riepilogo.alunni.push_back(
        RiassumiQuaderno(*lettura.quaderno, NomeFile(percorso), riepilogo.oggi));
}

RiepilogoClasse LeggiClasse(const QString& cartella, const TipiQuaderno& tipi, const QDate& oggi) {
    RiepilogoClasse riepilogo;
    riepilogo.oggi = oggi;
    for (const QString& percorso : QuaderniDellaCartella(cartella)) {
        AggiungiQuaderno(riepilogo, percorso, tipi);
    }
    return riepilogo;
}

QString CellaCsv(const QString& testo) {
    QString cella = testo;
    // A cell a spreadsheet would take for a formula is kept as text.
    if (!cella.isEmpty() && QStringLiteral("=+-@\t\r").contains(cella.front())) {
        // Done before the quoting, so that the apostrophe ends up inside the quotes: =A1;B1
        // becomes "'=A1;B1".
        cella.prepend(QLatin1Char('\''));
    }
    if (cella.contains(QLatin1Char(';')) || cella.contains(QLatin1Char('"')) ||
        cella.contains(QLatin1Char('\n')) || cella.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer ones are added; the other way round, the
        // enclosing pair would be doubled too.
        cella.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        cella = QLatin1Char('"') + cella + QLatin1Char('"');
    }
    return cella;
}

QByteArray CsvClasse(const RiepilogoClasse& riepilogo, QString (*nomeTipo)(TipoEsercizio)) {
    // The header and all the rows walk this one list, which keeps the three columns of each kind
    // aligned across pupils.
    const std::vector<TipoEsercizio> svolti = riepilogo.TipiSvolti();
    QStringList intestazione = {
        QStringLiteral("Alunno"),          QStringLiteral("File"),
        QStringLiteral("Ultima sessione"), QStringLiteral("Risposte"),
        QStringLiteral("% esatte"),        QStringLiteral("% esatte negli ultimi 7 giorni"),
        QStringLiteral("In ripasso"),      QStringLiteral("Da ripassare oggi"),
        QStringLiteral("Da seguire")};
    for (const TipoEsercizio tipo : svolti) {
        const QString nome = nomeTipo(tipo);
        intestazione << nome + QStringLiteral(": risposte") << nome + QStringLiteral(": % esatte")
                     << nome + QStringLiteral(": in ripasso");
    }
    auto riga = [](const QStringList& celle) {
        QStringList scritte;
        for (const QString& cella : celle) {
            scritte.append(CellaCsv(cella));
        }
        return scritte.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    };
    QString testo = riga(intestazione);
    for (const AlunnoClasse& alunno : riepilogo.alunni) {
        QStringList celle = {alunno.nome,
                             alunno.file,
                             alunno.ultimaSessione.toString(QStringLiteral("dd/MM/yyyy")),
                             QString::number(alunno.totale.risposte),
                             Decimale(alunno.totale.esatte, alunno.totale.risposte),
                             Decimale(alunno.totale.esatte7, alunno.totale.risposte7),
                             QString::number(alunno.totale.inRipasso),
                             QString::number(alunno.daRipassare),
                             HaBisognoDiAttenzione(alunno) ? QStringLiteral("sì") : QString()};
        for (const TipoEsercizio tipo : svolti) {
            const ContiClasse& conti = alunno.tipi[static_cast<std::size_t>(Indice(tipo))];
            celle << QString::number(conti.risposte) << Decimale(conti.esatte, conti.risposte)
                  << QString::number(conti.inRipasso);
        }
        testo += riga(celle);
    }
    // The byte-order mark lets a spreadsheet recognise UTF-8, so that accented names are read
    // correctly.
    return "\xEF\xBB\xBF" + testo.toUtf8();
}
