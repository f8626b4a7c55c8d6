// What both sides of the key decoder share: the console's two-code view of extended keys that
// leerCodigo gives the single-key readers, and the byte rules. Decoding a key is each side's
// own (kvtecla_posix.cpp, kvtecla_windows.cpp).
#include "kvtecla.h"

namespace {

int pendiente = -1;  // the second code of an extended key that leerCodigo has not given yet

}  // namespace

namespace kv {

// Each side's part of olvidarTeclas.
void olvidarDelLado();

void olvidarTeclas() {
    pendiente = -1;
    olvidarDelLado();
}

int traducir(int byte) {
    if (byte == 127) return kRetroceso;
    if (byte == '\r' || byte == '\n') return kEnter;
    return byte;
}

Tecla Teclado::leer() {
    pendiente = -1;
    return siguiente();
}

int Teclado::leerCodigo() {
    if (pendiente >= 0) {
        const int segundo = pendiente;
        pendiente = -1;
        return segundo;
    }
    for (;;) {
        const Tecla tecla = leer();
        switch (tecla.tipo) {
            case Tecla::Tipo::fin: return kFinDeEntrada;
            case Tecla::Tipo::aviso: terminal::avisos(); continue;
            case Tecla::Tipo::extendida: pendiente = tecla.codigo; return tecla.prefijo;
            case Tecla::Tipo::codigo: return tecla.codigo;
        }
    }
}

}  // namespace kv
