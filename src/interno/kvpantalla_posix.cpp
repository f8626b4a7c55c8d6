// The POSIX side of the readers' screen: the width from TIOCGWINSZ, the column from the
// terminal's cursor-position report, cursor controls, and the field drawn again on SIGCONT.
//
// The report is asked for (ESC [ 6 n) only when standard input and output are both the
// terminal and nothing typed is waiting to be read: the reply comes behind what the terminal
// holds, and what is typed ahead (a paste) belongs to the readers that follow, or to the
// program's own reads, which must find it where it is. Such a field keeps the erase sequence.
// The reply (ESC [ row ; column R) is read from standard input within 250 ms; keys typed in
// the moment between the question and the reply are given back to the key layer. A terminal
// that sent nothing at all in time is not asked again: its late reply is a sequence the key
// layer drops.
#include "kvpantalla.h"

#ifndef _WIN32

#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "kvtecla.h"

namespace {

using kv::pantalla::Campo;

constexpr auto kEsperaDeRespuesta = std::chrono::milliseconds(250);

bool sinRespuesta = false;  // a terminal that did not answer once is not asked again

// Whether leidos ends with ESC [ row ; column R; the column (from 1) into *columna, and where
// the reply begins into *inicio.
bool esRespuesta(const unsigned char* leidos, int n, int* columna, int* inicio) {
    int i = n - 1;
    if (i < 0 || leidos[i] != 'R') return false;
    int valor = 0, peso = 1, cifras = 0;
    while (--i >= 0 && leidos[i] >= '0' && leidos[i] <= '9' && cifras < 5) {
        valor += (leidos[i] - '0') * peso;
        peso *= 10;
        ++cifras;
    }
    if (cifras == 0 || i < 0 || leidos[i] != ';') return false;
    cifras = 0;
    while (--i >= 0 && leidos[i] >= '0' && leidos[i] <= '9' && cifras < 5) ++cifras;
    if (cifras == 0 || i < 1 || leidos[i] != '[' || leidos[i - 1] != kv::kEscape) return false;
    *columna = valor;
    *inicio = i - 1;
    return true;
}

enum class Respuesta { columna, ninguna, otrosBytes };

// The cursor's column (from 0), as the terminal reports it.
Respuesta preguntarColumna(int* columna) {
    std::fflush(stdout);
    kv::mostrarEco("\x1b[6n", 4);
    unsigned char leidos[kv::bytes::kDevolvibles];
    int n = 0;
    const auto limite = std::chrono::steady_clock::now() + kEsperaDeRespuesta;
    while (n < kv::bytes::kDevolvibles) {
        const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        if (falta.count() <= 0 || !kv::bytes::hay(static_cast<int>(falta.count()))) break;
        const int byte = kv::bytes::leer();
        if (byte == kv::bytes::kNinguno) break;
        leidos[n++] = static_cast<unsigned char>(byte);
        int reportada = 0, inicio = 0;
        if (esRespuesta(leidos, n, &reportada, &inicio)) {
            kv::bytes::devolver(leidos, inicio);
            *columna = reportada - 1;
            return Respuesta::columna;
        }
    }
    kv::bytes::devolver(leidos, n);
    return n == 0 ? Respuesta::ninguna : Respuesta::otrosBytes;
}

// xterm reports the last column both for a cursor there and for one that waits after it
// (a prompt that fills the line): a blank written there tells them apart, by whether it wraps.
// Then the field starts in the last column, or at the start of the next line.
bool enLaUltimaColumna(int ancho, int* columna) {
    kv::mostrarEco(" ", 1);
    int despues = 0;
    if (preguntarColumna(&despues) != Respuesta::columna) return false;
    if (despues < ancho - 1) {
        kv::mostrarEco("\r", 1);
        *columna = 0;
    } else {
        kv::pantalla::moverCursor({0, ancho}, {0, ancho - 1}, ancho);
        *columna = ancho - 1;
    }
    return true;
}

Campo* seguido = nullptr;

void redibujarSeguido() {
    if (seguido != nullptr) seguido->redibujar();
}

void escribirDesdeSenal(const char* bytes, int largo) {
    while (largo > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes, static_cast<std::size_t>(largo));
        if (n <= 0) return;
        bytes += n;
        largo -= static_cast<int>(n);
    }
}

}  // namespace

namespace kv::pantalla {

Medida medir() {
    if (!leyendoDeTerminal() || ::isatty(STDOUT_FILENO) != 1 || sinRespuesta) return {0, 0};
    winsize tamano{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &tamano) != 0 || tamano.ws_col < 2) return {0, 0};
    if (bytes::hay(0)) return {0, 0};
    int columna = 0;
    const Respuesta respuesta = preguntarColumna(&columna);
    if (respuesta == Respuesta::ninguna) sinRespuesta = true;
    if (respuesta != Respuesta::columna) return {0, 0};
    if (columna == tamano.ws_col - 1 && !enLaUltimaColumna(tamano.ws_col, &columna)) return {0, 0};
    return {tamano.ws_col, columna};
}

void moverCursor(Posicion desde, Posicion hacia, int /*ancho*/) {
    char controles[40];
    int largo = std::snprintf(controles, sizeof controles, "\r");
    const int filas = desde.fila - hacia.fila;
    if (filas > 0) largo += std::snprintf(controles + largo, sizeof controles - largo, "\x1b[%dA", filas);
    if (filas < 0) largo += std::snprintf(controles + largo, sizeof controles - largo, "\x1b[%dB", -filas);
    if (hacia.columna > 0) {
        largo += std::snprintf(controles + largo, sizeof controles - largo, "\x1b[%dC", hacia.columna);
    }
    mostrarEco(controles, largo);
}

void seguir(Campo* campo) {
    seguido = campo;
    alContinuar(campo != nullptr ? &redibujarSeguido : nullptr);
}

// In the handler: the echo again, laid out as agregada lays it out, from the line start.
void Campo::redibujar() {
    Posicion p{0, 0};
    int desde = 0;
    Unidad u{};
    while (contenido_.siguiente(&desde, &u)) {
        if (ancho_ > 0 && u.columnas > 0 && p.columna < ancho_ && p.columna + u.columnas > ancho_) {
            escribirDesdeSenal(" ", 1);
            p.columna = ancho_;
        }
        escribirDesdeSenal(u.eco, u.largo);
        p = tras(p, u.columnas);
    }
    filaRedibujada_ = p.fila;
    columnaRedibujada_ = p.columna;
    redibujado_ = 1;
}

}  // namespace kv::pantalla

#endif  // _WIN32
