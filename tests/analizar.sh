#!/usr/bin/env bash
# Static analysis of the library (the C++ face's body, src/kvhpp.cpp, included), the
# demonstration program and the examples (examples/notas.cpp includes kv.hpp and uses its
# templates, so the face's header is read as a program uses it): clang-tidy 14
# with the checks of .clang-tidy (every finding an error) and cppcheck, after clang-format's
# check that every C and C++ source is laid out as .clang-format says. Any finding fails.
# A suppression stands next to the code it concerns, with its reason.
# Usage: analizar.sh [build directory for compile_commands.json, default build/analisis]
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/.." && pwd)"
cd "$fuentes"
construccion="${1:-build/analisis}"

cmake -S . -B "$construccion" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DKV_BUILD_TESTS=OFF \
    -DKV_BUILD_BENCH=OFF -DKV_BUILD_EXAMPLES=ON >/dev/null
archivos=(src/*.cpp src/interno/*.cpp conjuntoElemento.cpp examples/*.cpp examples/*.c)

echo "-- clang-format: every C and C++ source as .clang-format lays it out"
git ls-files -z '*.c' '*.cpp' '*.h' '*.hpp' | xargs -0 clang-format --dry-run -Werror

echo "-- clang-tidy: ${#archivos[@]} files"
# One process a file, eight at a time; the per-file counts of warnings from system headers,
# which the header filter leaves out, are dropped.
printf '%s\n' "${archivos[@]}" |
    xargs -P 8 -n 1 clang-tidy-14 -p "$construccion" --quiet 2>&1 |
    { grep -v '^[0-9]* warnings\? generated\.$' || true; }

echo "-- cppcheck"
# The library is built with KV_SIN_COMPROBAR_TIPOS (it defines the functions that the checking
# macros of kvtipos.h cover); the programs that use it are checked with the macros on.
revisar() {
    cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
        --std=c++20 --quiet -I include/kv -I "$construccion/include/kv" -I src/interno "$@"
}
revisar -DKV_SIN_COMPROBAR_TIPOS --force src/*.cpp src/interno/*.cpp
revisar conjuntoElemento.cpp examples/*.cpp
# cppcheck does not parse the C macros (_Generic): the C examples are read with the plain
# declarations, which clang-tidy above has checked the macros against.
revisar -DKV_SIN_COMPROBAR_TIPOS examples/*.c
echo "static analysis: clean"
