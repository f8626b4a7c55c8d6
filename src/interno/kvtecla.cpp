// What both sides of the key layer share: the console's two-code view of extended keys that
// leerCodigo gives the single-key readers, and the bytes of input that is not a Windows
// console: the C stream stdin read first, the byte after a CR given back to it, and the byte
// rules. Reading a key is each side's own (kvtecla_posix.cpp, kvtecla_windows.cpp).
#include "kvtecla.h"

#include <cstddef>
#include <cstdio>

#if defined(_WIN32) && defined(_UCRT) && !defined(_MSC_VER)
// The Universal CRT's one way to see into a stream's buffer; MinGW's headers leave it out
// (Microsoft's declare it).
extern "C" int __cdecl _get_stream_buffer_pointers(FILE* flujo, char*** base, char*** puntero,
                                                   int** cuenta);
#elif defined(__linux__) && !defined(__GLIBC__)
#include <stdio_ext.h>  // musl's __freadahead
#endif

namespace {

// The codes that leerCodigo has still to give, in order: the second of an extended key, or the
// rest of a character that a single-key reader took whole.
int retenidos[kv::kRetenibles];
int cuantosRetenidos = 0;
int primerRetenido = 0;

void retenerCodigo(int codigo) {
    if (cuantosRetenidos < kv::kRetenibles) retenidos[cuantosRetenidos++] = codigo;
}

void soltarRetenidos() { cuantosRetenidos = primerRetenido = 0; }

// How many bytes the C stream stdin holds unread: what the program's own reads buffered and
// did not use, and bytes given back with ungetc. Each C library keeps that count in its own
// FILE; where it cannot be seen, none is taken for there.
std::size_t enElFlujo() {
#if defined(__GLIBC__)
    // A byte given back may live in a backup area, which the read pointers then point into;
    // the main area's unread bytes, which follow it, are then those between the saved
    // pointers (glibc moves the main area's start to its read position on the switch).
    constexpr int kEnRespaldo = 0x100;  // _IO_IN_BACKUP
    const auto pendientes = [](const char* desde, const char* hasta) {
        return desde != nullptr && desde < hasta ? static_cast<std::size_t>(hasta - desde) : 0;
    };
    std::size_t n = pendientes(stdin->_IO_read_ptr, stdin->_IO_read_end);
    if ((stdin->_flags & kEnRespaldo) != 0) {
        n += pendientes(stdin->_IO_save_base, stdin->_IO_save_end);
    }
    return n;
#elif defined(_WIN32) && (defined(_UCRT) || defined(_MSC_VER))
    int* cuenta = nullptr;
    if (_get_stream_buffer_pointers(stdin, nullptr, nullptr, &cuenta) != 0 || cuenta == nullptr) {
        return 0;
    }
    return *cuenta > 0 ? static_cast<std::size_t>(*cuenta) : 0;
#elif defined(_WIN32)
    return stdin->_cnt > 0 ? static_cast<std::size_t>(stdin->_cnt) : 0;
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)
    return stdin->_r > 0 ? static_cast<std::size_t>(stdin->_r) : 0;
#elif defined(__linux__)
    return __freadahead(stdin);
#else
    return 0;
#endif
}

// Bytes given back by the readers' screen (keys typed ahead of a terminal's reply), read
// before the stream's.
unsigned char devueltos[kv::bytes::kDevolvibles];
int cuantosDevueltos = 0;
int primeroDevuelto = 0;

bool hayDevueltos() { return primeroDevuelto < cuantosDevueltos; }

int leerDevuelto() {
    const int byte = devueltos[primeroDevuelto++];
    if (primeroDevuelto == cuantosDevueltos) primeroDevuelto = cuantosDevueltos = 0;
    return byte;
}

}  // namespace

namespace kv {

namespace bytes {

// getc only when the stream holds a byte: it never reads the system's input itself, whose
// bytes it would buffer ahead beyond the readers' reach and the wait's.
int leer() {
    if (hayDevueltos()) return leerDevuelto();
    if (enElFlujo() > 0) {
        const int byte = std::getc(stdin);
        if (byte != EOF) return byte;
    }
    return leerDelSistema();
}

bool hay(int milisegundos) {
    return hayDevueltos() || enElFlujo() > 0 || hayEnElSistema(milisegundos);
}

int leerEnEspera(int milisegundos) { return hay(milisegundos) ? leer() : kNinguno; }

void devolver(const unsigned char* leidos, int n) {
    for (int i = 0; i < n && cuantosDevueltos < kDevolvibles; ++i) {
        devueltos[cuantosDevueltos++] = leidos[i];
    }
}

bool devolver(int byte) {
    return byte >= 0 && byte <= 255 && std::ungetc(byte, stdin) != EOF;
}

// The LF must be there already or come at once, on a pipe as on a terminal: a program that
// drives the readers through a pipe and waits for the answer to its CR gets it without
// sending more.
int deTecla() {
    const int byte = leer();
    if (byte == '\r' && hay(kEsperaDeSalto)) {
        const int siguiente = leer();
        if (siguiente != '\n') devolver(siguiente);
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
    soltarRetenidos();
    while (enElFlujo() > 0 && std::getc(stdin) != EOF) {
    }
    std::clearerr(stdin);
    cuantosDevueltos = primeroDevuelto = 0;
}

Tecla Teclado::leer() {
    soltarRetenidos();
    return siguiente();
}

int Teclado::leerCodigo() {
    if (hayRetenidos()) {
        const int codigo = retenidos[primerRetenido++];
        if (primerRetenido == cuantosRetenidos) soltarRetenidos();
        return codigo;
    }
    const Tecla tecla = leer();
    switch (tecla.tipo) {
        case Tecla::Tipo::fin: return kFinDeEntrada;
        case Tecla::Tipo::extendida: retenerCodigo(tecla.codigo); return tecla.prefijo;
        case Tecla::Tipo::codigo: break;
    }
    return tecla.codigo;
}

void Teclado::retener(const unsigned char* codigos, int n) {
    for (int i = 0; i < n; ++i) retenerCodigo(codigos[i]);
}

bool Teclado::hayRetenidos() const { return primerRetenido < cuantosRetenidos; }

}  // namespace kv
