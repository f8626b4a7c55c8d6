#!/usr/bin/env bash
# Cross-compiles kv, the demonstration program, the examples and the console test for Windows
# with MinGW-w64, and when wine is there runs under it the demonstration, the console test and
# the form example with its input from a pipe (which must end the readers, never hang them),
# and typed at on wine's console in tmux (its summary must show the UTF-8 text typed). Then the README's MinGW route word for word, a C and a C++ project through the CMake
# package, and a shared libkv.dll with programs through pkg-config and CMake: every program
# imports Windows' own DLLs alone (libkv.dll too, beside a program of the shared build), and
# runs under wine. Last, the Windows zip (cpack -G ZIP): its contents, and programs run from
# it and built against it under wine.
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
construccion="$fuentes/build/mingw"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The DLLs a program of the MinGW runtime would need beside it: none may be imported.
solo_dlls_de_windows() {
    local programa dll
    for programa in "$@"; do
        while read -r dll; do
            case "${dll,,}" in
                kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll | user32.dll | libkv.dll) ;;
                *)
                    echo "$(basename "$programa") needs $dll beside it"
                    exit 1
                    ;;
            esac
        done < <(x86_64-w64-mingw32-objdump -p "$programa" | sed -n 's/^\s*DLL Name: //p')
    done
    echo "imports of $(basename -a "$@" | tr '\n' ' ')only Windows' own DLLs"
}

# ---- The Windows zip ---------------------------------------------------------------------
# `cpack -G ZIP` of the MinGW build, kv-<version>-win64.zip: one folder of that name, holding
# the headers, libkv.a, kv.pc, the CMake package, every program the build makes (bin/), the
# guide, the licence and LEEME.txt, and nothing else (no manual pages); its programs import
# Windows' own DLLs alone. Under wine, the demonstration runs from the unzipped tree, and so
# do C programs built from it by LEEME.txt's own lines, the cross compiler for gcc.
version_kv=$(sed -n 's/^project(kv VERSION \([0-9.]*\).*/\1/p' "$fuentes/CMakeLists.txt")
arbol_zip="$tmp/zip/kv-$version_kv-win64"

