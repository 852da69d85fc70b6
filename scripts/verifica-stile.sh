#!/usr/bin/env bash
# The code matches .clang-format and .clang-tidy finds nothing in src/. Needs the
# compile commands of a configured build: scripts/test.sh makes build/test.
set -euo pipefail
cd "$(dirname "$0")/.."
PACCHETTI_EXTRA="clang-format clang-tidy" scripts/setup.sh
dir=${1:-build/test}

mapfile -t sorgenti < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'scripts/*.cpp')
clang-format --dry-run -Werror "${sorgenti[@]}"
echo "clang-format: ${#sorgenti[@]} files as .clang-format wants them"

# The sources that include their moc output need it made first: only the moc steps run.
mapfile -t moc < <(ninja -C "$dir" -t targets all | grep -oE '^orbeda_[A-Za-z0-9_]+_autogen:' | tr -d ':' | sort -u)
ninja -C "$dir" "${moc[@]}" > /dev/null

mapfile -t unita < <(git ls-files 'src/*.cpp')
printf '%s\n' "${unita[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$dir" --quiet 2>/dev/null
echo "clang-tidy: ${#unita[@]} files clean"
