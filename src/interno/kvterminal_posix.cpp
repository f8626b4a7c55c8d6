// The POSIX side of the terminal: the system's input read one byte per read on a terminal and
// through stdin elsewhere, the echo, the reading mode, the signal handlers and the cursor
// question (the rules are in kvterminal.h).
//
// Signals handled while reading, each only in place of its default action: SIGHUP, SIGINT,
// SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2 and the faults SIGABRT, SIGSEGV, SIGBUS,
// SIGFPE, SIGILL end the program after the settings are put back; SIGTSTP stops it the same
// way; SIGTSTP, SIGCONT and SIGWINCH interrupt a read under way (they are installed without
// SA_RESTART), and a redraw they ask for also wakes the wait before a read (a pipe), so that
// the reader can redraw.
#include "kvterminal.h"

#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kvterminal_lados.h"
#include "kvterminal_posix.h"

namespace {

// ---- The system's calls ------------------------------------------------------------------

int tamanoReal(int fd, winsize* tamano) {
    return ::ioctl(fd, TIOCGWINSZ, tamano);
}

const char* variableReal(const char* nombre) {
    return std::getenv(nombre);
}

constexpr kv::terminal::Llamadas llamadasPropias() noexcept {
    return {&::read,     &::poll,      &::tcgetattr, &::tcsetattr, &::isatty,
            &tamanoReal, &::tcgetpgrp, &::getpgrp,   &variableReal};
}

kv::terminal::Llamadas llamadas = llamadasPropias();

// ---- The reading mode --------------------------------------------------------------------

termios guardado{};  // the settings found on entering the mode
termios lectura{};   // the reading mode
volatile std::sig_atomic_t enModo = 0;
volatile std::sig_atomic_t detenido = 0;  // stopped by SIGTSTP, not yet in the foreground again
volatile std::sig_atomic_t pedidos = 0;   // the avisos the signals asked for

// What the reading mode clears; it also reads byte by byte (VMIN 1, VTIME 0).
constexpr tcflag_t kLocalesQuitadas = ICANON | ECHO;
constexpr tcflag_t kEntradaQuitada = ICRNL;

// Whether the settings are the reading mode's, as the mode set them (or as the reader found
// them, where the mode changes nothing).
bool enModoDeLectura(const termios& modo) {
    return (modo.c_lflag & kLocalesQuitadas) == 0 && (modo.c_iflag & kEntradaQuitada) == 0 &&
           modo.c_cc[VMIN] == lectura.c_cc[VMIN] && modo.c_cc[VTIME] == lectura.c_cc[VTIME];
}

bool enPrimerPlano() {
    return llamadas.grupoDelTerminal(STDIN_FILENO) == llamadas.grupoPropio();
}

// Only in the foreground: a background process would stop on SIGTTOU, and would change the
// terminal under the shell. SIGTTOU is held back meanwhile, for a job sent back between the
// test and the call.
void ponerModo(const termios& modo) {
    if (!enPrimerPlano()) return;
    sigset_t sola, antes;
    sigemptyset(&sola);
    sigaddset(&sola, SIGTTOU);
    sigprocmask(SIG_BLOCK, &sola, &antes);
    while (llamadas.ponerModo(STDIN_FILENO, TCSANOW, &modo) != 0 && errno == EINTR) {
    }
    sigprocmask(SIG_SETMASK, &antes, nullptr);
}

void alSalir() {
    if (enModo != 0) ponerModo(guardado);
    enModo = 0;
}

// ---- The signals' wake-up ---------------------------------------------------------------

// A pipe that the handlers write a byte to when they ask for a redraw, and that the read
// waits on together with standard input: a signal that comes after the reader looked at the
// requests and before the read blocks still ends the wait (pselect and ppoll are not atomic,
// or not there, everywhere). Open for the length of the mode, non-blocking at both ends, so
// that no descriptor of the library's outlives a reader call; without it a signal ends only
// a read already under way.
int despertador[2] = {-1, -1};

void abrirDespertador() {
    int extremos[2];
    if (pipe(extremos) != 0) return;
    for (const int fd : extremos) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    despertador[0] = extremos[0];
    despertador[1] = extremos[1];
}

void cerrarDespertador() {
    for (int& fd : despertador) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

// From the handlers: write is async-signal-safe, and a full pipe has a byte to wake on.
void pedir(int aviso) {
    pedidos = pedidos | aviso;
    if (despertador[1] < 0) return;
    const ssize_t escritos = ::write(despertador[1], "", 1);
    static_cast<void>(escritos);
}

void vaciarDespertador() {
    unsigned char bytes[64];
    if (despertador[0] < 0) return;
    while (::read(despertador[0], bytes, sizeof bytes) > 0) {
    }
}

// ---- Signals -----------------------------------------------------------------------------

constexpr std::array kSenales = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE, SIGALRM,
                                 SIGUSR1, SIGUSR2, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,
                                 SIGILL,  SIGTSTP, SIGCONT, SIGWINCH};
std::array<struct sigaction, kSenales.size()> anteriores{};
std::array<bool, kSenales.size()> instaladas{};

// Signals after which a read under way must end, so that the reader can redraw: SIGTSTP's
// handler returns once the program goes on (SIGCONT's has run within it).
bool avisa(int senal) {
    return senal == SIGCONT || senal == SIGWINCH || senal == SIGTSTP;
}

// The signal once more with its default action: the program ends, or stops until SIGCONT
// and comes back here. A fault (SIGSEGV and the others) raised this way ends the program
// here, before the faulting instruction could run again.
void porDefecto(int senal) {
    struct sigaction defecto {};
    defecto.sa_handler = SIG_DFL;
    sigemptyset(&defecto.sa_mask);
    struct sigaction propia {};
    sigaction(senal, &defecto, &propia);
    sigset_t sola;
    sigemptyset(&sola);
    sigaddset(&sola, senal);
    sigprocmask(SIG_UNBLOCK, &sola, nullptr);
    raise(senal);
    sigaction(senal, &propia, nullptr);
}

// Settings other than the reading mode's on the terminal say that someone else had it
// meanwhile: a shell, while the process was stopped by Ctrl-Z or by SIGSTOP, which no handler
// sees; its lines may stand where the field was. tcgetattr is async-signal-safe.
void alContinuar() {
    if (enModo == 0 || !enPrimerPlano()) return;  // bg: the mode waits for fg
    termios actual;
    const bool ajeno = llamadas.obtenerModo(STDIN_FILENO, &actual) == 0 && !enModoDeLectura(actual);
    if (ajeno) ponerModo(lectura);
    if (ajeno || detenido != 0) pedir(kv::terminal::kContinuada);
    detenido = 0;
}

void alRecibirSenal(int senal) {
    const int error = errno;
    if (senal == SIGWINCH) {
        pedir(kv::terminal::kRedimensionada);
    } else if (senal == SIGCONT) {
        alContinuar();
    } else {
        if (enModo != 0) ponerModo(guardado);
        if (senal == SIGTSTP) detenido = 1;
        porDefecto(senal);
        // Back after a stop: SIGCONT's handler has run within the raise.
        if (enModo != 0 && enPrimerPlano()) ponerModo(lectura);
    }
    errno = error;
}

bool accionPorDefecto(const struct sigaction& accion) {
    return (accion.sa_flags & SA_SIGINFO) == 0 && accion.sa_handler == SIG_DFL;
}

void instalarManejadores() {
    struct sigaction propia {};
    propia.sa_handler = alRecibirSenal;
    sigemptyset(&propia.sa_mask);
    for (std::size_t i = 0; i < kSenales.size(); ++i) {
        propia.sa_flags = avisa(kSenales[i]) ? 0 : SA_RESTART;
        instaladas[i] = sigaction(kSenales[i], nullptr, &anteriores[i]) == 0 &&
                        accionPorDefecto(anteriores[i]) &&
                        sigaction(kSenales[i], &propia, nullptr) == 0;
    }
}

void retirarManejadores() {
    for (std::size_t i = 0; i < kSenales.size(); ++i) {
        if (instaladas[i]) sigaction(kSenales[i], &anteriores[i], nullptr);
        instaladas[i] = false;
    }
}

// Holds the signals back while the mode and the handlers change together.
class SenalesRetenidas {
   public:
    SenalesRetenidas() {
        sigset_t todas;
        sigemptyset(&todas);
        for (int s : kSenales) sigaddset(&todas, s);
        sigprocmask(SIG_BLOCK, &todas, &antes_);
    }
    ~SenalesRetenidas() { sigprocmask(SIG_SETMASK, &antes_, nullptr); }
    SenalesRetenidas(const SenalesRetenidas&) = delete;
    SenalesRetenidas& operator=(const SenalesRetenidas&) = delete;

