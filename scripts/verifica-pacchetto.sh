#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian and the software centres do: lintian
# (errors and warnings fail, pedantic tags are only shown), appstreamcli, desktop-file-
# validate, the hardening of the binary, the icons at every size.
# With --installa it also installs the package on this machine, starts the program from
# its desktop entry, purges it and checks that nothing of it is left (root, or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
installa=false
case "${1:-}" in
    --installa) installa=true ;;
    "") ;;
    *) echo "use: $0 [--installa]" >&2; exit 2 ;;
esac

extra="lintian appstream desktop-file-utils devscripts"
$installa && extra+=" xvfb xauth"
PACCHETTI_EXTRA="$extra" scripts/setup.sh
scripts/package.sh
deb=$(ls build/package/orbeda_*.deb)
radice=build/package/verifica
rm -rf "$radice"
dpkg-deb -x "$deb" "$radice"

riusciti=0
falliti=0
# Runs one check: its name, then the command; a check fails on a non-zero exit.
verifica() {
    local nome=$1
    shift
    echo "== $nome"
    if "$@"; then
        riusciti=$((riusciti + 1))
    else
        echo "FAILED: $nome"
        falliti=$((falliti + 1))
    fi
}
# The command must also print nothing (for tools that report warnings with exit 0).
muto() {
    local uscita
    uscita=$("$@" 2>&1) || { printf '%s\n' "$uscita"; return 1; }
    [ -z "$uscita" ] || { printf '%s\n' "$uscita"; return 1; }
}

lintian_pacchetto() {
    # Pedantic tags are shown but do not fail; CI runs as root.
    local stato=0
    lintian --pedantic --fail-on error,warning "$deb" > build/package/lintian.txt 2>&1 || stato=$?
    grep -v '^running with root privileges is not recommended!$' build/package/lintian.txt || true
    return $stato
}

binario=$radice/usr/bin/orbeda
# PIE, stack protector, full RELRO with bind-now, stripped.
protezioni() {
    local intestazione programmi dinamica sezioni simboli
    hardening-check --nofortify --nocfprotection "$binario" || return 1
    intestazione=$(readelf -hW "$binario")
    programmi=$(readelf -lW "$binario")
    dinamica=$(readelf -dW "$binario")
    sezioni=$(readelf -SW "$binario")
    simboli=$(readelf --dyn-syms -W "$binario")
    grep -q 'Type: *DYN' <<< "$intestazione" && grep -q 'FLAGS_1.*PIE' <<< "$dinamica" ||
        { echo "not PIE"; return 1; }
    grep -q GNU_RELRO <<< "$programmi" || { echo "no RELRO"; return 1; }
    grep -q BIND_NOW <<< "$dinamica" || { echo "no bind-now"; return 1; }
    grep -q __stack_chk_fail <<< "$simboli" || { echo "no stack protector"; return 1; }
    ! grep -E -q '\.(symtab|debug_)' <<< "$sezioni" || { echo "not stripped"; return 1; }
}
# Every compile of the package build had fortify and the stack protector (hardening-
# check cannot see fortify in a binary where no call has a size known to the compiler).
opzioni_compilazione() {
    local comandi=build/package/compile_commands.json tutti protetti
    tutti=$(grep -c '"command":' "$comandi")
    protetti=$(grep '"command":' "$comandi" | grep -F -e '-D_FORTIFY_SOURCE=2' |
        grep -F -c -e '-fstack-protector-strong')
    echo "$protetti of $tutti compiles with -D_FORTIFY_SOURCE=2 -fstack-protector-strong"
    [ "$tutti" -gt 0 ] && [ "$protetti" -eq "$tutti" ]
}

icone() {
    local lato png esito=0
    for lato in 16 22 24 32 48 64 128 256; do
        png=$radice/usr/share/icons/hicolor/${lato}x${lato}/apps/orbeda.png
        [[ $(file -b "$png") == "PNG image data, $lato x $lato,"* ]] || {
            echo "missing or wrong: $png"
            esito=1
        }
    done
    [ -f "$radice/usr/share/icons/hicolor/scalable/apps/orbeda.svg" ] || { echo "no scalable icon"; esito=1; }
    return $esito
}

verifica "lintian" lintian_pacchetto
verifica "appstreamcli validate" appstreamcli validate --no-net --pedantic --strict \
    "$radice"/usr/share/metainfo/*.metainfo.xml
verifica "appstreamcli validate-tree" appstreamcli validate-tree --no-net --pedantic --strict "$radice"
verifica "desktop-file-validate" muto desktop-file-validate "$radice/usr/share/applications/orbeda.desktop"
verifica "hardening of the binary" protezioni
verifica "hardening flags of every compile" opzioni_compilazione
verifica "icons" icone
# A double click on a notebook opens it: its type is registered and the entry takes it.
tipo_quaderno() {
    local tipo=$radice/usr/share/mime/packages/orbeda.xml
    grep -q '<glob pattern="\*\.orbeda"/>' "$tipo" || { echo "no *.orbeda in $tipo"; return 1; }
    grep -qx 'MimeType=application/x-orbeda-quaderno;' "$radice/usr/share/applications/orbeda.desktop" ||
        { echo "the desktop entry does not take the notebook"; return 1; }
    grep -q '^Exec=orbeda %f$' "$radice/usr/share/applications/orbeda.desktop" ||
        { echo "the desktop entry does not pass the file"; return 1; }
    if command -v xmllint > /dev/null; then xmllint --noout "$tipo"; fi
}
verifica "notebook file type" tipo_quaderno

if $installa; then
    if [ "$(id -u)" -eq 0 ]; then come=(); else come=(sudo); fi
    elenco=build/package/installati.txt
    purga() { "${come[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq orbeda > /dev/null; }
    installa_pacchetto() {
        "${come[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "./$deb" > /dev/null && dpkg -L orbeda > "$elenco"
    }
    # The program asks for the pupil's name and waits: still running when timeout stops it.
    avvio() {
        local stato=0
        "$@" || stato=$?
        [ "$stato" -eq 124 ] || { echo "orbeda ended with status $stato before the timeout"; return 1; }
    }
    # The installed entry's command line, split on blanks: it has no quotes, and its
    # field code for a file (%f) stands for nothing when no file is opened.
    dalla_voce() {
        local comando
        read -r -a comando < <(sed -n 's/^Exec=//p' /usr/share/applications/orbeda.desktop | sed 's/ %[fFuU]//g')
        [ ${#comando[@]} -gt 0 ] || { echo "no Exec line in the installed entry"; return 1; }
        avvio env -u QT_QPA_PLATFORM xvfb-run -a timeout 3 "${comando[@]}"
    }
    rimasti() {
        local percorso esito=0
        purga && trap - EXIT
        ! dpkg-query -W -f='${Status}\n' orbeda 2> /dev/null | grep -q . || {
            echo "dpkg still knows orbeda"
            esito=1
        }
        while read -r percorso; do
            [ -e "$percorso" ] || continue
            # A directory may stay only where another package owns it too.
            if [ -d "$percorso" ] && dpkg -S "$percorso" > /dev/null 2>&1; then continue; fi
            echo "left behind: $percorso"
            esito=1
        done < "$elenco"
        return $esito
    }
    trap purga EXIT
    verifica "installation" installa_pacchetto
    verifica "start (offscreen)" avvio env QT_QPA_PLATFORM=offscreen timeout 3 orbeda
    verifica "start from the desktop entry (Xvfb)" dalla_voce
    verifica "purge leaves nothing" rimasti
fi

echo "package checks: $riusciti passed, $falliti failed"
[ "$falliti" -eq 0 ]
