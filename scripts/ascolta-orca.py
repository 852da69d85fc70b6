#!/usr/bin/python3
"""Drives Orbeda with keys under Orca and checks what Orca says, step by step.

Runs inside the session scripts/ascolta-orca.sh starts (display, buses, speech, Orca,
the program). Reads the script orbeda_copione wrote for the seed (one JSON step a
line), does each step's actions with xdotool, waits until Orca's debug log shows
each text the step must be heard saying, in order, and at the end checks that each
new question was announced exactly once. Writes what was heard to a report.

Usage: ascolta-orca.py COPIONE LOG_ORCA RAPPORTO
"""

import json
import re
import subprocess
import sys
import time

import pyatspi

ATTESA = 15.0  # seconds a step may take to be heard

# A record of Orca's debug log starts with its time; longer texts go on in lines
# indented by 18 blanks.
INIZIO = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
# "SPEECH OUTPUT: 'text'", perhaps " voice=name", then the voice's settings.
DETTO = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\})?\s*$", re.S)


def normale(testo):
    return " ".join(testo.split())


class LogOrca:
    """What Orca has said so far, read as the log grows."""

    def __init__(self, percorso):
        self.file = open(percorso, "r", encoding="utf-8", errors="replace")
        self.resto = ""
        self.record = None
        self.detti = []  # (time read, text)

    def leggi(self):
        self.resto += self.file.read()
        righe = self.resto.split("\n")
        self.resto = righe.pop()
        for riga in righe:
            riga = riga.rstrip("\r")
            if INIZIO.match(riga):
                self._chiudi()
                self.record = riga[INIZIO.match(riga).end():]
            elif riga.startswith(" " * 18) and self.record is not None:
                self.record += "\n" + riga[18:]
            else:
                self._chiudi()
        return len(self.detti)

    def _chiudi(self):
        if self.record is not None:
            trovato = DETTO.match(self.record)
            if trovato:
                self.detti.append(normale(trovato.group(1)))
        self.record = None

    def da(self, indice):
        return self.detti[indice:]


class Fallito(Exception):
    pass


def xdotool(*argomenti):
    subprocess.run(["xdotool", *argomenti], check=True)


def attendi(log, inizio, testi, quanto=ATTESA):
    """Waits until the texts have been said in this order since the index inizio."""
    fine = time.monotonic() + quanto
    while True:
        log.leggi()
        detto = " | ".join(log.da(inizio))
        posto = 0
        mancante = None
        for testo in testi:
            trovato = detto.find(normale(testo), posto)
            if trovato < 0:
                mancante = testo
                break
            posto = trovato + len(normale(testo))
        if mancante is None:
            return
        if time.monotonic() > fine:
            raise Fallito("non detto: %r; detto: %r" % (mancante, log.da(inizio)))
        time.sleep(0.02)


def applicazione():
    scrivania = pyatspi.Registry.getDesktop(0)
    for i in range(scrivania.childCount):
        app = scrivania.getChildAtIndex(i)
        if app is not None and app.name == "Orbeda":
            return app
    raise Fallito("Orbeda non è tra le applicazioni accessibili")


def mostrati(radice, ruoli):
    """The objects shown under radice with one of the roles, in the tree's order."""
    trovati = []

    def visita(oggetto):
        try:
            stato = oggetto.getState()
        except Exception:
            return
        if not stato.contains(pyatspi.STATE_SHOWING):
            return
        if oggetto.getRole() in ruoli:
            trovati.append(oggetto)
        for i in range(oggetto.childCount):
            figlio = oggetto.getChildAtIndex(i)
            if figlio is not None:
                visita(figlio)

    for i in range(radice.childCount):
        visita(radice.getChildAtIndex(i))
    return trovati


def aspetta_che(condizione, errore, quanto=5.0):
    fine = time.monotonic() + quanto
    while not condizione():
        if time.monotonic() > fine:
            raise Fallito(errore())
        time.sleep(0.02)


def testo_di(oggetto):
    testo = oggetto.queryText()
    return testo.getText(0, testo.characterCount)


def metti_fuoco(oggetto):
    oggetto.queryComponent().grabFocus()
    aspetta_che(lambda: oggetto.getState().contains(pyatspi.STATE_FOCUSED),
                lambda: "il fuoco non va su %r" % oggetto.name)


def controllo(ruoli, nome):
    """The one control shown with the role and the accessible name."""
    fine = time.monotonic() + 3
    while True:
        candidati = [c for c in mostrati(applicazione(), ruoli) if c.name == nome]
        if len(candidati) == 1:
            return candidati[0]
        if time.monotonic() > fine:
            raise Fallito("nessun controllo %r tra quelli mostrati" % (nome,))
        time.sleep(0.05)


TESTO = [pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY]
PULSANTE = [pyatspi.ROLE_PUSH_BUTTON]
CASELLA = [pyatspi.ROLE_CHECK_BOX]


