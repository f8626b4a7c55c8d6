#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdio_ext.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "salida.h"

namespace prueba {

namespace {

// What the job writes to the screen after its program has returned.
constexpr std::string_view kFinDelPrograma = "\x1c<fin>";

// The job: a process group of its own in the terminal's foreground, as a shell starts one,
// with the default signal actions. Writes what its program returns to resultado.
[[noreturn]] void ejecutarTrabajo(const Programa& programa, int resultado) {
    setpgid(0, 0);
    for (int i = 0; i < 10000 && tcgetpgrp(STDIN_FILENO) != getpid(); ++i) usleep(1000);
    for (int senal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGPIPE, SIGCONT}) {
        std::signal(senal, SIG_DFL);
    }
    sigset_t ninguna;
    sigemptyset(&ninguna);
    sigprocmask(SIG_SETMASK, &ninguna, nullptr);
    const std::string r = programa();
    std::fflush(stdout);
    escribirTodo(STDOUT_FILENO, kFinDelPrograma);
    escribirTodo(resultado, r);
    _exit(0);
}

// The session leader, which plays the shell: starts the job, gives it the terminal and
// reports every change of the job (its pid first, then each waitpid status) to estados.
[[noreturn]] void ejecutarLider(int esclavo, const Programa& programa, int resultado, int estados) {
    if (login_tty(esclavo) != 0) _exit(120);
    const pid_t trabajo = fork();
    if (trabajo == 0) {
        close(estados);
        ejecutarTrabajo(programa, resultado);
    }
    close(resultado);
    setpgid(trabajo, trabajo);
    tcsetpgrp(STDIN_FILENO, trabajo);
    escribirTodo(estados, {reinterpret_cast<const char*>(&trabajo), sizeof trabajo});
    for (;;) {
        int estado = 0;
        if (waitpid(trabajo, &estado, WUNTRACED) < 0) {
            if (errno == EINTR) continue;
            _exit(121);
        }
        escribirTodo(estados, {reinterpret_cast<const char*>(&estado), sizeof estado});
        if (!WIFSTOPPED(estado)) _exit(0);
    }
}

}  // namespace

void escribirTodo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

Terminal::Terminal(const Programa& programa) {
    if (openpty(&maestro_, &esclavo_, nullptr, nullptr, nullptr) != 0) return;
    tcgetattr(esclavo_, &inicial_);
    inicial_.c_oflag &= ~static_cast<tcflag_t>(ONLCR);  // the screen gets the bytes as written
    tcsetattr(esclavo_, TCSANOW, &inicial_);
    int resultado[2], estados[2];
    if (pipe(resultado) != 0 || pipe(estados) != 0) return;
    std::fflush(nullptr);
    lider_ = fork();
    if (lider_ == 0) {
        close(maestro_);
        close(resultado[0]);
        close(estados[0]);
        ejecutarLider(esclavo_, programa, resultado[1], estados[1]);
    }
    close(resultado[1]);
    close(estados[1]);
    resultado_ = resultado[0];
    estados_ = estados[0];
    fcntl(maestro_, F_SETFL, O_NONBLOCK);
    pid_t trabajo = -1;
    if (leerDeEstados(&trabajo, sizeof trabajo)) trabajo_ = trabajo;
}

Terminal::~Terminal() {
    if (trabajo_ > 0 && !terminado_) kill(trabajo_, SIGKILL);
    if (lider_ > 0) {
        kill(lider_, SIGKILL);
        waitpid(lider_, nullptr, 0);
    }
    for (int fd : {maestro_, esclavo_, resultado_, estados_}) {
        if (fd >= 0) close(fd);
    }
}

termios Terminal::modo() const {
    termios t{};
    tcgetattr(maestro_, &t);
    return t;
}

bool Terminal::modoRestaurado() const {
    const termios t = modo();
    return t.c_lflag == inicial_.c_lflag && t.c_iflag == inicial_.c_iflag &&
           t.c_cc[VMIN] == inicial_.c_cc[VMIN] && t.c_cc[VTIME] == inicial_.c_cc[VTIME];
}

