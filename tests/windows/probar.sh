#!/usr/bin/env bash
# Cross-compiles kv, the demonstration program, the examples and the console test for Windows
# with MinGW-w64, and when wine is there runs under it the demonstration, the console test and
# the form example with its input from a pipe (which must end the readers, never hang them).
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
construccion="$fuentes/build/mingw"

cmake -S "$fuentes" -B "$construccion" -DCMAKE_TOOLCHAIN_FILE="$fuentes/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF -DKV_BUILD_EXAMPLES=ON \
    -DKV_BUILD_WINDOWS_TESTS=ON -DKV_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$construccion" -j 8

wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null || true)
if [ -z "$wine" ]; then
    echo "wine is not installed: the Windows build was compiled, not run"
    exit 0
fi

# Runs a program of the build under wine, standard input as given; output without CRs. The
# first run may spend a while making the wine prefix; after it, a run that does not end within
# a minute is a reader that does not see the end of its input.
limite=0
correr() {
    WINEDEBUG=-all WINEPREFIX="$construccion/wine" timeout "$limite" "$wine" "$construccion/$1" \
        2>/dev/null | tr -d '\r'
}

# Compares what a run wrote with what it should have written.
comparar() {
    local nombre=$1 salida=$2 esperado=$3
    if [ "$salida" != "$esperado" ]; then
        printf '%s under wine wrote:\n%s\n' "$nombre" "$salida"
        exit 1
    fi
    echo "$nombre under wine: ok"
}

esperado=$'conjuntoElemento\n\nInsertando Elementos en el Conjunto a\n\n[41,19,6513,\'A\',\'Z\',"kvMorla"]\nObteniendo el Elemento 6\n"kvMorla"'
comparar conjuntoElemento "$(correr conjuntoElemento.exe </dev/null)" "$esperado"
limite=60

if ! salida=$(correr tests/windows/test_consola.exe </dev/null); then
    printf 'test_consola under wine failed:\n%s\n' "$salida"
    exit 1
fi
echo "test_consola under wine: ${salida##*$'\n'}"

# The form typed through a pipe: CR LF ends each line, and every byte of the echo is kept.
entrada=$'Mu\xc3\xb1oz\r\nclave\r\nABC-123\r\n42\r\n175\r\n25122024\r\ns'
esperado=$'Nombre: Mu\xc3\xb1oz\nClave: *****\nCodigo (LLL-NNN): ABC-123\nEdad: 42\nEstatura (m.cc): 1.75
Fecha de nacimiento (dd/mm/aaaa): 25/12/2024\nDia:25 Mes:12 Ani:2024\nConfirmar (s/n): s\n
Nombre:   Mu\xc3\xb1oz\nClave:    clave\nCodigo:   ABC-123\nEdad:     42\nEstatura: 1.75
Fecha:    25/12/2024\nConfirma: si'
comparar "formulario, typed through a pipe" "$(printf '%s' "$entrada" | correr examples/formulario.exe)" "$esperado"

# The same lines ended by CR alone, as a paste sends them: the byte read after each CR to look
# for an LF goes back to standard input, and the next field starts with it.
entrada=$'Mu\xc3\xb1oz\rclave\rABC-123\r42\r175\r25122024\rs'
comparar "formulario, CR-separated lines through a pipe" \
    "$(printf '%s' "$entrada" | correr examples/formulario.exe)" "$esperado"

# An input that ends at once: every reader returns what it holds, nothing.
esperado=$'Nombre: \nClave: \nCodigo (LLL-NNN): \nEdad: \nEstatura (m.cc): 
Fecha de nacimiento (dd/mm/aaaa): \nConfirmar (s/n): \n\nNombre:   \nClave:    \nCodigo:   
Edad:     0\nEstatura: 0.00\nFecha:    \nConfirma: no'
comparar "formulario, input empty" "$(correr examples/formulario.exe </dev/null)" "$esperado"
