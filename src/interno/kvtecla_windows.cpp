// The Windows side of the single-key read of the keyboard readers.
#include "kvtecla.h"

#ifdef _WIN32

#include <cstdio>

#include <conio.h>

namespace {

// _getwch gives UTF-16 units; the readers take UTF-8, handed over one byte per call.
unsigned char porEntregar[4];
int entregados = 0;
int cuantos = 0;
wint_t altoPendiente = 0;

int codificarUtf8(unsigned long punto, unsigned char* destino) {
    if (punto < 0x80) {
        destino[0] = static_cast<unsigned char>(punto);
        return 1;
    }
    if (punto < 0x800) {
        destino[0] = static_cast<unsigned char>(0xC0 | (punto >> 6));
        destino[1] = static_cast<unsigned char>(0x80 | (punto & 0x3F));
        return 2;
    }
    if (punto < 0x10000) {
        destino[0] = static_cast<unsigned char>(0xE0 | (punto >> 12));
        destino[1] = static_cast<unsigned char>(0x80 | ((punto >> 6) & 0x3F));
        destino[2] = static_cast<unsigned char>(0x80 | (punto & 0x3F));
        return 3;
    }
    destino[0] = static_cast<unsigned char>(0xF0 | (punto >> 18));
    destino[1] = static_cast<unsigned char>(0x80 | ((punto >> 12) & 0x3F));
    destino[2] = static_cast<unsigned char>(0x80 | ((punto >> 6) & 0x3F));
    destino[3] = static_cast<unsigned char>(0x80 | (punto & 0x3F));
    return 4;
}

}  // namespace

namespace kv {

Teclado::Teclado() { std::fflush(stdout); }

Teclado::~Teclado() = default;

Tecla Teclado::leer() {
    for (;;) {
        if (entregados < cuantos) return {Tecla::Tipo::codigo, porEntregar[entregados++], 0};
        const wint_t w = _getwch();
        if (w == 0 || w == 0xE0) {
            return {Tecla::Tipo::extendida, static_cast<int>(_getwch()), static_cast<int>(w)};
        }
        unsigned long punto = w;
        if (w >= 0xD800 && w < 0xDC00) {
            altoPendiente = w;
            continue;
        }
        if (w >= 0xDC00 && w < 0xE000) {
            if (altoPendiente == 0) continue;
            punto = 0x10000 + ((altoPendiente - 0xD800UL) << 10) + (w - 0xDC00UL);
        }
        altoPendiente = 0;
        cuantos = codificarUtf8(punto, porEntregar);
        entregados = 0;
    }
}

int Teclado::leerCodigo() { return _getch() & 0xFF; }

}  // namespace kv

#endif  // _WIN32
