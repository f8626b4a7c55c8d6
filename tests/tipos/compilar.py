#!/usr/bin/env python3
"""Drives a compiler over the calls of kv's typed values, for CTest.

  compilar.py no-compila COMPILER MODE INCLUDE_DIR NAME
      Writes the call NAME of no_compilan.txt into a small program and compiles it: the test
      passes when the compiler refuses it with an error whose text holds the call's name and
      every text the table expects for it. In C++ the program includes kv's headers inside
      extern "C", as many C++ programs include C headers.
  compilar.py compila COMPILER MODE INCLUDE_DIR FILE [FLAG...]
      Compiles FILE at -Wall -Wextra -Wpedantic -Werror: the test passes when it compiles.

MODE is a C standard (c89, gnu89, c99, c11) or a C++ one (c++11, c++17, c++20). Each file is
compiled into an object, not only checked: before C11 a fault shows when code is generated.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

AQUI = pathlib.Path(__file__).resolve().parent
MODOS_C = ["c89", "gnu89", "c99", "c11"]
MODOS_CXX = ["c++11", "c++17", "c++20"]
AVISOS = ["-Wall", "-Wextra", "-Wpedantic", "-Werror"]

PROGRAMA = """#include <stddef.h>
#ifdef __cplusplus
#include <string>
extern "C" {
#endif
#include "kvlists.h"
#include "kvsets.h"
#ifdef __cplusplus
}
#endif

int main(void) {
    Lista l;
    Conjunto c;
    long largo = 5;
    int x = 1;
    double d = 1.0;
    char texto[8] = "abc";
#ifdef __cplusplus
    std::string s = "abc";
    (void)s;
#endif
    (void)largo;
    (void)x;
    (void)d;
    (void)texto;
    listaInicializar(&l);
    conjuntoInicializar(&c);
    %s;
    listaVaciar(&l);
    conjuntoVaciar(&c);
    return 0;
}
"""


def casos():
    tabla = {}
    for linea in (AQUI / "no_compilan.txt").read_text().splitlines():
        if not linea.strip() or linea.startswith("#"):
            continue
        m = re.match(r"(\w+)\s+([\w+,]+)\s+(.+?)\s+=>\s+(.+)$", linea)
        if not m:
            sys.exit(f"no_compilan.txt: a line that does not read: {linea}")
        nombre, lenguajes, llamada, esperados = m.groups()
        tabla[nombre] = (lenguajes.split(","), llamada,
                         [e.strip() for e in esperados.split("|")])
    return tabla


def es_cxx(modo):
    return modo in MODOS_CXX


def compilar(compilador, modo, incluir, fuente, banderas):
    # The headers' directories, joined by ":" (the sources' and the build's, which writes
    # kvversion.h).
    directorios = [f"-I{d}" for d in incluir.split(":")]
    lenguaje = "c++" if es_cxx(modo) else "c"
    with tempfile.TemporaryDirectory() as directorio:
        objeto = pathlib.Path(directorio) / "objeto.o"
        orden = [compilador, "-x", lenguaje, f"-std={modo}", *AVISOS, *directorios, *banderas,
                 "-c", "-o", str(objeto), str(fuente)]
        r = subprocess.run(orden, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def no_compila(compilador, modo, incluir, nombre):
    lenguajes, llamada, esperados = casos()[nombre]
    funcion = re.match(r"\w+", llamada).group(0)
    with tempfile.TemporaryDirectory() as directorio:
        fuente = pathlib.Path(directorio) / f"{nombre}.{'cpp' if es_cxx(modo) else 'c'}"
        fuente.write_text(PROGRAMA % llamada)
        codigo, salida = compilar(compilador, modo, incluir, fuente, [])
    return juzgar(nombre, llamada, codigo, salida, [funcion, *esperados])


def juzgar(nombre, llamada, codigo, salida, esperados):
    """0 when the compile failed with an error whose text holds every expected text."""
    faltan = [t for t in esperados if t not in salida]
    if codigo == 0:
        print(f"{nombre}: {llamada} compiled; it must not")
        return 1
    if "error" not in salida or faltan:
        print(salida)
        print(f"{nombre}: {llamada} did not compile, but the message lacks: {faltan}")
        return 1
    print(f"{nombre}: refused as it should be")
    return 0


def compila(compilador, modo, incluir, fuente, banderas):
    codigo, salida = compilar(compilador, modo, incluir, fuente, banderas)
    if codigo != 0:
        print(salida)
        print(f"{fuente} does not compile as {modo} with {compilador}")
        return 1
    return 0


def main():
    orden, compilador, modo, incluir, objeto, *banderas = sys.argv[1:]
    if orden == "no-compila":
        return no_compila(compilador, modo, incluir, objeto)
    return compila(compilador, modo, incluir, pathlib.Path(objeto), banderas)


if __name__ == "__main__":
    sys.exit(main())
