#!/usr/bin/env bash
# Plants small faults one at a time in the rule files of a folder of src/ (a comparison
# turned round or moved by one, && for ||, an operator for its pair, a constant off by
# one, a negation dropped, true for false), in copies of the tree under build/guasti/,
# rebuilds and runs the tests (the random pupil aside) on each. Prints every fault the
# tests did not see, with its file, line and change, and the share caught. A fault that
# cannot change what the program does is listed, with the reason, in
# scripts/guasti-innocui.txt and left out of the share. Not run by CI: it takes minutes.
#
#   scripts/guasti.sh DIR [N] [--seme S] [--copie K] [--lavori J] [--limite SECONDS] [--prima P]
#
# N faults that build (default 40), chosen by the seed S (default 1); K copies of the tree
# worked at once (default 3) with J compile and test jobs each (default 2), numbered from P
# (default 0): a second run at the same time takes copies of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/guasti.py "$@"
