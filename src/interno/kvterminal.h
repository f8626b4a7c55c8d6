// Private to the library: the terminal of the keyboard readers, the one place that talks to
// the system about standard input and output. It owns the byte stream and its one queue of
// bytes read ahead, the echo's writes, the terminal mode, the signal handlers and the cursor
// question; the key decoder (kvtecla) reads bytes from it and the layout (kvpantalla) writes
// through it. Each platform's side (kvterminal_posix.cpp, kvterminal_windows.cpp) makes its
// calls to the system through one seam, which tests and fuzz targets replace.
//
// The rules of the terminal, all of them here:
//
// - One stream, one queue. Standard input is read by the readers and by the program's own
//   reads (fgets, scanf, getchar, std::getline); the queue of bytes read ahead is the C stream
//   stdin itself, so each byte reaches whoever reads next, in the order it came, once. The
//   readers take first what stdin holds; on a terminal they then read the system's input one
//   byte per read, never more than they need; on a pipe or a file they read through stdin,
//   which reads ahead in blocks, and what they leave there is the program's. They read stdin in
//   the mode the program has it: on Windows text mode unless it chose binary, where the C
//   library gives CR LF as LF and ends the input at Ctrl-Z, for them as for fgets. A byte read to
//   look past a CR, and the keys read ahead of a terminal's reply, go back to stdin (ungetc)
//   in their order.
// - The echo. On a terminal each piece shows at once (standard output is flushed after it);
//   elsewhere it stays in stdout's buffer, which is flushed only before a read that may wait,
//   so a pipe or a file gets one write per batch of keys. A zero-width joiner that ends a
//   character is not written: tmux would draw the next character written, wherever the cursor
//   then stands, in the cell before it.
// - The mode. Only on a terminal, for the length of a Sesion: ICANON, ECHO and ICRNL clear,
//   ISIG kept, VMIN 1, VTIME 0; the settings found are put back on return, at exit and from
//   the handlers of the signals that end or stop the program, which then raise the signal
//   again with its default action. A process in the background never touches the mode (it
//   would stop on SIGTTOU, and the shell owns the terminal then).
// - Signals. Handlers are installed only while reading, and only in place of a default
//   action. SIGCONT, in the foreground, reads the terminal's settings: when they are not the
//   reading mode's, someone else had the terminal meanwhile (the shell, while the process was
//   stopped by Ctrl-Z or by SIGSTOP, which no handler sees), and it sets the mode again and
//   asks for a redraw; after a stop by Ctrl-Z it asks for one in any case. A stop is drawn
//   again once, whether the process went on in the background first or not; a SIGCONT that
//   follows no stop, or finds the mode as it was, asks for nothing. SIGWINCH asks for a
//   redraw. Neither draws from the handler: the read ends with kAviso, whether the signal
//   came while it waited or just before (a byte the handler writes to a pipe ends the wait,
//   which watches the pipe with standard input), and the reader redraws. A wait that a
//   signal interrupts goes on for what is left of it; the bytes of a sequence or of a CR LF
//   are read whole, and the redraw waits for the next key read.
// - The cursor question (ESC [ 6 n) is asked only on a terminal whose TERM names one (not
//   unset, empty or "dumb"), only when the layout needs it, and one at a time. Its reply (ESC [
//   row ; column R) is taken whenever it comes within kEsperaDeRespuesta of the question, and
//   reaches neither the program nor the shell; a terminal that gives no reply in time is not
//   asked again by the process. Keys held while the reply is awaited go back to the queue
//   after it, in order, so they are read next. preguntarColumna holds every key that comes
//   before the reply; preguntarSinRetener holds only those there already when it asks, and
//   waits while no key is typed (at most kEsperaDeEco when it holds none): then it leaves the
//   question out, the key decoder takes the reply from the keys (ESC [ digits ; digits R while
//   a question is out is never a key), and a reader that ends with the question out waits
//   what is left of its time for the reply. At most kLimiteDeEspera bytes are held.
// - The columns of a character joined by zero-width joiners (a family) are the terminal's own:
//   xterm draws each code point in its columns, tmux the one after a joiner in none, others
//   any such character as one emoji. The first one the layout echoes where it knows the
//   cursor, it asks where the cursor then stands (the cursor question, once in the process)
//   and lays out every such character as the terminal drew that one; where nothing is asked,
//   or nothing answers, as xterm does (see columnas).
// - Replies that never end. A string sequence (OSC, DCS, SOS, PM, APC) is dropped by the key
//   decoder up to its end or kLimiteDeCadena bytes, whichever comes first.
#ifndef KV_TERMINAL_H
#define KV_TERMINAL_H

