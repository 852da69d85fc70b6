#pragma once

#include "layout/Colori.h"
#include "layout/Righe.h"

// The rows every kind's panel is built from, beside its own: the score, the verdicts,
// the buttons, the question's texts and the instruction, in the same look everywhere.

// The controls every kind's panel has, which the panel base links itself: a row made by
// the makers below carries its role.
enum RuoloPannello : int {
    RuoloConferma,
    RuoloProssima,
    RuoloGiusto,
    RuoloSbagliato,
    RuoloEsatte,
    RuoloErrate,
    RuoloComeSiFa,
    RuoloIstruzione,
    RuoloSuggerimento,
};

// The rows every kind's panel has, in the same look everywhere: the two score labels,
// the two verdicts, "Conferma", "Prossima domanda" and "Come si fa?". Only places and
// names differ.
constexpr Carattere CarattereVerdetto{"Arial", 39, true};
constexpr Carattere CarattereRisposte{"MS Sans Serif", 13.5};

constexpr RigaControllo RigaRisposteEsatte(const char* nome, int left, int top) {
    return {.nome = nome,
            .posto = {left, top, 2535, 375},
            .testo = "Risposte esatte:",
            .colore = VerdeGiusto,
            .carattere = CarattereRisposte,
            .ruolo = RuoloEsatte};
}
constexpr RigaControllo RigaRisposteErrate(const char* nome, int left, int top) {
    return {.nome = nome,
            .posto = {left, top, 2535, 375},
            .testo = "Risposte errate:",
            .colore = RossoSbagliato,
            .carattere = CarattereRisposte,
            .ruolo = RuoloErrate};
}

// A verdict label, hidden until the answer is judged: green for a right answer
// ("GIUSTO", or the kind's own caption), red for a wrong one. Screen readers announce
// it whenever it shows, whichever step of the kind shows it.
enum class Verdetto { Giusto, Sbagliato };
constexpr RigaControllo RigaVerdetto(const char* nome, Verdetto verdetto, Posto posto,
                                     const char* didascalia = nullptr) {
    const bool giusto = verdetto == Verdetto::Giusto;
    return {.nome = nome,
            .posto = posto,
            .testo = didascalia ? didascalia
                     : giusto   ? "GIUSTO"
                                : "SBAGLIATO",
            .colore = giusto ? VerdeGiusto : RossoSbagliato,
            .carattere = CarattereVerdetto,
            .allineamento = Allineamento::Centro,
            .opzioni = Nascosto | Annuncio,
            .ruolo = giusto ? RuoloGiusto : RuoloSbagliato};
}
// A button every panel has: its caption, colour and role.
constexpr RigaControllo RigaPulsante(const char* nome, Posto posto, const char* testo, QRgb sfondo,
                                     unsigned opzioni, int ruolo) {
    return {.nome = nome,
            .tipo = TipoControllo::Pulsante,
            .posto = posto,
            .testo = testo,
            .sfondo = sfondo,
            .opzioni = opzioni,
            .ruolo = ruolo};
}
constexpr RigaControllo RigaConferma(const char* nome, Posto posto) {
    return RigaPulsante(nome, posto, "Conferma", Rgb(192, 255, 192), 0, RuoloConferma);
}
constexpr RigaControllo RigaProssima(const char* nome, Posto posto) {
    return RigaPulsante(nome, posto, "Prossima domanda", Rgb(255, 192, 255), Nascosto,
                        RuoloProssima);
}
// "Come si fa?", beside "Prossima domanda": the worked solution of the question just
// judged. Its access key, Alt+C, is used by no other control of the window.
constexpr RigaControllo RigaComeSiFa(const char* nome, Posto posto) {
    return RigaPulsante(nome, posto, "&Come si fa?", Rgb(192, 224, 255), Nascosto, RuoloComeSiFa);
}

// "Suggerimento", beside "Conferma" while the question is open: the first steps of the
// worked solution that do not give the answer away. Its access key, Alt+S, is used by no
// other control of the window.
constexpr RigaControllo RigaSuggerimento(const char* nome, Posto posto) {
    return RigaPulsante(nome, posto, "&Suggerimento", Rgb(255, 240, 176), 0, RuoloSuggerimento);
}

// The kinds whose answer is one typed number share the look of their texts: the
// question's caption and "Risposta:" in large bold blue (or the kind's colour), the
// answer in a large centred field.
constexpr QRgb BluDomanda = Rgb(0, 0, 255);
constexpr Carattere CarattereDomanda{"MS Sans Serif", 24, true};

constexpr RigaControllo RigaTestoDomanda(const char* nome, Posto posto, const char* testo = "",
                                         QRgb colore = BluDomanda,
                                         Allineamento allineamento = Allineamento::Sinistra) {
    return {.nome = nome,
            .posto = posto,
            .testo = testo,
            .colore = colore,
            .carattere = CarattereDomanda,
            .allineamento = allineamento};
}
constexpr RigaControllo RigaEtichettaRisposta(const char* nome, Posto posto,
                                              QRgb colore = BluDomanda) {
    return RigaTestoDomanda(nome, posto, "Risposta:", colore, Allineamento::Centro);
}
constexpr RigaControllo RigaCampoRisposta(const char* nome, Posto posto) {
    return {.nome = nome,
            .tipo = TipoControllo::Testo,
            .posto = posto,
            .carattere = CarattereDomanda,
            .allineamento = Allineamento::Centro,
            .accessibile = "Risposta"};
}

// The one line that tells the pupil what to write and in what form, in the same look on
// every panel; a screen reader hears it with the question, wherever the pupil lands.
constexpr Carattere CarattereIstruzione{"MS Sans Serif", 12};
constexpr RigaControllo RigaIstruzione(const char* nome, int indice, Posto posto,
                                       const char* testo = "") {
    return {.nome = nome,
            .indice = indice,
            .posto = posto,
            .testo = testo,
            .carattere = CarattereIstruzione,
            .ruolo = RuoloIstruzione};
}
