#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time over its seed corpus. An input that
# breaks a target is kept as build/fuzz/<target>-crash-... (or -leak-, -timeout-...).
# Usage: correr.sh [seconds per target, default 10]
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
segundos="${1:-10}"
cd "$fuentes"
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
{ cmake --preset fuzz && cmake --build --preset fuzz -j 8; } >"$trabajo/construccion.log" 2>&1 ||
    { tail -40 "$trabajo/construccion.log"; exit 1; }
for programa in build/fuzz/tests/fuzz/fuzz_*; do
    nombre="$(basename "$programa")"
    semillas="tests/fuzz/corpus/${nombre#fuzz_}"
    mkdir -p "$trabajo/$nombre"
    [ -d "$semillas" ] && cp -r "$semillas/." "$trabajo/$nombre/"
    "$programa" -max_total_time="$segundos" -max_len=2048 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/$nombre-" "$trabajo/$nombre" 2>"$trabajo/$nombre.log" ||
        { tail -40 "$trabajo/$nombre.log"; exit 1; }
    ejecuciones=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$trabajo/$nombre.log" | grep -o '[0-9]*$')
    echo "$nombre: ${ejecuciones:-?} executions, no failure"
done
