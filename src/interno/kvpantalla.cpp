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

// Where the content's echo ends when it starts at columnaInicial; *ultima gets its last
// character that shows.
Posicion Campo::alFinal(int columnaInicial, Unidad* ultima) const {
    int desde = 0;
    Unidad u{};
    Posicion p{0, columnaInicial};
    while (contenido_.siguiente(&desde, &u)) {
        p = tras(p, u.columnas);
        if (u.columnas > 0) *ultima = u;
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
    anotar(u, true);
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

// Where the echo shown ends when it starts at c.
Posicion Campo::finDe(int c, const Mostrado& mostrado) const {
    Posicion p{0, c};
    int desde = 0;
    Unidad u{};
    for (int i = 0; i < mostrado.unidades && contenido_.siguiente(&desde, &u); ++i) {
        p = tras(p, u.columnas);
    }
    for (int i = 0; i < mostrado.cuantas; ++i) p = tras(p, mostrado.quitadas[i]);
    return p;
}

int Campo::unidades() const {
    int n = 0;
    int desde = 0;
    Unidad u{};
    while (contenido_.siguiente(&desde, &u)) ++n;
    return n;
}

// How many starts show the echo ending where the terminal reported the cursor, in columna; of
// them, one whose echo ends in the last column or before into *enUltima, one whose echo waits
// after it into *trasUltima (-1 for none).
int Campo::contarInicios(int columna, const Mostrado& mostrado, int* enUltima,
                         int* trasUltima) const {
    int halladas = 0;
    *enUltima = *trasUltima = -1;
    for (int c = 0; c <= ancho_; ++c) {
        const Posicion fin = finDe(c, mostrado);
        if (!coincide(fin, ancho_, columna)) continue;
        ++halladas;
        (fin.columna >= ancho_ ? *trasUltima : *enUltima) = c;
    }
    return halladas;
}

// The start from the column the cursor stands in, with the echo shown ending there. A start
// that cannot be told (two wide layouts that end alike) is none. The echo may end in the last
// column or wait after it, which xterm reports alike: a blank written there tells them apart
// by whether it wraps.
bool Campo::elegirInicio(int columna, const Mostrado& mostrado) {
    int enUltima = -1, trasUltima = -1;
    const int halladas = contarInicios(columna, mostrado, &enUltima, &trasUltima);
    if (halladas == 2 && enUltima >= 0 && trasUltima >= 0 && columna == ancho_ - 1) {
        escribir(" ", 1);
        int despues = 0;
        if (!terminal::preguntarColumna(&despues)) return false;
        columnaInicial_ = despues == 1 ? trasUltima : enUltima;
        const Posicion fin = finDe(columnaInicial_, mostrado);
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
    cursor_ = finDe(columnaInicial_, mostrado);
    return true;
}

// Learns where the field starts, once: only the first erase, or the first wide character,
// asks. What the field shows then is the content without u when u is being added (not shown
// yet), with it after when it has been taken off (still shown). A reply that is late leaves
// the field provisional: its steps are noted until the reply comes or its time is up.
bool Campo::conocer(const Unidad& u, bool agregandola) {
    if (conocido_ || preguntado_) return conocido_;
    preguntado_ = true;
    ancho_ = terminal::ancho();
    int columna = 0;
    const terminal::Pregunta pregunta =
        ancho_ > 0 ? terminal::preguntarSinRetener(&columna) : terminal::Pregunta::imposible;
    const int total = unidades();
    const Mostrado mostrado =
        agregandola ? Mostrado{total - 1, nullptr, 0} : Mostrado{total, &u.columnas, 1};
    conocido_ = pregunta == terminal::Pregunta::sabida && elegirInicio(columna, mostrado);
    provisional_ = pregunta == terminal::Pregunta::pendiente;
    enPasos_ = 0;
    if (!conocido_ && !provisional_) ancho_ = 0;
    return conocido_;
}

// Once the question's time is up the terminal gives no reply, and the steps were what it gets.
void Campo::anotar(const Unidad& u, bool agregada) {
    if (!provisional_) return;
    if (!terminal::preguntaPendiente()) {
        provisional_ = false;
        return;
    }
    if (enPasos_ < kPasos) pasos_[enPasos_] = {agregada, u.columnas};
    if (enPasos_ <= kPasos) ++enPasos_;
}

void Campo::quitada(const Unidad& u) {
    if (!conocer(u, false)) {
        anotar(u, false);
        borrarColumnas(u.columnas);
        return;
    }
    borrarConControles();
}

// Where the terminal leaves the cursor after a character of columnas that it placed itself
// from p, where it fits (or p waits after the last column, and the terminal wraps first).
Posicion Campo::trasEnTerminal(Posicion p, int columnas) const {
    if (columnas == 0) return p;
    if (p.columna >= ancho_) return {p.fila + 1, columnas};
    return {p.fila, p.columna + columnas};
}

// What the field showed at the question: the content now with each step undone, from the
// last: the characters no step took off, then those taken off since, their columns into
// quitadas. Its unidades are negative when the steps do not fit the content.
Campo::Mostrado Campo::alPreguntar(int* quitadas) const {
    Mostrado mostrado{unidades(), quitadas, 0};
    for (int i = enPasos_ - 1; i >= 0; --i) {
        if (!pasos_[i].agregada) {
            quitadas[mostrado.cuantas++] = pasos_[i].columnas;
        } else if (mostrado.cuantas > 0) {
            --mostrado.cuantas;
        } else {
            --mostrado.unidades;
        }
    }
    return mostrado;
}

// One step against the rule: the terminal's cursor moved as the step moved it, the rule's end
// of each character past those no step took off (finales, *alto of them after the first) as it
// adds or takes one off. Whether the step was as the rule does it.
bool Campo::repasarPaso(const Paso& paso, Posicion* cursor, Posicion* finales, int* alto) const {
    const int c = paso.columnas;
    if (paso.agregada) {
        if (c > 0 && cursor->columna < ancho_ && cursor->columna + c > ancho_) return false;
        *cursor = trasEnTerminal(*cursor, c);
        finales[*alto + 1] = tras(finales[*alto], c);
        ++*alto;
    } else {
        if (*alto == 0 || (c > 0 && (cursor->columna >= ancho_ || cursor->columna < c))) {
            return false;
        }
        cursor->columna -= c;
        --*alto;
    }
    return cursor->fila == finales[*alto].fila && cursor->columna == finales[*alto].columna;
}

// The steps since the question against the placement rule, from the start the reply gives:
// whether each left the screen as the rule would have (a character that fit where the
// terminal put the cursor, an erase within one row from a cursor not waiting after the last
// column), the cursor where the rule puts the content's end. Then the field goes on from there.
bool Campo::repasar(int columna) {
    int quitadas[kPasos];
    const Mostrado mostrado = alPreguntar(quitadas);
    int enUltima = -1, trasUltima = -1;
    if (mostrado.unidades < 0 || contarInicios(columna, mostrado, &enUltima, &trasUltima) != 1) {
        return false;
    }
    const int inicio = enUltima >= 0 ? enUltima : trasUltima;
    Posicion finales[kPasos + 1];
    int alto = 0;
    finales[0] = finDe(inicio, {mostrado.unidades, nullptr, 0});
    for (; alto < mostrado.cuantas; ++alto) finales[alto + 1] = tras(finales[alto], quitadas[alto]);
    Posicion cursor = finales[alto];  // where the terminal has it
    for (int i = 0; i < enPasos_; ++i) {
        if (!repasarPaso(pasos_[i], &cursor, finales, &alto)) return false;
    }
    columnaInicial_ = inicio;
    cursor_ = cursor;
    return true;
}

// The reply to the question the provisional steps went on from.
void Campo::respondida(int columna) {
    provisional_ = false;
    conocido_ = enPasos_ <= kPasos && repasar(columna);
    if (!conocido_) dibujarDeNuevo(true, terminal::ancho());
}

// Blanks what the cursor stands after beyond the content's echo, and leaves the cursor where
// that echo ends.
void Campo::borrarConControles() {
    Unidad ultima{nullptr, 0, 0};
    const Posicion fin = alFinal(columnaInicial_, &ultima);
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

// From the start of a line (a new one when nuevaLinea), where the field starts from then on, at
// the width ancho.
void Campo::dibujarDeNuevo(bool nuevaLinea, int ancho) {
    escribir(nuevaLinea ? "\r\n" : "\r", nuevaLinea ? 2 : 1);
    ancho_ = ancho;
    conocido_ = ancho_ > 0;
    preguntado_ = true;
    provisional_ = false;
    columnaInicial_ = 0;
    cursor_ = {0, 0};
    int desde = 0;
    Unidad u{};
    while (contenido_.siguiente(&desde, &u)) mostrar(u);
}

// A signal: from the start of a line, which the shell gives after fg and a new line gives after
// a resize (the terminal may have rewrapped the old text anywhere): the field starts there now,
// at the width the terminal has now. A reply the field no longer awaits is only taken.
void Campo::avisada(int avisos) {
    const bool redimensionada = (avisos & terminal::kRedimensionada) != 0;
    const bool redibujar = redimensionada || (avisos & terminal::kContinuada) != 0;
    int columna = 0;
    if ((avisos & terminal::kRespondida) != 0 && terminal::recogerRespuesta(&columna) &&
        provisional_ && !redibujar) {
        respondida(columna);
    }
    if (!redibujar) return;
    const int ancho = terminal::ancho();
    if (redimensionada && ancho == 0 && !conocido_) return;  // the plain erase needs no width
    dibujarDeNuevo(redimensionada, ancho);
}

void Campo::terminada() {
    int columna = 0;
    if (terminal::recogerRespuesta(&columna) && provisional_) respondida(columna);
    provisional_ = false;
}

}  // namespace kv::pantalla
