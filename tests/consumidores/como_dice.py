#!/usr/bin/env python3
"""Does what a page of the documentation tells a new user, word for word, and checks that the
programs it has them run print what the page says they print.

The page marks its blocks with comments that do not show when it is read:
    <!-- prueba GRUPO archivo NOMBRE -->   the next block is a file to save as NOMBRE
    <!-- prueba GRUPO ordenes -->          the next block is commands, run from the top of a
                                           copy of the source tree, with HOME a new directory
    <!-- prueba GRUPO salida -->           the next block is what each program run prints
Every file of the page is saved first (a group may compile a file another group shows). A
command line that runs a program (./x or wine x) has its output checked, carriage returns
dropped; lines that begin with sudo install packages and are left to the machine.
Usage: como_dice.py PAGINA GRUPO DIRECTORIO   (DIRECTORIO is made, and kept for the caller)
"""
import pathlib
import re
import subprocess
import sys

RAIZ = pathlib.Path(__file__).resolve().parent.parent.parent
MARCA = re.compile(r"^<!-- prueba (\S+) (archivo (\S+)|ordenes|salida) -->\n+```[a-z]*\n(.*?)^```$",
                   re.S | re.M)


def copiar_arbol(destino: pathlib.Path) -> None:
    """The working tree as it stands (tracked and new files), without build directories."""
    archivos = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                              cwd=RAIZ, capture_output=True, check=True).stdout.split(b"\0")
    for nombre in filter(None, archivos):
        origen = RAIZ / nombre.decode()
        if origen.is_file():
            (destino / nombre.decode()).parent.mkdir(parents=True, exist_ok=True)
            (destino / nombre.decode()).write_bytes(origen.read_bytes())
            (destino / nombre.decode()).chmod(origen.stat().st_mode)


def guion(ordenes: str) -> tuple[str, int]:
    """The commands as a script whose programs write to salida.txt and the rest to registro.txt."""
    lineas = ["set -euo pipefail"]
    corridas = 0
    for linea in ordenes.splitlines():
        if not linea.strip() or linea.lstrip().startswith(("#", "sudo ")):
            continue
        if re.match(r"\s*(\./|wine )", linea):
            corridas += 1
            lineas.append(f"{{ {linea}\n}} 2>>registro.txt | tr -d '\\r' >>salida.txt")
        else:
            lineas.append(f"{{ {linea}\n}} >>registro.txt 2>&1")
    return "\n".join(lineas) + "\n", corridas


def main() -> int:
    pagina, grupo, directorio = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    texto = (RAIZ / pagina).read_text()
    arbol, casa = directorio / "kv", directorio / "casa"
    arbol.mkdir(parents=True)
    casa.mkdir()
    copiar_arbol(arbol)
    bloques = [(m.group(1), m.group(2), m.group(3), m.group(4)) for m in MARCA.finditer(texto)]
    for _, clase, nombre, contenido in bloques:
        if clase.startswith("archivo"):
            (arbol / nombre).write_text(contenido)
    salida = [c for g, clase, _, c in bloques if g == grupo and clase == "salida"]
    ordenes = [c for g, clase, _, c in bloques if g == grupo and clase == "ordenes"]
    if len(salida) != 1 or not ordenes:
        print(f"{pagina}: group {grupo} needs command blocks and one output block")
        return 1
    esperado = ""
    for numero, bloque in enumerate(ordenes, 1):
        script, corridas = guion(bloque)
        (arbol / "salida.txt").write_text("")
        resultado = subprocess.run(["bash", "-c", script], cwd=arbol, check=False,
                                   env={"HOME": str(casa), "PATH": "/usr/local/bin:/usr/bin:/bin",
                                        "LANG": "C.UTF-8", "WINEDEBUG": "-all"})
        obtenido = (arbol / "salida.txt").read_text()
        esperado = salida[0] * corridas
        if resultado.returncode != 0 or obtenido != esperado:
            print(f"{pagina}, {grupo}, commands {numero}: exit {resultado.returncode}, printed:")
            print(obtenido + "--- instead of:\n" + esperado + "--- the commands wrote:")
            print((arbol / "registro.txt").read_text()[-4000:])
            return 1
        print(f"{pagina}, {grupo}, commands {numero}: as the page says ({corridas} runs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
