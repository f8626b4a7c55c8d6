#include "kvstdio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fallos.h"
#include "salida.h"

namespace {

using prueba::capturarSalida;

// ---- Printers ------------------------------------------------------------------------------

struct Impresion {
    std::string salida;
    int resultado;
};

template <typename F>
Impresion imprimirCon(F imprimir) {
    Impresion i{};
    i.salida = capturarSalida([&] { i.resultado = imprimir(); });
    return i;
}

TEST(Impresoras, DefaultFormatsAndNewlineFlag) {
    struct Caso {
        const char* nombre;
        Impresion obtenida;
        const char* salida;
        int resultado;
    };
    const Caso casos[] = {
        {"entero", imprimirCon([] { return imprimirEntero(41, "", 1); }), "41\n", 2},
        {"entero negativo", imprimirCon([] { return imprimirEntero(-7, "", 0); }), "-7", 2},
        {"caracter", imprimirCon([] { return imprimirCaracter('A', "'%c'", 1); }), "'A'\n", 3},
        {"caracter solo", imprimirCon([] { return imprimirCaracter('"', "", 0); }), "\"", 1},
        {"doble", imprimirCon([] { return imprimirDoble(2.5, "", 0); }), "2.500000", 8},
        {"flotante", imprimirCon([] { return imprimirFlotante(0.1f, "", 1); }), "0.100000\n", 8},
        {"cadena vacia", imprimirCon([] { return imprimirCadena("", "", 0); }), "", 0},
        {"cadena vacia y linea", imprimirCon([] { return imprimirCadena("", "", 1); }), "\n", 0},
        {"cadena", imprimirCon([] { return imprimirCadena("kvMorla", "", 1); }), "kvMorla\n", 7},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.obtenida.salida, c.salida) << c.nombre;
        EXPECT_EQ(c.obtenida.resultado, c.resultado) << c.nombre;
    }
}

TEST(Impresoras, CallerFormatGoesToPrintfUnchanged) {
    EXPECT_EQ(imprimirCon([] { return imprimirEntero(5, "Valor: %d", 0); }).salida, "Valor: 5");
    EXPECT_EQ(imprimirCon([] { return imprimirDoble(2.5, "%.2f", 0); }).salida, "2.50");
    EXPECT_EQ(imprimirCon([] { return imprimirFlotante(0.1f, "%.9f", 0); }).salida,
              "0.100000001");  // the float's own value, widened
    EXPECT_EQ(imprimirCon([] { return imprimirCadena("ab", "<%5s>", 0); }).salida, "<   ab>");
}

// ---- Formats a printer lets through ------------------------------------------------------

// A format and what the printer writes with it; kRehusado where the printer must refuse it.
struct Formato {
    const char* formato;
    const char* salida;
};
constexpr const char* kRehusado = nullptr;

// Each case with the newline flag set: a fitting format writes its output, the newline, and
// returns the output's length; a refused one writes nothing at all and returns -1.
template <typename F>
void comprobarFormatos(const std::vector<Formato>& casos, F imprimir) {
    for (const Formato& c : casos) {
        const Impresion i = imprimirCon([&] { return imprimir(c.formato, 1); });
        const char* nombre = c.formato != nullptr ? c.formato : "(null)";
        if (c.salida == kRehusado) {
            EXPECT_EQ(i.salida, "") << nombre;
            EXPECT_EQ(i.resultado, -1) << nombre;
        } else {
            EXPECT_EQ(i.salida, std::string(c.salida) + "\n") << nombre;
            EXPECT_EQ(i.resultado, static_cast<int>(std::strlen(c.salida))) << nombre;
        }
    }
}

TEST(FormatosDeImpresoras, IntegerTakesOneIntConversion) {
    comprobarFormatos(
        {
            {"", "42"}, {nullptr, "42"}, {"%d", "42"}, {"%i", "42"}, {"%o", "52"}, {"%u", "42"},
            {"%x", "2a"}, {"%X", "2A"}, {"%c", "*"}, {"Valor: %d", "Valor: 42"},
            {"%-5d|", "42   |"}, {"%+d", "+42"}, {"% d", " 42"}, {"%#x", "0x2a"},
            {"%05d", "00042"}, {"%.3d", "042"}, {"%8.3d", "     042"}, {"%.d", "42"},
            {"100%% %d", "100% 42"}, {"%d%%", "42%"}, {"%%%%%d", "%%42"},
            // Another kind, another count of conversions.
            {"%5.2f", kRehusado}, {"%s", kRehusado}, {"%p", kRehusado}, {"%d %d", kRehusado},
            {"%d%s", kRehusado}, {"Valor", kRehusado}, {"%%", kRehusado}, {"%", kRehusado},
            {"%d%", kRehusado}, {"%5%", kRehusado},
            // Anything that makes printf read or write another argument, or another size.
            {"%n", kRehusado}, {"%d%n", kRehusado}, {"%*d", kRehusado}, {"%.*d", kRehusado},
            {"%1$d", kRehusado}, {"%hd", kRehusado}, {"%hhd", kRehusado}, {"%ld", kRehusado},
            {"%lld", kRehusado}, {"%jd", kRehusado}, {"%zd", kRehusado}, {"%td", kRehusado},
            {"%Ld", kRehusado}, {"%qd", kRehusado}, {"%lc", kRehusado}, {"%'d", kRehusado},
            {"%m", kRehusado}, {"%C", kRehusado},
        },
        [](const char* f, int n) { return imprimirEntero(42, f, n); });
    comprobarFormatos({{"%5.2f", kRehusado}, {"%d %d", kRehusado}, {"%s", kRehusado}},
                      [](const char* f, int n) { return imprimirEntero(7, f, n); });
}

