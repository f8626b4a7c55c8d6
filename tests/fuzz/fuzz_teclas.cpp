// The key layer and the readers on a scripted keyboard (the layer's system calls replaced): any
// byte stream ends the reader once the input ends, never stores a byte of an escape sequence
// into a text and never waits for input past its end.
// Input: a header byte (the reader; the input is always a terminal), two parameter bytes,
// a picture or allowed set up to a NUL, then tokens that build what is typed. A token's first
// byte chooses its kind (low 4 bits) and whether a pause comes before it (high bit): a plain
// byte (any but ESC), a CSI or SS3 sequence with parameters, an ESC [ broken off by a control
// byte, an Alt+key, a lone Escape (a pause follows it), a string sequence as terminals send in
// replies (OSC, DCS, SOS, PM, APC, ended by BEL, ESC \, CAN or SUB, or by a pause), a mouse
// report (ESC [ M and three bytes) or a key of the keypad in application mode (ESC O and a
// letter, which types its character). Pauses never fall inside a token, so every sequence
// arrives whole and must be dropped or decoded whole.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "entrada.h"
#include "kvstdio.h"
#include "kvtecla.h"
#include "kvterminal.h"
#include "kvterminal_posix.h"

namespace {

using fuzz::comprobar;

constexpr char kEsc = '\x1b';

// ---- The scripted keyboard -----------------------------------------------------------------

struct Guion {
    std::vector<std::string> rafagas;  // bytes typed at once; a pause between two
    std::size_t rafaga = 0;
    std::size_t posicion = 0;
    bool esTerminal = false;
    int lecturasTrasFin = 0;  // reads made once nothing was left
};

Guion guion;

bool quedanEnRafaga() {
    return guion.rafaga < guion.rafagas.size() &&
           guion.posicion < guion.rafagas[guion.rafaga].size();
}

ssize_t leerGuion(int, void* destino, size_t) {
    while (guion.rafaga < guion.rafagas.size() && !quedanEnRafaga()) {
        ++guion.rafaga;
        guion.posicion = 0;
    }
    if (guion.rafaga >= guion.rafagas.size()) {
        ++guion.lecturasTrasFin;
        return 0;
    }
    *static_cast<char*>(destino) = guion.rafagas[guion.rafaga][guion.posicion++];
    return 1;
}

int esperarGuion(pollfd* fds, nfds_t, int milisegundos) {
    const bool ultima = guion.rafaga + 1 >= guion.rafagas.size();
    if (quedanEnRafaga() || ultima || milisegundos < 0) {
        fds[0].revents = quedanEnRafaga() ? POLLIN : POLLHUP;
        return 1;
    }
    return 0;  // a pause longer than the wait
}

int obtenerModoGuion(int, termios* modo) {
    *modo = termios{};
    modo->c_lflag = ICANON | ECHO | ISIG;
    modo->c_iflag = ICRNL;
    return 0;
}

int ponerModoGuion(int, int, const termios*) {
    return 0;
}

// Standard input only: the echo goes to a file, so the layout asks the terminal nothing.
int esTerminalGuion(int fd) {
    return fd == 0 && guion.esTerminal ? 1 : 0;
}

pid_t grupoGuion(int) {
    return 1;
}
pid_t grupoPropioGuion() {
    return 1;
}

// ---- What is typed -------------------------------------------------------------------------

void agregar(std::vector<std::string>& rafagas, const std::string& bytes) {
    if (rafagas.empty()) rafagas.emplace_back();
    rafagas.back() += bytes;
}

std::string parametros(fuzz::Entrada& e) {
    std::string p;
    for (int n = e.byte() % 4; n > 0; --n) p += static_cast<char>(0x20 + e.byte() % 0x20);
    return p;
}

char finalDeSecuencia(fuzz::Entrada& e) {
    return static_cast<char>(0x40 + e.byte() % 0x3F);
}

// A string sequence: its opening, a body without the bytes that end one, and its end (none:
// a pause follows, which ends it).
void cadenaDeControl(fuzz::Entrada& e, std::vector<std::string>& rafagas) {
    static constexpr char kAperturas[] = {']', 'P', 'X', '^', '_'};
    static constexpr const char* kFinales[] = {"\a", "\x1b\\", "\x18", "\x1a", ""};
    const int forma = e.byte();
    std::string s = std::string(1, kEsc) + kAperturas[forma % 5];
    for (int n = e.byte() % 48; n > 0; --n) {
        const char byte = static_cast<char>(e.byte());
        if (byte != kEsc && byte != '\a' && byte != '\x18' && byte != '\x1a') s += byte;
    }
    const char* final = kFinales[(forma / 5) % 5];
    agregar(rafagas, s + final);
    if (*final == '\0') rafagas.emplace_back();
}

// The keypad's letters after ESC O, and the characters they type.
constexpr char kTecladoLetras[] = "pqrstuvwxynMkmjolX";
constexpr char kTecladoTeclas[] = "0123456789.\r+-*/,=";

// Builds the bursts from the tokens; returns the bytes typed as themselves, in order: the
// only ones a text may hold.
std::string construir(fuzz::Entrada& e, std::vector<std::string>& rafagas) {
    std::string plano;
    while (e.quedan()) {
        const int ficha = e.byte();
        if ((ficha & 0x80) != 0 || rafagas.empty()) rafagas.emplace_back();
        switch (ficha & 0x0F) {
            case 4: {
                std::string s = std::string(1, kEsc) + "[" + parametros(e) + finalDeSecuencia(e);
                if (s.size() == 3 && s[2] == '[') s += static_cast<char>(e.byte());  // ESC [ [ x
                if (s.size() == 3 && s[2] == 'M') s += "   ";  // a mouse report's three bytes
                agregar(rafagas, s);
                break;
            }
            case 5: {
                const std::string p = parametros(e);
                const char final = finalDeSecuencia(e);
                agregar(rafagas, std::string(1, kEsc) + "O" + p + final);
                const char* letra = std::strchr(kTecladoLetras, final);
                if (p.empty() && letra != nullptr) plano += kTecladoTeclas[letra - kTecladoLetras];
                break;
            }
            case 6:
                agregar(rafagas, std::string(1, kEsc) + "[" + parametros(e) +
                                     static_cast<char>(e.byte() % 0x20));
                break;
            case 7:
            case 15: {
                const char tecla = static_cast<char>(e.byte());
                if (tecla == '[' || tecla == 'O' || tecla == kEsc || tecla == ']' || tecla == 'P' ||
                    tecla == 'X' || tecla == '^' || tecla == '_') {  // Escape, then a pause
                    agregar(rafagas, std::string(1, kEsc));
                    rafagas.emplace_back();
                } else {
                    agregar(rafagas, std::string(1, kEsc) + tecla);  // Alt+key
                }
                break;
            }
            case 12:
                cadenaDeControl(e, rafagas);
                break;
            case 13: {
                std::string s = std::string(1, kEsc) + "[M";
                for (int i = 0; i < 3; ++i) s += static_cast<char>(0x20 + e.byte() % 0xE0);
                agregar(rafagas, s);
                break;
            }
            case 14: {
                const std::size_t i =
                    static_cast<std::size_t>(e.byte()) % (sizeof kTecladoLetras - 1);
                agregar(rafagas, std::string(1, kEsc) + "O" + kTecladoLetras[i]);
                plano += kTecladoTeclas[i];
                break;
            }
            default: {
                const char byte = static_cast<char>(e.byte());
                if (byte == kEsc) break;
                agregar(rafagas, std::string(1, byte));
                plano += byte;
            }
        }
    }
    return plano;
}

// Whether every byte of parte appears in todo, in order.
bool subsecuencia(const std::string& parte, const std::string& todo) {
    std::size_t j = 0;
    for (char c : parte) {
        while (j < todo.size() && todo[j] != c) ++j;
        if (j == todo.size()) return false;
        ++j;
    }
    return true;
}

// ---- The readers ---------------------------------------------------------------------------

bool entradaAcabada() {
    return guion.lecturasTrasFin > 0;
}

// One call of the chosen reader; the text it stored is added to textos.
void leerUnaVez(int lector, int p1, int p2, const char* figura, std::string& textos) {
    switch (lector) {
        case 0:
        case 1: {
            const int maximo = p1 % 40;
            const fuzz::Bloque destino(static_cast<std::size_t>(maximo) + 1);
            const int n = lector == 0 ? leerCadena(destino.get(), figura, maximo)
                                      : leerClave(destino.get(), figura, maximo);
            comprobar(
                n >= 0 && n <= maximo && std::strlen(destino.get()) == static_cast<std::size_t>(n),
                "the text fits and ends at the count");
            textos += destino.get();
            break;
        }
        case 2: {
            const std::size_t capacidad = std::strlen(figura) + 1;
            const fuzz::Bloque destino(capacidad);
            const int n = leerCadenaFormato(destino.get(), figura);
            comprobar(n >= 0 && static_cast<std::size_t>(n) < capacidad &&
                          std::strlen(destino.get()) == static_cast<std::size_t>(n),
                      "the text fits the picture and ends at the count");
            textos += destino.get();
            break;
        }
        case 3:
            leerEntero(p1 % 12 - 1);
            break;
        case 4:
            leerDoble(p1 % 6 - 1, p2 % 6);
            break;
        case 5:
            comprobar(fuzz::tomar(leerFecha(p1 % 2, static_cast<char>(p2))).size() <= 10,
                      "a date is at most 10 characters");
            break;
        case 6:
            leerCaracter(figura);
            break;
        default:
            leerCaracterD(figura);
    }
}

// Calls the reader until the input has ended: every call returns, having taken at least one
// byte or met the end, and the texts stored are bytes typed as themselves.
void leerHastaElFin(int lector, int p1, int p2, const char* figura, const std::string& plano,
                    std::size_t bytes) {
    std::string textos;
    std::size_t llamadas = 0;
    while (!entradaAcabada()) {
        comprobar(++llamadas <= bytes + 1, "each call takes a byte or meets the end");
        leerUnaVez(lector, p1, p2, figura, textos);
    }
    comprobar(guion.lecturasTrasFin <= 2, "a reader returns at the end, without reading on");
    comprobar(subsecuencia(textos, plano), "texts hold only bytes typed as themselves");
}

kv::terminal::Llamadas guionadas() {
    kv::terminal::Llamadas l = kv::terminal::llamadasReales();
    l.leer = leerGuion;
    l.esperar = esperarGuion;
    l.obtenerModo = obtenerModoGuion;
    l.ponerModo = ponerModoGuion;
    l.esTerminal = esTerminalGuion;
    l.grupoDelTerminal = grupoGuion;
    l.grupoPropio = grupoPropioGuion;
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers' echo is not what is tested here.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    kv::terminal::cambiarLlamadas(guionadas());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada e(datos, n);
    const int cabecera = e.byte();
    const int p1 = e.byte();
    const int p2 = e.byte();
    const char* figura = e.texto(64);
    guion = Guion{};
    // A pipe or a file is read through the C stream stdin, not through the seam: the readers
    // there are tested with real ones.
    guion.esTerminal = true;
    const std::string plano = construir(e, guion.rafagas);
    // A fresh input: nothing kept from the last one.
    kv::terminal::cambiarLlamadas(guionadas());
    kv::olvidarTeclas();
    std::size_t bytes = 0;
    for (const std::string& r : guion.rafagas) bytes += r.size();
    leerHastaElFin(cabecera % 8, p1, p2, figura, plano, bytes);
    return 0;
}
