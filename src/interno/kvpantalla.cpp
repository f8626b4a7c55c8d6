// The layout of a reader's field, shared by both sides; each side learns the width and moves
// the cursor (kvpantalla_posix.cpp, kvpantalla_windows.cpp).
#include "kvpantalla.h"

#include "kvtecla.h"

namespace {

void escribir(const char* bytes, int largo) { kv::mostrarEco(bytes, largo); }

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

Campo::Campo(const Contenido& contenido) : contenido_(contenido) {
    const Medida medida = medir();
    if (medida.ancho >= 2) {
        ancho_ = medida.ancho;
        columnaInicial_ = medida.columna < 0 ? 0 : medida.columna > ancho_ ? ancho_ : medida.columna;
    }
    cursor_ = {0, columnaInicial_};
    seguir(this);
}

Campo::~Campo() { seguir(nullptr); }

// A character written at p: on the next line when it does not fit before the width.
Posicion Campo::tras(Posicion p, int columnas) const {
    if (columnas == 0) return p;
    if (ancho_ > 0 && p.columna + columnas > ancho_) return {p.fila + 1, columnas};
    return {p.fila, p.columna + columnas};
}

// Where the content's echo ends; *ultima, when given, gets its last character that shows.
Posicion Campo::alFinal(Unidad* ultima) const {
    Posicion p{0, columnaInicial_};
    int desde = 0;
    Unidad u{};
    while (contenido_.siguiente(&desde, &u)) {
        p = tras(p, u.columnas);
        if (ultima != nullptr && u.columnas > 0) *ultima = u;
    }
    return p;
}

// After SIGCONT the field was drawn again from the start of a line (before the content
// changed: the cursor is where the drawing left it).
void Campo::alDia() {
    if (redibujado_ == 0) return;
    redibujado_ = 0;
    columnaInicial_ = 0;
    cursor_ = {filaRedibujada_, columnaRedibujada_};
}

void Campo::mover(Posicion hacia) {
    moverCursor(cursor_, hacia, ancho_);
    cursor_ = hacia;
}

void Campo::agregada(const Unidad& u) {
    alDia();
    if (ancho_ > 0 && u.columnas > 0 && cursor_.columna < ancho_ &&
        cursor_.columna + u.columnas > ancho_) {
        // A character wider than what is left goes to the next line whole, on every terminal,
        // though its code points would be drawn one by one (an emoji and its skin tone).
        escribirEspacios(ancho_ - cursor_.columna);
        cursor_.columna = ancho_;
    }
    escribir(u.eco, u.largo);
    cursor_ = tras(cursor_, u.columnas);
}

void Campo::marcada(const char* eco, int largo) { escribir(eco, largo); }

void Campo::quitada(const Unidad& u) {
    alDia();
    if (ancho_ == 0) {
        borrarColumnas(u.columnas);
        return;
    }
    Unidad ultima{nullptr, 0, 0};
    const Posicion fin = alFinal(&ultima);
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

}  // namespace kv::pantalla
