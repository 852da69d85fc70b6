#!/usr/bin/env bash
# Builds everything and runs every test, without a display.
# With --sanitize the same tests run in a build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=build/test
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build/sanitize
    flags=(-DCMAKE_BUILD_TYPE=Debug -DORBEDA_SANITIZE=ON -DORBEDA_BENCHMARKS=OFF)
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$dir"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j2
