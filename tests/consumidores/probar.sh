#!/usr/bin/env bash
# Takes the routes the README gives a user of kv, with its commands, and runs what each builds:
# the release preset built and installed with `cmake --install --prefix`; against that tree a
# C++17 project of the C API (and a program of kv.hpp through kv::hpp) and a C-only C99 project
# through find_package, a C program through pkg-config with plain gcc (in its own mode and at
# -std=c99) and through cc without either, and the same again once the tree has moved; a C++17
# and a C-only project through add_subdirectory; kv.hpp in C++17 mode, which stops with one clear
# error; and with no arguments, the first example of the README and the first program of the
# guide, as they are written. The Debian packages and the tarball are taken by
# tests/paquetes/probar.sh.
# Usage: probar.sh [extra configure arguments for kv, e.g. -DBUILD_SHARED_LIBS=ON]
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
consumidores="$fuentes/tests/consumidores"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$fuentes"

# Runs a consumer; a shared libkv is found in the library directory $1.
correr() {
    local biblioteca="$1"
    shift
    LD_LIBRARY_PATH="$biblioteca${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "$@"
}

# Builds the CMake project tests/consumidores/$1 in $2 and runs every program it makes whose
# name begins with consumidor; $3 is where a shared libkv is, the rest are cmake arguments.
proyecto() {
    local nombre="$1" construccion="$2" biblioteca="$3"
    shift 3
    cmake -S "$consumidores/$nombre" -B "$construccion" "$@" >/dev/null
    cmake --build "$construccion" -j 6 >/dev/null
    local programa
    for programa in "$construccion"/consumidor*; do
        if [ -f "$programa" ] && [ -x "$programa" ]; then correr "$biblioteca" "$programa"; fi
    done
}

# The C consumer through pkg-config with plain gcc, kv.pc found in $1; further gcc flags
# after the program's name.
por_pkg_config() {
    local pc="$1" salida="$2" banderas
    shift 2
    banderas=$(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs kv)
    # shellcheck disable=SC2086
    gcc -Wall -Wextra -Wpedantic -Werror "$@" "$consumidores/c/programa.c" -o "$salida" $banderas
    correr "$pc/.." "$salida"
}

# The C++ consumer of kv.hpp through pkg-config with plain g++, kv.pc found in $1.
por_pkg_config_hpp() {
    local pc="$1" salida="$2" banderas
    banderas=$(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs kv)
    # shellcheck disable=SC2086
    g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror "$consumidores/programa_hpp.cpp" -o "$salida" \
        $banderas
    correr "$pc/.." "$salida"
}

# Every public header of the source tree (kvversion.h as the build writes it from its
# template), the library, the CMake package, kv.pc, the manual pages and the licence under the
# root $1, with its library directory $2 (lib unless given).
comprobar_arbol() {
    local raiz="$1" lib="${2:-lib}" cabecera
    for cabecera in include/kv/*; do
        cabecera="${cabecera%.in}"
        test -f "$raiz/$cabecera" || { echo "not installed: $cabecera"; exit 1; }
    done
    test -f "$raiz/$lib/cmake/kv/kvConfig.cmake" -a -f "$raiz/$lib/pkgconfig/kv.pc"
    test -f "$raiz/share/man/man3/kvlists.3" -a -f "$raiz/share/man/man7/kv.7"
    test -f "$raiz/share/doc/kv/LICENSE"
    ls "$raiz"/"$lib"/libkv.* >/dev/null
}

echo "-- build: cmake --preset release $*; cmake --build; cmake --install --prefix DIR"
cmake --preset release -B "$tmp/kv" "$@" >/dev/null
cmake --build "$tmp/kv" -j 6 >/dev/null
cmake --install "$tmp/kv" --prefix "$tmp/prefijo" >/dev/null
prefijo="$tmp/prefijo"
comprobar_arbol "$prefijo"

if command -v man >/dev/null 2>&1; then
    echo "-- man -M DIR/share/man 3 listaInsertar"
    man -M "$prefijo/share/man" -w 3 listaInsertar >/dev/null
fi

echo "-- find_package(kv), C++ project"
proyecto cmake "$tmp/cmake" "$prefijo/lib" -DCMAKE_PREFIX_PATH="$prefijo"
echo "-- find_package(kv), C-only project"
proyecto cmake_c "$tmp/cmake_c" "$prefijo/lib" -DCMAKE_PREFIX_PATH="$prefijo"
echo "-- pkg-config and gcc (C)"
por_pkg_config "$prefijo/lib/pkgconfig" "$tmp/c_pkg"
echo "-- pkg-config and gcc -std=c99 (C, as courses compile)"
por_pkg_config "$prefijo/lib/pkgconfig" "$tmp/c99_pkg" -std=c99
echo "-- pkg-config and g++ (C++, kv.hpp)"
por_pkg_config_hpp "$prefijo/lib/pkgconfig" "$tmp/hpp_pkg"
echo "-- cc without CMake or pkg-config (C)"
cc "$consumidores/c/programa.c" -o "$tmp/c_cc" -I"$prefijo/include/kv" -I"$prefijo/include" \
    -L"$prefijo/lib" -lkv -lstdc++ -lm
correr "$prefijo/lib" "$tmp/c_cc"

echo "-- the installed tree, moved: pkg-config and find_package"
mv "$prefijo" "$tmp/movido"
prefijo="$tmp/movido"
por_pkg_config "$prefijo/lib/pkgconfig" "$tmp/c_movido"
proyecto cmake_c "$tmp/cmake_movido" "$prefijo/lib" -DCMAKE_PREFIX_PATH="$prefijo"

echo "-- add_subdirectory(kv), C++ project"
proyecto subdirectorio "$tmp/sub" "$tmp/sub/kv/src" -DKV_FUENTES="$fuentes" "$@"
test ! -e "$tmp/sub/kv/tests" || { echo "add_subdirectory built kv's tests"; exit 1; }
echo "-- add_subdirectory(kv), C-only project"
proyecto subdirectorio_c "$tmp/sub_c" "$tmp/sub_c/kv/src" -DKV_FUENTES="$fuentes" "$@"

echo "-- kv.hpp in C++17 mode: one clear error"
printf '#include <kv/kv.hpp>\nint main() { return 0; }\n' >"$tmp/cxx17.cpp"
if g++ -std=c++17 -fsyntax-only -I"$fuentes/include" -I"$fuentes/include/kv" "$tmp/cxx17.cpp" \
    >"$tmp/cxx17.txt" 2>&1; then
    echo "kv.hpp compiled in C++17 mode"
    exit 1
fi
if ! grep -q 'kv.hpp needs C++20 (-std=c++20)' "$tmp/cxx17.txt" ||
    [ "$(grep -c ': error:' "$tmp/cxx17.txt")" -ne 1 ]; then
    cat "$tmp/cxx17.txt"
    exit 1
fi

if [ $# -eq 0 ]; then
    echo "-- the README's first example and the guide's first program, word for word"
    python3 "$consumidores/como_dice.py" README.md primero "$tmp/readme"
    python3 "$consumidores/como_dice.py" docs/guia.md primero "$tmp/guia"
fi
echo "consumers: ok"
