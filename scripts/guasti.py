#!/usr/bin/env python3
"""Plants small faults, one at a time, in the rule files of a folder of src/ and runs the
tests on each: a fault the tests do not see is a survivor. See scripts/guasti.sh."""

from __future__ import annotations

import argparse
import concurrent.futures
import dataclasses
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

RADICE = Path(__file__).resolve().parent.parent
INNOCUI = Path(__file__).resolve().parent / "guasti-innocui.txt"
# Every program a test of CTest runs: one per subsystem, and the listening script's walk
# of the menu.
RE_PROGRAMMA_DI_PROVA = re.compile(r"^(test_[a-z]+|orbeda_copione):", re.MULTILINE)
# The random pupil drives the whole window for twenty seconds; a rule fault must be seen
# by a test of the rule.
ESCLUSI = r"^AlunnoCasuale\."
CARTELLE = {"toolkit": (), "exercises": ("Pannello",), "algebra": ("Pannello",),
            "scoring": ("Pannello", "Ciclo")}


@dataclasses.dataclass(frozen=True)
class Guasto:
    file: str  # relative to the root
    riga: int  # from 1
    colonna: int  # from 0, in the line
    originale: str
    sostituto: str
    testo_riga: str  # the line as it stands
    poi: str  # the next line that is not blank, stripped: it tells equal lines apart
    prima: str  # the line before that is not blank, stripped, where poi is not enough

    def riga_guasta(self) -> str:
        return (self.testo_riga[:self.colonna] + self.sostituto
                + self.testo_riga[self.colonna + len(self.originale):])

    def chiave(self) -> tuple[str, str, str]:
        return (self.file, self.testo_riga.strip(), self.riga_guasta().strip())

    def innocuo(self, innocui: dict[tuple[str, str, str], list[dict[str, str]]]) -> str | None:
        """The reason it is listed for, if it is: a block without `poi:` (or `prima:`)
        stands for every line with that text (and that line after or before it)."""
        for blocco in innocui.get(self.chiave(), []):
            if (blocco.get("poi:", self.poi) == self.poi
                    and blocco.get("prima:", self.prima) == self.prima):
                return blocco["perché:"]
        return None


# --- Where a fault can go -------------------------------------------------------------

def maschera_codice(testo: str) -> str:
    """The text with comments, string and character literals and preprocessor lines
    blanked out (same length, newlines kept), so that only code is left to change."""
    fuori = list(testo)
    i, n = 0, len(testo)
    inizio_riga = True

    def cancella(a: int, b: int) -> None:
        for k in range(a, b):
            if fuori[k] != "\n":
                fuori[k] = " "

    while i < n:
        c = testo[i]
        if inizio_riga and c == "#":
            # A directive runs to the end of the line, continuations included.
            j = i
            while j < n and not (testo[j] == "\n" and testo[j - 1] != "\\"):
                j += 1
            cancella(i, j)
            i = j
            continue
        if c == "\n":
            inizio_riga = True
            i += 1
            continue
        if not c.isspace():
            inizio_riga = False
        if testo.startswith("//", i):
            j = testo.find("\n", i)
            j = n if j < 0 else j
            cancella(i, j)
            i = j
        elif testo.startswith("/*", i):
            j = testo.find("*/", i + 2)
            j = n if j < 0 else j + 2
            cancella(i, j)
            i = j
        elif c == "R" and testo.startswith('R"', i) and (i == 0 or not testo[i - 1].isalnum()):
            aperta = testo.index("(", i)
            delimitatore = testo[i + 2:aperta]
            j = testo.index(")" + delimitatore + '"', aperta) + len(delimitatore) + 2
            cancella(i, j)
            i = j
        elif c in "\"'":
            if c == "'" and 0 < i < n - 1 and testo[i - 1].isdigit() and testo[i + 1].isalnum():
                i += 1  # a digit separator
                continue
            j = i + 1
            while j < n and testo[j] != c:
                j += 2 if testo[j] == "\\" else 1
            cancella(i, j + 1)
            i = j + 1
        else:
            i += 1
    return "".join(fuori)


