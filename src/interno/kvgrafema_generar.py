#!/usr/bin/env python3
"""Prints the two tables of kvgrafema.cpp, of the Unicode version kvletras_generar.py uses.

Where the data comes from: the general categories from Python's unicodedata module; the
properties it lacks (Grapheme_Cluster_Break, Extended_Pictographic, Emoji_Presentation,
Prepended_Concatenation_Mark) from Perl's Unicode::UCD, which ships the Unicode Character
Database files of its own version. The script refuses to print when the two versions differ
(Python 3.11 and Perl 5.36 both carry Unicode 14.0.0).

Clases: the Grapheme_Cluster_Break value of every code point that is not Other, and
Extended_Pictographic (which no other value holds) as one more class, so one look-up decides a
boundary; the Hangul syllables (LV, LVT) are left to the arithmetic of their block, which the
script checks. Sin columna: the code points a terminal draws in no column of their own, as the C
library's wcwidth counts them: the marks (Mn, Me), the format characters (Cf) but the soft
hyphen and the prepended concatenation marks (which show), and the Hangul jamo vowels and finals
(U+1160-U+11FF, U+D7B0-U+D7FF) that join a leading consonant. Emoji_Presentation is not a table:
every such code point is East Asian Wide, which kvletras's wide table already holds (the script
checks it), but the regional indicators, which terminals give one column each, a flag two.
Usage: python3 src/interno/kvgrafema_generar.py
"""
import os
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kvletras_generar import ancha, imprimir  # noqa: E402

# The order of the enum Clase in kvgrafema.cpp.
CLASES = ["CR", "LF", "Control", "Extend", "ZWJ", "Regional_Indicator", "Prepend", "SpacingMark",
          "L", "V", "T", "LV", "LVT"]
NOMBRES = ["kCR", "kLF", "kControl", "kExtend", "kZwj", "kRegional", "kPrepend", "kSpacingMark",
           "kL", "kV", "kT", "kLV", "kLVT", "kPictografico"]


def perl(expresion):
    return subprocess.run(["perl", "-MUnicode::UCD=prop_invlist", "-e", expresion], check=True,
                          capture_output=True, text=True).stdout


def conjunto(propiedad):
    """The code points of a property, from its inversion list."""
    lista = [int(x) for x in perl('print join(" ", prop_invlist("%s"))' % propiedad).split()]
    lista.append(0x110000)
    puntos = set()
    for i in range(0, len(lista) - 1, 2):
        puntos.update(range(lista[i], lista[i + 1]))
    return puntos


def rangos(puntos):
    hallados = []
    for p in sorted(puntos):
        if hallados and hallados[-1][1] == p - 1:
            hallados[-1][1] = p
        else:
            hallados.append([p, p])
    return hallados


def sin_columna(p, concatenacion):
    if 0xD800 <= p < 0xE000:
        return False
    categoria = unicodedata.category(chr(p))
    if categoria in ("Mn", "Me"):
        return True
    if categoria == "Cf":
        return p != 0x00AD and p not in concatenacion
    return 0x1160 <= p <= 0x11FF or 0xD7B0 <= p <= 0xD7FF


def main():
    version = perl("print Unicode::UCD::UnicodeVersion()").strip()
    if version != unicodedata.unidata_version:
        sys.exit(f"Perl's Unicode is {version}, Python's {unicodedata.unidata_version}")
    clases = {}
    for i, valor in enumerate(CLASES):
        for p in conjunto("Grapheme_Cluster_Break=" + valor):
            clases[p] = i
    for p in conjunto("Extended_Pictographic"):
        if p in clases:
            sys.exit(f"U+{p:04X} is Extended_Pictographic and {CLASES[clases[p]]}")
        clases[p] = len(CLASES)
    for p in range(0xAC00, 0xD7A4):
        if CLASES[clases.pop(p)] != ("LV" if (p - 0xAC00) % 28 == 0 else "LVT"):
            sys.exit(f"U+{p:04X} breaks the Hangul syllables' arithmetic")
    if any(c < len(CLASES) and CLASES[c] in ("LV", "LVT") for c in clases.values()):
        sys.exit("a Hangul syllable outside U+AC00-U+D7A3")
    con_clase = []
    for desde, hasta in rangos(clases):
        inicio = desde
        for p in range(desde, hasta + 2):
            if p > hasta or clases[p] != clases[inicio]:
                con_clase.append((inicio, p - 1, NOMBRES[clases[inicio]]))
                inicio = p
    regionales = conjunto("Grapheme_Cluster_Break=Regional_Indicator")
    for p in conjunto("Emoji_Presentation"):
        if not ancha(chr(p)) and p not in regionales:
            sys.exit(f"U+{p:04X} is Emoji_Presentation but not East Asian Wide")
    concatenacion = conjunto("Prepended_Concatenation_Mark")
    ceros = [p for p in range(0x110000) if sin_columna(p, concatenacion)]
    print(f"// Unicode {version}, from kvgrafema_generar.py.")
    imprimir("kClases", con_clase, "RangoDeClase")
    imprimir("kSinColumna", rangos(ceros))


main()
