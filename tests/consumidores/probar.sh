#!/usr/bin/env bash
# Installs kv into a temporary prefix and builds three consumers: through find_package,
# through pkg-config (a C program) and through add_subdirectory. Each one is run.
# Usage: probar.sh [extra cmake configure arguments for kv, e.g. -DBUILD_SHARED_LIBS=ON]
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
consumidores="$fuentes/tests/consumidores"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

cmake -S "$fuentes" -B "$tmp/kv" -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF \
    -DKV_BUILD_BENCH=OFF -DKV_BUILD_EXAMPLES=OFF -DCMAKE_INSTALL_PREFIX="$tmp/prefijo" "$@" >/dev/null
cmake --build "$tmp/kv" -j 8 >/dev/null
cmake --install "$tmp/kv" >/dev/null

echo "-- find_package(kv)"
cmake -S "$consumidores/cmake" -B "$tmp/cmake" -DCMAKE_PREFIX_PATH="$tmp/prefijo" >/dev/null
cmake --build "$tmp/cmake" >/dev/null
LD_LIBRARY_PATH="$tmp/prefijo/lib:$tmp/prefijo/lib64" "$tmp/cmake/consumidor"

echo "-- pkg-config kv (C)"
export PKG_CONFIG_PATH="$tmp/prefijo/lib/pkgconfig:$tmp/prefijo/lib64/pkgconfig:$tmp/prefijo/share/pkgconfig"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -Wpedantic -Werror "$consumidores/c/programa.c" -o "$tmp/c" $(pkg-config --cflags --libs kv)
LD_LIBRARY_PATH="$tmp/prefijo/lib:$tmp/prefijo/lib64" "$tmp/c"

echo "-- add_subdirectory(kv)"
cmake -S "$consumidores/subdirectorio" -B "$tmp/sub" -DKV_FUENTES="$fuentes" "$@" >/dev/null
cmake --build "$tmp/sub" -j 8 >/dev/null
"$tmp/sub/consumidor"
test ! -e "$tmp/sub/kv/tests" || { echo "add_subdirectory built kv's tests"; exit 1; }
echo "consumers: ok"
