#!/usr/bin/env bash
# The packages that `cmake --workflow --preset package` made, taken as a packager and a user
# take them:
# - libkv0.1 and libkv-dev: their fields and files (the shared library alone in libkv0.1, its
#   SONAME and its symbols' version node, the multiarch directory; libkv-dev depending on
#   exactly that libkv0.1), the
#   copyright file and changelogs, every manual page rendered; lintian with no error and no
#   warning;
# - both installed for real with apt-get in a throwaway root (an overlay over / in a mount
#   namespace of its own, so the machine's system is never touched): man 3 finds a page for
#   every public name, pkg-config and find_package find kv with no path given, a C and a C++
#   program and the README's example are built and run, shared and static; then both purged,
#   which must leave no file behind;
# - the tarball, unpacked anywhere and moved: pkg-config and find_package from it.
# Usage: tests/paquetes/probar.sh [directory of the packages, default build/package]
# (as root, for the throwaway root: CI runs as root).
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/../.." && pwd)"
paquetes="$(cd "${1:-$fuentes/build/package}" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fallo() { echo "packages: $*" >&2; exit 1; }
campo() { dpkg-deb -f "$1" "$2"; }

version=$(sed -n 's/^project(kv VERSION \([0-9.]*\).*/\1/p' "$fuentes/CMakeLists.txt")
# The compatible series: MAJOR.MINOR before 1.0, MAJOR from 1.0 (cmake/compatibilidad.cmake).
mayor="${version%%.*}"
if [ "$mayor" = 0 ]; then serie="${version%.*}"; else serie="$mayor"; fi
nodo="KV_$serie"
arq=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
bib=$(ls "$paquetes"/libkv"${serie}"_"$version"-*_"$arq".deb)
des=$(ls "$paquetes"/libkv-dev_"$version"-*_"$arq".deb)
tarball=$(ls "$paquetes"/kv-"$version"-*.tar.gz)
version_debian=$(campo "$bib" Version)

echo "-- fields: $(basename "$bib"), $(basename "$des")"
test "$(campo "$bib" Package)" = "libkv$serie" || fallo "libkv$serie is misnamed"
test "$(campo "$des" Package)" = libkv-dev || fallo "libkv-dev is misnamed"
test "$(campo "$des" Version)" = "$version_debian" || fallo "the two versions differ"
test "$(campo "$des" Depends)" = "libkv$serie (= $version_debian)" ||
    fallo "libkv-dev depends on: $(campo "$des" Depends)"
# What dpkg-shlibdeps found in the library: real packages with versions.
for paquete in libc6 libstdc++6; do
    campo "$bib" Depends | grep -q "$paquete (>= " || fallo "libkv$serie does not depend on $paquete"
done
echo "   libkv$serie Depends: $(campo "$bib" Depends)"
for deb in "$bib" "$des"; do
    sinopsis=$(campo "$deb" Description | head -n 1)
    test ${#sinopsis} -le 80 || fallo "synopsis over 80 characters: $sinopsis"
    if campo "$deb" Description | tail -n +2 | grep -q '.\{81\}'; then
        fallo "a description line over 80 characters in $(basename "$deb")"
    fi
done

echo "-- files"
dpkg-deb -x "$bib" "$tmp/bib"
dpkg-deb -x "$des" "$tmp/des"
libdir="usr/lib/$multiarch"
(cd "$tmp/bib" && find . ! -type d | sort) >"$tmp/bib.lista"
cat >"$tmp/bib.esperada" <<LISTA
./$libdir/libkv.so.$serie
./$libdir/libkv.so.$version
./usr/share/doc/libkv$serie/changelog.Debian.gz
./usr/share/doc/libkv$serie/changelog.gz
./usr/share/doc/libkv$serie/copyright
./usr/share/lintian/overrides/libkv$serie
LISTA
diff -u "$tmp/bib.esperada" "$tmp/bib.lista" || fallo "libkv$serie holds other files"
objdump -p "$tmp/bib/$libdir/libkv.so.$version" | grep -q "SONAME *libkv.so.$serie\$" ||
    fallo "libkv.so.$version has no SONAME libkv.so.$serie"
test "$(readlink "$tmp/des/$libdir/libkv.so")" = "libkv.so.$serie" || fallo "libkv.so link"
# Every symbol the library exports carries the version node of its series.
if objdump -T "$tmp/bib/$libdir/libkv.so.$version" | awk '$2 == "g" && $NF !~ /^\./' |
    grep -v " $nodo " | grep -q .; then
    fallo "symbols outside $nodo: $(objdump -T "$tmp/bib/$libdir/libkv.so.$version" |
        awk '$2 == "g"' | grep -v " $nodo " | head -n 3)"
fi
for archivo in "$libdir/libkv.a" "$libdir/pkgconfig/kv.pc" "$libdir/cmake/kv/kvConfig.cmake" \
    usr/include/kv/kvversion.h usr/include/kv/kv.hpp usr/share/man/man7/kv.7.gz \
    usr/share/doc/libkv-dev/copyright usr/share/doc/libkv-dev/changelog.Debian.gz; do
    test -e "$tmp/des/$archivo" || fallo "libkv-dev lacks $archivo"