# Each operator, written with a blank on both sides as the code's format has it, and
# what it may become: the boundary moved or the comparison turned round, one connective
# for the other, one arithmetic operator for its pair.
OPERATORI_BINARI = {
    "<": ["<=", ">="], "<=": ["<", ">"], ">": [">=", "<="], ">=": [">", "<"],
    "==": ["!="], "!=": ["=="], "&&": ["||"], "||": ["&&"],
    "+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "%": ["/"],
    "+=": ["-="], "-=": ["+="], "*=": ["/="], "/=": ["*="],
}
RE_BINARIO = re.compile(r"(?<= )(<=|>=|==|!=|&&|\|\||\+=|-=|\*=|/=|<|>|\+|-|\*|/|%)(?= )")
RE_INCREMENTO = re.compile(r"\+\+|--")
RE_NEGAZIONE = re.compile(r"!(?=[A-Za-z_(])")
RE_BOOLEANO = re.compile(r"\b(true|false)\b")
# A whole decimal literal, not part of a name, of a hexadecimal or of a floating one.
RE_INTERO = re.compile(r"(?<![\w.])(\d+)([uUlL]*)(?![\w.])")


def guasti_del_file(relativo: str) -> list[Guasto]:
    testo = (RADICE / relativo).read_text(encoding="utf-8")
    righe = testo.split("\n")
    codice = maschera_codice(testo).split("\n")
    guasti: list[Guasto] = []
    for numero, (riga, solo_codice) in enumerate(zip(righe, codice), start=1):
        poi = next((r.strip() for r in righe[numero:] if r.strip()), "")
        prima = next((r.strip() for r in reversed(righe[:numero - 1]) if r.strip()), "")

        def aggiungi(colonna: int, originale: str, sostituto: str) -> None:
            guasti.append(Guasto(relativo, numero, colonna, originale, sostituto, riga, poi,
                                 prima))

        for m in RE_BINARIO.finditer(solo_codice):
            for s in OPERATORI_BINARI[m.group(1)]:
                aggiungi(m.start(), m.group(1), s)
        for m in RE_INCREMENTO.finditer(solo_codice):
            aggiungi(m.start(), m.group(0), "--" if m.group(0) == "++" else "++")
        for m in RE_NEGAZIONE.finditer(solo_codice):
            aggiungi(m.start(), "!", "")
        for m in RE_BOOLEANO.finditer(solo_codice):
            aggiungi(m.start(), m.group(1), "false" if m.group(1) == "true" else "true")
        for m in RE_INTERO.finditer(solo_codice):
            valore, suffisso = int(m.group(1)), m.group(2)
            for altro in (valore + 1, valore - 1):
                if altro >= 0:
                    aggiungi(m.start(), m.group(0), f"{altro}{suffisso}")
    return guasti


def file_di_regola(cartella: str) -> list[str]:
    prefissi = CARTELLE[cartella]
    return sorted(
        f"src/{cartella}/{p.name}" for p in (RADICE / "src" / cartella).iterdir()
        if p.suffix in (".cpp", ".h") and not p.name.startswith(prefissi or ("\0",)))


# --- Faults known not to change behaviour ---------------------------------------------

def leggi_innocui() -> dict[tuple[str, str, str], list[dict[str, str]]]:
    """Blocks of lines: `file:`, `-` the line as it stands, `+` the line as planted,
    optionally `poi:` the line after it and `prima:` the line before, and `perché:` the
    reason (which may go on in lines indented by two blanks); a blank line or a # comment
    between blocks."""
    innocui: dict[tuple[str, str, str], list[dict[str, str]]] = {}
    if not INNOCUI.exists():
        return innocui
    blocco: dict[str, str] = {}
    ultima = ""
    for riga in INNOCUI.read_text(encoding="utf-8").splitlines() + [""]:
        if riga.startswith("#"):
            continue
        if riga.startswith("  ") and riga.strip() and ultima == "perché:":
            blocco[ultima] += " " + riga.strip()  # the reason goes on
            continue
        if not riga.strip():
            if blocco:
                innocui.setdefault((blocco["file:"], blocco["-"], blocco["+"]), []).append(blocco)
                blocco = {}
            continue
        chiave, _, resto = riga.partition(" ")
        if chiave not in ("file:", "-", "+", "poi:", "prima:", "perché:"):
            sys.exit(f"{INNOCUI.name}: unknown line: {riga}")
        blocco[chiave] = resto.strip()
        ultima = chiave
    return innocui


