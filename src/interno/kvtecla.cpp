// What both sides of the key layer share: the console's two-code view of extended keys that
// leerCodigo gives the single-key readers, and the bytes of input that is not a Windows
// console: the byte kept after a CR and the byte rules. Reading a key is each side's own (kvtecla_posix.cpp, kvtecla_windows.cpp).
#include "kvtecla.h"

namespace {

int pendiente = -1;  // the second code of an extended key that leerCodigo has not given yet
int retenido = kv::bytes::kNinguno;  // a byte read after a CR that was not an LF

// Bytes given back by the readers' screen, read before anything else.
unsigned char devueltos[kv::bytes::kDevolvibles];
int cuantosDevueltos = 0;
int primeroDevuelto = 0;

}  // namespace

namespace kv {

namespace bytes {

void devolver(const unsigned char* leidos, int n) {
    for (int i = 0; i < n && cuantosDevueltos < kDevolvibles; ++i) {
        devueltos[cuantosDevueltos++] = leidos[i];
    }
}

int leer() {
    if (primeroDevuelto < cuantosDevueltos) {
        const int byte = devueltos[primeroDevuelto++];
        if (primeroDevuelto == cuantosDevueltos) primeroDevuelto = cuantosDevueltos = 0;
        return byte;
    }
    if (retenido == kNinguno) return leerDelSistema();
    const int byte = retenido;
    retenido = kNinguno;
    return byte;
}

bool hay(int milisegundos) {
    return primeroDevuelto < cuantosDevueltos || retenido != kNinguno ||
           hayEnElSistema(milisegundos);
}

// The LF must be there already or come at once, on a pipe as on a terminal: a program that
// drives the readers through a pipe and waits for the answer to its CR gets it without
// sending more.
int deTecla() {
    const int byte = leer();
    if (byte == '\r' && hay(kEsperaDeSalto)) {
        const int siguiente = leer();
        if (siguiente != '\n') retenido = siguiente;
    }
    return byte;
}

int traducir(int byte) {
    if (byte == 127) return kRetroceso;
    if (byte == '\r' || byte == '\n') return kEnter;
    return byte;
}

}  // namespace bytes

void olvidarRetenidos() {
    pendiente = -1;
    retenido = bytes::kNinguno;
    cuantosDevueltos = primeroDevuelto = 0;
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
    const Tecla tecla = leer();
    switch (tecla.tipo) {
        case Tecla::Tipo::fin: return kFinDeEntrada;
        case Tecla::Tipo::extendida: pendiente = tecla.codigo; return tecla.prefijo;
        case Tecla::Tipo::codigo: break;
    }
    return tecla.codigo;
}

}  // namespace kv
