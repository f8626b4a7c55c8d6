// The Windows side of the terminal: the console's input records for the key decoder, the bytes
// of an input that is not a console, the echo, and the screen buffer's width and cursor (the
// rules are in kvterminal.h).
//
// A console is read as input records (the key decoder makes keys of them); its modes are left
// as they are: its line editing and echo do not act on input records, and Ctrl+C keeps working
// as the console has it. An input that is not a console (a file, a pipe, no handle at all) is
// read through stdin, which reads ahead in blocks; a failed read is the end of input. stdin is
// read in the mode the program has it, text mode unless the program chose binary: the
// program's own reads see that mode anyway, and the readers take the same bytes in the same
// order. In text mode the C library gives each CR LF as an LF (the readers take CR, LF and CR
// LF alike as Enter) and ends the input at a Ctrl-Z (0x1A), for the readers as for fgets; on
// a pipe it reads on past a CR that ends what the writer has sent, to look for its LF.
// The echo goes to a console as UTF-16 (WriteConsoleW), so it shows the characters typed
// whatever the console's code page, and at once; to anything else, as the UTF-8 bytes
// themselves, into stdout's buffer, flushed at once when the keys come from a console and
// otherwise before a read of the system's input or a wait for a pipe. The console moves the
// cursor to the next line as soon as the last column is written; a place after the last column
// is found there. The console asks no question: its screen buffer answers at once.
#include "kvterminal.h"

#ifdef _WIN32

#include <cstdio>

#include "kvterminal_lados.h"
#include "kvterminal_windows.h"
#include "kvutf8.h"