void Terminal::restaurarModo() {
    tcsetattr(esclavo_, TCSANOW, &inicial_);
}

bool Terminal::esperarModoDeLectura() {
    return esperar([&] { return (modo().c_lflag & (ICANON | ECHO)) == 0; });
}

void Terminal::teclear(std::string_view teclas) {
    escribirTodo(maestro_, teclas);
}

bool Terminal::esperarPantalla(std::string_view texto) {
    return esperar([&] { return pantalla_.find(texto) != std::string::npos; });
}

std::string Terminal::pantalla() {
    recoger(0);
    return pantalla_.substr(0, pantalla_.find(kFinDelPrograma));
}

std::optional<int> Terminal::esperarEstado() {
    int estado = 0;
    if (!leerDeEstados(&estado, sizeof estado)) return std::nullopt;
    if (!WIFSTOPPED(estado)) terminado_ = true;
    return estado;
}

std::optional<std::string> Terminal::esperarResultado() {
    if (!esperarPantalla(kFinDelPrograma)) return std::nullopt;
    const std::optional<int> estado = esperarEstado();
    if (!estado || !WIFEXITED(*estado)) return std::nullopt;
    std::string r;
    char trozo[256];
    ssize_t n;
    while ((n = read(resultado_, trozo, sizeof trozo)) > 0) r.append(trozo, n);
    return r;
}

bool Terminal::esperar(const std::function<bool()>& listo) {
    const auto limite = std::chrono::steady_clock::now() + kPlazo;
    while (!listo()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        recoger(1);
    }
    return true;
}

// Reads what the screen received, waiting up to milisegundos for something.
void Terminal::recoger(int milisegundos) {
    pollfd p{maestro_, POLLIN, 0};
    if (poll(&p, 1, milisegundos) <= 0) return;
    char trozo[512];
    ssize_t n;
    while ((n = read(maestro_, trozo, sizeof trozo)) > 0) pantalla_.append(trozo, n);
}

bool Terminal::leerDeEstados(void* destino, std::size_t n) {
    const bool listo = esperar([&] {
        pollfd p{estados_, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    });
    return listo && read(estados_, destino, n) == static_cast<ssize_t>(n);
}

Sesion enTerminal(const Programa& programa, std::string_view teclas) {
    Terminal t(programa);
    if (!t.enMarcha() || !t.esperarModoDeLectura()) return {"<no empezo>", "", false};
    t.teclear(teclas);
    const std::optional<std::string> resultado = t.esperarResultado();
    return {t.pantalla(), resultado.value_or("<no termino>"), t.modoRestaurado()};
}

// ---- Standard input that is not a terminal ------------------------------------------------

namespace {

// A descriptor that reads entrada and then the end of input, or -1.
int abrirEntrada(std::string_view entrada, Fuente fuente) {
    if (fuente == Fuente::archivo) {
        std::FILE* archivo = std::tmpfile();
        if (archivo == nullptr) return -1;
        escribirTodo(fileno(archivo), entrada);
        const int fd = dup(fileno(archivo));
        std::fclose(archivo);
        lseek(fd, 0, SEEK_SET);
        return fd;
    }
    int tubo[2];
    if (pipe(tubo) != 0) return -1;
    escribirTodo(tubo[1], entrada);
    close(tubo[1]);
    return tubo[0];
}

}  // namespace

std::string conEntrada(std::string_view entrada, const std::function<void()>& lector,
                       Fuente fuente) {
    const int fd = abrirEntrada(entrada, fuente);
    if (fd < 0) return "<sin entrada>";
    const int original = dup(STDIN_FILENO);
    dup2(fd, STDIN_FILENO);
    close(fd);
    // The readers read a pipe or a file through stdin: an end of input an earlier test left
    // on it is not this input's.
    __fpurge(stdin);
    std::clearerr(stdin);
    alarm(10);
    std::string escrito = capturarSalida(lector);
    alarm(0);
    // What the C stream stdin holds of this input (the program's own reads' buffer, a byte
    // given back) goes with it.
    __fpurge(stdin);
    std::clearerr(stdin);
    dup2(original, STDIN_FILENO);
    close(original);
    return escrito;
}

}  // namespace prueba
