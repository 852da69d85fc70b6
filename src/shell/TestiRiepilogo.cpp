/*
 * Turns the summary of a session into the Italian texts of headings, tables, the list of wrong
 * answers and the chart's description. Nothing is kept between calls but constant lists and
 * patterns made on first use. One private builder makes the common cells of the kinds, the
 * practices and the total, so that they line up under the same headers. The hints column depends
 * on a flag that the caller must pass alike to the function for the headers and to the one for the
 * rows. A wrong answer becomes cells that pair rich text for the eye with words for the ear.
 */
#include "shell/TestiRiepilogo.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// The singular goes with exactly 1, so zero takes the plural: "0 errate", "1 errata", "2 errate".
QString Conteggio(int numero, const char* uno, const char* molti) {
    return QString::number(numero) + QLatin1Char(' ') + QLatin1String(numero == 1 ? uno : molti);
}

}  // namespace

QStringList TestiIntestazione(const Riepilogo& riepilogo, int secondiTrascorsi) {
    return {QStringLiteral("Alunno: ") + riepilogo.Alunno(),
            QStringLiteral("Inizio: ") + riepilogo.Inizio(),
            QStringLiteral("Tempo di esercizio: ") + TestoDurata(secondiTrascorsi)};
}

namespace {

// "10:25", from seconds since midnight, past midnight too.
QString Ora(double secondi) {
    // The remainder brings a time after midnight back to the new day: a start at 23:50 (85800)
    // plus 900 seconds is 86700, which leaves 300 and gives "00:05". Fractions of a second are cut
    // off, not rounded.
    const int totale = static_cast<int>(secondi) % (24 * 60 * 60);
    return QStringLiteral("%1:%2")
        .arg(totale / 3600, 2, 10, QLatin1Char('0'))
        .arg(totale / 60 % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QStringList TestiIntestazioneCarta(const Riepilogo& riepilogo, int secondiTrascorsi,
                                   const QString& classe) {
    QString chi = QStringLiteral("Alunno: ") + riepilogo.Alunno();
    // A class typed as spaces alone counts as none, and its label is left out too.
    if (!classe.trimmed().isEmpty()) {
        chi += QStringLiteral("    Classe: ") + classe.trimmed();
    }
    // Without a valid date, the start as the summary words it stands in its place, so the label
    // never remains without a value.
    const QString data = riepilogo.Data().isValid()
                             ? riepilogo.Data().toString(QStringLiteral("dd/MM/yyyy"))
                             : riepilogo.Inizio();
    // The end is worked out from the start and the time elapsed, not read from a clock: 36000 plus
    // 1500 seconds is 37500, written "10:25".
    return {chi, QStringLiteral("Data: ") + data + QStringLiteral("    Inizio: ") +
                     Ora(riepilogo.SecondiInizio()) + QStringLiteral("    Fine: ") +
                     Ora(riepilogo.SecondiInizio() + secondiTrascorsi) +
                     QStringLiteral("    Tempo di esercizio: ") + TestoDurata(secondiTrascorsi)};
}

QStringList NonSvolti(const Riepilogo& riepilogo) {
    QStringList gruppi;
    for (const DescrittoreTipo* descrittore : ElencoTipi()) {
        QStringList voci;
        for (const VoceTipo& voce : descrittore->voci) {
            const VoceEsercizio esercizio{descrittore->Tipo(), voce.sottotipo};
            // An exercise counts as practised when a row has the same kind and subtype together;
            // another subtype of that kind is not enough.
            const bool svolto =
                std::any_of(riepilogo.Righe().begin(), riepilogo.Righe().end(),
                            [&](const RigaRiepilogo& riga) { return riga.voce == esercizio; });
            // The ampersand marks the shortcut letter in a menu text and would show up as a stray
            // sign in a plain sentence.
            const QString testo = QString::fromUtf8(voce.testo).remove(QLatin1Char('&'));
            // Entries hidden from the menu are not reported, and two entries of a kind with the
            // same text are named once.
            if (!voce.nascosta && !svolto && !voci.contains(testo)) {
                voci.append(testo);
            }
        }
        // A kind with nothing left to name adds no line, not even its name.
        if (voci.isEmpty()) {
            continue;
        }
        // The entries of a kind's own menu under its name: "Numeri relativi: Prodotti, Divisioni".
        gruppi.append(descrittore->testoMenu
                          ? QString::fromUtf8(descrittore->testoMenu).remove(QLatin1Char('&')) +
                                QStringLiteral(": ") + voci.join(QStringLiteral(", "))
                          : voci.join(QStringLiteral(", ")));
    }
    return gruppi;
}

const QStringList& ColonneRighe() {
    // The order here is a contract with Celle, which fills the cells by position: a column added
    // or moved in one must be in the other too.
    static const QStringList colonne = {
        QStringLiteral("Esercizio"),   QStringLiteral("Risposte"),
        QStringLiteral("Esatte"),      QStringLiteral("Errate"),
        QStringLiteral("% esatte"),    QString::fromUtf8("Serie più lunga"),
        QStringLiteral("Coppe vinte"), QStringLiteral("Tempo"),
        QStringLiteral("Come si fa?")};
    return colonne;
}

namespace {

// Gives nine cells in the order of ColonneRighe. The name comes from outside because a kind, a
// practice and the total each get it in a different way, while the counts are read alike.
QStringList Celle(const QString& nome, const RigaRiepilogo& riga) {
    return {nome,
            QString::number(riga.Risposte()),
            QString::number(riga.esatte),
            QString::number(riga.errate),
            QString::number(riga.Percentuale()) + QLatin1Char('%'),
            QString::number(riga.serieMassima),
            QString::number(riga.coppe),
            TestoDurata(riga.secondi),
            QString::number(riga.comeSiFa)};
}

}  // namespace

QStringList CelleRiga(const RigaRiepilogo& riga) {
    return Celle(NomeVoce(riga.voce), riga);
}

QStringList CellePratica(const RigaPratica& pratica) {
    return Celle(pratica.nome, pratica.conti);
}

QStringList CelleTotale(const RigaRiepilogo& totale) {
    return Celle(QStringLiteral("Totale"), totale);
}

bool ConSuggerimenti(const Riepilogo& riepilogo) {
    return riepilogo.Totale().suggerimenti > 0;
}

QStringList ColonneTabella(bool suggerimenti) {
    // The sum makes a new list, so the shared one from ColonneRighe stays as it is. The extra
    // header goes last, where RigheTabella puts its cell.
    return suggerimenti ? ColonneRighe() + QStringList{QStringLiteral("Suggerimenti")}
                        : ColonneRighe();
}

std::vector<QStringList> RigheTabella(const Riepilogo& riepilogo, bool suggerimenti) {
    std::vector<QStringList> righe;
    // The cells are taken by value because the row may grow by one before it is moved into the
    // table.
    auto aggiungi = [&](QStringList celle, const RigaRiepilogo& riga) {
        if (suggerimenti) {
            celle.append(QString::number(riga.suggerimenti));
        }
        righe.push_back(std::move(celle));
    };
    for (const RigaRiepilogo& riga : riepilogo.Righe()) {
        aggiungi(CelleRiga(riga), riga);
    }
    for (const RigaPratica& pratica : riepilogo.Pratiche()) {
        aggiungi(CellePratica(pratica), pratica.conti);
    }
    // The total is asked of the summary, not added up from the rows above: the questions of a
    // practice are already in the rows of their kinds and would be counted twice.
    aggiungi(CelleTotale(riepilogo.Totale()), riepilogo.Totale());
    return righe;
}

QString TestoSuggerimenti(const Riepilogo& riepilogo) {
    QStringList tipi;
    for (const RigaRiepilogo& riga : riepilogo.Righe()) {
        // Kinds without hints are passed over, so when no kind has one the list stays empty and
        // the result is an empty string, without the opening words.
        if (riga.suggerimenti > 0) {
            tipi.append(NomeVoce(riga.voce) + QStringLiteral(": ") +
                        QString::number(riga.suggerimenti));
        }
    }
    return tipi.isEmpty() ? QString()
                          : QStringLiteral("Suggerimenti chiesti: ") +
                                tipi.join(QStringLiteral("; ")) + QLatin1Char('.');
}

bool CellaNumerica(const QString& cella) {
    bool numero = false;
    // Works on a copy, since remove changes the string it is called on. "85%" and "12" pass; "25
    // minuti" and an empty cell do not convert and count as text.
    QString(cella).remove(QLatin1Char('%')).toInt(&numero);
    return numero;
}

const QStringList& ColonneErrori() {
    static const QStringList colonne = {QStringLiteral("N."), QStringLiteral("Esercizio"),
                                        QStringLiteral("Domanda"), QStringLiteral("Risposta data"),
                                        QStringLiteral("Risposta giusta")};
    return colonne;
}

namespace {

// A number, or a number with its unit ("0,11 kg", "3/4", "−12"), as plain text.
bool Numerica(const QString& testo) {
    // An optional sign, a digit, then digits with separators, a fraction bar or narrow spaces;
    // after one space, a unit of up to three characters without digits, with ² or ³ if need be. So
    // "0,11 kg" matches, while "12 alunni" has too long a word and "N, Z, Q" does not start with a
    // digit.
    static const QRegularExpression numero(
        QStringLiteral("^[\u2212+-]?\\d[\\d.,/\u202f]*( [^\\s\\d]{1,3}[\u00b2\u00b3]?)?$"));
    // An exponent says nothing of where the cell stands: "0,18 m²" is a measure, "2⁸" a
    // number.
    static const QRegularExpression apice(QStringLiteral("<sup>[^<]*</sup>"));
    // The exponent goes with its tags before the text is made plain. Otherwise "0,18
    // m<sup>2</sup>" would become "0,18 m2", whose unit holds a digit, and the measure would be
    // taken for text.
    const QString senzaApici = QString(testo).remove(apice);
    return numero.match(QTextDocumentFragment::fromHtml(senzaApici).toPlainText().trimmed())
        .hasMatch();
}

CellaErrore Cella(const QString& testo, const QString& lettura) {
    return {testo, lettura, Numerica(testo)};
}

}  // namespace

// Builds the five cells in the order of ColonneErrori. The heard half comes from the words
// recorded with the answer; the written half uses the kind's own notation where there is one.
std::vector<CellaErrore> CelleErrore(const ErroreRiepilogo& errore) {
    const RispostaSbagliata& s = errore.sbagliata;
    const QString numero = QString::number(errore.numero);
    const QString nome = NomeVoce(errore.voce);
    // Without its record the question is written as it was read.
    QString domanda = s.domanda.toHtmlEscaped();
    // The cells are rich text, so plain words are escaped: a "<" in them would otherwise be read
    // as the start of a tag.
    QString giusta = s.giusta.toHtmlEscaped();
    if (s.registro) {
        // A kind may have no services; the escaped words set above then stay.
        if (const ServiziTipo* servizi = DescrittoreDel(s.registro->tipo).servizi) {
            domanda = servizi->domanda(*s.registro).carta;
            giusta = servizi->risposta(*s.registro).carta;
        }
    }
    const QString risposta =
        s.rispostaCarta.trimmed().isEmpty() ? s.risposta.toHtmlEscaped() : s.rispostaCarta;
    // The mark stands after the answer, which keeps its place in the cell.
    CellaErrore cellaRisposta = Cella(risposta, s.risposta);
    // Added after Cella has judged the bare answer: "12 (corretta nel ripasso)" no longer matches
    // the number pattern and would lose its place on the right.
    if (errore.correttaNelRipasso) {
        const QString corretta = QStringLiteral(" (corretta nel ripasso)");
        cellaRisposta.testo += corretta;
        cellaRisposta.lettura += corretta;
    }
    return {{numero, numero, true},
            {nome.toHtmlEscaped(), nome, false},
            Cella(domanda, s.domanda),
            cellaRisposta,
            Cella(giusta, s.giusta)};
}

QString TestoErrori(const Riepilogo& riepilogo) {
    const auto elencati = static_cast<int>(riepilogo.Errori().size());
    if (elencati == 0) {
        return QStringLiteral("Nessuna risposta sbagliata.");
    }
    QString testo = QStringLiteral("Risposte sbagliate (") + QString::number(elencati) +
                    QStringLiteral("), dalla più recente");
    // The number in brackets counts the answers listed, not all those given; the ones dropped are
    // told apart here. The text ends with a full stop only when this part is added.
    if (const int tralasciate = riepilogo.ErroriTralasciati(); tralasciate > 0) {
        testo += QStringLiteral(". Sono elencate solo le ultime ") +
                 QString::number(Riepilogo::MassimoErrori) + QStringLiteral(": ") +
                 Conteggio(tralasciate, "risposta sbagliata più vecchia non è elencata.",
                           "risposte sbagliate più vecchie non sono elencate.");
    }
    return testo;
}

std::vector<BarreGrafico> BarreDelRiepilogo(const Riepilogo& riepilogo) {
    std::vector<BarreGrafico> barre;
    // The practices get no bars, since their questions are already counted in the kinds.
    for (const RigaRiepilogo& riga : riepilogo.Righe()) {
        barre.push_back({NomeVoce(riga.voce), riga.esatte, riga.errate});
    }
    return barre;
}

// Reads the bars in the order given, as in "Prodotti: 1 esatta e 0 errate; Divisioni: 4 esatte e 2
// errate."
QString DescrizioneGrafico(const std::vector<BarreGrafico>& barre) {
    if (barre.empty()) {
        return QStringLiteral("Nessuna risposta ancora.");
    }
    QStringList parti;
    for (const BarreGrafico& barra : barre) {
        parti.append(barra.nome + QStringLiteral(": ") +
                     Conteggio(barra.esatte, "esatta", "esatte") + QStringLiteral(" e ") +
                     Conteggio(barra.errate, "errata", "errate"));
    }
    return parti.join(QStringLiteral("; ")) + QLatin1Char('.');
}
