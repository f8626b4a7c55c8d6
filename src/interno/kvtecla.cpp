// What both sides of the key decoder share: the console's two-code view of extended keys that
// leerCodigo gives the single-key readers, and the byte rules. Decoding a key is each side's
// own (kvtecla_posix.cpp, kvtecla_windows.cpp).
#include "kvtecla.h"

namespace {

// The codes that leerCodigo has still to give, in order: the second of an extended key, or the
// rest of a character that a single-key reader took whole.
int retenidos[kv::kRetenibles];
int cuantosRetenidos = 0;
int primerRetenido = 0;

void retenerCodigo(int codigo) {
    if (cuantosRetenidos < kv::kRetenibles) retenidos[cuantosRetenidos++] = codigo;
}

void soltarRetenidos() {
    cuantosRetenidos = primerRetenido = 0;
}

}  // namespace

namespace kv {

// Each side's part of olvidarTeclas.
void olvidarDelLado();
// Each side's part of Teclado::leerSencillos.
int sencillosDelLado(unsigned char* destino, int maximo);

void olvidarTeclas() {
    soltarRetenidos();
    olvidarDelLado();
}

int traducir(int byte) {
    if (byte == 127) return kRetroceso;
    if (byte == '\r' || byte == '\n') return kEnter;
    return byte;
}

Tecla Teclado::leer() {
    soltarRetenidos();
    return siguiente();
}

int Teclado::leerSencillos(unsigned char* destino, int maximo) {
    soltarRetenidos();
    return sencillosDelLado(destino, maximo);
}

int Teclado::leerCodigo() {
    if (hayRetenidos()) {
        const int codigo = retenidos[primerRetenido++];
        if (primerRetenido == cuantosRetenidos) soltarRetenidos();
        return codigo;
    }
    for (;;) {
        const Tecla tecla = leer();
        switch (tecla.tipo) {
            case Tecla::Tipo::fin:
                return kFinDeEntrada;
            case Tecla::Tipo::aviso:
                terminal::avisos();
                continue;
            case Tecla::Tipo::extendida:
                retenerCodigo(tecla.codigo);
                return tecla.prefijo;
            case Tecla::Tipo::codigo:
                return tecla.codigo;
        }
    }
}

void Teclado::retener(const unsigned char* codigos, int n) {
    for (int i = 0; i < n; ++i) retenerCodigo(codigos[i]);
}

bool Teclado::hayRetenidos() const {
    return primerRetenido < cuantosRetenidos;
}

}  // namespace kv
