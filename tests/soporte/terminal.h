// Runs a piece of code as a user meets it: the foreground job of a pseudo-terminal, which a
// test types on and whose screen it reads.
#ifndef KV_PRUEBA_TERMINAL_H
#define KV_PRUEBA_TERMINAL_H

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace prueba {

// Every wait is bounded by this; a working reader needs milliseconds.
constexpr auto kPlazo = std::chrono::seconds(10);

// What runs as the job; what it returns is handed back to the test.
using Programa = std::function<std::string()>;

// Writes every byte to fd, retrying interrupted and short writes.
void escribirTodo(int fd, std::string_view bytes);

// A pseudo-terminal whose foreground job runs a program; the test types on the terminal's
// other side and reads its screen. The job runs in a process group of its own in the
// terminal's foreground, as a shell starts one, with the default signal actions; a session
// leader plays the shell.
class Terminal {
   public:
    explicit Terminal(const Programa& programa);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool enMarcha() const { return trabajo_ > 0; }
    pid_t trabajo() const { return trabajo_; }

    // The terminal's settings as the job left them; whether they are those it started with.
    termios modo() const;
    bool modoRestaurado() const;

    // Puts the settings back as a shell does when a job stops.
    void restaurarModo();

    // Waits until the job's terminal is in the readers' mode (no line editing, no echo).
    bool esperarModoDeLectura();

    void teclear(std::string_view teclas);

    // Waits until the screen holds texto.
    bool esperarPantalla(std::string_view texto);

    // Every byte the screen has received, up to the end of the program when it has come.
    std::string pantalla();

    // The job's next change (waitpid's status): an exit, a signal that ended it, a stop.
    std::optional<int> esperarEstado();

    // Runs until the program returns; what it returned, or nullopt if it did not.
    std::optional<std::string> esperarResultado();

   private:
    bool esperar(const std::function<bool()>& listo);
    void recoger(int milisegundos);
    bool leerDeEstados(void* destino, std::size_t n);

    int maestro_ = -1;
    int esclavo_ = -1;  // kept open so that the terminal outlives the job
    int resultado_ = -1;
    int estados_ = -1;
    pid_t lider_ = -1;
    pid_t trabajo_ = -1;
    bool terminado_ = false;
    termios inicial_{};
    std::string pantalla_;
};

struct Sesion {
    std::string pantalla;
    std::string resultado;
    bool restaurado;
};

// Runs the program on a terminal, types every key at once as soon as the terminal is in the
// readers' mode, and collects the screen and the result.
Sesion enTerminal(const Programa& programa, std::string_view teclas);

// ---- Standard input that is not a terminal ------------------------------------------------

// Where the input comes from: a pipe (prog | ...) or a file (prog < datos.txt).
enum class Fuente { tubo, archivo };

// Runs lector with standard input a pipe (or a file) that holds entrada and then ends, and
// returns what it wrote to standard output. An alarm ends the test program if a reader blocks.
// What the C stream stdin holds of the input at the end is dropped with it.
std::string conEntrada(std::string_view entrada, const std::function<void()>& lector,
                       Fuente fuente = Fuente::tubo);

}  // namespace prueba

#endif  // KV_PRUEBA_TERMINAL_H