TEST(FormatosDeImpresoras, CharacterTakesOneIntConversion) {
    comprobarFormatos(
        {
            {"", "A"}, {nullptr, "A"}, {"%c", "A"}, {"'%c'", "'A'"}, {"%3c", "  A"},
            {"%-3c|", "A  |"}, {"%d", "65"}, {"%x", "41"}, {"%#o", "0101"},
            {"%lc", kRehusado}, {"%hhc", kRehusado}, {"%s", kRehusado}, {"%f", kRehusado},
            {"%c%c", kRehusado}, {"'c'", kRehusado}, {"%*c", kRehusado}, {"%n", kRehusado},
        },
        [](const char* f, int n) { return imprimirCaracter('A', f, n); });
    // The char goes to printf with its sign, as ever.
    comprobarFormatos({{"%d", "-23"}},
                      [](const char* f, int n) { return imprimirCaracter('\xe9', f, n); });
}

TEST(FormatosDeImpresoras, DoubleTakesOneDoubleConversion) {
    comprobarFormatos(
        {
            {"", "2.500000"}, {nullptr, "2.500000"}, {"%f", "2.500000"}, {"%lf", "2.500000"},
            {"%F", "2.500000"}, {"%e", "2.500000e+00"}, {"%E", "2.500000E+00"}, {"%g", "2.5"},
            {"%G", "2.5"}, {"%a", "0x1.4p+1"}, {"%A", "0X1.4P+1"}, {"%le", "2.500000e+00"},
            {"%.2f", "2.50"}, {"%8.3lf", "   2.500"}, {"%+.1e", "+2.5e+00"},
            {"%#g", "2.50000"}, {"%010.2f", "0000002.50"}, {"% .0f", " 2"},
            {"Total: %.1f%%", "Total: 2.5%"},
            {"%d", kRehusado}, {"%c", kRehusado}, {"%s", kRehusado}, {"%Lf", kRehusado},
            {"%llf", kRehusado}, {"%hf", kRehusado}, {"%lLf", kRehusado}, {"%f %f", kRehusado},
            {"%*f", kRehusado}, {"%.*f", kRehusado}, {"%2$f", kRehusado}, {"%n", kRehusado},
            {"%f%n", kRehusado}, {"precio", kRehusado},
        },
        [](const char* f, int n) { return imprimirDoble(2.5, f, n); });
}

TEST(FormatosDeImpresoras, FloatTakesOneDoubleConversion) {
    comprobarFormatos(
        {
            {"", "0.100000"}, {"%.9f", "0.100000001"}, {"%lf", "0.100000"},
            {"%.2e", "1.00e-01"}, {"%g", "0.1"},
            {"%d", kRehusado}, {"%Lf", kRehusado}, {"%f%f", kRehusado}, {"%s", kRehusado},
        },
        [](const char* f, int n) { return imprimirFlotante(0.1F, f, n); });
}

TEST(FormatosDeImpresoras, StringTakesOneStringConversion) {
    comprobarFormatos(
        {
            {"", "ab"}, {nullptr, "ab"}, {"%s", "ab"}, {"<%5s>", "<   ab>"}, {"%-4s|", "ab  |"},
            {"%.1s", "a"}, {"Fecha: %s", "Fecha: ab"}, {"\"%s\"", "\"ab\""},
            {"%ls", kRehusado}, {"%S", kRehusado}, {"%hs", kRehusado}, {"%d", kRehusado},
            {"%c", kRehusado}, {"%p", kRehusado}, {"%s%s", kRehusado}, {"%s %d", kRehusado},
            {"%*s", kRehusado}, {"%.*s", kRehusado}, {"%n", kRehusado}, {"ab", kRehusado},
        },
        [](const char* f, int n) { return imprimirCadena("ab", f, n); });
}

// ---- Readers as a user meets them: a job on a pseudo-terminal ----------------------------

// Every wait is bounded by this; a working reader needs milliseconds.
constexpr auto kPlazo = std::chrono::seconds(10);
// What the job writes to the screen after its program has returned.
constexpr std::string_view kFinDelPrograma = "\x1c<fin>";

using Programa = std::function<std::string()>;

