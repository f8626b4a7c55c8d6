#!/usr/bin/python3
"""The readers' screen against a terminal model: each case runs one reader (lector_en_pantalla)
on a real pseudo-terminal of 20 columns, types its keys, and compares what the reader stored
and what the screen shows, line by line.

Two models: pyte (Debian's python3-pyte), which answers the cursor-position report as each case
says (at once, late, never, or with keys slipped in before the reply) and, as xterm and the
Windows console, does not wrap backwards, waits after the last column and does not rewrap on a
resize; and tmux, whose capture-pane gives the screen of a detached session, which always
answers at once and rewraps on a resize. Both take the columns of each code point from the C
library's wcwidth, as xterm and tmux do, and draw a code point of no column in the cell before
it, as xterm does. tmux 3.3 draws the character (but ASCII) that follows a zero-width joiner
in the cell before the cursor, wherever the cursor went meanwhile, so the family of three is 2
columns there and 6 in xterm; the reader learns which the terminal does from its first such
character. The cases of such characters give the
lines tmux leaves where they differ, and run on pyte twice: drawn as xterm draws them, and as
tmux does.

Usage: probar_pantalla.py [--tmux] LECTOR
Exit status: 0 when every case holds, 1 when one does not, 77 (skipped) when the model is not
installed, after saying so.
"""
import ctypes
import ctypes.util
import fcntl
import locale
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unicodedata

ANCHO = 20
ALTO = 8
SALTAR = 77
PLAZO = 10.0  # seconds; a working reader needs milliseconds

LETRAS = "abcdefghijklmnopqrstuvwxyz"
BS = "\x7f"
ESC = "\x1b"


class Parada:
    """The reader stopped, a shell's lines written to its terminal meanwhile, and the reader
    continued (SIGCONT): by SIGTSTP, as Ctrl-Z and fg do, or by SIGSTOP, which it cannot catch,
    after which the shell puts its own settings on the terminal, as bash does."""

    def __init__(self, shell, senal=signal.SIGTSTP):
        self.shell = shell
        self.senal = senal


class Redimension:
    """The window resized to a width of its own while the reader reads."""

    def __init__(self, ancho):
        self.ancho = ancho


class Mirar:
    """The screen's lines as they must be at this moment, while the reader still reads."""

    def __init__(self, lineas):
        self.lineas = lineas
        self.vistas = None  # what the screen showed then


def parar_y_seguir(pid, tty, parada):
    os.kill(pid, parada.senal)
    limite = time.monotonic() + PLAZO
    while time.monotonic() < limite:
        with open("/proc/%d/stat" % pid) as f:
            if f.read().rsplit(")", 1)[1].split()[0] in ("T", "t"):
                break
        time.sleep(0.005)
    if parada.senal == signal.SIGSTOP:
        modo = termios.tcgetattr(tty)
        modo[0] |= termios.ICRNL
        modo[3] |= termios.ICANON | termios.ECHO
        termios.tcsetattr(tty, termios.TCSANOW, modo)
    os.write(tty, parada.shell.encode())
    time.sleep(0.05)
    os.kill(pid, signal.SIGCONT)


class Caso:
    """A prompt, a reader, the keys (a list of chunks, typed apart so that a lone Escape is
    one; a Parada among them stops and continues the reader), the bytes it must store and the
    screen lines it must leave."""

    def __init__(self, nombre, prompt, lector, teclas, guardado, lineas, respuesta=0.0,
                 antes="", al_final=False, entorno=None, unidas=False, lineas_tmux=None,
                 pausa=None):
        self.nombre = nombre
        self.prompt = prompt
        self.lector = lector
        self.teclas = teclas
        self.guardado = guardado
        self.lineas = lineas
        self.respuesta = respuesta  # seconds the terminal takes to answer; None: it never does
        self.antes = antes          # keys slipped in before each reply
        self.al_final = al_final    # the lines are the screen's last ones (a resize leaves a copy)
        self.entorno = entorno or {}  # the reader's environment, over the test's
        self.unidas = unidas        # whether it types characters joined by zero-width joiners
        self.lineas_tmux = lineas_tmux or lineas  # the lines where those are drawn as tmux does
        # seconds between chunks: by default long enough for the reply, or its time, to pass
        self.pausa = pausa if pausa is not None else 0.15 if respuesta is not None else 1.2


