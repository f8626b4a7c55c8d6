#!/usr/bin/env bash
# Runs every test program of a build under valgrind memcheck: any invalid access or leak fails.
# Usage: valgrind.sh [build directory, default build/default]
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/.." && pwd)"
construccion="${1:-$fuentes/build/default}"
estado=0
for programa in "$construccion"/tests/test_*; do
    [ -x "$programa" ] || continue
    nombre="$(basename "$programa")"
    registro="$(mktemp)"
    if TZ=UTC valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect \
        --errors-for-leak-kinds=definite,indirect --child-silent-after-fork=yes \
        "$programa" --gtest_brief=1 >"$registro" 2>&1; then
        echo "$nombre: clean under memcheck"
    else
        echo "$nombre: FAILED under memcheck"
        tail -60 "$registro"
        estado=1
    fi
    rm -f "$registro"
done
exit $estado
