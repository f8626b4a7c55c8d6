// What both sides of the key layer share: the console's two-code view of extended keys that
// leerCodigo gives the single-key readers, and the byte rules of input that is not a Windows
// console. Reading a key is each side's own (kvtecla_posix.cpp, kvtecla_windows.cpp).
#include "kvtecla.h"

namespace {

int pendiente = -1;  // the second code of an extended key that leerCodigo has not given yet

}  // namespace

namespace kv {

int traducirByte(int byte) {
    if (byte == 127) return kRetroceso;
    if (byte == '\r' || byte == '\n') return kEnter;
    return byte;
}

void olvidarPendiente() { pendiente = -1; }

Tecla Teclado::leer() {
    olvidarPendiente();
    return siguiente();
}

int Teclado::leerCodigo() {
    if (pendiente >= 0) {
        const int segundo = pendiente;
        pendiente = -1;
        return segundo;
    }
    const Tecla tecla = leer();
    switch (tecla.tipo) {
        case Tecla::Tipo::fin: return kFinDeEntrada;
        case Tecla::Tipo::extendida: pendiente = tecla.codigo; return tecla.prefijo;
        case Tecla::Tipo::codigo: break;
    }
    return tecla.codigo;
}

}  // namespace kv
