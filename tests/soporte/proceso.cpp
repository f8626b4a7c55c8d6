#include "proceso.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace prueba {

namespace {

constexpr int kCorrecto = 0;
constexpr int kFalso = 3;
constexpr unsigned kSegundos = 10;

[[noreturn]] void correrEnHijo(const std::function<bool()>& accion, int salida) {
    const int nulo = open("/dev/null", O_RDWR);
    dup2(nulo, STDIN_FILENO);
    dup2(salida >= 0 ? salida : nulo, STDOUT_FILENO);
    // A buffer of its own: the parent's buffering of the stream would otherwise stay in force
    // until its buffer next fills.
    static char buffer[BUFSIZ];
    std::setvbuf(stdout, buffer, _IOLBF, sizeof buffer);
    alarm(kSegundos);
    // _exit: nothing the parent left in its buffers is written twice.
    _exit(accion() ? kCorrecto : kFalso);
}

}  // namespace

std::string enProcesoHijo(const std::function<bool()>& accion, int salida) {
    std::fflush(nullptr);
    const pid_t hijo = fork();
    if (hijo < 0) return std::string("fork failed: ") + std::strerror(errno);
    if (hijo == 0) correrEnHijo(accion, salida);
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0) {
        if (errno != EINTR) return std::string("waitpid failed: ") + std::strerror(errno);
    }
    if (WIFEXITED(estado)) {
        const int codigo = WEXITSTATUS(estado);
        if (codigo == kCorrecto) return "";
        if (codigo == kFalso) return "returned false";
        return "exit status " + std::to_string(codigo);
    }
    if (WIFSIGNALED(estado)) {
        const int senal = WTERMSIG(estado);
        if (senal == SIGALRM) return "ran for more than " + std::to_string(kSegundos) + " s";
        return std::string("killed by signal ") + std::to_string(senal) + " (" + strsignal(senal) +
               ")";
    }
    return "ended with status " + std::to_string(estado);
}

void comprobarEnHijos(const std::vector<Llamada>& llamadas) {
    for (const Llamada& llamada : llamadas) {
        EXPECT_EQ(enProcesoHijo(llamada.prueba), "") << llamada.nombre;
    }
}

}  // namespace prueba
