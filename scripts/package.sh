#!/usr/bin/env bash
# Builds the Debian package build/package/orbeda_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
PACCHETTI_EXTRA="dpkg-dev file" scripts/setup.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBEDA_TESTS=OFF
cmake --build build/package
(cd build/package && cpack)
ls build/package/orbeda_*.deb
