// Private to the library: the single-key read of the keyboard readers.
//
// A Teclado lives for the length of one reader call. On a terminal it switches standard input
// to the reading mode (no line editing, no echo, signals kept) as soon as it is made, and puts
// the saved settings back when it goes, and also when a signal stops or ends the program or the
// program exits meanwhile. On any other standard input it reads the bytes as they come.
//
// Keys reach the readers as the Windows console delivers them: Backspace as 8 (terminals send
// 127), Enter as 13 (terminals send CR, LF or CR LF), a lone Escape as 27, and the keys that
// terminals send as escape sequences (arrows, Home, End, Insert, Delete, Page Up/Down, F1 to
// F12) as extended keys with the console's two codes; the keypad in application mode types its
// digits, point, operators and Enter; sequences the layer does not know, the replies and
// reports terminals send (colour and other string replies, mouse reports) included, are
// dropped whole.
//
// No byte of standard input is lost to the program's own reads: what the readers do not take
// stays in, or is given back to, the C stream stdin, which the readers read first (see "Input
// read as bytes" below).
#ifndef KV_TECLA_H
#define KV_TECLA_H

#ifndef _WIN32
#include <poll.h>
#include <sys/types.h>
#include <termios.h>
#endif

namespace kv {

constexpr int kRetroceso = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
// What leerCodigo gives once standard input has ended.
constexpr int kFinDeEntrada = -1;
// How long the LF of a CR LF may take after the CR.
constexpr int kEsperaDeSalto = 10;  // milliseconds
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
    };
    Tipo tipo;
    int codigo;
    int prefijo;
};

class Teclado {
public:
    // Flushes standard output (a prompt without a newline shows) and enters the reading mode.
    Teclado();
    // Leaves the reading mode.
    ~Teclado();
    Teclado(const Teclado&) = delete;
    Teclado& operator=(const Teclado&) = delete;

    // The next key, an extended key whole; fin once standard input has ended. Drops the
    // codes that leerCodigo keeps, so that they never reach a text.
    Tecla leer();

    // The next key as the console's single read gives it: one code 0 to 255, an extended key
    // as two codes over two calls (the second is kept until the next call); kFinDeEntrada
    // after the end of input. Codes kept come first.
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
};

// ---- Input read as bytes ----------------------------------------------------------------
//
// A terminal, a pipe or a file. Standard input is one stream of bytes, shared by the readers
// and by the program's own reads (fgets, scanf, getchar, std::getline through the C stream
// stdin): the bytes that the C stream stdin already holds come first (what the program's own
// reads buffered and did not use, a byte given back), then those of the system's input, read
// one per read so that nothing is taken that is not needed. A byte read to look for the LF
// after a CR, when it is not that LF, is given back to stdin with ungetc, so that the next
// reader or the program's own next read gets it: nothing typed is lost to either.
//
// On a terminal, the stream holds only what the program's own reads left of a line (scanf
// leaves the line's newline, which the next reader then takes as Enter, as fgets would) or a
// byte given back; on a pipe or a file, what the program's reads buffered ahead, which the
// readers take in its order before reading on. Each side gives the reads themselves.
namespace bytes {

// No byte: the end of input, or a read error.
constexpr int kNinguno = -1;

// Each side's read of one byte of standard input: the byte, or kNinguno.
int leerDelSistema();
// Each side's wait: whether a read will not wait longer than milisegundos (a byte is there,
// or the end of input, or an error the read will give).
bool hayEnElSistema(int milisegundos);

// The next byte, the C stream's first; kNinguno at the end of input.
int leer();
// Whether leer will not wait longer than milisegundos.
bool hay(int milisegundos);
// The next byte if one comes within milisegundos; kNinguno, having read nothing, if none does
// (and at the end of input). For replies a terminal sends to a query, read before the keys.
int leerEnEspera(int milisegundos);
// Gives a byte read back to the C stream stdin: the next read gets it, a reader's or the
// program's. The stream takes one byte back at any time (some C libraries more, in order of
// last given first read); returns whether it took this one.
bool devolver(int byte);
// The next byte as a key reads it: a CR takes along the LF that comes with it (there within
// kEsperaDeSalto), so CR LF is one Enter; another byte read there is given back.
int deTecla();
// The key a byte is: DEL is Backspace, CR and LF are Enter, any other byte itself.
int traducir(int byte);

}  // namespace bytes

// Drops what the layer keeps between reads (the second code of an extended key) and the bytes
// the C stream stdin holds; for the sides' seams, when a test puts another keyboard in place.
void olvidarRetenidos();

// Writes the readers' echo, UTF-8, so that it shows at once as the characters typed and in its
// place among the program's own output on standard output. To a Windows console it goes as
// wide characters whatever the console's code page; to anything else, as the bytes themselves.
// Cannot fail.
void mostrarEco(const char* bytes, int largo);

// ---- What the readers' screen needs of the layer -------------------------------------------

// Whether the Teclado in use reads a terminal (on Windows, a console), where keys come as they
// are typed; false for a pipe or a file.
bool leyendoDeTerminal();

namespace bytes {
// Bytes read ahead of a terminal's reply (keys typed before it came), given back to be read
// again first, in order. At most kDevolvibles at a time; the rest are dropped.
constexpr int kDevolvibles = 64;
void devolver(const unsigned char* leidos, int n);
}  // namespace bytes

#ifndef _WIN32
// The calls the layer makes to the system, all through this one point so that tests can put
// a scripted keyboard in their place.
struct Sistema {
    ssize_t (*leer)(int fd, void* destino, size_t n);
    int (*esperar)(struct pollfd* fds, nfds_t n, int milisegundos);
    int (*obtenerModo)(int fd, struct termios* modo);
    int (*ponerModo)(int fd, int cuando, const struct termios* modo);
    int (*esTerminal)(int fd);
};

// The system's own calls.
Sistema sistemaReal();

// Puts nuevo in place of the calls in use and returns those; a byte kept from the input of
// the old calls is dropped. Cannot fail.
Sistema cambiarSistema(const Sistema& nuevo);

// How long, after an Escape, the next byte may take to be read as part of a sequence.
constexpr int kEsperaDeSecuencia = 50;  // milliseconds

// The most bytes of a string sequence (OSC, DCS, SOS, PM, APC) dropped before the layer gives
// up on its end: what follows is read as keys again.
constexpr int kLimiteDeCadena = 4096;

// Called from the handler of SIGCONT, once the reading mode is set again after a stop (fg), so
// that a reader can draw its field again; nullptr for none. It runs in a signal handler, while
// a read may be under way: it may only make async-signal-safe calls (write(2), not stdio or
// malloc). The previous one is returned. Cannot fail.
using AlContinuar = void (*)();
AlContinuar alContinuar(AlContinuar funcion);
#endif

}  // namespace kv

#endif  // KV_TECLA_H