   private:
    sigset_t antes_;
};

void entrarEnModo() {
    termios actual;
    if (llamadas.esTerminal(STDIN_FILENO) != 1 ||
        llamadas.obtenerModo(STDIN_FILENO, &actual) != 0) {
        return;
    }
    static const bool registrado = std::atexit(alSalir) == 0;
    static_cast<void>(registrado);
    const SenalesRetenidas retenidas;
    abrirDespertador();
    guardado = actual;
    lectura = actual;
    lectura.c_lflag &= ~kLocalesQuitadas;
    lectura.c_iflag &= ~kEntradaQuitada;
    lectura.c_cc[VMIN] = 1;
    lectura.c_cc[VTIME] = 0;
    detenido = 0;
    pedidos = 0;
    instalarManejadores();
    enModo = 1;
    ponerModo(lectura);
}

void salirDelModo() {
    if (enModo == 0) return;
    const SenalesRetenidas retenidas;
    ponerModo(guardado);
    enModo = 0;
    retirarManejadores();
    cerrarDespertador();
    pedidos = 0;
}

// ---- The echo ----------------------------------------------------------------------------

bool porLotes = false;      // the last session that read the system read a pipe or a file
bool ecoPendiente = false;  // echo (or a prompt) in stdout's buffer meanwhile

// Off a terminal the echo of a line gathers here and goes into stdout's buffer in one call,
// ahead of anything the program prints after the reader.
char lote[512];
std::size_t enLote = 0;

void pasarLote() {
    if (enLote > 0) std::fwrite(lote, 1, enLote, stdout);
    enLote = 0;
}

void vaciarEco() {
    pasarLote();
    if (!ecoPendiente) return;
    ecoPendiente = false;
    std::fflush(stdout);
}

// ---- The cursor question -----------------------------------------------------------------

bool sinRespuesta = false;  // a terminal that did not answer in time is not asked again

bool terminoConControles() {
    const char* termino = llamadas.variable("TERM");
    return termino != nullptr && termino[0] != '\0' && std::strcmp(termino, "dumb") != 0;
}

// Milliseconds left before limite.
int faltan(std::chrono::steady_clock::time_point limite) {
    const auto resto = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    return resto.count() > 0 ? static_cast<int>(resto.count()) : 0;
}

using Reloj = std::chrono::steady_clock;

// A question asked without waiting (preguntarSinRetener) whose reply has not come, and until
// when its reply is taken.
bool preguntada = false;
Reloj::duration plazoDeRespuesta{};  // since the clock's epoch: set up with no constructor call
// The column (from 0) of a reply taken from the keys, until the layout collects it (-1: none);
// whether its aviso is still to be given.
int respondida = -1;
bool respuestaPorAvisar = false;

// Bytes held while the reply is awaited: keys typed meanwhile, given back once it has come.
unsigned char retenidos[kv::terminal::kLimiteDeEspera];
int enEspera = 0;

// Holds the next byte; true when the reply ends what is held: its column (from 1) into
// *columna, the bytes before it given back. *seguir is false at the end of input.
bool retenerHastaRespuesta(int* columna, bool* seguir) {
    const int byte = kv::terminal::leer();
    *seguir = byte != kv::terminal::kNinguno;
    if (byte < 0) return false;  // the end, or a signal: the byte is read again
    retenidos[enEspera++] = static_cast<unsigned char>(byte);
    int inicio = 0;
    if (!kv::terminal::esRespuesta(retenidos, enEspera, columna, &inicio)) return false;
    kv::terminal::devolver(retenidos, inicio);
    enEspera = 0;
    return true;
}

void devolverRetenidos() {
    kv::terminal::devolver(retenidos, enEspera);
    enEspera = 0;
}

// Reads up to the reply, or until limite or the room ends; the reply's column (from 1).
bool esperarRespuesta(Reloj::time_point limite, int* columna) {
    bool seguir = true;
    while (seguir && enEspera < kv::terminal::kLimiteDeEspera) {
        const int espera = faltan(limite);
        if (espera == 0 || !kv::terminal::hay(espera)) break;
        if (retenerHastaRespuesta(columna, &seguir)) return true;
    }
    devolverRetenidos();
    return false;
}

// The wait of a question that holds no key typed while it waits: the bytes there already are
// held (they came before it), then it waits once for more, for the rest of the reply's time
// when it holds some and kEsperaDeEco when it holds none; once bytes have come it reads only
// what is there at once (a reply comes whole), so a key typed meanwhile ends the wait.
bool esperarSinRetener(Reloj::time_point pregunta, int* columna) {
    bool esperado = false;
    bool seguir = true;
    while (seguir && enEspera < kv::terminal::kLimiteDeEspera) {
        if (!kv::terminal::hay(0)) {
            const int plazo =
                enEspera > 0 ? kv::terminal::kEsperaDeRespuesta : kv::terminal::kEsperaDeEco;
            const int espera = faltan(pregunta + std::chrono::milliseconds(plazo));
            if (esperado || espera == 0 || !kv::terminal::hay(espera)) break;
            esperado = true;
        }
        if (retenerHastaRespuesta(columna, &seguir)) return true;
    }
    devolverRetenidos();
    return false;
}

bool puedePreguntar() {
    return !sinRespuesta && !preguntada && kv::terminal::ancho() > 0;
}

// Writes the cursor question; when it went out.
Reloj::time_point preguntar() {
    kv::terminal::escribir("\x1b[6n", 4);
    return Reloj::now();
}

Reloj::time_point plazoDesde(Reloj::time_point pregunta) {
    return pregunta + std::chrono::milliseconds(kv::terminal::kEsperaDeRespuesta);
}

// ---- The session ---------------------------------------------------------------------------

bool enSesion = false;
bool determinada = false;

// Whether the session reads a terminal is learnt when it first matters (a read of the system's
// input, a question of the layout): a reader that takes its line from what stdin holds (a pipe's
// block read ahead) makes no system call for it.
void determinar() {
    if (determinada || !enSesion) return;
    determinada = true;
    entrarEnModo();
    porLotes = enModo == 0;
    if (!porLotes) vaciarEco();
}

// ---- The wait --------------------------------------------------------------------------

// What ended a wait: standard input (a byte, the end of input or an error the read will
// give), the end of the time, or a redraw that a signal asked for.
enum class Espera { entrada, plazo, aviso };

// Waits up to milisegundos (-1: no end) for standard input; a signal that ends the poll early
// does not end the wait, nor stretch it. With avisos, a redraw asked for meanwhile ends it.
Espera esperarEntrada(int milisegundos, bool avisos) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    const nfds_t n = avisos && despertador[0] >= 0 ? 2 : 1;
    for (int resto = milisegundos;; resto = milisegundos < 0 ? -1 : faltan(limite)) {
        pollfd esperas[2] = {{STDIN_FILENO, POLLIN, 0}, {despertador[0], POLLIN, 0}};
        const int listos = llamadas.esperar(esperas, n, resto);
        if (listos == 0) return Espera::plazo;
        if (listos < 0 && errno != EINTR) return Espera::entrada;  // the read will tell
        if (listos < 0) continue;
        if (n == 2 && esperas[1].revents != 0) {
            vaciarDespertador();
            if (pedidos != 0) return Espera::aviso;
        }
        if (esperas[0].revents != 0) return Espera::entrada;
    }
}

}  // namespace