probar_zip_contenido() {
    local archivo nombre falta=0
    (cd "$construccion" && cpack -G ZIP >/dev/null)
    mkdir "$tmp/zip"
    unzip -q "$construccion/kv-$version_kv-win64.zip" -d "$tmp/zip"
    if [ "$(ls "$tmp/zip")" != "kv-$version_kv-win64" ]; then
        echo "the zip does not hold one folder kv-$version_kv-win64: $(ls "$tmp/zip")"
        exit 1
    fi
    if [ "$(cd "$arbol_zip" && ls | tr '\n' ' ')" != "LEEME.txt LICENSE.txt bin doc include lib " ]; then
        echo "the zip holds: $(cd "$arbol_zip" && ls | tr '\n' ' ')"
        exit 1
    fi
    for archivo in LEEME.txt LICENSE.txt doc/guia.md doc/formulario.svg lib/libkv.a \
        lib/pkgconfig/kv.pc lib/cmake/kv/kvConfig.cmake lib/cmake/kv/kvConfigVersion.cmake \
        bin/conjuntoElemento.exe; do
        [ -f "$arbol_zip/$archivo" ] || { echo "the zip lacks $archivo"; falta=1; }
    done
    for archivo in "$fuentes"/include/kv/*; do
        nombre=$(basename "$archivo" .in)
        [ -f "$arbol_zip/include/kv/$nombre" ] || { echo "the zip lacks include/kv/$nombre"; falta=1; }
    done
    for archivo in "$construccion"/examples/*.exe; do
        nombre=$(basename "$archivo")
        [ -f "$arbol_zip/bin/$nombre" ] || { echo "the zip lacks bin/$nombre"; falta=1; }
    done
    [ "$falta" -eq 0 ] || exit 1
    solo_dlls_de_windows "$arbol_zip"/bin/*.exe
    echo "kv-$version_kv-win64.zip: $(cd "$arbol_zip" && find . -type f | wc -l) files, as it should"
}

# A line of LEEME.txt that compiles programa.c, as run on this machine: the cross compiler for
# MSYS2's gcc, the unzipped tree for C:\kv.
linea_de_leeme() {
    grep -m 1 "^  gcc programa.c -o programa.exe $1" "$arbol_zip/LEEME.txt" |
        sed -e 's/^  gcc /x86_64-w64-mingw32-gcc /' -e "s|/c/kv/|$arbol_zip/|g"
}

probar_zip_en_wine() {
    local linea n=0
    comparar "conjuntoElemento from the zip" \
        "$(WINEDEBUG=-all WINEPREFIX="$construccion/wine" timeout "$limite" "$wine" \
            "$arbol_zip/bin/conjuntoElemento.exe" </dev/null 2>/dev/null | tr -d '\r')" \
        "$salida_demo"
    for linea in "$(linea_de_leeme -I)" "$(linea_de_leeme '\$(PKG_CONFIG_PATH')"; do
        [ -n "$linea" ] || { echo "LEEME.txt lacks a line that compiles programa.c"; exit 1; }
        n=$((n + 1))
        mkdir "$tmp/leeme$n"
        cp "$consumidores/c/programa.c" "$tmp/leeme$n/"
        echo "-- LEEME.txt: $linea"
        (cd "$tmp/leeme$n" && eval "$linea")
        correr_consumidor "" "$tmp/leeme$n/programa.exe"
    done
}

cmake -S "$fuentes" -B "$construccion" -DCMAKE_TOOLCHAIN_FILE="$fuentes/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF -DKV_BUILD_EXAMPLES=ON \
    -DKV_BUILD_WINDOWS_TESTS=ON -DKV_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$construccion" -j 8
solo_dlls_de_windows "$construccion"/conjuntoElemento.exe "$construccion"/examples/*.exe \
    "$construccion"/tests/windows/test_consola.exe
probar_zip_contenido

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

salida_demo=$'conjuntoElemento\n\nInsertando Elementos en el Conjunto a\n\n[41,19,6513,\'A\',\'Z\',"kvMorla"]\nObteniendo el Elemento 6\n"kvMorla"'
comparar conjuntoElemento "$(correr conjuntoElemento.exe </dev/null)" "$salida_demo"
limite=60

if ! salida=$(correr tests/windows/test_consola.exe </dev/null); then
    printf 'test_consola under wine failed:\n%s\n' "$salida"
    exit 1
fi
echo "test_consola under wine: ${salida##*$'\n'}"

# The form typed through a pipe: CR LF ends each line, and every byte of the echo is kept.
entrada=$'Mu\xc3\xb1oz\r\nclave\r\nABC-123\r\n42\r\n175\r\n25122024\r\ns'
esperado=$'Nombre: Mu\xc3\xb1oz\nClave: *****\nC\xc3\xb3digo (LLL-NNN): ABC-123\nEdad: 42\nEstatura (m.cc): 1.75
Fecha de nacimiento (dd/mm/aaaa): 25/12/2024\nDia:25 Mes:12 Ani:2024\n\xc2\xbfConfirmar? (s/n): s\n
Nombre:   Mu\xc3\xb1oz\nClave:    *****\nC\xc3\xb3digo:   ABC-123\nEdad:     42\nEstatura: 1.75
Fecha:    25/12/2024\nConfirma: s\xc3\xad'
comparar "formulario, typed through a pipe" "$(printf '%s' "$entrada" | correr examples/formulario.exe)" "$esperado"

# The C examples with the keys their ctest tests pipe in, against the same expected output.
for ejemplo in tareas agenda cursos; do
    comparar "$ejemplo, its keys through a pipe" \
        "$(TZ=UTC correr "examples/$ejemplo.exe" <"$fuentes/tests/ejemplos/$ejemplo.entrada")" \
        "$(cat "$fuentes/tests/ejemplos/$ejemplo.salida")"
done

# The same lines ended by CR alone, as a paste sends them: the byte read after each CR to look
# for an LF goes back to standard input, and the next field starts with it.
entrada=$'Mu\xc3\xb1oz\rclave\rABC-123\r42\r175\r25122024\rs'
comparar "formulario, CR-separated lines through a pipe" \
    "$(printf '%s' "$entrada" | correr examples/formulario.exe)" "$esperado"

# An input that ends at once: every reader returns what it holds, nothing.
esperado=$'Nombre: \nClave: \nC\xc3\xb3digo (LLL-NNN): \nEdad: \nEstatura (m.cc): 
Fecha de nacimiento (dd/mm/aaaa): \n\xc2\xbfConfirmar? (s/n): \n\nNombre:   \nClave:    \nC\xc3\xb3digo:   
Edad:     0\nEstatura: 0.00\nFecha:    \nConfirma: no'
comparar "formulario, input empty" "$(correr examples/formulario.exe </dev/null)" "$esperado"

# The form on wine's console (a terminal of its own, tmux's): its summary shows the UTF-8 text
# typed, as the readers' echo does, not the bytes in the console's code page.
if command -v tmux >/dev/null 2>&1; then
    sesion="kv-formulario-$$"
    tmux -L "$sesion" new-session -d -x 80 -y 24 \
        "WINEDEBUG=-all WINEPREFIX='$construccion/wine' '$wine' '$construccion/examples/formulario.exe'; sleep 60"
    pantalla() { tmux -L "$sesion" capture-pane -p; }
    esperar() {
        local i
        for i in $(seq 1 "$limite"); do
            if pantalla | grep -q "$1"; then return 0; fi
            sleep 1
        done
        printf 'formulario on the wine console never showed "%s":\n%s\n' "$1" "$(pantalla)"
        tmux -L "$sesion" kill-server
        exit 1
    }
    esperar '^Nombre:'
    tmux -L "$sesion" send-keys 'José Muñoz' Enter clave Enter ABC-123 Enter 42 Enter 175 Enter 25122024
    esperar '(dd/mm/aaaa): 25/12/2024'
    tmux -L "$sesion" send-keys Enter s
    esperar '^Confirma: sí'
    if ! pantalla | grep -qx 'Nombre:   José Muñoz *'; then
        printf 'formulario on the wine console wrote:\n%s\n' "$(pantalla)"
        tmux -L "$sesion" kill-server
        exit 1
    fi
    tmux -L "$sesion" kill-server
    echo "formulario on the wine console: ok"
fi

# The README's cross build and its first example, word for word (its own wine and prefix).
python3 "$fuentes/tests/consumidores/como_dice.py" README.md mingw "$tmp/readme"
solo_dlls_de_windows "$tmp/readme/kv/ejemplo.exe"
instalado="$tmp/readme/casa/kv-mingw"

# The C consumer and the C++ one (kv.hpp) of tests/consumidores: each prints a last line "ok"
# or its kv.hpp results; $1 is where libkv.dll is, if anywhere.
consumidores="$fuentes/tests/consumidores"
correr_consumidor() {
    local dll="$1" programa="$2"
    if [ -n "$dll" ]; then cp "$dll" "$(dirname "$programa")/"; fi
    solo_dlls_de_windows "$programa"
    if ! salida=$(WINEDEBUG=-all WINEPREFIX="$construccion/wine" timeout "$limite" "$wine" "$programa" \
        </dev/null 2>/dev/null | tr -d '\r'); then
        printf '%s under wine failed:\n%s\n' "$(basename "$programa")" "$salida"
        exit 1
    fi
    echo "$(basename "$programa") under wine: ${salida##*$'\n'}"
}
# The toolchain file links its programs statically; a consumer's own toolchain (MSYS2's) does
# not, so the consumers are linked without that, with what kv::kv gives alone.
cmake_mingw() {
    local proyecto="$1" destino="$2" prefijo="$3"
    cmake -S "$consumidores/$proyecto" -B "$destino" -DCMAKE_TOOLCHAIN_FILE="$fuentes/cmake/mingw-w64.cmake" \
        -DCMAKE_EXE_LINKER_FLAGS= -DCMAKE_PREFIX_PATH="$prefijo" >/dev/null
    cmake --build "$destino" -j 4 >/dev/null
}
echo "-- find_package(kv) with the MinGW toolchain, C-only and C++ projects"
cmake_mingw cmake_c "$tmp/cmake_c" "$instalado"
correr_consumidor "" "$tmp/cmake_c/consumidor.exe"
cmake_mingw cmake "$tmp/cmake" "$instalado"
correr_consumidor "" "$tmp/cmake/consumidor_hpp.exe"

echo "-- a shared libkv.dll, with programs through pkg-config and CMake"
cmake -S "$fuentes" -B "$tmp/dll" -DCMAKE_TOOLCHAIN_FILE="$fuentes/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DKV_BUILD_EXAMPLES=OFF \
    -DKV_BUILD_WINDOWS_TESTS=OFF >/dev/null
cmake --build "$tmp/dll" -j 8 >/dev/null
cmake --install "$tmp/dll" --prefix "$tmp/kv-dll" >/dev/null
solo_dlls_de_windows "$tmp/kv-dll/bin/libkv.dll"
banderas=$(PKG_CONFIG_PATH="$tmp/kv-dll/lib/pkgconfig" pkg-config --cflags --libs kv)
mkdir "$tmp/pc"
# shellcheck disable=SC2086
x86_64-w64-mingw32-gcc "$consumidores/c/programa.c" -o "$tmp/pc/c.exe" $banderas
# shellcheck disable=SC2086
x86_64-w64-mingw32-g++-posix -std=c++20 "$consumidores/programa_hpp.cpp" -o "$tmp/pc/hpp.exe" $banderas
correr_consumidor "$tmp/kv-dll/bin/libkv.dll" "$tmp/pc/c.exe"
correr_consumidor "$tmp/kv-dll/bin/libkv.dll" "$tmp/pc/hpp.exe"
cmake_mingw cmake "$tmp/cmake_dll" "$tmp/kv-dll"
correr_consumidor "$tmp/kv-dll/bin/libkv.dll" "$tmp/cmake_dll/consumidor_hpp.exe"

echo "-- the zip under wine"
probar_zip_en_wine
echo "windows: ok"
