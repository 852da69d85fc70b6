#include "shell/TestiRiepilogo.h"

namespace {

QString Conteggio(int numero, const char* uno, const char* molti) {
    return QString::number(numero) + QLatin1Char(' ') + QLatin1String(numero == 1 ? uno : molti);
}

}  // namespace

QStringList TestiIntestazione(const Riepilogo& riepilogo, int secondiTrascorsi) {
    return {QStringLiteral("Alunno: ") + riepilogo.Alunno(),
            QStringLiteral("Inizio: ") + riepilogo.Inizio(),
            QStringLiteral("Tempo di esercizio: ") + TestoDurata(secondiTrascorsi)};
}

const QStringList& ColonneRighe() {
    static const QStringList colonne = {
        QStringLiteral("Esercizio"),  QStringLiteral("Risposte"),
        QStringLiteral("Esatte"),     QStringLiteral("Errate"),
        QStringLiteral("% esatte"),   QString::fromUtf8("Serie più lunga"),
        QStringLiteral("Coppe vinte")};
    return colonne;
}

namespace {

QStringList Celle(const QString& nome, const RigaRiepilogo& riga) {
    return {nome,
            QString::number(riga.Risposte()),
            QString::number(riga.esatte),
            QString::number(riga.errate),
            QString::number(riga.Percentuale()) + QLatin1Char('%'),
            QString::number(riga.serieMassima),
            QString::number(riga.coppe)};
}

}  // namespace

QStringList CelleRiga(const RigaRiepilogo& riga) {
    return Celle(NomeVoce(riga.voce), riga);
}

QStringList CelleTotale(const RigaRiepilogo& totale) {
    return Celle(QStringLiteral("Totale"), totale);
}

bool CellaNumerica(const QString& cella) {
    bool numero = false;
    QString(cella).remove(QLatin1Char('%')).toInt(&numero);
    return numero;
}

const QStringList& ColonneErrori() {
    static const QStringList colonne = {QStringLiteral("N."), QStringLiteral("Esercizio"),
                                        QStringLiteral("Domanda"), QStringLiteral("Risposta data"),
                                        QStringLiteral("Risposta giusta")};
    return colonne;
}

QStringList CelleErrore(const ErroreRiepilogo& errore) {
    return {QString::number(errore.numero), NomeVoce(errore.voce), errore.sbagliata.domanda,
            errore.sbagliata.risposta, errore.sbagliata.giusta};
}

QString TestoErrori(const Riepilogo& riepilogo) {
    const auto elencati = static_cast<int>(riepilogo.Errori().size());
    if (elencati == 0) {
        return QStringLiteral("Nessuna risposta sbagliata.");
    }
    QString testo = QStringLiteral("Risposte sbagliate (") + QString::number(elencati) +
                    QStringLiteral("), dalla più recente");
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
    for (const RigaRiepilogo& riga : riepilogo.Righe()) {
        barre.push_back({NomeVoce(riga.voce), riga.esatte, riga.errate});
    }
    return barre;
}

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
