#!/usr/bin/python3
"""Draws docs/formulario.svg: examples/formulario run in a real pseudo-terminal, typed at key by
key as a person types, and the screen it leaves, colours included, as a picture.

The terminal is pyte's (Debian: python3-pyte), 64 columns by 19 rows: it answers the program's
cursor-position queries as a terminal does, and its screen, character by character, is what
the picture shows.
Usage: /usr/bin/python3 docs/captura.py [formulario program, default build/default/examples/formulario]
       (build it first: cmake --preset default && cmake --build --preset default)
"""
import fcntl
import html
import os
import pathlib
import pty
import select
import struct
import sys
import termios
import time

import pyte

RAIZ = pathlib.Path(__file__).resolve().parent.parent
COLUMNAS, FILAS = 64, 19
ORDEN = "./build/default/examples/formulario"
# What the person types, field by field ("\r" is Enter; the last key answers without Enter).
TECLAS = ["José Muñoz\r", "secreta\r", "ABC-123\r", "19\r", "172\r", "07032006\r", "s"]

# The picture's palette: pyte's colour names, and the terminal's own foreground and background.
COLORES = {"black": "#2e3436", "red": "#ef2929", "green": "#8ae234", "yellow": "#fce94f",
           "blue": "#729fcf", "magenta": "#ad7fa8", "cyan": "#34e2e2", "white": "#eeeeec",
           "brown": "#c4a000"}
TINTA, FONDO = "#d3d7cf", "#1e1f22"


class Terminal(pyte.Screen):
    """A screen that sends its answers (the cursor position report) back to the program."""

    def __init__(self, maestro: int):
        super().__init__(COLUMNAS, FILAS)
        self.maestro = maestro

    def write_process_input(self, data: str) -> None:
        os.write(self.maestro, data.encode())


def leer(maestro: int, flujo: pyte.ByteStream, segundos: float) -> bool:
    """Feeds the terminal what the program writes for a while; False once the program is gone."""
    final = time.monotonic() + segundos
    while (queda := final - time.monotonic()) > 0:
        listos, _, _ = select.select([maestro], [], [], queda)
        if not listos:
            continue
        try:
            datos = os.read(maestro, 4096)
        except OSError:
            return False
        if not datos:
            return False
        flujo.feed(datos)
    return True


def esperar_lector(maestro: int, flujo: pyte.ByteStream) -> None:
    """Waits until a reader has the terminal in its key-by-key mode (no ICANON), as a key typed
    before would be echoed by the terminal itself; the master shows the terminal's modes."""
    final = time.monotonic() + 10
    while termios.tcgetattr(maestro)[3] & termios.ICANON:
        if time.monotonic() > final:
            raise SystemExit("formulario did not wait for a key within 10 seconds")
        leer(maestro, flujo, 0.01)
    leer(maestro, flujo, 0.02)


def capturar(programa: str) -> Terminal:
    pid, maestro = pty.fork()
    if pid == 0:
        os.environ.update(TERM="xterm-256color", LANG="C.UTF-8")
        # A shell's prompt and the command before the program, and its prompt after it.
        indicador = "\033[1;32mestudiante@aula\033[0m:\033[1;34m~/kv\033[0m$ "
        os.execv("/bin/sh", ["sh", "-c", 'printf "%s%s\\n" "$1" "$2"; "$3"; printf "%s" "$1"',
                             "sh", indicador, ORDEN, programa])
    fcntl.ioctl(maestro, termios.TIOCSWINSZ, struct.pack("HHHH", FILAS, COLUMNAS, 0, 0))
    pantalla = Terminal(maestro)
    flujo = pyte.ByteStream(pantalla)
    for campo in TECLAS:
        for tecla in campo:
            esperar_lector(maestro, flujo)
            os.write(maestro, tecla.encode())
            leer(maestro, flujo, 0.02)
    while leer(maestro, flujo, 0.5):
        pass
    os.waitpid(pid, 0)
    return pantalla


def color(nombre: str, por_defecto: str) -> str:
    if nombre == "default":
        return por_defecto
    if nombre in COLORES:
        return COLORES[nombre]
    return "#" + nombre if len(nombre) == 6 else por_defecto


def svg(pantalla: Terminal) -> str:
    ancho_letra, alto_linea, margen, barra = 8.4, 18, 14, 28
    ancho = round(COLUMNAS * ancho_letra + 2 * margen)
    alto = round(FILAS * alto_linea + 2 * margen + barra)
    partes = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{ancho}" height="{alto}" '
        f'viewBox="0 0 {ancho} {alto}" font-family="DejaVu Sans Mono, Menlo, Consolas, monospace" '
        f'font-size="14">',
        "<title>examples/formulario en una terminal</title>",
        f'<rect width="{ancho}" height="{alto}" rx="8" fill="{FONDO}"/>',
        f'<rect width="{ancho}" height="{barra}" rx="8" fill="#3a3b3f"/>',
        f'<rect y="{barra - 8}" width="{ancho}" height="8" fill="#3a3b3f"/>',
    ]
    for i, tono in enumerate(("#ff5f56", "#ffbd2e", "#27c93f")):
        partes.append(f'<circle cx="{18 + 20 * i}" cy="{barra / 2}" r="6" fill="{tono}"/>')
    partes.append(f'<text x="{ancho / 2}" y="{barra / 2 + 5}" fill="#c0c0c0" '
                  f'text-anchor="middle" font-size="13">estudiante@aula: ~/kv</text>')
    for fila in range(FILAS):
        linea = pantalla.buffer[fila]
        y = barra + margen + fila * alto_linea + 13
        columna = 0
        while columna < COLUMNAS:
            letra = linea[columna]
            fin = columna + 1
            while fin < COLUMNAS and (linea[fin].fg, linea[fin].bg, linea[fin].bold) == \
                    (letra.fg, letra.bg, letra.bold):
                fin += 1
            texto = "".join(linea[c].data for c in range(columna, fin))
            if fin == COLUMNAS:
                texto = texto.rstrip()
            x = margen + columna * ancho_letra
            if letra.bg != "default":
                partes.append(f'<rect x="{x:.1f}" y="{y - 13}" width="{(fin - columna) * ancho_letra:.1f}" '
                              f'height="{alto_linea}" fill="{color(letra.bg, FONDO)}"/>')
            if texto.strip():
                peso = ' font-weight="bold"' if letra.bold else ""
                partes.append(
                    f'<text x="{x:.1f}" y="{y}" fill="{color(letra.fg, TINTA)}"{peso} '
                    f'xml:space="preserve" textLength="{len(texto) * ancho_letra:.1f}" '
                    f'lengthAdjust="spacingAndGlyphs">{html.escape(texto)}</text>')
            columna = fin
    if not pantalla.cursor.hidden:
        x = margen + pantalla.cursor.x * ancho_letra
        y = barra + margen + pantalla.cursor.y * alto_linea
        partes.append(f'<rect x="{x:.1f}" y="{y}" width="{ancho_letra}" height="{alto_linea - 2}" '
                      f'fill="{TINTA}"/>')
    partes.append("</svg>")
    return "\n".join(partes) + "\n"


def main() -> int:
    programa = sys.argv[1] if len(sys.argv) > 1 else str(RAIZ / ORDEN)
    if not os.access(programa, os.X_OK):
        print(f"{programa} is not built: cmake --preset default && cmake --build --preset default")
        return 1
    pantalla = capturar(programa)
    destino = RAIZ / "docs" / "formulario.svg"
    destino.write_text(svg(pantalla))
    print("\n".join(pantalla.display).rstrip())
    print(f"written: {destino.relative_to(RAIZ)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