CADENA = ["cadena", "", "60"]
FAMILIA = "\U0001F468\u200D\U0001F469\u200D\U0001F467"  # man, woman, girl: 6 columns in xterm
ESPANA = "\U0001F1EA\U0001F1F8"  # a flag: two regional indicators, a column each
FRANCIA = "\U0001F1EB\U0001F1F7"
PULGAR = "\U0001F44D\U0001F3FD"  # thumbs up, medium skin tone: 4 columns
JAMO = "\u1100\u1161\u11A8"  # the syllable 각 typed as its jamo: 2 columns
CASOS = [
    Caso("wrapped text, Escape", "Nombre:", CADENA, [LETRAS, ESC], "", ["Nombre:"]),
    Caso("Backspace back across the line start", "Nombre:", CADENA, [LETRAS + BS * 14 + "\r"],
         "abcdefghijkl", ["Nombre:abcdefghijkl"]),
    Caso("Backspace across two line starts", "Nombre:", CADENA,
         [LETRAS + LETRAS + BS * 40 + "Z\r"], "abcdefghijklZ", ["Nombre:abcdefghijklZ"]),
    Caso("text ending in the last column, Backspace, Z", "Nombre:", CADENA,
         ["abcdefghijklm" + BS + "Z\r"], "abcdefghijklZ", ["Nombre:abcdefghijklZ"]),
    Caso("erased back to the last column, then more", "Nombre:", CADENA,
         ["abcdefghijklmn" + BS + "op\r"], "abcdefghijklmop", ["Nombre:abcdefghijklm", "op"]),
    Caso("a wide character that does not fit goes to the next line", "Nombre:", CADENA,
         ["abcdefghijkl中x\r"], "abcdefghijkl中x", ["Nombre:abcdefghijkl", "中x"]),
    Caso("and is erased there", "Nombre:", CADENA, ["abcdefghijkl中" + BS + "xy\r"],
         "abcdefghijklxy", ["Nombre:abcdefghijklx", "y"]),
    Caso("emoji across the edge, Escape", "Nombre:", CADENA, ["abcdefghijk😀😀a", ESC], "",
         ["Nombre:"]),
    Caso("Spanish text wrapped, Backspace", "Apellido: ", CADENA,
         ["Muñoz Pérez Ñandú" + BS * 8 + "\r"], "Muñoz Pér", ["Apellido: Muñoz Pér"]),
    Caso("a combining mark goes with its character", "Nombre:", CADENA,
         ["Pen\u0303a" + BS * 2 + "xy\r"], "Pexy", ["Nombre:Pexy"]),
    Caso("Escape after marks leaves the prompt whole", "Nombre:", CADENA, ["n\u0303o\u0301", ESC],
         "", ["Nombre:"]),
    Caso("a family at the edge: whole on the next line, or in the last columns in tmux",
         "Nombre:", CADENA, ["abcdefghijk" + FAMILIA + "x\r"], "abcdefghijk" + FAMILIA + "x",
         ["Nombre:abcdefghijk", FAMILIA + "x"], unidas=True,
         lineas_tmux=["Nombre:abcdefghijk" + FAMILIA, "x"]),
    Caso("and one Backspace erases it there", "Nombre:", CADENA,
         ["abcdefghijk" + FAMILIA + "x" + BS * 2 + "yz\r"], "abcdefghijkyz",
         ["Nombre:abcdefghijkyz"], unidas=True),
    Caso("a family in the middle, erased with what follows it", "Nombre:", CADENA,
         ["ab" + FAMILIA + "cd" + BS * 3 + "e\r"], "abe", ["Nombre:abe"], unidas=True),
    Caso("two families at the edge, the text after them erased", "Nombre:", CADENA,
         ["abcdefgh" + FAMILIA + FAMILIA + "x" + BS * 2 + "yz\r"],
         "abcdefgh" + FAMILIA + "yz", ["Nombre:abcdefgh", FAMILIA + "yz"], unidas=True,
         lineas_tmux=["Nombre:abcdefgh" + FAMILIA + "yz"]),
    Caso("a family typed after the last column, erased there", "Nombre:", CADENA,
         ["abcdefghijklm" + FAMILIA + BS + "x" + FAMILIA + "\r"],
         "abcdefghijklmx" + FAMILIA, ["Nombre:abcdefghijklm", "x" + FAMILIA], unidas=True),
    Caso("a flag completed in the last column moves to the next line", "Nombre:", CADENA,
         ["abcdefghijkl" + ESPANA + FRANCIA + "\r"], "abcdefghijkl" + ESPANA + FRANCIA,
         ["Nombre:abcdefghijkl", ESPANA + FRANCIA]),
    Caso("one Backspace erases a flag", "Nombre:", CADENA,
         ["abcdefghijkl" + ESPANA + BS + "xy\r"], "abcdefghijklxy", ["Nombre:abcdefghijklx", "y"]),
    Caso("a skin tone that does not fit takes its emoji along", "Nombre:", CADENA,
         ["abcdefghijk" + PULGAR + "x\r"], "abcdefghijk" + PULGAR + "x",
         ["Nombre:abcdefghijk", PULGAR + "x"]),
    Caso("one Backspace erases the emoji and its skin tone", "Nombre:", CADENA,
         ["abcdefghij" + PULGAR + "a" + BS * 2 + "yz\r"], "abcdefghijyz", ["Nombre:abcdefghijyz"]),
    Caso("Hangul typed as jamo at the edge, erased whole", "Nombre:", CADENA,
         ["abcdefghijkl" + JAMO + "x" + BS * 2 + "yz\r"], "abcdefghijklyz",
         ["Nombre:abcdefghijkly", "z"]),
    Caso("Korean and Spanish text wrapped, Escape", "Nombre:", CADENA,
         ["Peña " + JAMO + "\uD55C\uAE00 n\u0303" + PULGAR * 2, ESC], "", ["Nombre:"]),
    Caso("zero-width characters take no column", "Nombre:", CADENA,
         ["abc\u200Bdef\u2060ghi\uFEFFjklm" + "n" + BS * 3 + "Z\r"],
         "abc\u200Bdef\u2060ghi\uFEFFjkZ", ["Nombre:abcdefghijkZ"]),
    Caso("password: one asterisk for each character seen", "Clave:", ["clave", "", "60"],
         ["ab" + FAMILIA + ESPANA + JAMO + PULGAR + BS + "\r"], "ab" + FAMILIA + ESPANA + JAMO,
         ["Clave:*****"]),
    Caso("control keys take no column", "Nombre:", CADENA, ["ab\x04\x15\x17\x01\tcd" + BS * 4 + "\r"],
         "", ["Nombre:"]),
    Caso("password, wrapped and erased", "Clave:", ["clave", "", "60"],
         ["secreto-de-veinte-letras" + BS * 11 + "\r"], "secreto-de-ve", ["Clave:*************"]),
    Caso("password, Escape", "Clave:", ["clave", "", "60"], ["ñandú中😀" * 3, ESC], "", ["Clave:"]),
    Caso("picture, wrapped and erased", "Codigo: ", ["formato", "LLLL-NNNN-LLLL-NNNN"],
         ["ABCD-1234-EFGH-5678" + BS * 9 + "\r"], "ABCD-1234-", ["Codigo: ABCD-1234-"]),
    Caso("number, wrapped and erased", "Cantidad en metros:", ["entero", "10"],
         ["1234567" + BS * 6 + "\r"], "1", ["Cantidad en metros:1"]),
    Caso("number past INT_MAX", "Numero:", ["entero", "10"], ["99999999999\r"], "999999999",
         ["Numero:999999999"]),
    Caso("decimal across the edge, Backspace over the point", "Estatura en metros:",
         ["doble", "3", "2"], ["12345" + BS * 5 + "\r"], "0.0000", ["Estatura en metros:"]),
    Caso("decimal, erased back to the last column", "Estatura en metros:", ["doble", "3", "2"],
         ["12" + BS + "3" + "45" + BS * 2 + "\r"], "13.0000", ["Estatura en metros:1", "3"]),
    Caso("date typed across the edge, Escape", "Fecha nacimiento:", ["fecha", "0", "/"],
         ["251220", ESC], "", ["Fecha nacimiento:"]),
    Caso("a prompt that fills the line", "Fecha de nacimiento:", ["fecha", "0", "/"],
         ["251220", ESC], "", ["Fecha de nacimiento:"]),
    Caso("date erased back over a separator", "Nacimiento (d/m/a):", ["fecha", "0", "/"],
         ["251" + BS * 2 + "5122024\r"], "25/12/2024",
         ["Nacimiento (d/m/a):2", "5/12/2024", "Dia:25 Mes:12 Ani:20", "24"]),
    Caso("keys typed before the terminal's reply", "Nombre:", CADENA,
         ["abcdefghijklmn" + BS * 3 + "\r"], "abcdefghijk", ["Nombre:abcdefghijk"],
         respuesta=0.1),
    Caso("a paste while the question is out: every line in order, once", "Nombre:",
         ["lineas", "3"], ["An" + BS + "na\rLuis\r", "Z\r"], "Ana|Luis|Z",
         ["Nombre:Ana", "Luis", "Z"], respuesta=0.1),
    Caso("a late reply never reaches the program's own read", "Nombre:", ["cadenaYfgets"],
         ["ab" + BS + "c\rLuis\n"], "ac|Luis\n", ["Nombre:ac"], respuesta=0.4),
    Caso("keys slipped in before the reply are echoed in their place", "Nombre:", CADENA,
         ["abc" + BS, "d\r"], "abxyd", ["Nombre:abxyd"], antes="xy"),
    Caso("keys typed while a terminal never answers", "Nombre:", ["lineas", "2"],
         ["abc" + BS + "d\rx" + BS + "yz\r"], "abd|yz", ["Nombre:abd", "yz"], respuesta=None),
    Caso("TERM=dumb: no question, the erase sequence", "Nombre:", CADENA,
         ["abcdefghijk" + BS * 2 + "Z\r"], "abcdefghiZ", ["Nombre:abcdefghiZ"],
         entorno={"TERM": "dumb"}),
    Caso("a resize mid-field: drawn again from a new line, later edits exact", "Nombre:", CADENA,
         ["abcdefghijklmnopqrstuvwxyz0123456789", Redimension(12), BS * 12 + "XY\r"],
         "abcdefghijklmnopqrstuvwxXY", ["abcdefghijkl", "mnopqrstuvwx", "XY"], al_final=True),
    Caso("a resize wider, then Spanish text erased", "Nombre:", CADENA,
         ["Muñoz Pérez Ñandú", Redimension(30), BS * 6 + "ño\r"], "Muñoz Pérezño",
         ["Muñoz Pérezño"], al_final=True),
    Caso("after a stop the field is drawn again, and erased from there", "Nombre:", CADENA,
         [LETRAS[:23], Parada("\r\n$ fg\r\n"), BS * 10 + "XY\r"], "abcdefghijklmXY",
         ["Nombre:abcdefghijklm", "nopqrstuvw", "$ fg", "abcdefghijklmXY"]),
    Caso("after a stop it cannot catch, the same", "Nombre:", CADENA,
         [LETRAS[:23], Parada("\r\n$ fg\r\n", signal.SIGSTOP), BS * 10 + "XY\r"],
         "abcdefghijklmXY", ["Nombre:abcdefghijklm", "nopqrstuvw", "$ fg", "abcdefghijklmXY"]),
    Caso("no reply: the erase sequence, within one line", "Nombre:", CADENA, ["abc" + BS + "\r"],
         "ab", ["Nombre:ab"], respuesta=None),
    Caso("a terminal that never answers: keys after the first erase show as they come", "Nombre:",
         CADENA, ["abc" + BS, "de", Mirar(["Nombre:abde"]), BS + "f", Mirar(["Nombre:abdf"]),
                  "\r"], "abdf", ["Nombre:abdf"], respuesta=None, pausa=0.15),
    Caso("a late reply after keys typed and erased within the line: no redraw, exact after",
         "Nombre:", CADENA, ["abcd" + BS, "ef", Mirar(["Nombre:abcef"]),
                             "ghijklmnopq" + BS * 5 + "Z\r"], "abcefghijklZ",
         ["Nombre:abcefghijklZ"], respuesta=0.4),
    Caso("a late reply after an erase across the line start: drawn again from a new line",
         "Nombre:", CADENA, [LETRAS + BS, BS * 13, Mirar(["Nombre:abcdefghijklm"]), "XY\r"],
         "abcdefghijklXY", ["Nombre:abcdefghijklm", "", "abcdefghijklXY"], respuesta=0.4),
    Caso("a reader that ends before the late reply takes it: the program's read gets the keys",
         "Nombre:", ["cadenaYfgets"], ["ab" + BS, "c\r", "Luis\n"], "ac|Luis\n", ["Nombre:ac"],
         respuesta=0.5),
]


