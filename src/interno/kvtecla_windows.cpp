// The Windows side of the single-key read of the keyboard readers.
//
// On a console, keys are read as input records (ReadConsoleInputW), where the character
// typed and the key that typed it come apart, so no character can be taken for the first code
// of an extended key:
//   a key pressed with a character     -> the character as UTF-8, one byte a call; a surrogate
//                                         pair is one character; wRepeatCount presses count
//                                         one by one. Enter, Backspace and Escape give 13, 8
//                                         and 27, as the console translates them.
//   Enter, Backspace, Escape without a
//   character (wine's Escape)          -> 13, 8, 27 all the same
//   Alt released with a character      -> that character (typed as Alt + keypad digits)
//   Alt (without Ctrl) + a character   -> dropped, as terminals' Alt + key is; AltGr, which
//                                         the console reports as Ctrl + Alt, types
//   arrows, Home, End, Insert, Delete,
//   Page Up/Down, F1..F12, unmodified  -> the console's extended keys: 224 or 0, then the code
//   anything else                      -> ignored: releases, Shift, Ctrl, dead keys (the
//                                         character they compose comes with the next key),
//                                         modified extended keys, mouse and window events
// The console's modes are left as they are: its line editing and echo do not act on input
// records, and Ctrl+C keeps working as the console has it.
//
// When standard input is not a console (a file, a pipe, no handle at all), its bytes are
// read one per call, as on POSIX, after what the C stream stdin holds (see kvtecla.h): CR, LF
// and CR LF are Enter, 127 is Backspace. After a CR the next byte is read if it is there
// within 10 ms (a file's always is; a pipe's when its writer sent it with the CR): an LF goes
// with the CR, anything else is given back to stdin with ungetc, for the next read, a reader's
// or the program's own. A failed or empty read is the end of input, given as such for every
// later read too.
//
// On a console, a reader takes the records up to the key that ends it and no further: what is
// typed after it (a pasted line's next lines too) stays in the console's input for the next
// reader or the program's own reads.
//
// The echo goes to a console as UTF-16 (WriteConsoleW), so it shows the characters typed
// whatever the console's code page; to anything else, as the UTF-8 bytes themselves.
#include "kvtecla.h"

#ifdef _WIN32

#include <cstdio>
#include <optional>

#include "kvtecla_windows.h"
#include "kvutf8.h"

