// Private to the library: the single-key read of the keyboard readers.
//
// A Teclado lives for the length of one reader call and holds the terminal meanwhile (the
// terminal's reading mode, see kvterminal.h).
//
// Keys reach the readers as the Windows console delivers them: Backspace as 8 (terminals send
// 127), Enter as 13 (terminals send CR, LF or CR LF), a lone Escape as 27, and the keys that
// terminals send as escape sequences (arrows, Home, End, Insert, Delete, Page Up/Down, F1 to
// F12) as extended keys with the console's two codes; the keypad in application mode types its
// digits, point, operators and Enter; sequences the layer does not know, the replies and
// reports terminals send (colour and other string replies, mouse reports) included, are
// dropped whole.
//
// The bytes come from the terminal (kvterminal.h), which owns the stream, its one queue and the
// terminal's mode; this layer only decodes them.
#ifndef KV_TECLA_H
#define KV_TECLA_H

#include "kvterminal.h"

namespace kv {

constexpr int kRetroceso = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
// What leerCodigo gives once standard input has ended.
constexpr int kFinDeEntrada = -1;
// The most codes leerCodigo keeps between calls: the rest of a four-byte character.
constexpr int kRetenibles = 3;
// First codes of the console's extended keys: 0 for F1 to F10, 224 for the others.
constexpr int kPrefijoFuncion = 0;
constexpr int kPrefijoExtendida = 224;

struct Tecla {
    enum class Tipo {
        codigo,     // one byte of what was typed, 0 to 255
        extendida,  // an extended key: prefijo, then codigo
        fin,        // standard input has ended
        aviso,      // a signal asked for the field to be drawn again (terminal::avisos)
    };
    Tipo tipo;
    int codigo;
    int prefijo;
};

class Teclado {
   public:
    // Holds the terminal for the length of one reader call (see terminal::Sesion).
    Teclado() = default;
    ~Teclado() = default;
    Teclado(const Teclado&) = delete;
    Teclado& operator=(const Teclado&) = delete;

    // The next key, an extended key whole; fin once standard input has ended; aviso when a
    // signal asks for a redraw. Drops the codes that leerCodigo keeps, so that they never
    // reach a text.
    Tecla leer();

    // Up to maximo keys of printable ASCII (32 to 126) that are there already, into destino,
    // as leer would give them one by one: nothing when this side reads them elsewhere (a
    // Windows console) or a signal waits. Returns how many; the key loop's bulk path. Drops
    // the codes that leerCodigo keeps. Cannot fail.
    int leerSencillos(unsigned char* destino, int maximo);

    // The next key as the console's single read gives it: one code 0 to 255, an extended key
    // as two codes over two calls (the second is kept until the next call); kFinDeEntrada
    // after the end of input. Codes kept come first. A redraw signal is passed over: a single
    // key has no field.
    int leerCodigo();
    // Keeps codes 0 to 255 for the next calls of leerCodigo, in order (the rest of a character
    // of several bytes that a single-key reader took whole); leer drops them. At most
    // kRetenibles are kept; the rest are dropped. Cannot fail.
    void retener(const unsigned char* codigos, int n);
    // Whether leerCodigo has codes kept to give.
    bool hayRetenidos() const;

   private:
    // The next key as this platform's side reads it.
    Tecla siguiente();
    terminal::Sesion sesion_;
};

// Drops what the layer keeps between reads (the codes leerCodigo keeps, a character's bytes
// still to give); for the seams, when a test puts another keyboard in place.
void olvidarTeclas();

// The key a byte is: DEL is Backspace, CR and LF are Enter, any other byte itself.
int traducir(int byte);

}  // namespace kv

#endif  // KV_TECLA_H
