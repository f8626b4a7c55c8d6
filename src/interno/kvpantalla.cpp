// The layout of a reader's field; the terminal (kvterminal.h) writes it, tells the width and
// where the cursor stands, and moves the cursor.
#include "kvpantalla.h"

#include "kvterminal.h"

namespace {

void escribir(const char* bytes, int largo) {
    kv::terminal::escribir(bytes, largo);
}

void escribirEspacios(int n) {
    static constexpr char kEspacios[] = "                                ";
    constexpr int kTrozo = static_cast<int>(sizeof kEspacios) - 1;
    for (; n > 0; n -= kTrozo) escribir(kEspacios, n < kTrozo ? n : kTrozo);
}

// The erase sequence, once for each column: back one column, blank it, back onto the blank.
void borrarColumnas(int columnas) {
    for (int i = 0; i < columnas; ++i) escribir("\b \b", 3);
}

}  // namespace

namespace kv::pantalla {

// The one placement rule: a character of columnas written at p ends where this returns; on the
// next line when it does not fit before the width, *relleno telling how many blanks must fill
// the line's last columns first (none when the cursor waits after the last column already).
Posicion Campo::colocar(Posicion p, int columnas, int* relleno) const {
    *relleno = 0;
    if (columnas == 0) return p;
    if (ancho_ > 0 && p.columna + columnas > ancho_) {
        *relleno = p.columna < ancho_ ? ancho_ - p.columna : 0;
        return {p.fila + 1, columnas};
    }
    return {p.fila, p.columna + columnas};
}

Posicion Campo::tras(Posicion p, int columnas) const {
    int relleno = 0;
    return colocar(p, columnas, &relleno);
}

// Where the content's echo ends when it starts at columnaInicial, laid out up to its last
// character but sinUltimas; *ultima, when given, gets its last character that shows.
Posicion Campo::alFinal(int columnaInicial, Unidad* ultima, int sinUltimas) const {
    int unidades = 0;
    int desde = 0;
    Unidad u{};
    if (sinUltimas > 0) {
        while (contenido_.siguiente(&desde, &u)) ++unidades;
        unidades -= sinUltimas;
        desde = 0;
    }
    Posicion p{0, columnaInicial};
    while ((sinUltimas == 0 || unidades-- > 0) && contenido_.siguiente(&desde, &u)) {
        p = tras(p, u.columnas);
        if (ultima != nullptr && u.columnas > 0) *ultima = u;
    }
    return p;
}

// Writes u where the cursor stands, as colocar places it. Before the start is known the
// terminal places it itself (a character of one column; a wider one asks first).
void Campo::mostrar(const Unidad& u) {
    if (!conocido_) {
        escribir(u.eco, u.largo);
        return;
    }
    if (u.columnas > 0 && terminal::porMedir(u.eco, u.largo)) {
        medir(u);
        return;
    }
    int relleno = 0;
    const Posicion despues = colocar(cursor_, u.columnas, &relleno);
    // A character wider than what is left goes to the next line whole, on every terminal,
    // though its code points would be drawn one by one (an emoji and its skin tone).
    escribirEspacios(relleno);
    escribir(u.eco, u.largo);
    cursor_ = despues;
}

// Writes u, whose columns terminals do not agree on, and learns from where the cursor then stands
// how this terminal draws such characters. One that would reach the last column goes to the next
// line after blanks, where its end cannot be taken for a cursor waiting after the last column;
// drawn there, when it fits where it was typed in the columns learnt, it is drawn there again.
void Campo::medir(const Unidad& u) {
    const Posicion antes = cursor_;
    int relleno = 0;
    const bool alBorde = colocar(antes, u.columnas + 1, &relleno).fila > antes.fila;
    const Posicion desde = alBorde ? Posicion{antes.fila + 1, 0} : antes;
    escribirEspacios(relleno);
    escribir(u.eco, u.largo);
    int columna = 0;
    const int medidas = terminal::preguntarColumna(&columna) ? columna - desde.columna : u.columnas;
    terminal::aprenderColumnas(u.eco, u.largo, medidas);
    const int columnas = terminal::columnas(u.eco, u.largo);
    cursor_ = {desde.fila, desde.columna + columnas};
    if (!alBorde || tras(antes, columnas).fila > antes.fila) return;
    mover(desde);
    escribirEspacios(columnas);
    cursor_ = {desde.fila, columnas};
    mover(antes);
    escribir(u.eco, u.largo);
    cursor_ = tras(antes, columnas);
}

// A wide character may not fit before the width, where terminals do not agree on where it
// goes: the layout needs the start to put it in its place.
void Campo::agregada(const Unidad& u) {
    if (u.columnas > 1) conocer(u, true);
    mostrar(u);
}

void Campo::marcada(const char* eco, int largo) {
    escribir(eco, largo);
}

void Campo::mover(Posicion hacia) {
    terminal::moverCursor(cursor_.fila - hacia.fila, hacia.columna, cursor_.columna >= ancho_);
    cursor_ = hacia;
}

// Whether a layout that ends at fin shows the cursor where the terminal reported it: a cursor
// that waits after the last column is reported in it (xterm), after it, or at the next line's
// start (the Windows console, which has moved it there).
bool coincide(Posicion fin, int ancho, int columna) {
    if (fin.columna == columna) return true;
    return fin.columna >= ancho && (columna == ancho - 1 || columna == 0 || columna == ancho);
}

// Where the echo on the screen ends, from the start c: the content's, without u when u is being
// added (not shown yet), with it after when it has been taken off (still shown).
Posicion Campo::mostradoDesde(int c, const Unidad& u, bool agregandola) const {
    if (agregandola) return alFinal(c, nullptr, 1);
    return tras(alFinal(c, nullptr, 0), u.columnas);
}

// The start from the column the cursor stands in, with the echo shown ending there. A start
// that cannot be told (two wide layouts that end alike) is none. The echo may end in the last
// column or wait after it, which xterm reports alike: a blank written there tells them apart
// by whether it wraps.
bool Campo::elegirInicio(int columna, const Unidad& u, bool agregandola) {
    int halladas = 0, enUltima = -1, trasUltima = -1;
    for (int c = 0; c <= ancho_; ++c) {
        const Posicion fin = mostradoDesde(c, u, agregandola);
        if (!coincide(fin, ancho_, columna)) continue;
        ++halladas;
        (fin.columna >= ancho_ ? trasUltima : enUltima) = c;
    }
    if (halladas == 2 && enUltima >= 0 && trasUltima >= 0 && columna == ancho_ - 1) {
        escribir(" ", 1);
        int despues = 0;
        if (!terminal::preguntarColumna(&despues)) return false;
        columnaInicial_ = despues == 1 ? trasUltima : enUltima;
        const Posicion fin = mostradoDesde(columnaInicial_, u, agregandola);
        if (despues == 1) {  // the blank went to the next line: back to its start
            escribir("\r", 1);
            cursor_ = {fin.fila + 1, 0};
        } else {  // the blank stands in the last column, where the next character goes
            cursor_ = {fin.fila, ancho_};
            mover({fin.fila, ancho_ - 1});
        }
        return true;
    }
    if (halladas != 1) return false;
    columnaInicial_ = enUltima >= 0 ? enUltima : trasUltima;
    cursor_ = mostradoDesde(columnaInicial_, u, agregandola);
    return true;
}

// Learns where the field starts, once: only the first erase, or the first wide character,
// asks.
bool Campo::conocer(const Unidad& u, bool agregandola) {
    if (conocido_ || preguntado_) return conocido_;
    preguntado_ = true;
    ancho_ = terminal::ancho();
    int columna = 0;
    conocido_ =
        ancho_ > 0 && terminal::preguntarColumna(&columna) && elegirInicio(columna, u, agregandola);
    if (!conocido_) ancho_ = 0;
    return conocido_;
}

void Campo::quitada(const Unidad& u) {
    if (!conocer(u, false)) {
        borrarColumnas(u.columnas);
        return;
    }
    borrarConControles();
}

// Blanks what the cursor stands after beyond the content's echo, and leaves the cursor where
// that echo ends.
void Campo::borrarConControles() {
    Unidad ultima{nullptr, 0, 0};
    const Posicion fin = alFinal(columnaInicial_, &ultima, 0);
    const bool esperando = fin.columna >= ancho_;
    const Posicion desde = esperando ? Posicion{fin.fila + 1, 0} : fin;
    const int celdas = (cursor_.fila - desde.fila) * ancho_ + cursor_.columna - desde.columna;
    if (celdas <= 0) return;  // it showed nothing
    const Posicion antes = cursor_;
    mover(desde);
    escribirEspacios(celdas);
    cursor_ = antes;
    mover(desde);
    // The cursor cannot be put after the last column but by writing there: the character
    // that ends the line is written again, and the cursor waits as it did.
    if (esperando && ultima.columnas > 0) {
        mover({fin.fila, ancho_ - ultima.columnas});
        escribir(ultima.eco, ultima.largo);
        cursor_ = fin;
    }
}

// From the start of a line, which the shell gives after fg and a new line gives after a
// resize (the terminal may have rewrapped the old text anywhere): the field starts there now,
// at the width the terminal has now.
void Campo::avisada(int avisos) {
    const bool redimensionada = (avisos & terminal::kRedimensionada) != 0;
    if (!redimensionada && (avisos & terminal::kContinuada) == 0) return;
    const int ancho = terminal::ancho();
    if (redimensionada && ancho == 0 && !conocido_) return;  // the plain erase needs no width
    escribir(redimensionada ? "\r\n" : "\r", redimensionada ? 2 : 1);
    ancho_ = ancho;
    conocido_ = ancho_ > 0;
    preguntado_ = true;
    columnaInicial_ = 0;
    cursor_ = {0, 0};
    int desde = 0;
    Unidad u{};
    while (contenido_.siguiente(&desde, &u)) mostrar(u);
}

}  // namespace kv::pantalla
