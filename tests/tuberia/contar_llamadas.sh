#!/usr/bin/env bash
# 10^5 lines piped through a program that reads each with leerCadena (then leerEntero) and
# prints it: the program's output is its input, echo and all, and it makes at most 4 read and
# write calls per line (counted with strace -c; skipped, status 77, without strace).
# Usage: contar_llamadas.sh PROGRAM
set -euo pipefail
programa=$1
if ! command -v strace >/dev/null; then
    echo "SKIPPED: strace is not installed (Debian: apt-get install strace)"
    exit 77
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
lineas=100000
for lector in cadena entero; do
    if [ "$lector" = cadena ]; then linea='Ana Luisa'; else linea='12345678'; fi
    awk -v n="$lineas" -v l="$linea" 'BEGIN { for (i = 0; i < n; i++) print l }' >"$tmp/entrada"
    # LeakSanitizer cannot run under ptrace: a sanitized build counts without it.
    cat "$tmp/entrada" | ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -c -e trace=read,write -o "$tmp/cuenta" "$programa" "$lector" >"$tmp/salida"
    # Each line shows twice: the reader's echo and newline, then the program's own print.
    esperado=$(awk '{print; print}' "$tmp/entrada" | md5sum)
    if [ "$(md5sum <"$tmp/salida")" != "$esperado" ]; then
        echo "$lector: the output is not the input, each line echoed and printed"
        exit 1
    fi
    llamadas=$(awk '$NF == "read" || $NF == "write" { n += $4 } END { print n + 0 }' "$tmp/cuenta")
    echo "$lector: $llamadas read and write calls for $lineas lines"
    if [ "$llamadas" -gt $((4 * lineas)) ]; then
        cat "$tmp/cuenta"
        exit 1
    fi
done