void escribirTodo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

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
[[noreturn]] void ejecutarLider(int esclavo, const Programa& programa, int resultado,
                                int estados) {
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

// A pseudo-terminal whose foreground job runs a program; the test types on the terminal's
// other side and reads its screen.
class Terminal {
public:
    explicit Terminal(const Programa& programa) {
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

    ~Terminal() {
        if (trabajo_ > 0 && !terminado_) kill(trabajo_, SIGKILL);
        if (lider_ > 0) {
            kill(lider_, SIGKILL);
            waitpid(lider_, nullptr, 0);
        }
        for (int fd : {maestro_, esclavo_, resultado_, estados_}) {
            if (fd >= 0) close(fd);
        }
    }

    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool enMarcha() const { return trabajo_ > 0; }
    pid_t trabajo() const { return trabajo_; }

    // The terminal's settings as the job left them, and as they were before it ran.
    termios modo() const {
        termios t{};
        tcgetattr(maestro_, &t);
        return t;
    }
    bool modoRestaurado() const {
        const termios t = modo();
        return t.c_lflag == inicial_.c_lflag && t.c_cc[VMIN] == inicial_.c_cc[VMIN] &&
               t.c_cc[VTIME] == inicial_.c_cc[VTIME];
    }

    // Puts the settings back as a shell does when a job stops.
    void restaurarModo() { tcsetattr(esclavo_, TCSANOW, &inicial_); }

    // Waits until the job's terminal is in the readers' mode (no line editing, no echo).
    bool esperarModoDeLectura() {
        return esperar([&] { return (modo().c_lflag & (ICANON | ECHO)) == 0; });
    }

    void teclear(std::string_view teclas) { escribirTodo(maestro_, teclas); }

    // Waits until the screen holds texto.
    bool esperarPantalla(std::string_view texto) {
        return esperar([&] { return pantalla_.find(texto) != std::string::npos; });
    }

    // Every byte the screen has received, up to the end of the program when it has come.
    std::string pantalla() {
        recoger(0);
        return pantalla_.substr(0, pantalla_.find(kFinDelPrograma));
    }

    // The job's next change (waitpid's status): an exit, a signal that ended it, a stop.
    std::optional<int> esperarEstado() {
        int estado = 0;
        if (!leerDeEstados(&estado, sizeof estado)) return std::nullopt;
        if (!WIFSTOPPED(estado)) terminado_ = true;
        return estado;
    }

    // Runs until the program returns; what it returned, or nullopt if it did not.
    std::optional<std::string> esperarResultado() {
        if (!esperarPantalla(kFinDelPrograma)) return std::nullopt;
        const std::optional<int> estado = esperarEstado();
        if (!estado || !WIFEXITED(*estado)) return std::nullopt;
        std::string r;
        char trozo[256];
        ssize_t n;
        while ((n = read(resultado_, trozo, sizeof trozo)) > 0) r.append(trozo, n);
        return r;
    }

private:
    template <typename Condicion>
    bool esperar(Condicion listo) {
        const auto limite = std::chrono::steady_clock::now() + kPlazo;
        while (!listo()) {
            if (std::chrono::steady_clock::now() > limite) return false;
            recoger(1);
        }
        return true;
    }

    // Reads what the screen received, waiting up to milisegundos for something.
    void recoger(int milisegundos) {
        pollfd p{maestro_, POLLIN, 0};
        if (poll(&p, 1, milisegundos) <= 0) return;
        char trozo[512];
        ssize_t n;
        while ((n = read(maestro_, trozo, sizeof trozo)) > 0) pantalla_.append(trozo, n);
    }

    bool leerDeEstados(void* destino, std::size_t n) {
        const bool listo = esperar([&] {
            pollfd p{estados_, POLLIN, 0};
            return poll(&p, 1, 0) > 0;
        });
        return listo && read(estados_, destino, n) == static_cast<ssize_t>(n);
    }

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
Sesion enTerminal(const Programa& programa, std::string_view teclas) {
    Terminal t(programa);
    if (!t.enMarcha() || !t.esperarModoDeLectura()) return {"<no empezo>", "", false};
    t.teclear(teclas);
    const std::optional<std::string> resultado = t.esperarResultado();
    return {t.pantalla(), resultado.value_or("<no termino>"), t.modoRestaurado()};
}

// What the text readers return, as "count:text".
std::string cuentaYTexto(int cuenta, const char* texto) {
    return std::to_string(cuenta) + ":" + texto;
}

}  // namespace

namespace {

// ---- Text readers --------------------------------------------------------------------------

struct CasoDeLectura {
    const char* nombre;
    std::string teclas;
    std::string eco;        // what the screen shows
    std::string resultado;  // what the program returned
};

void comprobarEnTerminal(const Programa& programa, const CasoDeLectura& c) {
    const Sesion s = enTerminal(programa, c.teclas);
    EXPECT_EQ(s.pantalla, c.eco) << c.nombre;
    EXPECT_EQ(s.resultado, c.resultado) << c.nombre;
    EXPECT_TRUE(s.restaurado) << c.nombre;
}

const std::string kBorrado = "\b \b";

std::string borrados(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += kBorrado;
    return r;
}

Programa cadena(const char* permitidos, int maximo) {
    return [=] {
        char destino[64];
        std::memset(destino, 'Z', sizeof destino);
        const int n = leerCadena(destino, permitidos, maximo);
        // the byte past the maximum + 1 the caller supplies is never written
        const bool dentro = destino[maximo > 0 ? maximo + 1 : 1] == 'Z';
        return cuentaYTexto(n, destino) + (dentro ? "" : "<escrito de mas>");
    };
}

TEST(LeerCadena, KeysAllowedSetsAndTheMaximum) {
    const struct {
        const char* permitidos;
        int maximo;
        CasoDeLectura caso;
    } casos[] = {
        {"", 3, {"the maximum", "abcd\r", "abc\n", "3:abc"}},
        {"0123456789", 9, {"digits only", "a1b2-3\r", "123\n", "3:123"}},
        {"", 0, {"maximum 0", "ab\x7f\r", "\n", "0:"}},
        {"", 5, {"Enter as LF, tab and space", "a b\t\n", "a b\t\n", "4:a b\t"}},
        {"ab", 5, {"case matters", "AaBb\r", "ab\n", "2:ab"}},
        {"\r\b\x1b", 5, {"editing keys are never stored", "\r", "\n", "0:"}},
        {"", 5, {"code 0 is ignored", std::string("a\0b\r", 4), "ab\n", "2:ab"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena(c.permitidos, c.maximo), c.caso);
}

TEST(LeerCadena, BackspaceAndEscape) {
    const CasoDeLectura casos[] = {
        {"Backspace with nothing stored", "\x7f\x7f" "a\r", "a\n", "1:a"},
        {"Backspace as DEL and as Ctrl-H", "abc\x7f\b\r", "abc" + borrados(2) + "\n", "1:a"},
        {"Backspace then more keys", "ab\x7f" "c\r", "ab" + kBorrado + "c\n", "2:ac"},
        {"Escape erases everything", "abc\x1b", "abc" + borrados(3) + "\n", "0:"},
        {"Escape with nothing stored", "\x1b", "\n", "0:"},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena("", 5), c);
}

TEST(LeerCadena, KeysTerminalsSendAsSequencesAreNeverText) {
    const std::string flechas = "\x1b[A\x1b[B\x1b[C\x1b[D\x1bOH\x1b[F\x1b[3~\x1b[2~\x1bOP\x1b[15~";
    comprobarEnTerminal(cadena("", 5), {"arrows and keys", "a" + flechas + "b\x1b[1;5C\r",
                                        "ab\n", "2:ab"});
    // With a set that lists the bytes of the sequences, they still are not typed.
    comprobarEnTerminal(cadena("[AO~3", 5), {"set", flechas + "\x1b[3~A\r", "A\n", "1:A"});
}

TEST(LeerCadena, Utf8CharactersAreStoredAndErasedWhole) {
    const struct {
        const char* permitidos;
        int maximo;
        CasoDeLectura caso;
    } casos[] = {
        {"", 10, {"two-byte characters", "ñá\r", "ñá\n", "4:ñá"}},
        {"", 10, {"three and four bytes", "€😀\r", "€😀\n", "7:€😀"}},
        {"", 3, {"the maximum counts bytes", "añb\r", "añ\n", "3:añ"}},
        {"", 2, {"a character that does not fit", "añb\r", "ab\n", "2:ab"}},
        {"", 10, {"Backspace erases the character", "añ\x7f\r", "añ" + kBorrado + "\n", "1:a"}},
        {"", 10, {"Escape, one erase per character", "ñ€b\x1b", "ñ€b" + borrados(3) + "\n",
                  "0:"}},
        {"añ", 10, {"a set of characters", "ñáa\r", "ña\n", "3:ña"}},
        {"", 10, {"broken bytes are ignored", "a\x80\xc3z\xff\xf0\x9f" "b\r", "azb\n", "3:azb"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena(c.permitidos, c.maximo), c.caso);
}

TEST(LeerCadena, PromptAndEchoShowAtOnce) {
    Terminal t([] {
        std::printf("Nombre: ");
        char destino[8];
        return cuentaYTexto(leerCadena(destino, "", 7), destino);
    });
    ASSERT_TRUE(t.esperarModoDeLectura());
    EXPECT_TRUE(t.esperarPantalla("Nombre: "));  // flushed before the first key is awaited
    t.teclear("a");
    EXPECT_TRUE(t.esperarPantalla("Nombre: a"));  // the echo, before the line ends
    t.teclear("b\r");
    EXPECT_EQ(t.esperarResultado(), "2:ab");
    EXPECT_EQ(t.pantalla(), "Nombre: ab\n");
}

TEST(LeerClave, EchoesOneAsteriskPerCharacter) {
    const auto clave = [](const char* permitidos, int maximo) -> Programa {
        return [=] {
            char destino[32];
            return cuentaYTexto(leerClave(destino, permitidos, maximo), destino);
        };
    };
    comprobarEnTerminal(clave("", 8), {"letters", "sec\r", "***\n", "3:sec"});
    comprobarEnTerminal(clave("", 8), {"utf-8", "añ\x7f" "b€\r", "**" + kBorrado + "**\n",
                                       "5:ab€"});
    comprobarEnTerminal(clave("", 8), {"escape", "ñb\x1b", "**" + borrados(2) + "\n", "0:"});
    comprobarEnTerminal(clave("0123456789", 4), {"set and maximum", "1a23456\r", "****\n",
                                                 "4:1234"});
}

Programa conFormato(const char* formato) {
    return [=] {
        char destino[32];
        std::memset(destino, 'Z', sizeof destino);
        const int n = leerCadenaFormato(destino, formato);
        const bool dentro = destino[std::strlen(formato) + 1] == 'Z';
        return cuentaYTexto(n, destino) + (dentro ? "" : "<escrito de mas>");
    };
}

TEST(LeerCadenaFormato, ThePictureDecidesEachPosition) {
    const struct {
        const char* formato;
        CasoDeLectura caso;
    } casos[] = {
        {"NN/NN", {"a literal must be typed", "123\r", "12\n", "2:12"}},
        {"NN/NN", {"full picture", "12/345/\r", "12/34\n", "5:12/34"}},
        {"LLL", {"letters", "a1B2c\r", "aBc\n", "3:aBc"}},
        {"AAA", {"letters and digits", "-a1+b\r", "a1b\n", "3:a1b"}},
        {"XXX", {"any key", "!\t~\r", "!\t~\n", "3:!\t~"}},
        {"XXX", {"Enter before the end", "ab\r", "ab\n", "2:ab"}},
        {"nlax", {"lower-case picture", "1b2?\r", "1b2?\n", "4:1b2?"}},
        {"NN/NN", {"Backspace erases a literal", "12/\x7f\x7f\r", "12/" + borrados(2) + "\n",
                   "1:1"}},
        {"NN-NN", {"Escape", "12-3\x1b", "12-3" + borrados(4) + "\n", "0:"}},
        {"", {"empty picture", "ab\r", "\n", "0:"}},
        {"XX", {"editing keys never stored", "\x1b[A\x1bOPa\r", "a\n", "1:a"}},
        {"XXN", {"a character takes X positions", "ñ5\r", "ñ5\n", "3:ñ5"}},
        {"XN", {"and does not fit one", "ñ5\r", "5\n", "1:5"}},
        {"NXX", {"erased whole", "1ñ\x7f\r", "1ñ" + kBorrado + "\n", "1:1"}},
        {"A°N", {"a literal of two bytes", "a°1\r", "a°1\n", "4:a°1"}},
        {"AAA", {"classes are ASCII", "ñaá\r", "a\n", "1:a"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(conFormato(c.formato), c.caso);
}

// ---- Single-key readers --------------------------------------------------------------------

// Calls the reader veces times; the codes it returned, joined with commas.
Programa codigos(int (*lector)(const char*), const char* permitidos, int veces) {
    return [=] {
        std::string r;
        for (int i = 0; i < veces; ++i) r += (i ? "," : "") + std::to_string(lector(permitidos));
        return r;
    };
}

TEST(LeerCaracter, WaitsForAnAllowedKeyWithoutEcho) {
    const struct {
        const char* permitidos;
        int veces;
        CasoDeLectura caso;
    } casos[] = {
        {"sn", 1, {"S is not s", "Sxs", "", "115"}},
        {"", 3, {"every key", "\r\x7fq", "", "13,8,113"}},
        {"\x1b", 1, {"Escape when allowed", "a\x1b", "", "27"}},
        {"", 4, {"extended keys as two codes", "\x1b[A\x1bOP", "", "224,72,0,59"}},
        {"sn", 1, {"no part of an extended key passes by accident", "\x1bOP\x1b[Hn", "", "110"}},
        {"", 2, {"bytes of a character, one by one", "ñ", "", "195,177"}},
        {"", 2, {"code 0 with the empty set", std::string("\0a", 2), "", "0,97"}},
    };
    for (const auto& c : casos) {
        comprobarEnTerminal(codigos(leerCaracter, c.permitidos, c.veces), c.caso);
    }
}

TEST(LeerCaracterD, EchoesTheKeyItReturns) {
    const struct {
        const char* permitidos;
        CasoDeLectura caso;
    } casos[] = {
        {"", {"the first key", "xy", "x", "120"}},
        {"", {"even Enter", "\r", "\r", "13"}},
        {"\r", {"a listed Enter is not echoed", "a\r", "", "13"}},
        {"ab", {"only allowed keys", "cA b", "b", "98"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(codigos(leerCaracterD, c.permitidos, 1), c.caso);
}

// ---- Number readers ------------------------------------------------------------------------

Programa entero(int maximo) {
    return [=] { return std::to_string(leerEntero(maximo)); };
}

TEST(LeerEntero, DigitsUpToTheMaximum) {
    const struct {
        int maximo;
        CasoDeLectura caso;
    } casos[] = {
        {3, {"the maximum", "1234\r", "123\n", "123"}},
        {5, {"other keys ignored", "-1a.2+,\r", "12\n", "12"}},
        {5, {"Enter alone", "\r", "\n", "0"}},
        {5, {"Escape", "12\x1b", "12" + borrados(2) + "\n", "0"}},
        {5, {"Backspace", "12\x7f" "3\x7f\x7f\x7f" "4\r", "12" + kBorrado + "3" + borrados(2) +
                                                            "4\n", "4"}},
        {0, {"maximum 0", "12\r", "\n", "0"}},
        {-2, {"a negative maximum", "12\r", "\n", "0"}},
        {9, {"keys of sequences", "1\x1b[A2\x1bOP\r", "12\n", "12"}},
        {10, {"beyond int, as atoi gives", "99999999999\r", "9999999999\n",
              std::to_string(std::atoi("9999999999"))}},
    };
    for (const auto& c : casos) comprobarEnTerminal(entero(c.maximo), c.caso);
}

std::string comoTexto(double d) {
    char r[64];
    std::snprintf(r, sizeof r, "%.17g", d);
    return r;
}

Programa doble(int enteros, int decimales) {
    return [=] { return comoTexto(leerDoble(enteros, decimales)); };
}

TEST(LeerDoble, TheReaderWritesThePointWhenTheIntegerPartIsFull) {
    const struct {
        int enteros, decimales;
        CasoDeLectura caso;
    } casos[] = {
        {3, 2, {"automatic point", "123456\r", "123.45\n", comoTexto(123.45)}},
        {3, 2, {"typed point", "1.5\r", "1.5\n", comoTexto(1.5)}},
        {3, 2, {"Backspace on the automatic point", "123\x7f\r", "123." + borrados(2) + "\n",
                comoTexto(12)}},
        {3, 2, {"the digit again brings the point back", "123\x7f" "4\r",
                "123." + borrados(2) + "4.\n", comoTexto(124)}},
        {3, 2, {"Backspace on a typed point", "12.\x7f\r", "12." + borrados(2) + "\n", comoTexto(1)}},
        {3, 2, {"a decimal digit", "1.23\x7f\r", "1.23" + kBorrado + "\n", comoTexto(1.2)}},
        {3, 2, {"leading point", ".5\r", ".5\n", comoTexto(0.5)}},
        {3, 2, {"Backspace on a leading point", ".\x7f" "7\r", "." + kBorrado + "7\n", comoTexto(7)}},
        {3, 2, {"one point only", "1.2.3\r", "1.23\n", comoTexto(1.23)}},
        {2, 0, {"no decimals", "123.4\r", "12.\n", comoTexto(12)}},
        {0, 2, {"no integer digits", "1.5\r", "\n", "0"}},
        {3, 2, {"other keys", "-1,5e\x1b[C\r", "15\n", comoTexto(15)}},
        {3, 2, {"Escape", "12.3\x1b", "12.3" + borrados(4) + "\n", "0"}},
        {3, 2, {"Enter alone", "\r", "\n", "0"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(doble(c.enteros, c.decimales), c.caso);
}

TEST(LeerFlotante, NarrowsTheValueToFloat) {
    const Programa flotante = [] {
        const float f = leerFlotante(1, 1);
        return std::string(f == 0.1f ? "0.1f" : "otro");
    };
    comprobarEnTerminal(flotante, {"automatic point", "01\r", "0.1\n", "0.1f"});
}

TEST(LeerDoble, ThePointIsTheDecimalPointInAnyLocale) {
    const char* conComa = nullptr;
    for (const char* nombre : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (conComa == nullptr && std::setlocale(LC_NUMERIC, nombre) != nullptr) conComa = nombre;
    }
    std::setlocale(LC_NUMERIC, "C");
    if (conComa == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const Sesion s = enTerminal(
        [=] {
            std::setlocale(LC_NUMERIC, conComa);
            return comoTexto(leerDoble(3, 2) * 10);  // printed in the C locale's terms below
        },
        "1.5\r");
    EXPECT_EQ(s.resultado.substr(0, 2), "15") << conComa;
}

// ---- Date reader ---------------------------------------------------------------------------

Programa fecha(int orden, char separador) {
    return [=] {
        char* f = leerFecha(orden, separador);
        const std::string r = f != nullptr ? f : "<null>";
        std::free(f);
        return r;
    };
}

TEST(LeerFecha, TypingIntoTheMask) {
    const struct {
        int orden;
        char separador;
        CasoDeLectura caso;
    } casos[] = {
        {0, '/', {"day first", "25122024\r", "25/12/2024\nDia:25 Mes:12 Ani:2024\n",
                  "25/12/2024"}},
        {1, '-', {"month first", "12252024\r", "12-25-2024\nDia:25 Mes:12 Ani:2024\n",
                  "12-25-2024"}},
        {0, '/', {"Enter on a part-filled mask is ignored", "25122\r024\r",
                  "25/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {0, '/', {"Backspace on a separator takes the digit too", "25\x7f" "5122024\r",
                  "25/" + borrados(2) + "5/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {0, '/', {"Backspace on a digit", "251\x7f" "122024\r",
                  "25/1" + kBorrado + "12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {0, '/', {"Escape", "251220\x1b", "25/12/20" + borrados(8) + "\n", ""}},
        {0, '/', {"Enter with nothing typed", "\r", "\n", ""}},
        {0, '/', {"other keys", "a/2512\x1b[D-2024 9\r", "25/12/2024\nDia:25 Mes:12 Ani:2024\n",
                  "25/12/2024"}},
        {0, '1', {"a digit as separator is told by its place", "25122021\x7f" "4\r",
                  "2511212021" + kBorrado + "4\nDia:25 Mes:12 Ani:2024\n", "2511212024"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(fecha(c.orden, c.separador), c.caso);
}

TEST(LeerFecha, DatesThatDoNotExist) {
    const struct {
        const char* teclas;
        char separador;
        const char* resultado;
    } casos[] = {
        {"31042024\r", '/', "##/##/####"}, {"29022023\r", '/', "##/##/####"},
        {"29022024\r", '/', "29/02/2024"}, {"01132024\r", '/', "##/##/####"},
        {"00012024\r", '/', "##/##/####"}, {"31042024\r", '-', "##/##/####"},
        {"31122024\r", '-', "31-12-2024"},
    };
    for (const auto& c : casos) {
        const Sesion s = enTerminal(fecha(0, c.separador), c.teclas);
        EXPECT_EQ(s.resultado, c.resultado) << c.teclas;
        const std::string linea = std::string("Dia:") + std::string(c.teclas, 2) + " Mes:" +
                                  std::string(c.teclas + 2, 2) + " Ani:" +
                                  std::string(c.teclas + 4, 4) + "\n";
        EXPECT_NE(s.pantalla.find(linea), std::string::npos) << c.teclas;  // written before
    }
}

}  // namespace

namespace {

// ---- Signals and exits while reading -------------------------------------------------------

Programa cadenaDe8() {
    return [] {
        char destino[9];
        return cuentaYTexto(leerCadena(destino, "", 8), destino);
    };
}

TEST(LectoresYSenales, SignalsThatEndTheProgramRestoreTheTerminal) {
    const struct {
        const char* nombre;
        const char* teclas;  // typed, or null for kill
        int senal;
    } casos[] = {
        {"Ctrl-C", "ab\x03", SIGINT},
        {"SIGTERM", nullptr, SIGTERM},
        {"SIGHUP", nullptr, SIGHUP},
    };
    for (const auto& c : casos) {
        Terminal t(cadenaDe8());
        ASSERT_TRUE(t.esperarModoDeLectura()) << c.nombre;
        if (c.teclas != nullptr) {
            t.teclear(c.teclas);
        } else {
            kill(t.trabajo(), c.senal);
        }
        const std::optional<int> estado = t.esperarEstado();
        ASSERT_TRUE(estado.has_value()) << c.nombre;
        EXPECT_TRUE(WIFSIGNALED(*estado) && WTERMSIG(*estado) == c.senal) << c.nombre;
        EXPECT_TRUE(t.modoRestaurado()) << c.nombre;
    }
}

TEST(LectoresYSenales, CtrlZStopsWithTheTerminalRestoredAndContinuesReading) {
    Terminal t(cadenaDe8());
    ASSERT_TRUE(t.esperarModoDeLectura());
    t.teclear("ab");
    ASSERT_TRUE(t.esperarPantalla("ab"));  // read: the signal key flushes what is not
    t.teclear("\x1a");
    const std::optional<int> estado = t.esperarEstado();
    ASSERT_TRUE(estado.has_value());
    EXPECT_TRUE(WIFSTOPPED(*estado) && WSTOPSIG(*estado) == SIGTSTP);
    EXPECT_TRUE(t.modoRestaurado());
    kill(t.trabajo(), SIGCONT);  // fg
    ASSERT_TRUE(t.esperarModoDeLectura());
    t.teclear("c\r");
    EXPECT_EQ(t.esperarResultado(), "3:abc");
    EXPECT_EQ(t.pantalla(), "abc\n");
    EXPECT_TRUE(t.modoRestaurado());
}

TEST(LectoresYSenales, AfterAStopItCannotCatchTheModeComesBackOnContinue) {
    Terminal t(cadenaDe8());
    ASSERT_TRUE(t.esperarModoDeLectura());
    kill(t.trabajo(), SIGSTOP);
    const std::optional<int> estado = t.esperarEstado();
    ASSERT_TRUE(estado.has_value());
    EXPECT_TRUE(WIFSTOPPED(*estado));
    t.restaurarModo();
    kill(t.trabajo(), SIGCONT);
    ASSERT_TRUE(t.esperarModoDeLectura());
    t.teclear("ok\r");
    EXPECT_EQ(t.esperarResultado(), "2:ok");
    EXPECT_EQ(t.pantalla(), "ok\n");
}

void salirConSiete(int) { std::exit(7); }

TEST(LectoresYSenales, TheProgramsOwnHandlersAndIgnoredSignalsStay) {
    // A handler of the program's that exits: the terminal is restored at exit.
    Terminal propia([] {
        std::signal(SIGTERM, salirConSiete);
        return cadenaDe8()();
    });
    ASSERT_TRUE(propia.esperarModoDeLectura());
    kill(propia.trabajo(), SIGTERM);
    const std::optional<int> estado = propia.esperarEstado();
    ASSERT_TRUE(estado.has_value());
    EXPECT_TRUE(WIFEXITED(*estado) && WEXITSTATUS(*estado) == 7);
    EXPECT_TRUE(propia.modoRestaurado());
    // A program that ignores Ctrl-C goes on reading.
    Terminal ignora([] {
        std::signal(SIGINT, SIG_IGN);
        return cadenaDe8()();
    });
    ASSERT_TRUE(ignora.esperarModoDeLectura());
    ignora.teclear("a");
    ASSERT_TRUE(ignora.esperarPantalla("a"));
    ignora.teclear("\x03" "b\r");
    EXPECT_EQ(ignora.esperarResultado(), "2:ab");
    EXPECT_EQ(ignora.pantalla(), "ab\n");
}

// ---- Standard input that is not a terminal -------------------------------------------------

// Runs lector with standard input a pipe that holds entrada and then ends; returns what it
// wrote. An alarm ends the test program if a reader blocks.
template <typename F>
std::string conEntrada(std::string_view entrada, F lector) {
    int tubo[2];
    if (pipe(tubo) != 0) return "<sin tubo>";
    escribirTodo(tubo[1], entrada);
    close(tubo[1]);
    const int original = dup(STDIN_FILENO);
    dup2(tubo[0], STDIN_FILENO);
    close(tubo[0]);
    alarm(10);
    std::string escrito = capturarSalida(lector);
    alarm(0);
    dup2(original, STDIN_FILENO);
    close(original);
    return escrito;
}

TEST(LectoresSinTerminal, EndOfInputEndsTextAndNumbersAsEnter) {
    char a[8], b[8], c[8];
    int na = -1, nb = -1, nc = -1, nd = -1;
    EXPECT_EQ(conEntrada("uno\rdos\nsec", [&] {
                  na = leerCadena(a, "", 7);
                  nb = leerCadena(b, "", 7);
                  nc = leerClave(c, "", 7);
                  nd = leerCadena(b + 4, "", 2);  // after the end: at once, empty
              }),
              "uno\ndos\n***\n\n");
    EXPECT_EQ(cuentaYTexto(na, a), "3:uno");
    EXPECT_EQ(cuentaYTexto(nb, b), "3:dos");
    EXPECT_EQ(cuentaYTexto(nc, c), "3:sec");
    EXPECT_EQ(nd, 0);

    int entero = -1;
    double decimal = -1;
    EXPECT_EQ(conEntrada("42", [&] { entero = leerEntero(5); }), "42\n");
    EXPECT_EQ(entero, 42);
    EXPECT_EQ(conEntrada("1.5", [&] { decimal = leerDoble(3, 2); }), "1.5\n");
    EXPECT_EQ(decimal, 1.5);
    EXPECT_EQ(conEntrada("12\x1b", [&] { entero = leerEntero(5); }), "12" + borrados(2) + "\n");
    EXPECT_EQ(entero, 0);  // an Escape just before the end is still Escape
}

TEST(LectoresSinTerminal, EndOfInputInTheDateAndSingleKeyReaders) {
    char* f = nullptr;
    EXPECT_EQ(conEntrada("25122024", [&] { f = leerFecha(0, '/'); }),
              "25/12/2024\nDia:25 Mes:12 Ani:2024\n");
    EXPECT_STREQ(f, "25/12/2024");
    std::free(f);
    EXPECT_EQ(conEntrada("2512", [&] { f = leerFecha(0, '/'); }), "25/12/" + borrados(6) + "\n");
    EXPECT_STREQ(f, "");
    std::free(f);

    // A NUL separator ends the text after the day: not a 10-character date, so no field line
    // and no check, whatever the digits.
    EXPECT_EQ(conEntrada("31042024", [&] { f = leerFecha(0, '\0'); }),
              std::string("31\0" "04\0" "2024\n", 11));
    EXPECT_STREQ(f, "31");
    std::free(f);

    int codigos[4] = {};
    EXPECT_EQ(conEntrada("xy", [&] {
                  codigos[0] = leerCaracter("y");
                  codigos[1] = leerCaracter("");
                  codigos[2] = leerCaracterD("");
                  codigos[3] = leerCaracterD("ab");
              }),
              "");
    EXPECT_EQ(codigos[0], 'y');
    for (int i = 1; i < 4; ++i) EXPECT_EQ(codigos[i], -1);
}

// ---- Allocation failure --------------------------------------------------------------------

TEST(LectoresSinMemoria, NumberAndDateReadersReturnTheirFailureResultReadingNoKey) {
    char resto[8];
    int n = -1;
    double d = -1;
    float fl = -1;
    char* f = reinterpret_cast<char*>(1);
    const std::string escrito = conEntrada("12\r", [&] {
        {
            prueba::FalloDeReserva falla(1);
            d = leerDoble(3, 2);
        }
        {
            prueba::FalloDeReserva falla(1);
            fl = leerFlotante(3, 2);
        }
        {
            prueba::FalloDeReserva falla(1);
            n = leerEntero(5);
        }
        {
            prueba::FalloDeReserva falla(1);
            f = leerFecha(0, '/');
        }
        leerCadena(resto, "", 7);  // the keys are still there
    });
    EXPECT_EQ(d, 0);
    EXPECT_EQ(fl, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(f, nullptr);
    EXPECT_STREQ(resto, "12");
    EXPECT_EQ(escrito, "12\n");
}

// Allocation n fails, for every n: a reader whose working text cannot be had gives its failure
// result, writes nothing and leaves every key unread and nothing allocated; the read that
// completes takes the whole line and leaves allocated only the date it hands out.
TEST(LectoresSinMemoria, EachFailedAllocationLeavesTheKeysUnread) {
    char* fecha = nullptr;
    struct Caso {
        const char* nombre;
        std::string entrada;
        std::function<std::string()> leer;
        std::string fallido, leido, eco;
        int entregados;  // blocks that the completed read hands out
    };
    const Caso casos[] = {
        {"leerEntero", "12\r", [] { return std::to_string(leerEntero(5)); }, "0", "12", "12\n", 0},
        {"leerDoble", "3.5\r", [] { return std::to_string(leerDoble(3, 2)); }, "0.000000", "3.500000",
         "3.5\n", 0},
        {"leerFlotante", "2.25\r", [] { return std::to_string(leerFlotante(3, 2)); }, "0.000000",
         "2.250000", "2.25\n", 0},
        {"leerFecha", "25122024",
         [&] {
             fecha = leerFecha(0, '/');
             return fecha != nullptr ? std::string(fecha) : "<null>";
         },
         "<null>", "25/12/2024", "25/12/2024\nDia:25 Mes:12 Ani:2024\n", 1},
    };
    for (const Caso& c : casos) {
        const int original = dup(STDIN_FILENO);
        std::string resultado;
        std::string fallidos;  // per failed run: n, the keys left unread, the result, live blocks
        int vivasAlCompletar = -1;
        int fallidas = 0;
        const std::string escrito = capturarSalida([&] {
            fallidas = prueba::barrerFallos(
                [&] {
                    int tubo[2];
                    if (pipe(tubo) != 0) return;
                    escribirTodo(tubo[1], c.entrada);
                    close(tubo[1]);
                    dup2(tubo[0], STDIN_FILENO);
                    close(tubo[0]);
                },
                [&] {
                    const prueba::Vigilancia vigilancia;
                    resultado = c.leer();
                    vivasAlCompletar = vigilancia.vivas();
                },
                [&](int n, int vivas) {
                    char resto[32];
                    const ssize_t leidos = read(STDIN_FILENO, resto, sizeof resto);
                    fallidos += std::to_string(n) + ":" +
                                std::string(resto, leidos > 0 ? static_cast<std::size_t>(leidos) : 0) + ":" +
                                resultado + ":" + std::to_string(vivas) + ";";
                },
                [&] {
                    std::free(fecha);
                    fecha = nullptr;
                    dup2(original, STDIN_FILENO);
                });
        });
        close(original);
        EXPECT_EQ(fallidas, 1) << c.nombre;  // the working text
        EXPECT_EQ(fallidos, "1:" + c.entrada + ":" + c.fallido + ":0;") << c.nombre;
        EXPECT_EQ(resultado, c.leido) << c.nombre;
        EXPECT_EQ(vivasAlCompletar, c.entregados) << c.nombre;
        EXPECT_EQ(escrito, c.eco) << c.nombre;
    }
}

TEST(LectoresSinMemoria, WorkingTextsAreReleased) {
    prueba::Vigilancia vigilancia;
    int n = 0;
    double d = 0;
    conEntrada("12\r3.5\r", [&] {
        n = leerEntero(5);
        d = leerDoble(2, 2);
    });
    EXPECT_EQ(n, 12);
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(vigilancia.vivas(), 0);
}

}  // namespace