def visible(texto):
    return texto.encode("unicode_escape").decode("ascii")


def lineas(pantalla):
    """The screen's lines as a user reads them: trailing blanks, and the format characters
    (zero-width spaces and joiners), which draw nothing and which tmux does not keep, left
    out; combining sequences composed."""
    r = ["".join(c for c in unicodedata.normalize("NFC", linea.rstrip())
                 if unicodedata.category(c) != "Cf") for linea in pantalla]
    while r and not r[-1]:
        r.pop()
    return r


def orden(lector, resultado, caso):
    return [lector, resultado, caso.prompt] + caso.lector


# ---- pyte -------------------------------------------------------------------------------------

def wcwidth_de_c():
    """The C library's wcwidth, which xterm and tmux use, in place of the one pyte brings
    (python3-wcwidth gives a regional indicator two columns, and a spacing mark none)."""
    libc = ctypes.CDLL(ctypes.util.find_library("c"))
    libc.setlocale(locale.LC_CTYPE, b"C.UTF-8")
    return lambda c: libc.wcwidth(ord(c))


def con_pyte(lector, caso, como_tmux=False):
    import pyte
    import pyte.screens

    pyte.screens.wcwidth = wcwidth_de_c()

    class Pantalla(pyte.Screen):
        def __init__(self):
            super().__init__(ANCHO, ALTO)
            self.respuestas = []
            self.tras_union = False  # drawing as tmux: the last code point drawn was a joiner

        def draw(self, data):
            # pyte drops a code point of no column that is not a combining mark (a zero-width
            # joiner, a Hangul vowel) with the rest of the data, and puts a mark after a wide
            # character in its second cell; xterm draws each in the character before the
            # cursor, and tmux one that follows a joiner (but ASCII) too.
            # tmux keeps the joiner pending until the next character but ASCII, wherever the
            # cursor went meanwhile.
            for c in data:
                if pyte.screens.wcwidth(c) == 0 or (self.tras_union and ord(c) > 0x7F):
                    self.unir(c)
                else:
                    super().draw(c)
                if ord(c) > 0x7F:
                    self.tras_union = como_tmux and c == "\u200d"

        def unir(self, c):
            y, x = self.cursor.y, min(self.cursor.x, self.columns) - 1
            if x < 0 and y > 0:
                y, x = y - 1, self.columns - 1
            if x > 0 and self.buffer[y][x].data == "":
                x -= 1  # the second cell of a wide character
            if x >= 0:
                celda = self.buffer[y][x]
                self.buffer[y][x] = celda._replace(data=celda.data + c)

        def filas(self):
            # As pyte's display, which refuses a cell that holds a code point of columns after
            # its first (one drawn after a joiner, as tmux does): the second cell of a wide
            # character left out.
            r = []
            for y in range(self.lines):
                fila, ancha = [], False
                for x in range(self.columns):
                    if not ancha:
                        fila.append(self.buffer[y][x].data)
                    primero = self.buffer[y][x].data[:1]
                    ancha = not ancha and primero != "" and pyte.screens.wcwidth(primero) == 2
                r.append("".join(fila))
            return r

        def write_process_input(self, data):
            self.respuestas.append(data)

        def report_device_status(self, mode, **kwargs):
            # As xterm: a cursor that waits after the last column is reported in it.
            if mode == 6 and self.cursor.x >= self.columns:
                self.cursor.x = self.columns - 1
                super().report_device_status(mode, **kwargs)
                self.cursor.x = self.columns
                return
            super().report_device_status(mode, **kwargs)

    maestro, esclavo = os.openpty()
    fcntl.ioctl(esclavo, termios.TIOCSWINSZ, struct.pack("HHHH", ALTO, ANCHO, 0, 0))
    pantalla = Pantalla()
    flujo = pyte.ByteStream(pantalla)
    with tempfile.TemporaryDirectory() as carpeta:
        resultado = os.path.join(carpeta, "resultado")

        def hijo():
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        proceso = subprocess.Popen(orden(lector, resultado, caso), stdin=esclavo, stdout=esclavo,
                                   stderr=esclavo, preexec_fn=hijo, close_fds=True,
                                   env=dict(os.environ, **caso.entorno))

        pendientes = []  # (when, bytes): replies due, with the keys slipped in before them

        def bombear(segundos):
            listos, _, _ = select.select([maestro], [], [], segundos)
            if listos:
                try:
                    flujo.feed(os.read(maestro, 4096))
                except OSError:
                    pass
            for r in pantalla.respuestas:
                if caso.respuesta is not None:
                    pendientes.append((time.monotonic() + caso.respuesta, caso.antes + r))
            pantalla.respuestas = []
            ahora = time.monotonic()
            for p in [p for p in pendientes if p[0] <= ahora]:
                os.write(maestro, p[1].encode())
                pendientes.remove(p)

        def esperar(condicion, segundos=PLAZO):
            limite = time.monotonic() + segundos
            while not condicion() and time.monotonic() < limite:
                bombear(0.005)
            return condicion()

        try:
            if not esperar(lambda: not termios.tcgetattr(esclavo)[3] & termios.ICANON):
                return None, ["<never reached the reading mode>"]
            for trozo in caso.teclas:
                if isinstance(trozo, Parada):
                    parar_y_seguir(proceso.pid, esclavo, trozo)
                elif isinstance(trozo, Redimension):
                    fcntl.ioctl(esclavo, termios.TIOCSWINSZ,
                                struct.pack("HHHH", ALTO, trozo.ancho, 0, 0))
                    pantalla.resize(ALTO, trozo.ancho)
                elif isinstance(trozo, Mirar):
                    trozo.vistas = lineas(pantalla.display)
                else:
                    os.write(maestro, trozo.encode())
                esperar(lambda: False, caso.pausa)
            esperar(lambda: proceso.poll() is not None)
            esperar(lambda: False, 0.05)
        finally:
            if proceso.poll() is None:
                proceso.kill()
            proceso.wait()
            os.close(maestro)
            os.close(esclavo)
        guardado = open(resultado, "rb").read().decode() if os.path.exists(resultado) else None
    return guardado, lineas(pantalla.filas())