namespace {

using kv::Tecla;

// ---- The console's calls -----------------------------------------------------------------

kv::Consola llamadasPropias() noexcept {
    return {&::GetStdHandle, &::GetConsoleMode, &::ReadConsoleInputW, &::ReadFile,
            &::WriteConsoleW, &::GetFileType, &::PeekNamedPipe, &::Sleep};
}

kv::Consola consola = llamadasPropias();

bool esConsola(HANDLE manejador) {
    DWORD modo = 0;
    return consola.obtenerModo(manejador, &modo) != FALSE;
}

// ---- Where the keys come from ------------------------------------------------------------

HANDLE entrada = nullptr;
bool desdeConsola = false;  // chosen as each Teclado is made

constexpr Tecla kFin{Tecla::Tipo::fin, 0, 0};

constexpr Tecla codigo(int valor) { return {Tecla::Tipo::codigo, valor, 0}; }

// ---- Characters as UTF-8 -----------------------------------------------------------------

// The bytes of the last character after the one already handed over.
unsigned char porEntregar[4];
int entregados = 0;
int cuantos = 0;

// The first byte of the character; the others wait in porEntregar.
Tecla entregar(char32_t punto) {
    cuantos = kv::utf8::codificar(punto, porEntregar);
    entregados = 1;
    return codigo(porEntregar[0]);
}

// ---- UTF-16 units ------------------------------------------------------------------------

wchar_t altoPendiente = 0;  // a high surrogate waiting for its pair

bool esAlto(wchar_t unidad) { return unidad >= 0xD800 && unidad < 0xDC00; }
bool esBajo(wchar_t unidad) { return unidad >= 0xDC00 && unidad < 0xE000; }

// The character a unit completes; a high surrogate waits for the low one, and a half pair
// that never completes is dropped.
std::optional<char32_t> completar(wchar_t unidad) {
    const wchar_t alto = altoPendiente;
    altoPendiente = 0;
    if (esAlto(unidad)) {
        altoPendiente = unidad;
        return std::nullopt;
    }
    if (!esBajo(unidad)) return unidad;
    if (alto == 0) return std::nullopt;
    return 0x10000 + ((static_cast<char32_t>(alto) - 0xD800) << 10) + (unidad - 0xDC00);
}

// ---- Key events --------------------------------------------------------------------------

constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

constexpr Tecla extendida(int prefijo, int valor) {
    return {Tecla::Tipo::extendida, valor, prefijo};
}

// The console's two codes of an extended key, as its single-key read gives them.
std::optional<Tecla> teclaExtendida(WORD virtual_) {
    if (virtual_ >= VK_F1 && virtual_ <= VK_F10) {
        return extendida(kv::kPrefijoFuncion, 59 + (virtual_ - VK_F1));
    }
    switch (virtual_) {
        case VK_F11: return extendida(kv::kPrefijoExtendida, 133);
        case VK_F12: return extendida(kv::kPrefijoExtendida, 134);
        case VK_HOME: return extendida(kv::kPrefijoExtendida, 71);
        case VK_UP: return extendida(kv::kPrefijoExtendida, 72);
        case VK_PRIOR: return extendida(kv::kPrefijoExtendida, 73);
        case VK_LEFT: return extendida(kv::kPrefijoExtendida, 75);
        case VK_RIGHT: return extendida(kv::kPrefijoExtendida, 77);
        case VK_END: return extendida(kv::kPrefijoExtendida, 79);
        case VK_DOWN: return extendida(kv::kPrefijoExtendida, 80);
        case VK_NEXT: return extendida(kv::kPrefijoExtendida, 81);
        case VK_INSERT: return extendida(kv::kPrefijoExtendida, 82);
        case VK_DELETE: return extendida(kv::kPrefijoExtendida, 83);
        default: return std::nullopt;
    }
}

// Enter, Backspace and Escape when the console leaves their character out (wine's console
// does, for Escape).
std::optional<Tecla> teclaDeEdicion(WORD virtual_) {
    switch (virtual_) {
        case VK_RETURN: return codigo(kv::kEnter);
        case VK_BACK: return codigo(kv::kRetroceso);
        case VK_ESCAPE: return codigo(kv::kEscape);
        default: return std::nullopt;
    }
}

// Whether the event types something: a key pressed, or Alt released with the character that
// Alt and the keypad digits composed.
bool cuenta(const KEY_EVENT_RECORD& evento) {
    return evento.bKeyDown != FALSE ||
           (evento.wVirtualKeyCode == VK_MENU && evento.uChar.UnicodeChar != 0);
}

// What one event gives: a key, or nothing.
std::optional<Tecla> teclaDeEvento(const KEY_EVENT_RECORD& evento) {
    const wchar_t unidad = evento.uChar.UnicodeChar;
    const DWORD estado = evento.dwControlKeyState;
    if (unidad == 0) {
        if (const std::optional<Tecla> tecla = teclaDeEdicion(evento.wVirtualKeyCode)) return tecla;
        if ((estado & (kAlt | kCtrl | SHIFT_PRESSED)) != 0) return std::nullopt;
        return teclaExtendida(evento.wVirtualKeyCode);
    }
    const bool soloAlt = (estado & kAlt) != 0 && (estado & kCtrl) == 0;
    if (evento.bKeyDown != FALSE && soloAlt) return std::nullopt;
    const std::optional<char32_t> punto = completar(unidad);
    if (!punto) return std::nullopt;
    return entregar(*punto);
}

// The event in hand, and how many more times it was pressed.
KEY_EVENT_RECORD ultimo{};
int repeticiones = 0;

// The next event that types something, each repeat on its own; false once the console has no
// more to give.
bool siguienteEvento(KEY_EVENT_RECORD* evento) {
    if (repeticiones > 0) {
        --repeticiones;
        *evento = ultimo;
        return true;
    }
    for (;;) {
        INPUT_RECORD registro{};
        DWORD leidos = 0;
        if (consola.leerEventos(entrada, &registro, 1, &leidos) == FALSE || leidos == 0) {
            return false;
        }
        if (registro.EventType != KEY_EVENT || !cuenta(registro.Event.KeyEvent)) continue;
        ultimo = registro.Event.KeyEvent;
        repeticiones = ultimo.wRepeatCount > 1 ? ultimo.wRepeatCount - 1 : 0;
        *evento = ultimo;
        return true;
    }
}

Tecla teclaDeConsola() {
    for (;;) {
        KEY_EVENT_RECORD evento;
        if (!siguienteEvento(&evento)) return kFin;
        if (const std::optional<Tecla> tecla = teclaDeEvento(evento)) return *tecla;
    }
}

// ---- Bytes -------------------------------------------------------------------------------

constexpr int kSinByte = kv::bytes::kNinguno;

// Whether a pipe holds a byte. A pipe that cannot be looked into (its writer is gone, so the
// read ends at once; or wine's, which do not answer) is read as a file is.
bool hayEnTuberia() {
    DWORD disponibles = 0;
    return consola.mirarTuberia(entrada, nullptr, 0, nullptr, &disponibles, nullptr) == FALSE ||
           disponibles > 0;
}

Tecla teclaDeBytes() {
    const int byte = kv::bytes::deTecla();
    if (byte == kSinByte) return kFin;
    return codigo(kv::bytes::traducir(byte));
}

}  // namespace

