/*
 * Decides which cup a run of consecutive answers earns and books it in the shared StatoPartita.
 * PremioVinto only reads the state and AssegnaPremio changes it, so the award has to be worked out
 * before it is counted.
 */
#include "scoring/Coppe.h"

Premio PremioVinto(const StatoPartita& stato) {
    const int serie = stato.RisposteConsecutive;
    if (serie <= 0 || serie % SogliaCoppa != 0) {
        return Premio::Nessuno;
    }
    if (serie == 30) {
        return Premio::SuperCoppa;
    }
    if (serie == 50) {
        return Premio::CoppaDelMondo;
    }
    // The cup being decided is not in CoppeVinte yet, hence the + 1: with 4 cups won, a streak of
    // 40 gives the fifth. At 30 or 50 the tests above have already chosen.
    if (stato.CoppeVinte + 1 == 5 && stato.CoppeDelMondo == 0) {
        return Premio::SuperCoppa;
    }
    return Premio::CoppaOro;
}

void AssegnaPremio(StatoPartita& stato, Premio premio, const QString& nomeEsercizio) {
    if (premio == Premio::Nessuno) {
        return;
    }
    Incrementa(stato.CoppeVinte);
    switch (premio) {
        case Premio::SuperCoppa:
            Incrementa(stato.SuperCoppe);
            break;
        case Premio::CoppaDelMondo:
            Incrementa(stato.CoppeDelMondo);
            stato.RisposteConsecutive = 0;
            break;
        case Premio::CoppaOro:
        case Premio::Nessuno:
            Incrementa(stato.CoppeOro);
            break;
    }
    // Name and award are appended in the same call, so both lists grow in step.
    stato.ElencoCoppe.append(nomeEsercizio);
    stato.PremiCoppe.push_back(premio);
}

QString NomePremio(Premio premio) {
    switch (premio) {
        case Premio::SuperCoppa:
            return QStringLiteral("Super Coppa");
        case Premio::CoppaDelMondo:
            return QStringLiteral("Coppa del Mondo");
        case Premio::CoppaOro:
            return QStringLiteral("Coppa d'oro");
        case Premio::Nessuno:
            break;
    }
    return QString();
}

bool CoppaOroConImmagine(const StatoPartita& statoDopo) {
    return statoDopo.CoppeVinte < 9 && statoDopo.CoppeOro <= 8;
}