# --- Copies of the tree ---------------------------------------------------------------

def file_del_progetto() -> list[str]:
    uscita = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
        cwd=RADICE, check=True, capture_output=True).stdout.decode()
    return sorted(f for f in uscita.split("\0") if f and (RADICE / f).is_file())


class Copia:
    def __init__(self, indice: int, lavori: int, limite: int):
        self.radice = RADICE / "build" / "guasti" / f"copia-{indice}"
        self.build = self.radice / "build"
        self.lavori = lavori
        self.limite = limite
        self.costi = b""
        self.programmi: list[str] = []
        self.file_costi = self.build / "Testing" / "Temporary" / "CTestCostData.txt"

    def allinea(self, elenco: list[str]) -> None:
        """Makes the copy's sources equal to the tree's, touching only what differs, so
        that the build kept in it stays incremental."""
        voluti = set(elenco)
        for f in elenco:
            sorgente, destinazione = RADICE / f, self.radice / f
            dati = sorgente.read_bytes()
            if not destinazione.exists() or destinazione.read_bytes() != dati:
                destinazione.parent.mkdir(parents=True, exist_ok=True)
                destinazione.write_bytes(dati)
                shutil.copymode(sorgente, destinazione)
        for cartella, sottocartelle, nomi in os.walk(self.radice):
            if Path(cartella) == self.radice:
                sottocartelle[:] = [s for s in sottocartelle if s != "build"]
            for nome in nomi:
                p = Path(cartella) / nome
                if p.relative_to(self.radice).as_posix() not in voluti:
                    p.unlink()

    def configura(self) -> None:
        # The test build, with the C++ library's checks of every index: a fault that
        # reads or writes past an array stops its test, as the sanitizers of CI would.
        subprocess.run(
            ["cmake", "-S", str(self.radice), "-B", str(self.build), "-G", "Ninja",
             "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_COMPILE_WARNING_AS_ERROR=ON",
             "-DORBEDA_BENCHMARKS=OFF", "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS"],
            check=True, capture_output=True)

    def compila(self) -> bool:
        if not self.programmi:
            bersagli = subprocess.run(["ninja", "-C", str(self.build), "-t", "targets", "all"],
                                      check=True, capture_output=True, text=True).stdout
            self.programmi = sorted(set(RE_PROGRAMMA_DI_PROVA.findall(bersagli)))
        esito = subprocess.run(
            ["cmake", "--build", str(self.build), "-j", str(self.lavori), "--target",
             *self.programmi], capture_output=True)
        return esito.returncode == 0

    def prova(self) -> tuple[str, list[str]]:
        """Runs the tests until the first one that fails. 'superato', 'fallito' (an
        assertion or a crash, with its name) or 'tempo' (only tests that ran past the
        time limit, with their names): a test that hangs is stopped at the limit and the
        others go on, since a hang does not count as catching a fault. A fault that hangs
        test after test (a loop in a procedure every test goes through) would keep a copy
        for hours: after a few hangs the tests are run again with a limit of one second,
        which only stops sooner what would not count anyway."""
        verdetto, nomi = self._ctest(self.limite)
        if verdetto == "troppi":
            verdetto, nomi = self._ctest(1, troppi=None)
        return verdetto, nomi

    def _ctest(self, limite: int, troppi: int | None = 3) -> tuple[str, list[str]]:
        # Every run starts from the times of the run on the tree as it stands: those of a
        # fault's run (a test stopped at the limit) would reorder the next.
        if self.costi:
            self.file_costi.write_bytes(self.costi)
        ambiente = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        ctest = subprocess.Popen(
            ["ctest", "--test-dir", str(self.build), "-j", str(self.lavori), "-E", ESCLUSI,
             "--timeout", str(limite)],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=ambiente,
            start_new_session=True)
        scaduti: list[str] = []
        assert ctest.stdout
        for riga in ctest.stdout:
            m = RE_ESITO_CTEST.search(riga)
            if not m or m.group(2) == "Passed" or "Skipped" in m.group(2):
                continue
            if "Timeout" in m.group(2):
                scaduti.append(m.group(1))
                if troppi is not None and len(scaduti) >= troppi:
                    os.killpg(ctest.pid, signal.SIGKILL)
                    ctest.wait()
                    return "troppi", scaduti
                continue
            os.killpg(ctest.pid, signal.SIGKILL)
            ctest.wait()
            # How it failed ("Failed" for an assertion, a crash or abort otherwise).
            return "fallito", [f"{m.group(1)} ({m.group(2).strip('* ')})"]
        if ctest.wait() != 0 and not scaduti:
            return "fallito", []  # a program that cannot even list its tests
        return ("tempo", scaduti) if scaduti else ("superato", [])


