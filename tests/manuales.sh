#!/usr/bin/env bash
# The manual pages in docs/man (or in the man directory given, an installed share/man say):
# every page renders with groff -ww and no warning, and every public function and
# function-like macro of the headers has a page in section 3 that man finds.
# Usage: manuales.sh [man directory, default docs/man]
#        manuales.sh --nombres   (prints the public names, one a line)
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/.." && pwd)"

# The names a caller calls, read from the headers themselves (kvversion.h from its template):
# what a header holds after a "---- Workings" ruler is how its macros work, not called by a
# program.
nombres_publicos() {
    cat "$fuentes"/include/kv/*.h "$fuentes"/include/kv/*.h.in | perl -0777 -ne '
        s{^/\* ---- Workings.*?^#endif /\* KV_\w+_H \*/}{}msg;
        while (/^\s*KV_API\b[^;(]*?(\w+)\s*\(/mg) { print "$1\n" }
        while (/^[ \t]*#[ \t]*define[ \t]+(\w+)\(/mg) { print "$1\n" }' | sort -u
}
if [ "${1:-}" = --nombres ]; then
    nombres_publicos
    exit 0
fi
man_dir="$(cd "${1:-$fuentes/docs/man}" && pwd)"
cd "$man_dir"

paginas=0
for pagina in man*/*; do
    # A page in a package is compressed, and a name may be a link to its module's page.
    if [[ "$pagina" == *.gz ]]; then lector="zcat"; else lector="cat"; fi
    avisos=$("$lector" "$pagina" | groff -ww -z -man 2>&1) || { echo "$pagina: groff failed: $avisos"; exit 1; }
    if [ -n "$avisos" ]; then
        echo "$pagina: groff -ww -man warns:"
        echo "$avisos"
        exit 1
    fi
    paginas=$((paginas + 1))
done

nombres=$(nombres_publicos)
faltan=0
for nombre in $nombres; do
    if ! man -M "$man_dir" -w 3 "$nombre" >/dev/null 2>&1; then
        echo "no manual page for $nombre"
        faltan=$((faltan + 1))
    fi
done
test "$faltan" -eq 0
echo "manual pages: $paginas render cleanly; all $(wc -w <<<"$nombres") public names have one"
