#!/usr/bin/env bash
# The manual pages in docs/man (or in the man directory given, an installed share/man say):
# every page renders with groff -ww and no warning; every public function and function-like
# macro of the headers has a page of its own in section 3 that man finds, whose NAME line
# names it, whose synopsis declares it and which has the sections a function's page has; the
# checked entry points of the macro layer (kv_listaInsertar, ...) have none, and kvtipos(3)
# names them.
# Usage: manuales.sh [man directory, default docs/man]
#        manuales.sh --nombres   (prints the names that have a page, one a line)
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/.." && pwd)"

# Names read from the headers themselves (kvversion.h from its template). What a header holds
# after its "---- Workings" ruler is how its macros work, not what a program calls: "publicos"
# gives the functions and function-like macros outside it, "maquinaria" the functions
# declared in it, the checked entry points of the macro layer, which kvtipos(3) names.
nombres() {
    cat "$fuentes"/include/kv/*.h "$fuentes"/include/kv/*.h.in | perl -0777 -sne '
        my $obra = qr{^/\* ---- Workings.*?^#endif /\* KV_\w+_H \*/}ms;
        my $declarada = qr{^\s*KV_API\b[^;(]*?(\w+)\s*\(}m;
        if ($de eq "maquinaria") {
            while (/$obra/g) { my $parte = $&; print "$1\n" while $parte =~ /$declarada/g }
        } else {
            s{$obra}{}g;
            print "$1\n" while /$declarada/g;
            print "$1\n" while /^[ \t]*#[ \t]*define[ \t]+(\w+)\(/mg;
        }' -- -de="$1" | sort -u
}
if [ "${1:-}" = --nombres ]; then
    nombres publicos
    exit 0
fi
man_dir="$(cd "${1:-$fuentes/docs/man}" && pwd)"
cd "$man_dir"

# A page as man reads it, compressed or not.
leer() { if [[ "$1" == *.gz ]]; then zcat "$1"; else cat "$1"; fi; }

paginas=0
for pagina in man*/*; do
    # A page in a package is compressed.
    avisos=$(leer "$pagina" | groff -ww -z -man 2>&1) || { echo "$pagina: groff failed: $avisos"; exit 1; }
    if [ -n "$avisos" ]; then
        echo "$pagina: groff -ww -man warns:"
        echo "$avisos"
        exit 1
    fi
    paginas=$((paginas + 1))
done

# What the page of a function holds: its own name first on the NAME line (its whatis line),
# its declaration in the synopsis, and the sections of a function's page.
pagina_de_funcion() {
    local nombre="$1" pagina="$2" texto seccion
    texto=$(leer "$pagina")
    if ! sed -n '/^\.SH NAME/{n;p;q}' <<<"$texto" | grep -q "^$nombre \\\\- "; then
        echo "$pagina: its NAME line does not name $nombre"
        return 1
    fi
    if ! sed -n '/^\.SH SYNOPSIS/,/^\.SH/p' <<<"$texto" | grep -q "[ *]$nombre("; then
        echo "$pagina: its synopsis does not declare $nombre"
        return 1
    fi
    for seccion in DESCRIPTION "RETURN VALUE" "SEE ALSO"; do
        if ! grep -qx "\.SH $seccion" <<<"$texto"; then
            echo "$pagina: no $seccion"
            return 1
        fi
    done
}

nombres=$(nombres publicos)
faltan=0
for nombre in $nombres; do
    if ! pagina=$(man -M "$man_dir" -w 3 "$nombre" 2>/dev/null); then
        echo "no manual page for $nombre"
        faltan=$((faltan + 1))
    elif [ "$(basename "$pagina" | cut -d. -f1)" = "$nombre" ]; then
        pagina_de_funcion "$nombre" "$pagina" || faltan=$((faltan + 1))
    elif ! [[ "$nombre" == kvVersion ]]; then
        # kvVersion alone is served by its module's page, kvversion(3), which man finds
        # whatever the case.
        echo "man 3 $nombre opens $pagina, not a page of its own"
        faltan=$((faltan + 1))
    fi
done
tipos=$(leer "$(man -M "$man_dir" -w 3 kvtipos)")
maquinaria=$(nombres maquinaria)
if [ -z "$maquinaria" ]; then
    echo "no checked entry points found in the headers' workings"
    faltan=$((faltan + 1))
fi
for nombre in $maquinaria; do
    if [ -n "$(ls man3/"$nombre".3* 2>/dev/null)" ]; then
        echo "$nombre has a page of its own: it belongs to kvtipos(3)"
        faltan=$((faltan + 1))
    elif ! sed -n '/^\.SH NAME/{n;p;q}' <<<"$tipos" | grep -qw -- "$nombre"; then
        echo "kvtipos(3) does not name $nombre"
        faltan=$((faltan + 1))
    fi
done
test "$faltan" -eq 0
echo "manual pages: $paginas render cleanly; all $(wc -w <<<"$nombres") public functions have a" \
    "page of their own; kvtipos(3) names the $(wc -w <<<"$maquinaria") checked entry points"
