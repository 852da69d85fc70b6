#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing.
set -euo pipefail

pacchetti=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libbenchmark-dev
           fonts-liberation2 fonts-urw-base35 qt6-translations-l10n poppler-utils)
# A caller may ask for more: PACCHETTI_EXTRA="a b" scripts/setup.sh
read -r -a extra <<< "${PACCHETTI_EXTRA:-}"
pacchetti+=("${extra[@]}")
mancanti=()
for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    come=()
else
    come=(sudo)
fi
echo "Installing: ${mancanti[*]}"
"${come[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${come[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
