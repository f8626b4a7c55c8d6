#!/usr/bin/env python3
"""Prints the two tables of kvletras.cpp from the Unicode data of Python's unicodedata module.

Letters: every code point of general category L (Lu, Ll, Lt, Lm, Lo). Wide: every assigned code
point whose East Asian Width is W or F, and the two ideograph planes (2 and 3) whole, which
that property gives as wide even where nothing is assigned yet.
Usage: python3 src/interno/kvletras_generar.py
"""
import unicodedata


def rangos(es):
    hallados, desde = [], None
    for punto in range(0x110000):
        dentro = not 0xD800 <= punto < 0xE000 and es(chr(punto))
        if dentro and desde is None:
            desde = punto
        if not dentro and desde is not None:
            hallados.append((desde, punto - 1))
            desde = None
    if desde is not None:
        hallados.append((desde, 0x10FFFF))
    return hallados


def letra(c):
    return unicodedata.category(c).startswith("L")


def ancha(c):
    if 0x20000 <= ord(c) <= 0x3FFFD:
        return True
    return unicodedata.category(c) != "Cn" and unicodedata.east_asian_width(c) in ("W", "F")


def imprimir(nombre, lista, tipo="Rango"):
    """A table of ranges (desde, hasta), or of ranges with a third field, as C++, marked off
    from the formatter, which would put one range on each line."""
    print("// clang-format off")
    print(f"constexpr {tipo} {nombre}[] = {{")
    linea = "   "
    for desde, hasta, *resto in lista:
        extra = "".join(f", {r}" for r in resto)
        par = f" {{0x{desde:04X}, 0x{hasta:04X}{extra}}},"
        if len(linea) + len(par) > 100:
            print(linea)
            linea = "   "
        linea += par
    print(linea)
    print("};")
    print("// clang-format on")


if __name__ == "__main__":
    print(f"// Unicode {unicodedata.unidata_version}, from kvletras_generar.py.")
    imprimir("kLetras", rangos(letra))
    imprimir("kAnchas", rangos(ancha))