namespace kv::terminal {

// What leer gives besides a byte: the end of input (or a read error), and a signal that asks
// for the field to be drawn again (see avisos).
constexpr int kNinguno = -1;
constexpr int kAviso = -2;

// How long the LF of a CR LF may take after the CR.
constexpr int kEsperaDeSalto = 10;  // milliseconds
// How long a reply to the cursor question may take.
constexpr int kEsperaDeRespuesta = 1000;  // milliseconds
// How long a question asked without holding keys waits for its reply when it holds none.
constexpr int kEsperaDeEco = 100;  // milliseconds
// The most bytes held while waiting for that reply.
constexpr int kLimiteDeEspera = 4096;
// The most bytes of a string sequence dropped before the decoder gives up on its end.
constexpr int kLimiteDeCadena = 4096;

// One reader call's hold on the terminal: flushes standard output (a prompt without a newline
// shows) and, on a terminal, enters the reading mode; leaves it when it goes. Cannot fail.
class Sesion {
   public:
    Sesion();
    ~Sesion();
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;
};

// Whether the session in use reads a terminal (on Windows, a console), where keys come as they
// are typed; false for a pipe or a file.
bool esTerminal();

// ---- Bytes in ----------------------------------------------------------------------------

// The next byte of standard input, 0 to 255; kNinguno at the end of input; kAviso when a
// signal asked for a redraw while the read waited (the read can be made again).
int leer();
// Whether leer will not wait longer than milisegundos.
bool hay(int milisegundos);
// Whether the C stream stdin holds a byte not yet read: what the program's own reads left
// there, or bytes given back. leer then gives it without reading the system's input.
bool hayEnElFlujo();
// Up to maximo printable ASCII bytes (32 to 126) from the front of what the C stream stdin
// holds, into destino, as leer would give them one by one; stops at any other byte, which stays
// there, and never reads the system's input. Returns how many it took. Cannot fail.
int tomarSencillos(unsigned char* destino, int maximo);
// Gives one byte back: the next read gets it, a reader's or the program's. Returns whether
// stdin took it.
bool devolver(int byte);
// Gives bytes back ahead of anything not yet read, in their order.
void devolver(const unsigned char* bytes, int n);
// The next byte as a key reads it (or kNinguno, or kAviso): a CR takes along an LF that is
// there within kEsperaDeSalto, so CR LF is one Enter; another byte read there is given back.
int deTecla();

// ---- Bytes out ---------------------------------------------------------------------------

// Writes the echo (UTF-8) in its place among the program's own output: at once on a terminal,
// in a batch elsewhere (see the rules above). Cannot fail.
void escribir(const char* bytes, int largo);

// ---- What the layout needs -----------------------------------------------------------------

// The width of the terminal's lines when the layout may move the cursor there (standard input
// and output a terminal, a TERM that names one; a Windows console); 0 otherwise.
int ancho();
// Asks where the cursor stands: its column from 0 into *columna. False, having changed
// nothing, when it cannot be known (no terminal to ask, no reply in time now or before, a
// question out already).
bool preguntarColumna(int* columna);
// What preguntarSinRetener gives.
enum class Pregunta {
    sabida,     // the column is known
    pendiente,  // the question is out: its reply may come later (kRespondida)
    imposible,  // nothing asked: it cannot be known, as for preguntarColumna's false
};
// Asks where the cursor stands, holding no key typed while it waits (see the rules above).
// sabida: the reply came, its column from 0 into *columna. pendiente: it did not come yet; if it
// comes within kEsperaDeRespuesta of the question, the key decoder takes it and the aviso
// kRespondida follows (recogerRespuesta gives its column). imposible: nothing was asked.
Pregunta preguntarSinRetener(int* columna);
// Whether a question is out, its reply not come and its time not up.
bool preguntaPendiente();
// Whether secuencia[0..n), a whole control sequence as the key decoder read it (ESC [
// parameters final byte), is the reply to the question out; if so it is taken, and the aviso
// kRespondida follows.
bool tomarRespuesta(const unsigned char* secuencia, int n);
// The reply to the question asked without holding keys: the one taken already, or else, while
// the question is out, the one that comes in what is left of its time (keys that come meanwhile
// go back to the queue, in order). Whether there is one; its column from 0 into *columna. Each
// reply is given once.
bool recogerRespuesta(int* columna);
// Moves the cursor filas rows up (down when negative) to column columna of that row. The
// layout says whether the cursor waits after the last column (trasUltima), where some
// consoles have put it on the next line already.
void moverCursor(int filas, int columna, bool trasUltima);

// The columns the terminal in use gives the character of largo bytes at texto: those of its code
// points (kv::grafema::columnas), but for one whose columns terminals do not agree on (fewer by
// kv::grafema::columnasUnidas), those of the way aprenderColumnas saw this terminal draw one;
// the code points' until then.
int columnas(const char* texto, int largo);
// Whether the character's columns are still to be learnt: one terminals do not agree on, before
// any of them was measured.
bool porMedir(const char* texto, int largo);
// Learns how the terminal draws the characters terminals do not agree on from one of them that
// took medidas columns: each code point in its columns (xterm), the code point after a joiner in
// none (tmux), or every such character in medidas. A width out of 1 to the code points' columns
// counts as theirs.
void aprenderColumnas(const char* texto, int largo, int medidas);

// What the signals asked for since the last call, and whether a reply came, as bits; the call
// clears them.
constexpr int kRedimensionada = 1;  // the window changed size (SIGWINCH)
constexpr int kContinuada = 2;      // the program went on after a stop (SIGCONT, see the rules)
constexpr int kRespondida = 4;      // the reply to a question out came (recogerRespuesta)
int avisos();
// Whether there is something that avisos has not given yet.
bool hayAvisos();

// The reply to the cursor question that ends bytes[0..n): ESC [ row ; column R, each number
// of 1 to 5 digits. Its column (from 1) into *columna and where it begins into *inicio.
bool esRespuesta(const unsigned char* bytes, int n, int* columna, int* inicio);

// Forgets what the terminal learnt of the one in use (the bytes stdin holds, a terminal that
// did not answer, its columns, pending signals); for the seams, when a test puts another in
// place.
void olvidar();

}  // namespace kv::terminal

#endif  // KV_TERMINAL_H