# ---- tmux -------------------------------------------------------------------------------------

def esperar_lectura(fd, limite):
    """Waits until the reader has read every byte sent to its terminal (the terminal's input
    queue is empty): on a busy machine it may not have run yet when the next chunk is due."""
    while time.monotonic() < limite:
        pendientes = struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4))[0]
        if pendientes == 0:
            return
        time.sleep(0.005)


def con_tmux(lector, caso):
    with tempfile.TemporaryDirectory() as carpeta:
        resultado = os.path.join(carpeta, "resultado")
        configuracion = os.path.join(carpeta, "tmux.conf")
        with open(configuracion, "w") as f:
            f.write("set -g remain-on-exit on\nset -g status off\nset -g escape-time 0\n")
        base = ["tmux", "-L", "kv-pantalla-%d" % os.getpid(), "-f", configuracion]
        orden_ = " ".join("'%s'" % a.replace("'", "'\\''") for a in orden(lector, resultado, caso))
        entorno = "".join("%s='%s' " % par for par in caso.entorno.items())
        subprocess.run(base + ["new-session", "-d", "-x", str(ANCHO), "-y", str(ALTO),
                               "env " + entorno + orden_ if entorno else orden_],
                       check=True, env=dict(os.environ, LANG="C.UTF-8"))
        try:
            tty = subprocess.run(base + ["display", "-p", "#{pane_tty}"], check=True,
                                 capture_output=True, text=True).stdout.strip()
            fd = os.open(tty, os.O_RDWR | os.O_NOCTTY)
            limite = time.monotonic() + PLAZO
            while termios.tcgetattr(fd)[3] & termios.ICANON and time.monotonic() < limite:
                time.sleep(0.005)
            time.sleep(0.1)  # tmux answers the report
            pid = int(subprocess.run(base + ["display", "-p", "#{pane_pid}"], check=True,
                                     capture_output=True, text=True).stdout.strip())
            for trozo in caso.teclas:
                if isinstance(trozo, Parada):
                    parar_y_seguir(pid, fd, trozo)
                elif isinstance(trozo, Redimension):
                    subprocess.run(base + ["resize-window", "-x", str(trozo.ancho)], check=True)
                else:
                    subprocess.run(base + ["send-keys", "-H"] +
                                   ["%02x" % b for b in trozo.encode()], check=True)
                    esperar_lectura(fd, limite)
                time.sleep(0.15)
            os.close(fd)
            while time.monotonic() < limite:
                muerto = subprocess.run(base + ["display", "-p", "#{pane_dead}"],
                                        capture_output=True, text=True).stdout.strip()
                if muerto == "1":
                    break
                time.sleep(0.02)
            captura = subprocess.run(base + ["capture-pane", "-p", "-S", "-"], check=True,
                                     capture_output=True).stdout.decode("utf-8", "replace")
        finally:
            subprocess.run(base + ["kill-server"], capture_output=True)
        guardado = open(resultado, "rb").read().decode() if os.path.exists(resultado) else None
    pantalla = captura.split("\n")
    # tmux ends a dead pane with a line of its own, after scrolling the screen into the history.
    pantalla = [linea for linea in pantalla if not linea.startswith("Pane is dead")]
    return guardado, lineas(pantalla)