// ---- The system's input --------------------------------------------------------------------

namespace kv::terminal {

// Whether a read will not block within the wait.
bool hayEnElSistema(int milisegundos) {
    if (milisegundos != 0) vaciarEco();
    return esperarEntrada(milisegundos, false) != Espera::plazo;
}

// On a terminal one byte per read, each read once the wait says a byte is there, so that a
// redraw asked for before it blocks ends it; elsewhere through stdin, which reads ahead in
// blocks and keeps what the readers leave for the program's own reads.
int leerDelSistema() {
    determinar();
    if (enModo == 0) {
        vaciarEco();
        const int byte = std::getc(stdin);
        return byte == EOF ? kNinguno : byte;
    }
    for (;;) {
        if (esperarEntrada(-1, true) == Espera::aviso) return kAviso;
        unsigned char byte;
        const ssize_t leidos = llamadas.leer(STDIN_FILENO, &byte, 1);
        if (leidos == 1) return byte;
        if (leidos == 0) return kNinguno;
        if (errno == EINTR) {
            if (pedidos != 0) return kAviso;
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) return kNinguno;  // else wait again
    }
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
    sinRespuesta = false;
    preguntada = false;
    respondida = -1;
    respuestaPorAvisar = false;
    pedidos = 0;
    detenido = 0;
    vaciarDespertador();
}

Sesion::Sesion() {
    enSesion = true;
    determinada = false;
    ecoPendiente = true;  // the prompt goes out before the first wait
}

Sesion::~Sesion() {
    salirDelModo();
    enSesion = false;
    pasarLote();
    if (!porLotes) vaciarEco();
}

bool esTerminal() {
    determinar();
    return enModo != 0;
}

void escribir(const char* bytes, int largo) {
    if (largo <= 0) return;
    const auto n = static_cast<std::size_t>(largo);
    if (!porLotes) {
        pasarLote();
        std::fwrite(bytes, 1, n, stdout);
        std::fflush(stdout);
        return;
    }
    ecoPendiente = true;
    if (!enSesion || enLote + n > sizeof lote) pasarLote();
    if (!enSesion || n > sizeof lote) {
        std::fwrite(bytes, 1, n, stdout);
    } else {
        for (std::size_t i = 0; i < n; ++i) lote[enLote++] = bytes[i];  // mostly one byte
    }
}

int ancho() {
    if (!esTerminal() || llamadas.esTerminal(STDOUT_FILENO) != 1 || !terminoConControles()) {
        return 0;
    }
    winsize tamano{};
    if (llamadas.tamano(STDOUT_FILENO, &tamano) != 0 || tamano.ws_col < 2) return 0;
    return tamano.ws_col;
}

bool preguntarColumna(int* columna) {
    if (!puedePreguntar()) return false;
    int reportada = 0;
    if (!esperarRespuesta(plazoDesde(preguntar()), &reportada)) {
        sinRespuesta = true;
        return false;
    }
    *columna = reportada - 1;
    return true;
}

Pregunta preguntarSinRetener(int* columna) {
    if (!puedePreguntar()) return Pregunta::imposible;
    const Reloj::time_point pregunta = preguntar();
    respondida = -1;
    int reportada = 0;
    if (esperarSinRetener(pregunta, &reportada)) {
        *columna = reportada - 1;
        return Pregunta::sabida;
    }
    preguntada = true;
    plazoDeRespuesta = plazoDesde(pregunta).time_since_epoch();
    return preguntaPendiente() ? Pregunta::pendiente : Pregunta::imposible;
}

// Once its time is up the terminal counts as one that gives no reply.
bool preguntaPendiente() {
    if (preguntada && faltan(Reloj::time_point(plazoDeRespuesta)) == 0) {
        preguntada = false;
        sinRespuesta = true;
    }
    return preguntada;
}

bool tomarRespuesta(const unsigned char* secuencia, int n) {
    int columna = 0;
    int inicio = 0;
    if (!esRespuesta(secuencia, n, &columna, &inicio) || inicio != 0 || !preguntaPendiente()) {
        return false;
    }
    preguntada = false;
    respondida = columna - 1;
    respuestaPorAvisar = true;
    return true;
}

bool recogerRespuesta(int* columna) {
    if (respondida < 0 && preguntaPendiente()) {
        preguntada = false;
        int reportada = 0;
        if (esperarRespuesta(Reloj::time_point(plazoDeRespuesta), &reportada)) {
            respondida = reportada - 1;
        } else {
            sinRespuesta = true;
        }
    }
    if (respondida < 0) return false;
    *columna = respondida;
    respondida = -1;
    return true;
}

void moverCursor(int filas, int columna, bool /*trasUltima*/) {
    char controles[40];
    int largo = std::snprintf(controles, sizeof controles, "\r");
    const auto agregar = [&](const char* formato, int n) {
        largo += std::snprintf(controles + largo,
                               sizeof controles - static_cast<std::size_t>(largo), formato, n);
    };
    if (filas > 0) agregar("\x1b[%dA", filas);
    if (filas < 0) agregar("\x1b[%dB", -filas);
    if (columna > 0) agregar("\x1b[%dC", columna);
    escribir(controles, largo);
}

bool hayAvisos() {
    return pedidos != 0 || respuestaPorAvisar;
}

int avisos() {
    const int dados = pedidos | (respuestaPorAvisar ? kRespondida : 0);
    pedidos = 0;
    respuestaPorAvisar = false;
    return dados;
}

}  // namespace kv::terminal

#endif  // _WIN32
