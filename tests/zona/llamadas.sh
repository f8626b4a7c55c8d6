#!/usr/bin/env bash
# Runs millon (a million records through three operations each) under strace, with TZ set and
# with TZ unset, and fails when it reaches a zone file more than a handful of times: the zone
# is read once and kept, not looked up again on every call.
# Usage: llamadas.sh PROGRAM
set -euo pipefail
programa="$1"
if ! command -v strace >/dev/null; then
    echo "strace is not installed (Debian: apt-get install strace): not counted"
    exit 77
fi
# LeakSanitizer cannot run under ptrace; a sanitized build checks leaks in its other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
registro="$(mktemp)"
trap 'rm -f "$registro"' EXIT
estado=0
for zona in Europe/Madrid ""; do
    if [ -n "$zona" ]; then
        TZ="$zona" strace -f -qq -e trace=%file,%desc -o "$registro" "$programa" >/dev/null
    else
        env -u TZ strace -f -qq -e trace=%file,%desc -o "$registro" "$programa" >/dev/null
    fi
    llamadas="$(grep -c -E 'zoneinfo|/etc/localtime' "$registro" || true)"
    echo "TZ=${zona:-(unset)}: $llamadas system calls on zone files"
    if [ "$llamadas" -gt 5 ]; then
        grep -E 'zoneinfo|/etc/localtime' "$registro" | head -5
        estado=1
    fi
done
exit $estado
