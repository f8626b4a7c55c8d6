// The cursor question on a scripted terminal: whatever it sends back (keys typed meanwhile,
// broken or endless replies, no reply), the reply is taken and nothing else: every other byte
// is read afterwards, in its order, once; and the column is the reply's.
// Input: the bytes the terminal sends after the question, one per read, then the end of input.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "entrada.h"
#include "kvterminal.h"
#include "kvterminal_posix.h"

namespace {

using fuzz::comprobar;

std::string enviados;
std::size_t posicion = 0;

ssize_t leerGuion(int, void* destino, size_t) {
    if (posicion >= enviados.size()) return 0;
    *static_cast<char*>(destino) = enviados[posicion++];
    return 1;
}

int esperarGuion(pollfd* fds, nfds_t, int) {
    fds[0].revents = posicion < enviados.size() ? POLLIN : POLLHUP;
    return 1;
}

int obtenerModoGuion(int, termios* modo) {
    *modo = termios{};
    return 0;
}
int ponerModoGuion(int, int, const termios*) {
    return 0;
}
int esTerminalGuion(int) {
    return 1;
}
int tamanoGuion(int, winsize* tamano) {
    *tamano = winsize{};
    tamano->ws_col = 20;
    tamano->ws_row = 8;
    return 0;
}
pid_t grupoGuion(int) {
    return 1;
}
pid_t grupoPropioGuion() {
    return 1;
}
const char* variableGuion(const char*) {
    return "xterm";
}

constexpr kv::terminal::Llamadas kGuion = {leerGuion,      esperarGuion,     obtenerModoGuion,
                                           ponerModoGuion, esTerminalGuion,  tamanoGuion,
                                           grupoGuion,     grupoPropioGuion, variableGuion};

bool esCifra(char c) {
    return c >= '0' && c <= '9';
}

// The plain reading: where the first reply ends and begins, if one ends within the bytes the
// wait may hold: ESC [ then 1 to 5 digits, ';', 1 to 5 digits, 'R'.
bool primeraRespuesta(const std::string& s, std::size_t* inicio, std::size_t* fin, int* columna) {
    const std::size_t hasta = s.size() < static_cast<std::size_t>(kv::terminal::kLimiteDeEspera)
                                  ? s.size()
                                  : static_cast<std::size_t>(kv::terminal::kLimiteDeEspera);
    for (std::size_t f = 0; f < hasta; ++f) {
        if (s[f] != 'R') continue;
        std::size_t i = f, cifras = 0;
        while (i > 0 && esCifra(s[i - 1]) && cifras < 5) --i, ++cifras;
        if (cifras == 0 || i == 0 || s[i - 1] != ';') continue;
        const std::size_t columnaEn = i;
        --i;
        cifras = 0;
        while (i > 0 && esCifra(s[i - 1]) && cifras < 5) --i, ++cifras;
        if (cifras == 0 || i < 2 || s[i - 1] != '[' || s[i - 2] != '\x1b') continue;
        *inicio = i - 2;
        *fin = f + 1;
        *columna = std::atoi(s.substr(columnaEn, f - columnaEn).c_str());
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    enviados.assign(reinterpret_cast<const char*>(datos), n);
    posicion = 0;
    kv::terminal::cambiarLlamadas(kGuion);  // a fresh terminal, asked for the first time
    std::string leidos;
    int columna = -1;
    bool respondida = false;
    {
        const kv::terminal::Sesion sesion;
        respondida = kv::terminal::preguntarColumna(&columna);
        for (int byte = kv::terminal::leer(); byte != kv::terminal::kNinguno;
             byte = kv::terminal::leer()) {
            leidos += static_cast<char>(byte);
        }
    }
    std::size_t inicio = 0, fin = 0;
    int esperada = 0;
    const bool hay = primeraRespuesta(enviados, &inicio, &fin, &esperada);
    comprobar(respondida == hay, "a reply is found exactly when one was sent");
    std::string resto = enviados;
    if (hay) {
        resto.erase(inicio, fin - inicio);
        comprobar(columna == esperada - 1, "the column is the reply's");
    }
    comprobar(leidos == resto, "every other byte is read afterwards, in order, once");
    return 0;
}
