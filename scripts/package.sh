#!/usr/bin/env bash
# Builds the Debian package build/package/orbeda_<version>_<arch>.deb: a release build
# with Debian's hardening flags (fortify, stack protector, full RELRO with bind-now; PIE
# is the compiler's default), stripped, with the PNG icons rendered from the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
PACCHETTI_EXTRA="dpkg-dev file librsvg2-bin" scripts/setup.sh

# One commit gives one package: the dates written into it are the commit's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir > /dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi

eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBEDA_TESTS=OFF \
    -DORBEDA_BENCHMARKS=OFF -DORBEDA_ICONE_PNG=ON \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build build/package
rm -rf build/package/_CPack_Packages build/package/orbeda_*.deb
(cd build/package && cpack)
ls build/package/orbeda_*.deb
