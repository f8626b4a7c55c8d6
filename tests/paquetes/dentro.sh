#!/bin/bash
# Run by probar.sh as root inside the throwaway root: the packages in $1 installed with
# apt-get, used as a user uses them, then purged, which must leave the system as it was.
set -euo pipefail
dir="$1"
entrada="$dir/entrada"
trabajo=$(mktemp -d)
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

foto() { find /usr /etc /var/lib/dpkg/info ! -path /etc/ld.so.cache -print | sort; }
foto >"$trabajo/antes"

# The shared library's package is named after its SONAME (libkv0.1), the other is libkv-dev.
deb_bib=$(ls "$dir"/libkv[0-9]*_*.deb)
bib=$(dpkg-deb -f "$deb_bib" Package)
soname="libkv.so.${bib#libkv}"
apt-get install -y -q --no-install-recommends "$deb_bib" "$dir"/libkv-dev_*.deb \
    >"$trabajo/apt.log" 2>&1 || { cat "$trabajo/apt.log"; exit 1; }
dpkg -L "$bib" libkv-dev | sort -u >"$trabajo/instalados"

echo "   man 3 for every public name"
faltan=0
while read -r nombre; do
    if ! pagina=$(man -w 3 "$nombre" 2>/dev/null); then
        echo "   no page: man 3 $nombre"
        faltan=1
    elif [[ "$pagina" != /usr/share/man/man3/* ]]; then
        echo "   man 3 $nombre: $pagina"
        faltan=1
    fi
done <"$entrada/nombres"
test "$faltan" -eq 0
MANWIDTH=80 man 3 conjuntoUnion >"$trabajo/conjuntoUnion.txt" 2>/dev/null
grep -q 'Conjunto conjuntoUnion(Conjunto a, Conjunto b);' "$trabajo/conjuntoUnion.txt" ||
    { echo "man 3 conjuntoUnion shows no declaration"; exit 1; }
MANWIDTH=80 man 7 kv >"$trabajo/kv.txt" 2>/dev/null
grep -q 'pkg-config' "$trabajo/kv.txt" || { echo "man 7 kv"; exit 1; }

banderas=$(pkg-config --cflags --libs kv | xargs)
echo "   pkg-config --cflags --libs kv: $banderas"
test "$banderas" = "-I/usr/include/kv -DKV_SHARED -lkv" || { echo "unexpected flags"; exit 1; }
case "$(pkg-config --cflags --libs --static kv)" in *..*) echo "a relative path"; exit 1 ;; esac

cd "$trabajo"
echo "   C through pkg-config, shared"
# shellcheck disable=SC2046
cc -Wall -Wextra -Werror "$entrada/programa.c" -o c $(pkg-config --cflags --libs kv)
./c >/dev/null
ldd ./c | grep -q "$soname => .*/lib/$(gcc -print-multiarch)/$soname" || { ldd ./c; exit 1; }
echo "   the README's example"
# shellcheck disable=SC2046
cc "$entrada/ejemplo.c" -o ejemplo $(pkg-config --cflags --libs kv)
./ejemplo | sed 's/^/      /'
echo "   C through pkg-config --static"
# shellcheck disable=SC2046
cc "$entrada/programa.c" -o c_estatico $(pkg-config --cflags kv) -Wl,-Bstatic \
    $(pkg-config --libs-only-l --static kv | sed 's/-lstdc++ -lm//') -Wl,-Bdynamic -lstdc++ -lm
./c_estatico >/dev/null
if ldd ./c_estatico | grep -q libkv; then echo "c_estatico loads libkv"; exit 1; fi
echo "   C++ (kv.hpp) through pkg-config"
# shellcheck disable=SC2046
c++ -std=c++20 "$entrada/programa_hpp.cpp" -o hpp $(pkg-config --cflags --libs kv)
./hpp >/dev/null
echo "   C++ through find_package(kv), kv::kv and kv::kv_static"
cat >>"$entrada/cmake/CMakeLists.txt" <<'CMAKE'
add_executable(consumidor_estatico ../programa.cpp)
target_link_libraries(consumidor_estatico PRIVATE kv::kv_static)
CMAKE
cmake -S "$entrada/cmake" -B cmake >/dev/null
cmake --build cmake >/dev/null
for programa in cmake/consumidor*; do "$programa" >/dev/null; done
if ldd cmake/consumidor_estatico | grep -q libkv; then echo "kv::kv_static loads libkv"; exit 1; fi

echo "   purge"
apt-get purge -y -q libkv-dev "$bib" >>"$trabajo/apt.log" 2>&1 ||
    { cat "$trabajo/apt.log"; exit 1; }
if dpkg -s "$bib" >/dev/null 2>&1 || dpkg -s libkv-dev >/dev/null 2>&1; then
    echo "still installed"; exit 1
fi
while read -r archivo; do
    if [ -e "$archivo" ] && [ ! -d "$archivo" ]; then echo "left behind: $archivo"; exit 1; fi
done <"$trabajo/instalados"
foto >"$trabajo/despues"
diff -u "$trabajo/antes" "$trabajo/despues" || { echo "the purge left the system changed"; exit 1; }
echo "   nothing left behind"