namespace {

// ---- The console's calls -----------------------------------------------------------------

kv::terminal::Llamadas llamadasPropias() noexcept {
    return {&::GetStdHandle,
            &::GetConsoleMode,
            &::ReadConsoleInputW,
            &::WriteConsoleW,
            &::GetFileType,
            &::PeekNamedPipe,
            &::Sleep,
            &::GetConsoleScreenBufferInfo,
            &::SetConsoleCursorPosition};
}

kv::terminal::Llamadas llamadas = llamadasPropias();

bool esConsola(HANDLE manejador) {
    DWORD modo = 0;
    return llamadas.obtenerModo(manejador, &modo) != FALSE;
}

// ---- The standard handles ---------------------------------------------------------------

// Which of the standard handles are consoles, as last asked.
HANDLE entrada = nullptr;
HANDLE salidaEnUso = nullptr;
bool desdeConsola = false;
bool haciaConsola = false;
bool conocidos = false;

// Asks again as each session begins, and when a handle has changed; but while stdin holds bytes
// of the same input, not a console, the answers stand: those bytes are taken first whatever the
// input is, and asking each time would cost a call to the system for every line.
void conocerManejadores() {
    const HANDLE nuevaEntrada = llamadas.manejador(STD_INPUT_HANDLE);
    const HANDLE nuevaSalida = llamadas.manejador(STD_OUTPUT_HANDLE);
    if (conocidos && nuevaEntrada == entrada && nuevaSalida == salidaEnUso && !desdeConsola &&
        kv::terminal::enElFlujo() > 0) {
        return;
    }
    entrada = nuevaEntrada;
    salidaEnUso = nuevaSalida;
    desdeConsola = esConsola(entrada);
    haciaConsola = esConsola(salidaEnUso);
    conocidos = true;
}

// The echo outside a session (the newline after a field) keeps the session's answers.
void conocerSalida() {
    if (!conocidos || llamadas.manejador(STD_OUTPUT_HANDLE) != salidaEnUso) conocerManejadores();
}

bool informacion(CONSOLE_SCREEN_BUFFER_INFO* info) {
    const HANDLE salida = llamadas.manejador(STD_OUTPUT_HANDLE);
    return salida != nullptr && salida != INVALID_HANDLE_VALUE &&
           llamadas.informacion(salida, info) != FALSE;
}

// Whether a pipe holds a byte. A pipe that cannot be looked into (its writer is gone, so the
// read ends at once; or wine's, which do not answer) is read as a file is.
bool hayEnTuberia() {
    DWORD disponibles = 0;
    return llamadas.mirarTuberia(entrada, nullptr, 0, nullptr, &disponibles, nullptr) == FALSE ||
           disponibles > 0;
}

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
        if (llamadas.escribirAncho(salida, anchos + hechas, faltan, &escritas, nullptr) == FALSE ||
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

namespace kv::terminal {

// Through stdin, which reads a block when it holds nothing; the read may wait, so the echo and
// the prompt in stdout's buffer go out first.
int leerDelSistema() {
    std::fflush(stdout);
    const int byte = std::getc(stdin);
    return byte == EOF ? kNinguno : byte;
}

// A file or a device never waits, a pipe only until its writer sends; what stdout holds goes
// out before the wait.
bool hayEnElSistema(int milisegundos) {
    if (llamadas.tipoDeArchivo(entrada) != FILE_TYPE_PIPE) return true;
    if (hayEnTuberia()) return true;
    std::fflush(stdout);
    llamadas.dormir(static_cast<DWORD>(milisegundos));
    return hayEnTuberia();
}

bool leerRegistro(INPUT_RECORD* registro) {
    DWORD leidos = 0;
    return llamadas.leerEventos(entrada, registro, 1, &leidos) != FALSE && leidos != 0;
}

Llamadas llamadasReales() {
    return llamadasPropias();
}

Llamadas cambiarLlamadas(const Llamadas& nuevas) {
    const Llamadas anteriores = llamadas;
    llamadas = nuevas;
    olvidar();
    return anteriores;
}

void olvidar() {
    olvidarFlujo();
    olvidarColumnas();
    conocidos = false;
}

// Off a console the prompt waits in stdout's buffer for the first read that may wait.
Sesion::Sesion() {
    conocerManejadores();
    if (desdeConsola) std::fflush(stdout);
}

Sesion::~Sesion() = default;

bool esTerminal() {
    return desdeConsola;
}

void escribir(const char* bytes, int largo) {
    if (largo <= 0) return;
    conocerSalida();
    if (!haciaConsola) {
        std::fwrite(bytes, 1, static_cast<std::size_t>(largo), stdout);
        if (desdeConsola) std::fflush(stdout);
        return;
    }
    std::fflush(stdout);  // what the program printf'd comes first
    const int hechos = escribirEnConsola(salidaEnUso, bytes, largo);
    std::fwrite(bytes + hechos, 1, static_cast<std::size_t>(largo - hechos), stdout);
    std::fflush(stdout);
}

int ancho() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!informacion(&info) || info.dwSize.X < 2) return 0;
    return info.dwSize.X;
}

bool preguntarColumna(int* columna) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!informacion(&info) || info.dwSize.X < 2) return false;
    *columna = info.dwCursorPosition.X;
    return true;
}

// The console tells at once: no question is ever out.
Pregunta preguntarSinRetener(int* columna) {
    return preguntarColumna(columna) ? Pregunta::sabida : Pregunta::imposible;
}

bool preguntaPendiente() {
    return false;
}

bool recogerRespuesta(int*) {
    return false;
}

void moverCursor(int filas, int columna, bool trasUltima) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!informacion(&info)) return;
    int fila = info.dwCursorPosition.Y - filas;
    if (trasUltima && info.dwCursorPosition.X == 0) --fila;
    if (fila < 0) return;
    const COORD destino{static_cast<SHORT>(columna), static_cast<SHORT>(fila)};
    llamadas.ponerCursor(llamadas.manejador(STD_OUTPUT_HANDLE), destino);
}

int avisos() {
    return 0;
}

bool hayAvisos() {
    return false;
}

}  // namespace kv::terminal

#endif  // _WIN32
