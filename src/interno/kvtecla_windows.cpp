// The Windows side of the key decoder: the console's input records (kvterminal_windows.h), and
// the bytes of an input that is not a console, into keys.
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
// When standard input is not a console (a file, a pipe, no handle at all), its bytes are
// decoded as on POSIX, without escape sequences: CR, LF and CR LF are Enter (terminal::deTecla),
// 127 is Backspace.
#include "kvtecla.h"

#ifdef _WIN32

#include <cstdio>
#include <optional>

#include "kvterminal_windows.h"
#include "kvutf8.h"

namespace {

using kv::Tecla;

constexpr Tecla kFin{Tecla::Tipo::fin, 0, 0};

constexpr Tecla codigo(int valor) {
    return {Tecla::Tipo::codigo, valor, 0};
}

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

bool esAlto(wchar_t unidad) {
    return unidad >= 0xD800 && unidad < 0xDC00;
}
bool esBajo(wchar_t unidad) {
    return unidad >= 0xDC00 && unidad < 0xE000;
}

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
        case VK_F11:
            return extendida(kv::kPrefijoExtendida, 133);
        case VK_F12:
            return extendida(kv::kPrefijoExtendida, 134);
        case VK_HOME:
            return extendida(kv::kPrefijoExtendida, 71);
        case VK_UP:
            return extendida(kv::kPrefijoExtendida, 72);
        case VK_PRIOR:
            return extendida(kv::kPrefijoExtendida, 73);
        case VK_LEFT:
            return extendida(kv::kPrefijoExtendida, 75);
        case VK_RIGHT:
            return extendida(kv::kPrefijoExtendida, 77);
        case VK_END:
            return extendida(kv::kPrefijoExtendida, 79);
        case VK_DOWN:
            return extendida(kv::kPrefijoExtendida, 80);
        case VK_NEXT:
            return extendida(kv::kPrefijoExtendida, 81);
        case VK_INSERT:
            return extendida(kv::kPrefijoExtendida, 82);
        case VK_DELETE:
            return extendida(kv::kPrefijoExtendida, 83);
        default:
            return std::nullopt;
    }
}

// Enter, Backspace and Escape when the console leaves their character out (wine's console
// does, for Escape).
std::optional<Tecla> teclaDeEdicion(WORD virtual_) {
    switch (virtual_) {
        case VK_RETURN:
            return codigo(kv::kEnter);
        case VK_BACK:
            return codigo(kv::kRetroceso);
        case VK_ESCAPE:
            return codigo(kv::kEscape);
        default:
            return std::nullopt;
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
        if (!kv::terminal::leerRegistro(&registro)) return false;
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

Tecla teclaDeBytes() {
    int byte = kv::terminal::deTecla();
    while (byte == kv::terminal::kAviso) byte = kv::terminal::deTecla();
    if (byte == kv::terminal::kNinguno) return kFin;
    return codigo(kv::traducir(byte));
}

}  // namespace

namespace kv {

void olvidarDelLado() {
    entregados = cuantos = 0;
    altoPendiente = 0;
    repeticiones = 0;
}

// Only bytes stdin holds: on a console, what the program's own reads left there.
int sencillosDelLado(unsigned char* destino, int maximo) {
    if (entregados < cuantos) return 0;
    return terminal::tomarSencillos(destino, maximo);
}

// On a console, what the program's own reads left in stdin of a line typed for them comes
// before the console's next events, as on a terminal; the C library gave its CR LF as LF.
Tecla Teclado::siguiente() {
    if (entregados < cuantos) return codigo(porEntregar[entregados++]);
    if (!terminal::esTerminal()) return teclaDeBytes();
    if (terminal::hayEnElFlujo()) return codigo(kv::traducir(terminal::leer()));
    return teclaDeConsola();
}

}  // namespace kv

#endif  // _WIN32
