#!/usr/bin/env python3
"""Compiles every fenced C block (```c) and C++ block (```cpp) of README.md and docs/*.md,
the students' guide docs/guia.md among them, at -Wall -Wextra -Werror.

Each block is compiled as it stands, with every public header and <stdio.h>, <stdlib.h> and
<string.h> included before it. A program (a block that defines main) is compiled at file
scope and must be clean of every warning, as a student compiles it. Any other block is a
fragment: at file scope (declarations), or else as the body of main (statements); it may leave
a value it names unused, since the reader is shown the value. A block that compiles neither
way is reported with the compiler's errors. A block
of the reference in docs/ may also be the declarations of calls that the checking macros of
kvtipos.h cover: those are compiled at file scope with KV_SIN_COMPROBAR_TIPOS.
Usage: python3 tests/documentacion.py   (CC and CXX choose the compilers; cc and c++ else)
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

RAIZ = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(RAIZ / "docs"))
import generar  # noqa: E402  (the headers as the build sees them, kvversion.h written)
BLOQUE = re.compile(r"^```(c|cpp)\n(.*?)^```$", re.S | re.M)
ESTANDAR = ["stdio.h", "stdlib.h", "string.h"]
# Every warning is an error; in C, a call that does not match its declaration is one in any
# case.
ESTRICTO = ["-Wall", "-Wextra", "-Werror"]
ESTRICTO_C = ["-Werror=implicit-function-declaration", "-Werror=int-conversion",
              "-Werror=incompatible-pointer-types"]
# What a fragment may leave undone: the values it names for the reader.
FRAGMENTO = ["-Wno-unused-variable", "-Wno-unused-but-set-variable",
             "-Wno-unused-local-typedefs"]
PROGRAMA = re.compile(r"^int main\(", re.M)


def escribir_cabeceras(directorio: pathlib.Path) -> None:
    """The public headers as a build tree has them, templates written out, in directorio."""
    (directorio / "kv").mkdir()
    for nombre, texto in generar.cabeceras().items():
        (directorio / "kv" / nombre).write_text(texto)
    for nombre in (RAIZ / "include" / "kv").glob("*.hpp"):
        (directorio / "kv" / nombre.name).write_text(nombre.read_text())


INCLUIR = pathlib.Path(tempfile.mkdtemp())
escribir_cabeceras(INCLUIR)


def compilar(lenguaje: str, fuente: str, fragmento: bool = True) -> str:
    """The compiler's errors, or '' when the source compiles."""
    sufijo, orden = (".c", [os.environ.get("CC", "cc"), "-std=c11"] + ESTRICTO_C) \
        if lenguaje == "c" else (".cpp", [os.environ.get("CXX", "c++"), "-std=c++20"])
    orden += ESTRICTO + (FRAGMENTO if fragmento else [])
    with tempfile.NamedTemporaryFile("w", suffix=sufijo, delete=False) as archivo:
        archivo.write(fuente)
    try:
        resultado = subprocess.run(
            orden + ["-fsyntax-only", "-I", str(INCLUIR / "kv"), "-I", str(INCLUIR),
                     archivo.name],
            capture_output=True, text=True, check=False)
    finally:
        os.unlink(archivo.name)
    return "" if resultado.returncode == 0 else resultado.stderr


def probar(lenguaje: str, codigo: str, pagina: str, linea: int) -> str:
    cabeceras = ESTANDAR + list(generar.cabeceras())
    if lenguaje == "cpp":
        cabeceras += sorted(p.name for p in (RAIZ / "include" / "kv").glob("*.hpp"))
    prologo = "".join(f"#include <{c}>\n" for c in cabeceras)
    if PROGRAMA.search(codigo):
        return compilar(lenguaje, prologo + f'#line {linea} "{pagina}"\n' + codigo,
                        fragmento=False)
    errores = compilar(lenguaje, prologo + f'#line {linea} "{pagina}"\n' + codigo)
    if not errores:
        return ""
    main = "int main(void) {\n" if lenguaje == "c" else "int main() {\n"
    errores = compilar(lenguaje, prologo + f'#line {linea - 1} "{pagina}"\n' + main + codigo +
                       "return 0;\n}\n")
    if not errores or not pagina.startswith("docs/"):
        return errores
    # The reference restates the declarations of the calls that kvtipos.h's checking macros
    # cover by name: at file scope they compile as the library compiles them, without macros.
    sin_macros = "#define KV_SIN_COMPROBAR_TIPOS\n" + prologo
    if not compilar(lenguaje, sin_macros + f'#line {linea} "{pagina}"\n' + codigo):
        return ""
    return errores


def main() -> int:
    try:
        return revisar()
    finally:
        shutil.rmtree(INCLUIR)


def revisar() -> int:
    paginas = [RAIZ / "README.md"] + sorted((RAIZ / "docs").glob("*.md"))
    # The students' guide is the page whose blocks are copied the most.
    if RAIZ / "docs" / "guia.md" not in paginas:
        print("docs/guia.md is missing")
        return 1
    fallos = bloques = 0
    for pagina in paginas:
        texto = pagina.read_text()
        for m in BLOQUE.finditer(texto):
            bloques += 1
            nombre = str(pagina.relative_to(RAIZ))
            linea = texto.count("\n", 0, m.start()) + 2
            errores = probar(m.group(1), m.group(2), nombre, linea)
            if errores:
                fallos += 1
                print(f"{nombre}:{linea}: this block does not compile:")
                print(errores)
    print(f"{bloques} blocks, {fallos} that do not compile")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
