#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time over its seed corpus.
# Usage: correr.sh [seconds per target, default 10]
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
segundos="${1:-10}"
cd "$fuentes"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 8 >/dev/null
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
for programa in build/fuzz/tests/fuzz/fuzz_*; do
    nombre="$(basename "$programa")"
    semillas="tests/fuzz/corpus/${nombre#fuzz_}"
    mkdir -p "$trabajo/$nombre"
    [ -d "$semillas" ] && cp -r "$semillas/." "$trabajo/$nombre/"
    "$programa" -max_total_time="$segundos" -max_len=2048 -print_final_stats=1 \
        "$trabajo/$nombre" 2>"$trabajo/$nombre.log" || { tail -40 "$trabajo/$nombre.log"; exit 1; }
    ejecuciones=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$trabajo/$nombre.log" | grep -o '[0-9]*$')
    echo "$nombre: ${ejecuciones:-?} executions, no failure"
done