def menu(log, percorso, primo):
    # Alt held while E goes down, as a hand does it; once the menu's first item has been
    # heard, down to each entry and right into its menu, and Enter once the entry has
    # been heard.
    inizio = log.leggi()
    xdotool("keydown", "alt")
    xdotool("key", "e")
    xdotool("keyup", "alt")
    attendi(log, inizio, [primo])
    tasti = []
    for livello, (giu, _) in enumerate(percorso):
        if livello > 0:
            tasti.append("Right")
        tasti += ["Down"] * giu
    inizio = log.leggi()
    if tasti:
        xdotool("key", "--delay", "60", *tasti)
    attendi(log, inizio, [percorso[-1][1]])
    xdotool("key", "Return")


def fai(log, azione):
    tipo = azione[0]
    if tipo == "scrivi":
        xdotool("type", "--delay", "40", "--", azione[1])
    elif tipo == "tasto":
        xdotool("key", azione[1])
    elif tipo == "menu":
        menu(log, azione[1], azione[2])
    elif tipo == "campo":
        # Keys reach the program only once Orca has seen them: the text has to be in
        # the field before the focus is moved on by other means.
        campo = controllo(TESTO, azione[1])
        metti_fuoco(campo)
        xdotool("type", "--delay", "40", "--", azione[2])
        aspetta_che(lambda: testo_di(campo) == azione[2],
                    lambda: "il campo %r ha %r, non %r" % (azione[1], testo_di(campo), azione[2]))
    elif tipo == "riempi":
        # The further boxes of a grid are filled as a screen reader's editing does:
        # typing dozens of them key by key would take the run minutes.
        campo = controllo(TESTO, azione[1])
        campo.queryEditableText().setTextContents(azione[2])
    elif tipo == "spunta":
        casella = controllo(CASELLA, azione[1])
        metti_fuoco(casella)
        xdotool("key", "space")
        aspetta_che(lambda: casella.getState().contains(pyatspi.STATE_CHECKED),
                    lambda: "la casella %r non si spunta" % casella.name)
    elif tipo == "premi":
        metti_fuoco(controllo(PULSANTE, azione[1]))
        xdotool("key", "space")
    else:
        raise Fallito("azione sconosciuta %r" % (azione,))


def main():
    copione, percorso_log, percorso_rapporto = sys.argv[1:4]
    passi = [json.loads(riga) for riga in open(copione, encoding="utf-8") if riga.strip()]
    log = LogOrca(percorso_log)
    inizi = []
    esito = {"passi": len(passi), "fatti": 0, "errori": [], "domande": [], "tempi": []}
    tempi = {}
    try:
        for passo in passi:
            inizio = log.leggi()
            inizi.append(inizio)
            t0 = time.monotonic()
            for azione in passo["fai"]:
                t = time.monotonic()
                fai(log, azione)
                tempi[azione[0]] = tempi.get(azione[0], 0) + time.monotonic() - t
            t = time.monotonic()
            try:
                attendi(log, inizio, passo["attendi"])
            except Fallito as errore:
                raise Fallito("%s: %s" % (passo["nota"], errore))
            tempi["ascolto"] = tempi.get("ascolto", 0) + time.monotonic() - t
            esito["tempi"].append(round(time.monotonic() - t0, 2))
            esito["fatti"] += 1
        # What came after the last step is heard by now.
        time.sleep(0.5)
    except Fallito as errore:
        esito["errori"].append(str(errore))
    log.leggi()
    inizi.append(len(log.detti))
    # Each question announced once, whole, in the stretch of its step.
    for numero, passo in enumerate(passi[: esito["fatti"]]):
        domanda = passo.get("domanda")
        if not domanda:
            continue
        annuncio = normale("notifica " + domanda)
        tratto = log.detti[inizi[numero]: inizi[numero + 1]]
        volte = sum(1 for detto in tratto if detto.rstrip(".") == annuncio.rstrip("."))
        if volte != 1:
            esito["errori"].append("%s: annunciata %d volte: %r" % (passo["nota"], volte, tratto))
        if passo["nota"].endswith(": la prima domanda") or "sbagliata" in passo["nota"]:
            esito["domande"].append({"passo": passo["nota"], "detto": tratto})
    esito["per_azione"] = {k: round(v, 1) for k, v in tempi.items()}
    with open(percorso_rapporto, "w", encoding="utf-8") as rapporto:
        json.dump(esito, rapporto, ensure_ascii=False, indent=1)
    print("passi: %d passed, %d failed" % (esito["fatti"] - len(esito["errori"]),
                                           len(esito["errori"])))
    for errore in esito["errori"]:
        print("ERRORE:", errore)
    return 1 if esito["errori"] else 0


if __name__ == "__main__":
    sys.exit(main())