done
for cabecera in "$fuentes"/include/kv/*; do
    cabecera=$(basename "${cabecera%.in}")
    test -f "$tmp/des/usr/include/kv/$cabecera" || fallo "libkv-dev lacks the header $cabecera"
done
for raiz in "$tmp/bib" "$tmp/des"; do
    copyright=$(ls "$raiz"/usr/share/doc/*/copyright)
    head -n 1 "$copyright" |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fallo "$copyright is not in the machine-readable format"
    grep -q '^License: Expat$' "$copyright" || fallo "$copyright names no licence"
    # The licence text of LICENSE, word for word.
    diff <(sed -n '/^Permission/,$p' "$fuentes/LICENSE" | tr -s ' \n' ' ') \
        <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ \.\?//' | tr -s ' \n' ' ') \
        >/dev/null || fallo "$copyright does not hold the licence of LICENSE"
    zcat "$(dirname "$copyright")/changelog.Debian.gz" | head -n 1 |
        grep -q "^kv ($version_debian) " ||
        fallo "changelog.Debian.gz has no entry for $version_debian"
done
grep -q "^Libs.private: -lstdc++ -lm" "$tmp/des/$libdir/pkgconfig/kv.pc" ||
    fallo "kv.pc has no Libs.private for the static library"
grep -q '^prefix=/usr$' "$tmp/des/$libdir/pkgconfig/kv.pc" || fallo "kv.pc is not written for /usr"

echo "-- manual pages in libkv-dev"
"$fuentes/tests/manuales.sh" "$tmp/des/usr/share/man"

echo "-- lintian"
# Any error or warning fails; what lintian only mentions (I:) is shown.
lintian --fail-on error,warning --info "$bib" "$des" 2>&1 |
    { grep -v '^running with root' || true; }

echo "-- installed with apt-get in a throwaway root, then purged"
cp "$bib" "$des" "$tmp/"
mkdir -p "$tmp/entrada"
cp "$fuentes/tests/consumidores/c/programa.c" "$fuentes/tests/consumidores/programa_hpp.cpp" \
    "$tmp/entrada/"
cp -r "$fuentes/tests/consumidores/cmake" "$tmp/entrada/cmake"
cp "$fuentes/tests/consumidores/programa.cpp" "$tmp/entrada/"
# The README's first example, as a reader copies it.
awk '/^## Example/ { en = 1 } en && /^```c$/ { dentro = 1; next } dentro && /^```$/ { exit }
     dentro { print }' "$fuentes/README.md" >"$tmp/entrada/ejemplo.c"
# The names every man 3 must find, read from the headers.
"$fuentes/tests/manuales.sh" --nombres >"$tmp/entrada/nombres"
cp "$fuentes/tests/paquetes/dentro.sh" "$tmp/entrada/"
mkdir "$tmp/arriba" "$tmp/trabajo" "$tmp/raiz"
# shellcheck disable=SC2016
if unshare --mount -- sh -c 'mount -t overlay overlay \
        -o "lowerdir=/,upperdir=$1/arriba,workdir=$1/trabajo" "$1/raiz"' sh "$tmp" 2>/dev/null; then
    unshare --mount --fork -- bash -euo pipefail -c '
        tmp="$1"
        mount --make-rprivate /
        mount -t overlay overlay \
            -o "lowerdir=/,upperdir=$tmp/arriba,workdir=$tmp/trabajo" "$tmp/raiz"
        mount --rbind /dev "$tmp/raiz/dev"
        mount -t proc proc "$tmp/raiz/proc"
        mount -t tmpfs tmpfs "$tmp/raiz/tmp"
        mkdir "$tmp/raiz/tmp/kv"
        cp -r "$tmp"/*.deb "$tmp/entrada" "$tmp/raiz/tmp/kv/"
        chroot "$tmp/raiz" /bin/bash /tmp/kv/entrada/dentro.sh /tmp/kv
    ' bash "$tmp"
elif [ "${KV_PAQUETES_EN_EL_SISTEMA:-}" = 1 ]; then
    # No mount namespace here (a container without the right): a machine that is itself
    # thrown away, such as CI's, takes them, and the purge must leave it as it was.
    echo "   (no throwaway root can be made here: installed on this machine itself)"
    bash "$tmp/entrada/dentro.sh" "$tmp"
else
    fallo "no throwaway root can be made here (unshare and overlay mounts): on a machine that" \
        "may be changed, set KV_PAQUETES_EN_EL_SISTEMA=1 to install on it and purge"
fi

echo "-- the tarball, unpacked anywhere"
tar -tzf "$tarball" >"$tmp/tgz.lista"
grep -q '/share/doc/kv/LICENSE$' "$tmp/tgz.lista" || fallo "the tarball lacks LICENSE"
mkdir "$tmp/tgz"
tar -xzf "$tarball" -C "$tmp/tgz"
arbol=$(ls -d "$tmp"/tgz/kv-*)
mv "$arbol" "$tmp/movido"
arbol="$tmp/movido"
pc="$arbol/lib/$multiarch/pkgconfig"
# shellcheck disable=SC2046
gcc -Wall -Wextra -Werror "$fuentes/tests/consumidores/c/programa.c" -o "$tmp/c_tgz" \
    $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs kv)
LD_LIBRARY_PATH="$arbol/lib/$multiarch" "$tmp/c_tgz" >/dev/null
cmake -S "$fuentes/tests/consumidores/cmake" -B "$tmp/cmake_tgz" -DCMAKE_PREFIX_PATH="$arbol" \
    >/dev/null
cmake --build "$tmp/cmake_tgz" -j 4 >/dev/null
LD_LIBRARY_PATH="$arbol/lib/$multiarch" "$tmp/cmake_tgz/consumidor_hpp" >/dev/null
echo "packages: ok"