RE_ESITO_CTEST = re.compile(r"Test\s+#\d+: (\S+).*?\.{2,}\s*(.*?)\s+[\d.]+ sec\s*$")


@dataclasses.dataclass
class Esito:
    indice: int
    guasto: Guasto
    compilato: bool
    verdetto: str = ""  # superato, fallito, tempo
    prove: tuple[str, ...] = ()


def prova_guasto(copia: Copia, indice: int, guasto: Guasto) -> Esito:
    percorso = copia.radice / guasto.file
    originale = percorso.read_text(encoding="utf-8")
    righe = originale.split("\n")
    assert righe[guasto.riga - 1] == guasto.testo_riga
    righe[guasto.riga - 1] = guasto.riga_guasta()
    try:
        percorso.write_text("\n".join(righe), encoding="utf-8")
        if not copia.compila():
            return Esito(indice, guasto, False)
        verdetto, nomi = copia.prova()
        return Esito(indice, guasto, True, verdetto, tuple(nomi))
    finally:
        percorso.write_text(originale, encoding="utf-8")


# --- The run --------------------------------------------------------------------------

def main() -> int:
    argomenti = argparse.ArgumentParser(
        description="Plants N faults, one at a time, in the rule files of DIR and runs the "
                    "tests on each.")
    argomenti.add_argument("cartella", metavar="DIR", help="src/toolkit, src/exercises, ...")
    argomenti.add_argument("numero", metavar="N", type=int, nargs="?", default=40,
                           help="faults that build (default 40)")
    argomenti.add_argument("--seme", type=int, default=1, help="which faults (default 1)")
    argomenti.add_argument("--copie", type=int, default=3,
                           help="copies of the tree worked on at once (default 3)")
    argomenti.add_argument("--prima", type=int, default=0,
                           help="number of the first copy (default 0): two runs at once "
                                "need copies of their own")
    argomenti.add_argument("--lavori", type=int, default=2,
                           help="compile and test jobs in each copy (default 2)")
    argomenti.add_argument("--limite", type=int, default=20,
                           help="seconds a test may run before it is stopped (default 20)")
    argomenti.add_argument("--file", help="only this file of DIR")
    argomenti.add_argument("--riga", action="append", type=int,
                           help="only this line of that file (may be repeated)")
    a = argomenti.parse_args()

    cartella = Path(a.cartella).name
    if cartella not in CARTELLE:
        sys.exit(f"DIR is one of: {', '.join('src/' + c for c in CARTELLE)}")
    file = file_di_regola(cartella)
    if a.file:
        file = [f for f in file if Path(f).name == Path(a.file).name]
    candidati = [g for f in file for g in guasti_del_file(f)
                 if not a.riga or g.riga in a.riga]
    random.Random(a.seme).shuffle(candidati)
    innocui = leggi_innocui()
    # A listed fault that can no longer be planted is a stale entry of the list.
    for (file_elencato, com_era, dopo), blocchi in innocui.items():
        for blocco in blocchi:
            if not a.riga and file_elencato in file and not any(
                    g.chiave() == (file_elencato, com_era, dopo)
                    and blocco.get("poi:", g.poi) == g.poi
                    and blocco.get("prima:", g.prima) == g.prima for g in candidati):
                print(f"{INNOCUI.name}: no such fault any more: {file_elencato}: {dopo}")

    inizio = time.monotonic()
    elenco = file_del_progetto()
    copie = [Copia(a.prima + k, a.lavori, a.limite) for k in range(a.copie)]

    def prepara(copia: Copia) -> bool:
        copia.allinea(elenco)
        copia.configura()
        copia.file_costi.unlink(missing_ok=True)
        if not copia.compila() or copia.prova()[0] != "superato":
            return False
        copia.costi = copia.file_costi.read_bytes() if copia.file_costi.exists() else b""
        return True

    with concurrent.futures.ThreadPoolExecutor(len(copie)) as esecutore:
        if not all(esecutore.map(prepara, copie)):
            sys.exit("the tests do not pass on the tree as it stands")
    print(f"{len(candidati)} possible faults in {len(file)} rule files of src/{cartella}; "
          f"copies ready in {time.monotonic() - inizio:.0f} s", flush=True)

    # The candidates are handed out in order and no more once N have built: the first N
    # that build are then the same as in a run on one copy.
    esiti: dict[int, Esito] = {}
    blocco = threading.Lock()
    prossimo = 0
    compilati = 0

    def lavora(copia: Copia) -> None:
        nonlocal prossimo, compilati
        while True:
            with blocco:
                if compilati >= a.numero or prossimo >= len(candidati):
                    return
                indice = prossimo
                prossimo += 1
            esito = prova_guasto(copia, indice, candidati[indice])
            with blocco:
                esiti[indice] = esito
                if esito.compilato:
                    compilati += 1
                    g = esito.guasto
                    print(f"[{compilati}] #{indice} {esito.verdetto:8} {g.file}:{g.riga} "
                          f"{g.originale!r} -> {g.sostituto!r} {' '.join(esito.prove[:3])}",
                          flush=True)

    with concurrent.futures.ThreadPoolExecutor(len(copie)) as esecutore:
        list(esecutore.map(lavora, copie))

    scelti = [esiti[i] for i in sorted(esiti) if esiti[i].compilato][:a.numero]
    ultimo = scelti[-1].indice if scelti else -1
    non_compilati = sum(1 for i, e in esiti.items() if not e.compilato and i < ultimo)
    visti = [e for e in scelti if e.verdetto == "fallito"]
    sopravvissuti = [e for e in scelti if e.verdetto != "fallito"]
    elencati = [e for e in sopravvissuti if e.guasto.innocuo(innocui)]
    ignoti = [e for e in sopravvissuti if not e.guasto.innocuo(innocui)]

    # Each survivor in the form of the list of harmless faults, ready to be copied there
    # with its reason once it is known that it cannot change what the program does.
    print()
    for e in sorted(sopravvissuti, key=lambda e: (e.guasto.file, e.guasto.riga, e.indice)):
        g = e.guasto
        motivo = g.innocuo(innocui)
        if motivo:
            stato = "listed as harmless"
        elif e.verdetto == "tempo":
            altri = f" and {len(e.prove) - 3} more" if len(e.prove) > 3 else ""
            stato = ("NOT CAUGHT (only past the time limit: " + ", ".join(e.prove[:3]) + altri
                     + ")")
        else:
            stato = "NOT CAUGHT"
        print(f"# {g.file}:{g.riga}: {stato}")
        print(f"file: {g.file}\n- {g.testo_riga.strip()}\n+ {g.riga_guasta().strip()}\n"
              f"poi: {g.poi}\nprima: {g.prima}")
        if motivo:
            print(f"perché: {motivo}")
        print()
    for e in visti:
        if e.guasto.innocuo(innocui):
            print(f"# listed as harmless but caught: {e.guasto.file}:{e.guasto.riga}")
    contati = len(scelti) - len(elencati)
    rapporto = len(visti) / contati if contati else 1.0
    print(f"src/{cartella}: {len(visti)} of {contati} faults caught ({100 * rapporto:.1f} %); "
          f"{len(elencati)} listed as harmless left out; {non_compilati} that did not build "
          f"skipped; seed {a.seme}; {time.monotonic() - inizio:.0f} s")
    if len(scelti) < a.numero:
        print(f"only {len(scelti)} faults that build exist here")
    return 0 if not ignoti else 1


if __name__ == "__main__":
    sys.exit(main())