def saltar(modelo, motivo):
    """Says why the test is skipped, here and in the build's list of skipped tests that ctest
    prints at the end of a run (KV_SALTADOS), and gives the exit status of a skipped test."""
    print("SKIPPED: " + motivo)
    lista = os.environ.get("KV_SALTADOS")
    if lista:
        with open(lista, "a", encoding="utf-8") as salida:
            salida.write("Pantalla.AnyWidth_%s: %s\n" % (modelo, motivo))
    return SALTAR

def main():
    argumentos = sys.argv[1:]
    usar_tmux = "--tmux" in argumentos
    argumentos = [a for a in argumentos if a != "--tmux"]
    if len(argumentos) != 1:
        print(__doc__)
        return 2
    lector = argumentos[0]
    if usar_tmux:
        if shutil.which("tmux") is None:
            return saltar("tmux", "tmux is not installed (Debian: apt-get install tmux); "
                          "no case was run against it")
        modelo, nombre = con_tmux, "tmux"
    else:
        try:
            import pyte  # noqa: F401
        except ImportError:
            return saltar("pyte", "the terminal model pyte is not installed for %s (Debian: "
                          "apt-get install python3-pyte); no case was run against it"
                          % sys.executable)
        modelo, nombre = con_pyte, "pyte"
    pasadas = []  # (case, model, its name, whether it draws as tmux)
    for caso in CASOS:
        if usar_tmux and (caso.respuesta != 0.0 or caso.antes):
            continue  # tmux always answers, at once
        if usar_tmux and any(isinstance(t, Parada) for t in caso.teclas):
            continue  # tmux continues a stopped pane by itself, before the shell's lines
        pasadas.append((caso, modelo, nombre, usar_tmux))
        if not usar_tmux and caso.unidas:
            pasadas.append((caso, lambda l, c: con_pyte(l, c, True), "pyte as tmux", True))
    fallidos = 0
    for caso, modelo_, nombre_, como_tmux in pasadas:
        guardado, pantalla = modelo_(lector, caso)
        esperadas = lineas(caso.lineas_tmux if como_tmux else caso.lineas)
        if caso.al_final:
            pantalla = pantalla[-len(esperadas):]
        miradas = [t for t in caso.teclas if isinstance(t, Mirar)]
        bien = (guardado == caso.guardado and pantalla == esperadas and
                all(m.vistas == lineas(m.lineas) for m in miradas))
        if not bien:
            fallidos += 1
            print("FAILED (%s) %s\n  keys:   %s\n  stored: %r, expected %r\n  screen: %r\n"
                  "  expected screen: %r" % (nombre_, caso.nombre,
                                             visible("".join(t for t in caso.teclas
                                                             if isinstance(t, str))),
                                             guardado, caso.guardado, pantalla, esperadas))
            for m in miradas:
                print("  meanwhile: %r, expected %r" % (m.vistas, m.lineas))
        else:
            print("ok (%s) %s" % (nombre_, caso.nombre))
    print("%d passes on %s, %d failed" % (len(pasadas), nombre, fallidos))
    return 1 if fallidos else 0


if __name__ == "__main__":
    sys.exit(main())
