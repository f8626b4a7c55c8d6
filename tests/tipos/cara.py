#!/usr/bin/env python3
"""Drives a compiler over the uses of kv.hpp that must not compile, for CTest.

  cara.py COMPILER INCLUDE_DIR NAME
      Writes the statement NAME of cara_no_compilan.txt into a small C++20 program and compiles
      it: the test passes when the compiler refuses it with an error whose text holds every
      text the table expects for it.

What must compile (cara_compila.cpp) goes through compilar.py compila.
"""
import pathlib
import re
import sys
import tempfile

AQUI = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(AQUI))
from compilar import compilar, juzgar  # noqa: E402

PROGRAMA = """#include <kv/kv.hpp>

int main() {
    kv::lista l;
    kv::conjunto c;
    bool b = true;
    short corto = 1;
    (void)b;
    (void)corto;
    %s
    return 0;
}
"""


def casos():
    tabla = {}
    for linea in (AQUI / "cara_no_compilan.txt").read_text().splitlines():
        if not linea.strip() or linea.startswith("#"):
            continue
        m = re.match(r"(\w+)\s+(.+?)\s+=>\s+(.+)$", linea)
        if not m:
            sys.exit(f"cara_no_compilan.txt: a line that does not read: {linea}")
        nombre, uso, esperados = m.groups()
        tabla[nombre] = (uso, [e.strip() for e in esperados.split("|")])
    return tabla


def main():
    compilador, incluir, nombre = sys.argv[1:]
    uso, esperados = casos()[nombre]
    # kv.hpp is found as <kv/kv.hpp>: the parent of each headers' directory too.
    directorios = ":".join(incluir.split(":") + [str(pathlib.Path(d).parent) for d in incluir.split(":")])
    with tempfile.TemporaryDirectory() as directorio:
        fuente = pathlib.Path(directorio) / f"{nombre}.cpp"
        fuente.write_text(PROGRAMA % uso)
        codigo, salida = compilar(compilador, "c++20", directorios, fuente, [])
    return juzgar(nombre, uso, codigo, salida, esperados)


if __name__ == "__main__":
    sys.exit(main())
