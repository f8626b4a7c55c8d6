#!/usr/bin/env bash
# Cross-compiles kv, the demonstration program and the examples for Windows with MinGW-w64,
# and runs the demonstration under wine when wine is there.
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
construccion="$fuentes/build/mingw"

cmake -S "$fuentes" -B "$construccion" -DCMAKE_TOOLCHAIN_FILE="$fuentes/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF -DKV_BUILD_EXAMPLES=ON \
    -DKV_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$construccion" -j 8

wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null || true)
if [ -n "$wine" ]; then
    esperado=$'conjuntoElemento\n\nInsertando Elementos en el Conjunto a\n\n[41,19,6513,\'A\',\'Z\',"kvMorla"]\nObteniendo el Elemento 6\n"kvMorla"'
    salida=$(WINEDEBUG=-all WINEPREFIX="$construccion/wine" "$wine" "$construccion/conjuntoElemento.exe" 2>/dev/null | tr -d '\r')
    if [ "$salida" != "$esperado" ]; then
        printf 'conjuntoElemento under wine wrote:\n%s\n' "$salida"
        exit 1
    fi
    echo "conjuntoElemento under wine: ok"
else
    echo "wine is not installed: the Windows build was compiled, not run"
fi
