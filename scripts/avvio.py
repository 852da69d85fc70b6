#!/usr/bin/env python3
"""Start-up of Orbeda beside a bare Qt program, under Xvfb.

Runs both programs in turn, N times each, and measures for each run the time from
the start of the process to the mapping of the name prompt (read from xev on the
root window) and the peak memory (VmHWM) at that moment; for Orbeda also the peak
once the name is typed and the main window, with every panel, is on screen.
Prints the medians and the ratios. Usage: scripts/avvio.py ORBEDA NUDO [N]
"""
import os
import select
import statistics
import subprocess
import sys
import time

DISPLAY = ":97"


def picco_kb(pid):
    with open(f"/proc/{pid}/status") as stato:
        for riga in stato:
            if riga.startswith("VmHWM:"):
                return int(riga.split()[1])
    return 0


def aspetta_mappa(xev, scadenza):
    """Seconds at which the next toplevel window is mapped, or None."""
    while time.monotonic() < scadenza:
        pronti, _, _ = select.select([xev.stdout], [], [], 0.05)
        if not pronti:
            continue
        riga = xev.stdout.readline()
        if riga.startswith("MapNotify"):
            return time.monotonic()
    return None


def una_prova(programma, con_finestra, ambiente):
    xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                           text=True, env=ambiente, bufsize=1)
    time.sleep(0.3)
    inizio = time.monotonic()
    processo = subprocess.Popen([programma], env=ambiente, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    mappato = aspetta_mappa(xev, inizio + 20)
    tempo = (mappato - inizio) if mappato else float("nan")
    memoria = picco_kb(processo.pid)
    memoria_finestra = None
    if con_finestra and mappato:
        time.sleep(0.2)
        subprocess.run(["xdotool", "type", "Anna"], env=ambiente)
        subprocess.run(["xdotool", "key", "Return"], env=ambiente)
        if aspetta_mappa(xev, time.monotonic() + 20):
            time.sleep(0.5)
            memoria_finestra = picco_kb(processo.pid)
    processo.kill()
    processo.wait()
    xev.kill()
    xev.wait()
    return tempo, memoria, memoria_finestra


def main():
    orbeda, nudo = sys.argv[1], sys.argv[2]
    prove = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    ambiente = dict(os.environ, DISPLAY=DISPLAY, LANG="it_IT.UTF-8")
    server = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x1024x24"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        risultati = {"orbeda": [], "nudo": []}
        una_prova(nudo, False, ambiente)  # warms the caches of the shared libraries
        for _ in range(prove):
            risultati["nudo"].append(una_prova(nudo, False, ambiente))
            risultati["orbeda"].append(una_prova(orbeda, True, ambiente))
    finally:
        server.kill()
    mediana = lambda chi, i: statistics.median(r[i] for r in risultati[chi] if r[i] is not None)
    t_o, t_n = mediana("orbeda", 0), mediana("nudo", 0)
    m_o, m_n = mediana("orbeda", 1), mediana("nudo", 1)
    m_f = mediana("orbeda", 2)
    print(f"prove: {prove} per programma, alternate")
    print(f"tempo fino alla richiesta del nome: orbeda {t_o * 1000:.1f} ms, nudo {t_n * 1000:.1f} ms, rapporto {t_o / t_n:.3f}")
    print(f"memoria di picco alla richiesta:    orbeda {m_o} kB, nudo {m_n} kB, rapporto {m_o / m_n:.3f}")
    print(f"memoria con la finestra e tutti i pannelli: orbeda {m_f} kB, rapporto sul nudo {m_f / m_n:.3f}")


if __name__ == "__main__":
    main()
