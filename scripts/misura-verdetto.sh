#!/usr/bin/env bash
# Measures Enter to the verdict on the screen in the multiplication tables, against a bare
# Qt program with one field and one label, from outside under Xvfb: XTest keys, the
# screen's pixels read back. Wrong answers, alternating between the two windows:
#   scripts/misura-verdetto.sh [answers per program, 30 by default]
set -euo pipefail
cd "$(dirname "$0")/.."
PACCHETTI_EXTRA="xvfb xdotool libx11-dev libxtst-dev" scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBEDA_TESTS=OFF
cmake --build build/release -j6
mkdir -p build/misure
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC scripts/ProgrammaNudoVerdetto.cpp -o build/misure/verdetto-nudo \
    $(pkg-config --cflags --libs Qt6Widgets)
g++ -std=c++20 -O2 scripts/SondaVerdetto.cpp -o build/misure/sonda-verdetto -lX11 -lXtst

export DISPLAY=:96 LANG=it_IT.UTF-8
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
processi=($!)
trap 'kill "${processi[@]}" 2>/dev/null || true' EXIT
sleep 1
build/misure/verdetto-nudo >/dev/null 2>&1 &
processi+=($!)
build/release/orbeda >/dev/null 2>&1 &
processi+=($!)

richiesta=$(xdotool search --sync --name "Inserire nome e cognome" | head -1)
xdotool windowfocus --sync "$richiesta"
xdotool type Anna
xdotool key Return
finestra=$(xdotool search --sync --name "^Orbeda " | head -1)
xdotool windowfocus --sync "$finestra"
sleep 0.5
# Esercizi › Tabelline › Moltiplicazioni, from the keyboard.
xdotool keydown alt key e keyup alt
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Return
sleep 0.5
nudo=$(xdotool search --sync --name "^Programma nudo$" | head -1)
build/misure/sonda-verdetto "$finestra" "$nudo" "${1:-30}"
