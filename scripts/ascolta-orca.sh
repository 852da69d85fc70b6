#!/usr/bin/env bash
# Listens to Orbeda through a real screen reader, as a blind pupil would: a virtual
# display with a window manager, a session bus, the accessibility bus, speech-dispatcher
# speaking into a null sound device, Orca writing its debug log, and the program, driven
# with keys through every kind and sub-kind of the menu. For each the script opens it,
# hears the question, answers wrong and hears the verdict with the right answer, answers
# right and moves on; in the first kind that waits for "Prossima domanda" (the tables)
# it wins a cup and hears the award. What Orca said is
# checked against the questions of the run, which orbeda_copione draws and reads with the
# kinds' own panels, walking the list of kinds, from the seed the program draws from.
#
#   scripts/ascolta-orca.sh [RUNS]     RUNS runs in a row, each with a new seed (1)
#   ORBEDA_SEME=N scripts/ascolta-orca.sh   the first run with seed N, to replay it
#
# Each run keeps its logs in build/ascolto/<run>/ (orca.log, rapporto.json, copione.jsonl).
set -euo pipefail
cd "$(dirname "$0")/.."

# The session of one run, in a process group of its own: started by the loop below.
if [ "${1:-}" = "--sessione" ]; then
    dir=$2
    seme=$3
    # This shell leads the session: its number is the group's.
    echo $$ >"$dir/gruppo"
    export HOME=$dir/casa XDG_RUNTIME_DIR=$dir/run
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM \
        QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

    aspetta_file() {
        for _ in $(seq 100); do
            [ -s "$1" ] && return 0
            sleep 0.05
        done
        echo "ascolta-orca: $2 did not start" >&2
        return 1
    }

    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    aspetta_file "$dir/display" Xvfb
    export DISPLAY=:$(head -n1 "$dir/display")
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/bus" >"$dir/dbus.log" 2>&1 &
    aspetta_file "$dir/bus" dbus-daemon
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    matchbox-window-manager -use_titlebar no >"$dir/wm.log" 2>&1 &
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/atspi.log" 2>&1 &

    # Real speech through espeak-ng, played into libao's null device; no client starts
    # a server of its own, which would outlive the run.
    printf 'default_driver=null\n' >"$HOME/.libao"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'FINE'
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "libao"
DefaultLanguage "it"
DisableAutoSpawn
FINE
    speech-dispatcher --run-single --timeout 0 >"$dir/speechd.log" 2>&1 &

    # The pupil's desktop is Italian: the program and its script write numbers so.
    ORBEDA_SEME=$seme LANG=it_IT.UTF-8 build/test/orbeda_copione >"$dir/copione.jsonl"

    # Orca writes its debug log to a terminal, which Python writes line by line: the
    # listener reads each line as it is said. Orca's messages in Italian, as a pupil
    # has them; no braille display.
    LANGUAGE=it script -qfec "orca --disable braille --debug-file=/dev/stdout" "$dir/orca.log" \
        </dev/null >/dev/null 2>&1 &
    for _ in $(seq 200); do
        grep -q "SPEECH OUTPUT" "$dir/orca.log" 2>/dev/null && break
        sleep 0.05
    done
    if ! grep -q "SPEECH OUTPUT" "$dir/orca.log"; then
        echo "ascolta-orca: Orca did not start (another Orca of this user running?)" >&2
        exit 1
    fi

    ORBEDA_SEME=$seme LANG=it_IT.UTF-8 build/test/orbeda_ascolto >"$dir/orbeda.log" 2>&1 &
    exec /usr/bin/python3 scripts/ascolta-orca.py "$dir/copione.jsonl" "$dir/orca.log" \
        "$dir/rapporto.json"
fi

giri=${1:-1}
PACCHETTI_EXTRA="xvfb xdotool dbus at-spi2-core matchbox-window-manager speech-dispatcher \
speech-dispatcher-espeak-ng espeak-ng orca python3-pyatspi ${PACCHETTI_EXTRA:-}" scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/test --target orbeda_ascolto orbeda_copione

radice=build/ascolto
rm -rf "$radice"
mkdir -p "$radice"
seme=${ORBEDA_SEME:-$(((RANDOM << 15) | RANDOM))}
riusciti=0
falliti=0
for ((giro = 1; giro <= giri; giro++)); do
    dir=$(realpath "$radice")/$giro
    mkdir -p "$dir"
    inizio=$EPOCHREALTIME
    esito=0
    setsid --wait bash "$0" --sessione "$dir" "$seme" >"$dir/esito.txt" 2>&1 || esito=$?
    # Everything the run started is in its process group.
    if [ -s "$dir/gruppo" ]; then
        gruppo=$(cat "$dir/gruppo")
        kill -- "-$gruppo" 2>/dev/null || true
        # Orca refuses to start while another of this user runs: the next run waits
        # until this one is gone.
        for _ in $(seq 50); do
            kill -0 -- "-$gruppo" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 -- "-$gruppo" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 -- "-$gruppo" 2>/dev/null || break
            sleep 0.1
        done
    fi
    durata=$(awk "BEGIN { print $EPOCHREALTIME - $inizio }")
    if [ "$esito" -eq 0 ]; then
        riusciti=$((riusciti + 1))
        printf 'run %d (seed %s): heard as expected, %.1f s\n' "$giro" "$seme" "$durata"
    else
        falliti=$((falliti + 1))
        printf 'run %d (seed %s): FAILED, %.1f s; logs in %s\n' "$giro" "$seme" "$durata" "$dir"
        sed 's/^/    /' "$dir/esito.txt"
    fi
    seme=$((seme + 1))
done
echo "ascolta-orca: $riusciti passed, $falliti failed"
[ "$falliti" -eq 0 ]