int kv::bytes::leerDelSistema() {
    unsigned char byte = 0;
    DWORD leidos = 0;
    if (consola.leerBytes(entrada, &byte, 1, &leidos, nullptr) == FALSE || leidos == 0) {
        return kSinByte;
    }
    return byte;
}

// A file or a device never waits, a pipe only until its writer sends.
bool kv::bytes::hayEnElSistema(int milisegundos) {
    if (consola.tipoDeArchivo(entrada) != FILE_TYPE_PIPE) return true;
    if (hayEnTuberia()) return true;
    consola.dormir(static_cast<DWORD>(milisegundos));
    return hayEnTuberia();
}

namespace {

// ---- The echo ----------------------------------------------------------------------------

constexpr int kPieza = 256;  // bytes converted at a time

// The length of the next piece: at most kPieza bytes, never ending inside a character.
int largoDePieza(const char* bytes, int largo) {
    int pieza = largo < kPieza ? largo : kPieza;
    while (pieza < largo && pieza > 1 &&
           kv::utf8::esContinuacion(static_cast<unsigned char>(bytes[pieza]))) {
        --pieza;
    }
    return pieza;
}

// One piece as UTF-16, which needs no more units than UTF-8 has bytes; false if refused.
bool escribirPieza(HANDLE salida, const char* bytes, int pieza) {
    wchar_t anchos[kPieza];
    const int unidades = MultiByteToWideChar(CP_UTF8, 0, bytes, pieza, anchos, kPieza);
    if (unidades <= 0) return false;
    for (int hechas = 0; hechas < unidades;) {
        DWORD escritas = 0;
        const DWORD faltan = static_cast<DWORD>(unidades - hechas);
        if (consola.escribirAncho(salida, anchos + hechas, faltan, &escritas, nullptr) == FALSE ||
            escritas == 0) {
            return false;
        }
        hechas += static_cast<int>(escritas);
    }
    return true;
}

// Writes UTF-8 to the console; returns how many bytes went, fewer if the console refused.
int escribirEnConsola(HANDLE salida, const char* bytes, int largo) {
    int hechos = 0;
    while (hechos < largo) {
        const int pieza = largoDePieza(bytes + hechos, largo - hechos);
        if (!escribirPieza(salida, bytes + hechos, pieza)) break;
        hechos += pieza;
    }
    return hechos;
}

}  // namespace

namespace kv {

Consola consolaReal() { return llamadasPropias(); }

Consola cambiarConsola(const Consola& nueva) {
    const Consola anterior = consola;
    consola = nueva;
    entregados = cuantos = 0;
    altoPendiente = 0;
    repeticiones = 0;
    olvidarRetenidos();
    return anterior;
}

void mostrarEco(const char* bytes, int largo) {
    std::fflush(stdout);  // what the program printf'd comes first
    if (largo <= 0) return;
    const HANDLE salida = consola.manejador(STD_OUTPUT_HANDLE);
    const int hechos = esConsola(salida) ? escribirEnConsola(salida, bytes, largo) : 0;
    std::fwrite(bytes + hechos, 1, static_cast<std::size_t>(largo - hechos), stdout);
    std::fflush(stdout);
}

Teclado::Teclado() {
    std::fflush(stdout);
    entrada = consola.manejador(STD_INPUT_HANDLE);
    desdeConsola = esConsola(entrada);
}

Teclado::~Teclado() = default;

bool leyendoDeTerminal() { return desdeConsola; }

Tecla Teclado::siguiente() {
    if (entregados < cuantos) return codigo(porEntregar[entregados++]);
    return desdeConsola ? teclaDeConsola() : teclaDeBytes();
}

}  // namespace kv

#endif  // _WIN32
