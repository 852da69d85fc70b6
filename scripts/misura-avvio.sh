#!/usr/bin/env bash
# Measures start-up against a bare Qt program under Xvfb: scripts/misura-avvio.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
PACCHETTI_EXTRA="xvfb x11-utils xdotool python3" scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBEDA_TESTS=OFF
cmake --build build/release
mkdir -p build/misure
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC scripts/ProgrammaNudo.cpp -o build/misure/programma-nudo \
    $(pkg-config --cflags --libs Qt6Widgets)
python3 scripts/avvio.py build/release/orbeda build/misure/programma-nudo "${1:-15}"
