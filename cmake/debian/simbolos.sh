#!/usr/bin/env bash
# Writes cmake/debian/libkv.symbols, the Debian symbols file, from a shared libkv built from
# this tree: every symbol the library exports, with its version node, under the version that
# brought it (as the file says; a symbol it does not list yet, under the project's version).
# A symbol the file lists and the library no longer exports is dropped: that is an ABI break,
# which needs a new SONAME (cmake/compatibilidad.cmake).
# Usage: cmake/debian/simbolos.sh [build directory of a shared libkv]
#        (none: build/simbolos, configured and built here)
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
archivo="$fuentes/cmake/debian/libkv.symbols"
construccion="${1:-$fuentes/build/simbolos}"
if [ $# -eq 0 ]; then
    cmake -S "$fuentes" -B "$construccion" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DKV_BUILD_TESTS=OFF -DKV_BUILD_EXAMPLES=OFF -DKV_BUILD_BENCH=OFF >/dev/null
    cmake --build "$construccion" --target kv -j 4 >/dev/null
fi
construccion="$(cd "$construccion" && pwd)"
biblioteca=$(find "$construccion/src" -maxdepth 1 -name 'libkv.so.*.*' -type f | head -n 1)
[ -n "$biblioteca" ] || { echo "no shared libkv in $construccion/src" >&2; exit 1; }
version=$(sed -n 's/^project(kv VERSION \([0-9.]*\).*/\1/p' "$fuentes/CMakeLists.txt")
# The package is named after the SONAME, as Debian names a library's: libkv.so.0.1 is libkv0.1.
soname=$(objdump -p "$biblioteca" | sed -n 's/^ *SONAME *//p')
paquete="libkv${soname#libkv.so.}"
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
mkdir "$trabajo/debian"
printf 'Source: kv\n\nPackage: %s\nArchitecture: any\n' "$paquete" >"$trabajo/debian/control"
gensymbols() {
    (cd "$trabajo" && dpkg-gensymbols -q -c0 "-p$paquete" "-v$version" "-e$biblioteca" "$@")
}
# What the library exports now, and the file's symbols under the versions the file gives them.
gensymbols "-O$trabajo/exportados"
gensymbols "-I$archivo" "-O$trabajo/fusionados"
# dpkg-gensymbols keeps a symbol the library no longer exports when the file gives it the
# version being written (it drops only older ones): a symbol line stays only if exported.
awk 'NR == FNR { if (/^ /) exportado[$1]; next } !/^ / || ($1 in exportado)' \
    "$trabajo/exportados" "$trabajo/fusionados" >"$trabajo/simbolos"
# A file of another SONAME lends nothing, its field line included.
if ! grep -q '^\* Build-Depends-Package:' "$trabajo/simbolos"; then
    sed -i '1a * Build-Depends-Package: libkv-dev' "$trabajo/simbolos"
fi
cp "$trabajo/simbolos" "$archivo"
echo "$archivo: $(grep -c '^ ' "$archivo") symbols of $soname ($paquete)"
