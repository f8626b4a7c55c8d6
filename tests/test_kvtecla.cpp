// The key decoder and the terminal under it against a scripted keyboard: the terminal's system
// calls are replaced by a script of bytes, so each case states exactly what a terminal sends
// and when.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kvtecla.h"
#include "kvterminal.h"
#include "kvterminal_posix.h"
#include "salida.h"

namespace {

// ---- A scripted keyboard -------------------------------------------------------------------

// Bursts of bytes, each typed at once, with a pause between bursts longer than the wait after
// an Escape; after the last one the input ends. A read or a wait may be made to fail first.
struct Guion {
    std::vector<std::string> rafagas;
    bool esTerminal = true;
    bool modoLegible = true;
    std::vector<int> erroresDeLectura;  // errno of the next reads, in order
    int esperasInterrumpidas = 0;       // waits that fail with EINTR first, each after 20 ms
    int senalAlLeer = 0;                // raised by a read, which it interrupts
    int lecturaDeLaSenal = 0;           // that read, counted from 1; 0: the next one
    int senalAntesDeEsperar = 0;        // lands just before the next wait without end or read
    int esperasEnPausa = -1;  // waits a pause outlasts before the next burst comes; -1: all

    std::size_t rafaga = 0;
    std::size_t posicion = 0;
    termios modo{};                     // the terminal's settings
    std::vector<std::string> registro;  // "lectura", "guardado": the modes set, in order
    int lecturas = 0;
    int esperasSinFin = 0;
    std::vector<int> plazos;  // the milliseconds each wait was given
};

Guion* guion = nullptr;

constexpr tcflag_t kBanderasIniciales = ICANON | ECHO | ISIG | IEXTEN;
constexpr tcflag_t kEntradaInicial = ICRNL | IXON | IUTF8;

bool quedanEnRafaga() {
    return guion->rafaga < guion->rafagas.size() &&
           guion->posicion < guion->rafagas[guion->rafaga].size();
}

// A signal that comes between the reader's look at the signals' requests and a call that
// blocks.
void senalAntesDeBloquear() {
    if (guion->senalAntesDeEsperar == 0) return;
    raise(guion->senalAntesDeEsperar);
    guion->senalAntesDeEsperar = 0;
}

ssize_t leerGuion(int, void* destino, size_t) {
    senalAntesDeBloquear();
    ++guion->lecturas;
    if (guion->senalAlLeer != 0 &&
        (guion->lecturaDeLaSenal == 0 || guion->lecturaDeLaSenal == guion->lecturas)) {
        raise(guion->senalAlLeer);
        guion->senalAlLeer = 0;
        errno = EINTR;
        return -1;
    }
    if (!guion->erroresDeLectura.empty()) {
        errno = guion->erroresDeLectura.front();
        guion->erroresDeLectura.erase(guion->erroresDeLectura.begin());
        return -1;
    }
    while (guion->rafaga < guion->rafagas.size() && !quedanEnRafaga()) {  // a read waits out pauses
        ++guion->rafaga;
        guion->posicion = 0;
    }
    if (guion->rafaga >= guion->rafagas.size()) return 0;
    *static_cast<char*>(destino) = guion->rafagas[guion->rafaga][guion->posicion++];
    return 1;
}

// The first descriptor is the script's; any other (the terminal's own) is the system's.
int esperarGuion(pollfd* fds, nfds_t n, int milisegundos) {
    guion->plazos.push_back(milisegundos);
    if (milisegundos < 0) senalAntesDeBloquear();
    if (guion->esperasInterrumpidas > 0) {
        --guion->esperasInterrumpidas;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        errno = EINTR;
        return -1;
    }
    if (milisegundos < 0) ++guion->esperasSinFin;
    int listos = 0;
    for (nfds_t i = 1; i < n; ++i) listos += poll(&fds[i], 1, 0);
    const bool ultima = guion->rafaga + 1 >= guion->rafagas.size();
    if (quedanEnRafaga() || ultima || (milisegundos < 0 && listos == 0)) {
        fds[0].revents = quedanEnRafaga() ? POLLIN : POLLHUP;
        ++listos;
    }
    if (listos == 0 && milisegundos > 0 && guion->esperasEnPausa == 0) {  // it comes meanwhile
        fds[0].revents = POLLIN;
        return 1;
    }
    if (listos == 0 && milisegundos > 0 && guion->esperasEnPausa > 0) --guion->esperasEnPausa;
    return listos;  // 0: a pause longer than the wait
}

// The settings a shell keeps for itself, and puts back on the terminal when a job stops.
termios modoDelShell() {
    termios modo{};
    modo.c_lflag = kBanderasIniciales;
    modo.c_iflag = kEntradaInicial;
    modo.c_cc[VMIN] = 4;
    modo.c_cc[VTIME] = 9;
    return modo;
}

int obtenerModoGuion(int, termios* modo) {
    if (!guion->modoLegible) {
        errno = EIO;
        return -1;
    }
    *modo = guion->modo;
    return 0;
}

int ponerModoGuion(int, int, const termios* modo) {
    guion->modo = *modo;
    const bool lectura = (modo->c_lflag & (ICANON | ECHO)) == 0;
    guion->registro.push_back(lectura ? "lectura" : "guardado");
    if (lectura) {
        EXPECT_EQ(modo->c_lflag, kBanderasIniciales & ~(ICANON | ECHO));  // signals kept
        EXPECT_EQ(modo->c_iflag, kEntradaInicial & ~ICRNL);               // CR comes as CR
        EXPECT_EQ(modo->c_cc[VMIN], 1);
        EXPECT_EQ(modo->c_cc[VTIME], 0);
    } else {
        EXPECT_EQ(modo->c_lflag, kBanderasIniciales);
        EXPECT_EQ(modo->c_iflag, kEntradaInicial);
        EXPECT_EQ(modo->c_cc[VMIN], 4);
    }
    return 0;
}

int esTerminalGuion(int) {
    return guion->esTerminal ? 1 : 0;
}

int sinTamano(int, winsize*) {
    return -1;
}  // the layout asks nothing of this terminal

pid_t grupoUno(int) {
    return 1;
}  // in the foreground
pid_t grupoPropioUno() {
    return 1;
}

// Puts the script in place of the system for the length of a test.
struct TecladoDePrueba : ::testing::Test {
    Guion g;
    kv::terminal::Llamadas anteriores{};
    void SetUp() override {
        guion = &g;
        g.modo = modoDelShell();
        kv::terminal::Llamadas guionadas = kv::terminal::llamadasReales();
        guionadas.leer = leerGuion;
        guionadas.esperar = esperarGuion;
        guionadas.obtenerModo = obtenerModoGuion;
        guionadas.ponerModo = ponerModoGuion;
        guionadas.esTerminal = esTerminalGuion;
        guionadas.tamano = sinTamano;
        guionadas.grupoDelTerminal = grupoUno;
        guionadas.grupoPropio = grupoPropioUno;
        anteriores = kv::terminal::cambiarLlamadas(guionadas);
        kv::olvidarTeclas();
    }
    void TearDown() override {
        kv::terminal::cambiarLlamadas(anteriores);
        kv::olvidarTeclas();
        guion = nullptr;
    }
};

std::string describir(const kv::Tecla& t) {
    switch (t.tipo) {
        case kv::Tecla::Tipo::codigo:
            return std::to_string(t.codigo);
        case kv::Tecla::Tipo::extendida:
            return std::to_string(t.prefijo) + "+" + std::to_string(t.codigo);
        case kv::Tecla::Tipo::aviso:
            return "aviso";
        case kv::Tecla::Tipo::fin:
            break;
    }
    return "fin";
}

// Every key of the script, read with leer, up to the end of input.
std::vector<std::string> teclasDe(std::vector<std::string> rafagas) {
    guion->rafagas = std::move(rafagas);
    guion->rafaga = 0;
    guion->posicion = 0;
    kv::Teclado teclado;
    std::vector<std::string> teclas;
    for (int i = 0; i < 100; ++i) {
        const kv::Tecla t = teclado.leer();
        if (t.tipo == kv::Tecla::Tipo::fin) break;
        if (t.tipo == kv::Tecla::Tipo::aviso) kv::terminal::avisos();  // as a reader redraws
        teclas.push_back(describir(t));
    }
    return teclas;
}

using Teclas = std::vector<std::string>;

// ---- Decoding ------------------------------------------------------------------------------

TEST_F(TecladoDePrueba, PlainBytesAndTheEditingKeys) {
    // DEL and Ctrl-H are Backspace, LF and CR are Enter; other bytes pass as they are.
    EXPECT_EQ(teclasDe({"a\x7f\b\n\r\t\x01\xc3\xb1"}),
              (Teclas{"97", "8", "8", "13", "13", "9", "1", "195", "177"}));
    EXPECT_EQ(teclasDe({std::string("\0z", 2)}), (Teclas{"0", "122"}));
}

TEST_F(TecladoDePrueba, EscapeSequencesBecomeTheConsolesExtendedKeys) {
    const struct {
        const char* secuencia;
        const char* tecla;
    } casos[] = {
        {"\x1b[A", "224+72"},    {"\x1b[B", "224+80"},    {"\x1b[C", "224+77"},
        {"\x1b[D", "224+75"},    {"\x1bOA", "224+72"},    {"\x1bOD", "224+75"},
        {"\x1b[H", "224+71"},    {"\x1b[F", "224+79"},    {"\x1bOH", "224+71"},
        {"\x1bOF", "224+79"},    {"\x1b[1~", "224+71"},   {"\x1b[7~", "224+71"},
        {"\x1b[4~", "224+79"},   {"\x1b[8~", "224+79"},   {"\x1b[2~", "224+82"},
        {"\x1b[3~", "224+83"},   {"\x1b[5~", "224+73"},   {"\x1b[6~", "224+81"},
        {"\x1bOP", "0+59"},      {"\x1bOS", "0+62"},      {"\x1b[11~", "0+59"},
        {"\x1b[15~", "0+63"},    {"\x1b[17~", "0+64"},    {"\x1b[21~", "0+68"},
        {"\x1b[23~", "224+133"}, {"\x1b[24~", "224+134"}, {"\x1b[[A", "0+59"},
        {"\x1b[[E", "0+63"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(teclasDe({std::string(c.secuencia) + "q"}), (Teclas{c.tecla, "113"}))
            << c.secuencia + 1;
    }
}

TEST_F(TecladoDePrueba, UnknownAndModifiedSequencesAreDroppedWhole) {
    const char* casos[] = {
        "\x1b[1;5A",     // Ctrl-Up
        "\x1b[200~",     // a number no key has
        "\x1b[123456~",  // longer than any key's
        "\x1b[Z",        // Shift-Tab
        "\x1b[[Z",       //
        "\x1bOz",        //
        "\033a",         // Alt-a
        "\x1b\x1b[A",    // Alt-Up
        "\x1b[1\r",      // broken off by a byte no sequence holds
        "\x1bO5P",       // Ctrl-F1, as several terminals send it
        "\x1bO2Q",       // Shift-F2
        "\x1bO1;5P",     // Ctrl-F1, as others do
        "\x1bO1;2S",     // Shift-F4
        "\x1bO5A",       // Ctrl-Up
        "\x1bO12;345R",  // more parameter bytes than any key has
        "\x1b[1;2R",     // Shift-F3, with no cursor question out
        "\x1bO1\r",      // broken off
    };
    for (const char* c : casos) {
        EXPECT_EQ(teclasDe({std::string("x") + c + "y"}), (Teclas{"120", "121"})) << c + 1;
    }
}

TEST_F(TecladoDePrueba, TheKeypadInApplicationModeTypesWhatItsKeysShow) {
    const std::string letras = "pqrstuvwxynMkmjolX";
    const Teclas teclas = {"48", "49", "50", "51", "52", "53", "54", "55", "56",
                           "57", "46", "13", "43", "45", "42", "47", "44", "61"};
    for (std::size_t i = 0; i < letras.size(); ++i) {
        EXPECT_EQ(teclasDe({std::string("\x1bO") + letras[i] + "q"}), (Teclas{teclas[i], "113"}))
            << letras[i];
    }
    EXPECT_EQ(teclasDe({"\x1bO5q\x1bO2M"}), Teclas{});  // with modifiers: dropped
}

// Terminals answer queries (colours, capabilities) with string sequences, and report the mouse
// to programs that track it: none of their bytes is a key.
TEST_F(TecladoDePrueba, RepliesAndReportsAreDroppedWhole) {
    const std::string st = "\x1b\\";
    const struct {
        const char* nombre;
        std::vector<std::string> rafagas;  // typed between x and y
        Teclas teclas;                     // the keys between 120 and 121
    } casos[] = {
        {"OSC, ST", {"\x1b]11;rgb:0000/0000/0000" + st}, {}},
        {"OSC, BEL", {"\x1b]10;rgb:ffff/ffff/ffff\a"}, {}},
        {"OSC with controls and UTF-8", {"\x1b]2;t\r\n\t\xc3\xb1" + st}, {}},
        {"DCS", {"\x1bP1$r0m" + st}, {}},
        {"SOS", {"\x1bXtexto" + st}, {}},
        {"PM", {"\x1b^texto" + st}, {}},
        {"APC", {"\x1b_Gi=1;OK" + st}, {}},
        {"cancelled by CAN", {"\x1b]11;rgb\x18"}, {}},
        {"cancelled by SUB", {"\x1bPq\x1a"}, {}},
        {"broken off by a key's sequence", {"\x1b]11;rgb\x1b[A"}, {"224+72"}},
        {"broken off by Escape", {"\x1b]11;rgb\x1b", "z"}, {"122"}},
        {"broken off by a pause", {"\x1b]11;rgb:00", "z"}, {"122"}},
        {"a mouse report", {"\x1b[M !!\x1b[M#\xff\x80"}, {}},
        {"a mouse report cut short", {"\x1b[M ", "z"}, {"122"}},
        {"SGR and urxvt mouse reports", {"\x1b[<0;12;5M\x1b[<0;12;5m\x1b[32;12;5M"}, {}},
        {"a cursor position report", {"\x1b[12;40R"}, {}},
        {"Alt with ] ends at the pause", {"\x1b]", "z"}, {"122"}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> rafagas = c.rafagas;
        rafagas.front().insert(0, "x");
        rafagas.back() += "y";
        Teclas teclas = {"120"};
        teclas.insert(teclas.end(), c.teclas.begin(), c.teclas.end());
        teclas.emplace_back("121");
        EXPECT_EQ(teclasDe(rafagas), teclas) << c.nombre;
    }
}

TEST_F(TecladoDePrueba, AStringThatNeverEndsIsDroppedUpToTheEndOrTheBound) {
    EXPECT_EQ(teclasDe({"a\x1b]11;rgb:0000/00"}), (Teclas{"97"}));  // the input ends
    const std::string osc = "\x1b]";
    const std::string limite(static_cast<std::size_t>(kv::terminal::kLimiteDeCadena), 'z');
    EXPECT_EQ(teclasDe({osc + limite + "q"}), (Teclas{"113"}));
    EXPECT_EQ(teclasDe({osc + limite + "zq"}), (Teclas{"122", "113"}));  // given up on
}

TEST_F(TecladoDePrueba, EscapeAloneIsEscape) {
    EXPECT_EQ(teclasDe({"\x1b", "a"}), (Teclas{"27", "97"}));          // nothing within the wait
    EXPECT_EQ(teclasDe({"a\x1b"}), (Teclas{"97", "27"}));              // then the input ends
    EXPECT_EQ(teclasDe({"\x1b\x1b\x1b", "b"}), (Teclas{"27", "98"}));  // Escape held down
    // A sequence cut short by the pause is dropped; what follows the pause is a key again.
    EXPECT_EQ(teclasDe({"\x1b[", "1"}), (Teclas{"49"}));
    EXPECT_EQ(teclasDe({"\x1bO", "P"}), (Teclas{"80"}));
    EXPECT_EQ(teclasDe({"\x1bO5", "P"}), (Teclas{"80"}));
}

// ---- CR LF ---------------------------------------------------------------------------------

// Pipes and files: test_kvstdio, through real ones.
TEST_F(TecladoDePrueba, CrLfArrivingTogetherIsOneEnter) {
    const struct {
        std::vector<std::string> rafagas;
        Teclas teclas;
    } casos[] = {
        {{"a\r\nb"}, {"97", "13", "98"}},
        {{"\r\r\n\n"}, {"13", "13", "13"}},
        {{"\n\r"}, {"13", "13"}},
        {{"\r", "\n"}, {"13", "13"}},  // the LF must come with the CR
        {{"\rx"}, {"13", "120"}},      // the byte after the CR is still a key
        {{"\r\x1b[A"}, {"13", "224+72"}},
        {{"\r\x1b", "b"}, {"13", "27", "98"}},
        {{"\r"}, {"13"}},
    };
    for (const auto& c : casos) {
        std::string nombre;
        for (const std::string& r : c.rafagas) nombre += "[" + r + "]";
        EXPECT_EQ(teclasDe(c.rafagas), c.teclas) << nombre;
    }
}

TEST_F(TecladoDePrueba, TheReaderThatTakesTheCrTakesItsLfAndKeepsAnyOtherByte) {
    g.rafagas = {"\r\nx\ry\r\n"};
    const auto unaTecla = [] {
        kv::Teclado teclado;
        return describir(teclado.leer());
    };
    EXPECT_EQ(unaTecla(), "13");
    EXPECT_EQ(g.posicion, 2U);  // the LF is gone with it
    EXPECT_EQ(unaTecla(), "120");
    EXPECT_EQ(unaTecla(), "13");
    EXPECT_EQ(unaTecla(), "121");  // read to look for an LF, and given to the next reader
    EXPECT_EQ(unaTecla(), "13");
    EXPECT_EQ(unaTecla(), "fin");
}

// The program's own reads (fgets, getchar) and the readers share the C stream stdin: a byte
// read to look for an LF goes back to it, and what it holds is read before the system's input.
TEST_F(TecladoDePrueba, TheByteAfterALoneCrGoesBackToTheProgramsStream) {
    g.rafagas = {"\rx\r\nz"};
    {
        kv::Teclado teclado;
        EXPECT_EQ(describir(teclado.leer()), "13");
    }
    EXPECT_EQ(g.posicion, 2U);
    EXPECT_EQ(std::getc(stdin), 'x');  // the program's own read gets it
    {
        kv::Teclado teclado;
        EXPECT_EQ(describir(teclado.leer()), "13");  // and the CR LF after it is one Enter
        EXPECT_EQ(describir(teclado.leer()), "122");
    }
}

TEST_F(TecladoDePrueba, WhatTheProgramsStreamHoldsIsReadFirst) {
    ASSERT_NE(std::ungetc('k', stdin), EOF);  // as a byte the program's reads left
    EXPECT_EQ(teclasDe({"ab"}), (Teclas{"107", "97", "98"}));
    EXPECT_EQ(g.lecturas, 3);  // the system's input read only for a and b and its end
    // A CR the stream holds looks for its LF in the system's input.
    ASSERT_NE(std::ungetc('\r', stdin), EOF);
    EXPECT_EQ(teclasDe({"\nc"}), (Teclas{"13", "99"}));
    // Bytes given back go first to whoever reads next, in their order, and no wait blocks on
    // them.
    const unsigned char devueltos[] = {'w', 'x', 'y'};
    kv::terminal::devolver(devueltos, 3);
    EXPECT_TRUE(kv::terminal::hay(0));
    EXPECT_EQ(kv::terminal::leer(), 'w');
    EXPECT_EQ(std::getc(stdin), 'x');
    EXPECT_EQ(kv::terminal::leer(), 'y');
}

// ---- The console's two codes ---------------------------------------------------------------

TEST_F(TecladoDePrueba, LeerCodigoGivesAnExtendedKeyOverTwoCalls) {
    g.rafagas = {"\x1b[Ap\x1bOQ"};
    kv::Teclado teclado;
    std::vector<int> codigos;
    for (int i = 0; i < 6; ++i) codigos.push_back(teclado.leerCodigo());
    EXPECT_EQ(codigos, (std::vector<int>{224, 72, 'p', 0, 60, kv::kFinDeEntrada}));
}

TEST_F(TecladoDePrueba, TheSecondCodeNeverReachesLeer) {
    g.rafagas = {"\x1b[Bq"};
    kv::Teclado teclado;
    EXPECT_EQ(teclado.leerCodigo(), 224);
    EXPECT_EQ(describir(teclado.leer()), "113");
    EXPECT_EQ(teclado.leerCodigo(), kv::kFinDeEntrada);
}

// ---- End of input, interrupted and non-blocking reads --------------------------------------

TEST_F(TecladoDePrueba, EndOfInputIsFinEveryTimeWithoutWaiting) {
    g.rafagas = {"a"};
    kv::Teclado teclado;
    EXPECT_EQ(describir(teclado.leer()), "97");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(describir(teclado.leer()), "fin");
    EXPECT_EQ(teclado.leerCodigo(), kv::kFinDeEntrada);
    EXPECT_EQ(g.lecturas, 5);  // one each: the wait before it finds the end at once
}

TEST_F(TecladoDePrueba, ReadErrors) {
    // Interrupted reads are retried; a non-blocking input is waited for, not spun on: each
    // read follows a wait.
    g.erroresDeLectura = {EINTR, EAGAIN, EINTR};
    EXPECT_EQ(teclasDe({"ab"}), (Teclas{"97", "98"}));
    EXPECT_EQ(g.lecturas, 3 + 3);  // the failed ones, a, b and the end
    EXPECT_EQ(g.esperasSinFin, g.lecturas);
    // A wait interrupted after an Escape is waited again.
    g.esperasInterrumpidas = 2;
    EXPECT_EQ(teclasDe({"\x1b[C"}), (Teclas{"224+77"}));
    // Any other error ends the input.
    g.erroresDeLectura = {EIO};
    EXPECT_EQ(teclasDe({"ab"}), Teclas{});
}

// ---- The terminal's mode -------------------------------------------------------------------

TEST_F(TecladoDePrueba, OnATerminalTheModeLastsAsLongAsTheTeclado) {
    g.rafagas = {"ab"};
    const auto siguienteDescriptor = [] {
        const int fd = dup(STDERR_FILENO);
        close(fd);
        return fd;
    };
    const int libre = siguienteDescriptor();
    {
        kv::Teclado teclado;
        EXPECT_TRUE(g.registro.empty());  // set when the first key is awaited, not before
        teclado.leer();
        EXPECT_EQ(g.registro, (Teclas{"lectura"}));
        EXPECT_EQ(g.lecturas, 1);
        teclado.leer();
        EXPECT_EQ(g.registro, (Teclas{"lectura"}));  // not left between keys
    }
    EXPECT_EQ(g.registro, (Teclas{"lectura", "guardado"}));
    EXPECT_EQ(siguienteDescriptor(), libre);  // nothing of the terminal's left open
}

TEST_F(TecladoDePrueba, ElsewhereTheModeIsNotTouched) {
    g.esTerminal = false;
    { kv::Teclado teclado; }
    g.esTerminal = true;
    g.modoLegible = false;  // a terminal whose settings cannot be read
    { kv::Teclado teclado; }
    EXPECT_TRUE(g.registro.empty());
}

void manejadorDePrueba(int) {}

TEST_F(TecladoDePrueba, HandlersOnlyReplaceDefaultActionsAndOnlyWhileReading) {
    struct sigaction propia {};
    propia.sa_handler = manejadorDePrueba;
    sigemptyset(&propia.sa_mask);
    struct sigaction porDefecto {};
    porDefecto.sa_handler = SIG_DFL;
    sigemptyset(&porDefecto.sa_mask);
    struct sigaction antes[4]{};
    sigaction(SIGINT, &porDefecto, &antes[0]);  // as a program usually starts
    sigaction(SIGTSTP, &porDefecto, &antes[1]);
    sigaction(SIGUSR1, nullptr, &antes[2]);
    sigaction(SIGUSR2, &propia, &antes[3]);
    std::signal(SIGUSR1, SIG_IGN);
    auto accion = [](int senal) {
        struct sigaction a {};
        sigaction(senal, nullptr, &a);
        return a.sa_handler;
    };
    {
        kv::Teclado teclado;
        EXPECT_EQ(accion(SIGINT), SIG_DFL);  // not before the terminal is read
        ASSERT_TRUE(kv::terminal::esTerminal());
        EXPECT_NE(accion(SIGINT), SIG_DFL);
        EXPECT_NE(accion(SIGTSTP), SIG_DFL);
        EXPECT_EQ(accion(SIGUSR1), SIG_IGN);
        EXPECT_EQ(accion(SIGUSR2), manejadorDePrueba);
        g.modo = modoDelShell();  // continued after a stop: the mode is set again
        raise(SIGCONT);
        EXPECT_EQ(g.registro, (Teclas{"lectura", "lectura"}));
    }
    EXPECT_EQ(accion(SIGINT), SIG_DFL);
    EXPECT_EQ(accion(SIGTSTP), SIG_DFL);
    EXPECT_EQ(accion(SIGCONT), SIG_DFL);
    EXPECT_EQ(accion(SIGUSR2), manejadorDePrueba);
    raise(SIGCONT);  // no longer reading: nothing happens
    EXPECT_EQ(g.registro, (Teclas{"lectura", "lectura", "guardado"}));
    const int senales[] = {SIGINT, SIGTSTP, SIGUSR1, SIGUSR2};
    for (int i = 0; i < 4; ++i) sigaction(senales[i], &antes[i], nullptr);
}

}  // namespace

namespace {

// ---- Signals that ask for a redraw -----------------------------------------------------------

TEST_F(TecladoDePrueba, AResizeEndsTheReadWithAnAvisoAndTheKeysFollow) {
    g.rafagas = {"ab"};
    g.senalAlLeer = SIGWINCH;
    kv::Teclado teclado;
    EXPECT_EQ(teclado.leer().tipo, kv::Tecla::Tipo::aviso);
    EXPECT_EQ(kv::terminal::avisos(), kv::terminal::kRedimensionada);
    EXPECT_EQ(kv::terminal::avisos(), 0);  // given once
    EXPECT_EQ(describir(teclado.leer()), "97");
    g.senalAlLeer = SIGWINCH;
    EXPECT_EQ(teclado.leerCodigo(), 'b');  // a single key passes over it
}

// kill -CONT, or bg: going on without a stop finds the mode as it was, and asks for nothing.
TEST_F(TecladoDePrueba, AContinueThatFollowsNoStopAsksForNothing) {
    g.rafagas = {"a"};
    kv::Teclado teclado;
    g.senalAlLeer = SIGCONT;
    EXPECT_EQ(describir(teclado.leer()), "97");
    EXPECT_EQ(kv::terminal::avisos(), 0);
    EXPECT_EQ(g.registro, (Teclas{"lectura"}));
}

// SIGSTOP cannot be caught: after kill -STOP the shell puts its own settings on the terminal,
// and fg continues the reader under them. The mode comes back and the field is drawn again,
// once.
TEST_F(TecladoDePrueba, AContinueThatFindsTheShellsSettingsSetsTheModeAndAsksForARedraw) {
    g.rafagas = {"ab"};
    kv::Teclado teclado;
    EXPECT_EQ(describir(teclado.leer()), "97");
    g.modo = modoDelShell();
    g.senalAlLeer = SIGCONT;
    EXPECT_EQ(describir(teclado.leer()), "aviso");
    EXPECT_EQ(kv::terminal::avisos(), kv::terminal::kContinuada);
    EXPECT_EQ(g.registro, (Teclas{"lectura", "lectura"}));
    g.senalAlLeer = SIGCONT;  // and a kill -CONT after it
    EXPECT_EQ(describir(teclado.leer()), "98");
    EXPECT_EQ(kv::terminal::avisos(), 0);
    EXPECT_EQ(g.registro, (Teclas{"lectura", "lectura"}));
}

// A signal that lands after the reader looked at the requests and before its read blocks
// still ends the wait: the field is drawn again at once, not after the next key.
TEST_F(TecladoDePrueba, ASignalJustBeforeTheWaitIsSeenAtOnce) {
    const struct {
        int senal;
        bool delShell;  // the terminal holds the shell's settings (a continue after a stop)
        int avisos;
    } casos[] = {
        {SIGWINCH, false, kv::terminal::kRedimensionada},
        {SIGCONT, true, kv::terminal::kContinuada},
    };
    for (const auto& c : casos) {
        g.rafagas = {"", "a"};  // nothing typed yet
        g.rafaga = 0;
        g.posicion = 0;
        kv::Teclado teclado;
        ASSERT_TRUE(kv::terminal::esTerminal());
        if (c.delShell) g.modo = modoDelShell();
        g.senalAntesDeEsperar = c.senal;
        EXPECT_EQ(describir(teclado.leer()), "aviso") << strsignal(c.senal);
        EXPECT_EQ(kv::terminal::avisos(), c.avisos) << strsignal(c.senal);
        EXPECT_EQ(describir(teclado.leer()), "97") << strsignal(c.senal);
    }
}

// A resize while a sequence or a CR LF is read: the keys come whole, and the redraw after them.
TEST_F(TecladoDePrueba, ASignalWithinASequenceLeavesItWholeAndTheRedrawPending) {
    const struct {
        const char* teclas;
        int lectura;  // the read the signal interrupts
        Teclas leidas;
    } casos[] = {
        {"\x1b[Aq", 2, {"224+72", "aviso", "113"}},  {"\x1b[Aq", 3, {"224+72", "aviso", "113"}},
        {"\x1b[3~q", 4, {"224+83", "aviso", "113"}}, {"\x1bOPq", 3, {"0+59", "aviso", "113"}},
        {"\x1b]11;rgb\aq", 5, {"aviso", "113"}},     {"\r\nq", 2, {"13", "aviso", "113"}},
    };
    for (const auto& c : casos) {
        g.lecturas = 0;
        g.senalAlLeer = SIGWINCH;
        g.lecturaDeLaSenal = c.lectura;
        EXPECT_EQ(teclasDe({c.teclas}), c.leidas) << c.teclas + 1 << ", read " << c.lectura;
    }
}

// Each wait interrupted by a signal goes on for what is left of it, not for the whole again.
TEST_F(TecladoDePrueba, SignalsDoNotStretchAWait) {
    g.rafagas = {"", "a"};
    kv::Teclado teclado;
    g.esperasInterrumpidas = 3;  // each after 20 ms
    EXPECT_FALSE(kv::terminal::hay(50));
    ASSERT_EQ(g.plazos.size(), 4U);
    EXPECT_EQ(g.plazos[0], 50);
    for (std::size_t i = 1; i < g.plazos.size(); ++i) {
        EXPECT_LE(g.plazos[i], std::max(0, 50 - 20 * static_cast<int>(i))) << i;
    }
}

pid_t otroGrupo(int) {
    return 2;
}

// A background job leaves the terminal's mode to the shell: setting it would stop the job.
TEST_F(TecladoDePrueba, InTheBackgroundTheModeIsLeftAlone) {
    kv::terminal::Llamadas llamadas = kv::terminal::cambiarLlamadas(kv::terminal::llamadasReales());
    llamadas.grupoDelTerminal = otroGrupo;
    kv::terminal::cambiarLlamadas(llamadas);
    {
        kv::Teclado teclado;
        EXPECT_TRUE(kv::terminal::esTerminal());
        raise(SIGCONT);
    }
    EXPECT_TRUE(g.registro.empty());
}

}  // namespace

namespace {

// ---- The cursor question asked without holding keys ----------------------------------------

int veinteColumnas(int, winsize* tamano) {
    *tamano = winsize{};
    tamano->ws_col = 20;
    tamano->ws_row = 8;
    return 0;
}

const char* terminoXterm(const char*) {
    return "xterm";
}

// A terminal of 20 columns that the layout may ask where the cursor stands; what the library
// writes to it (the questions) is kept in salida.
struct TerminalConPregunta : TecladoDePrueba {
    std::string salida;
    void SetUp() override {
        TecladoDePrueba::SetUp();
        kv::terminal::Llamadas llamadas =
            kv::terminal::cambiarLlamadas(kv::terminal::llamadasReales());
        llamadas.tamano = veinteColumnas;
        llamadas.variable = terminoXterm;
        kv::terminal::cambiarLlamadas(llamadas);
    }
    // Asks with a Teclado in use, then reads every key up to the end of input; an aviso is
    // the reply's, whose column follows it as "@column".
    Teclas preguntarYLeer(kv::terminal::Pregunta esperada) {
        Teclas teclas;
        salida = prueba::capturarSalida([&] {
            kv::Teclado teclado;
            int columna = -1;
            EXPECT_EQ(kv::terminal::preguntarSinRetener(&columna), esperada);
            if (esperada == kv::terminal::Pregunta::sabida)
                teclas.push_back("@" + std::to_string(columna));
            if (esperada == kv::terminal::Pregunta::pendiente) {
                EXPECT_FALSE(kv::terminal::preguntarColumna(&columna));  // never two out at once
            }
            for (kv::Tecla t = teclado.leer(); t.tipo != kv::Tecla::Tipo::fin; t = teclado.leer()) {
                teclas.push_back(describir(t));
                if (t.tipo != kv::Tecla::Tipo::aviso) continue;
                EXPECT_EQ(kv::terminal::avisos(), kv::terminal::kRespondida);
                if (kv::terminal::recogerRespuesta(&columna))
                    teclas.push_back("@" + std::to_string(columna));
                EXPECT_FALSE(kv::terminal::recogerRespuesta(&columna));  // given once
            }
        });
        return teclas;
    }
};

TEST_F(TerminalConPregunta, KeysThereWhenTheQuestionGoesOutAreHeldUntilTheReply) {
    g.rafagas = {"ab\x1b[1;3Rc"};
    EXPECT_EQ(preguntarYLeer(kv::terminal::Pregunta::sabida), (Teclas{"@2", "97", "98", "99"}));
    EXPECT_EQ(salida, "\x1b[6n");
}

// The reply after a pause: the question stays out, and the reply comes among the keys as an
// aviso, in its place; with no question out the same sequence is dropped as before.
TEST_F(TerminalConPregunta, ALateReplyComesAmongTheKeysAsAnAvisoAndIsNeverOne) {
    g.rafagas = {"", "a\x1b[3;9Rb\x1b[3;9R\x1b[1;2Rc"};
    EXPECT_EQ(preguntarYLeer(kv::terminal::Pregunta::pendiente),
              (Teclas{"97", "aviso", "@8", "98", "99"}));
    EXPECT_EQ(salida, "\x1b[6n");
}

// A reader that ends with the question out takes the reply, and the keys before it go to
// whoever reads next, in order.
// A key typed while the question waits ends the wait: the question stays out.
TEST_F(TerminalConPregunta, AKeyTypedWhileTheQuestionWaitsEndsTheWait) {
    g.rafagas = {"", "k", "\x1b[1;3R"};
    g.esperasEnPausa = 0;
    EXPECT_EQ(preguntarYLeer(kv::terminal::Pregunta::pendiente), (Teclas{"107", "aviso", "@2"}));
}

TEST_F(TerminalConPregunta, TheReplyCollectedAtTheEndGivesBackTheKeysBeforeIt) {
    g.rafagas = {"", "xy\x1b[2;5Rz"};
    g.esperasEnPausa = 1;  // the question's; the reply comes within the wait at the end
    salida = prueba::capturarSalida([&] {
        kv::Teclado teclado;
        int columna = -1;
        ASSERT_EQ(kv::terminal::preguntarSinRetener(&columna), kv::terminal::Pregunta::pendiente);
        ASSERT_TRUE(kv::terminal::recogerRespuesta(&columna));
        EXPECT_EQ(columna, 4);
        EXPECT_FALSE(kv::terminal::preguntaPendiente());
    });
    EXPECT_EQ(salida, "\x1b[6n");
    EXPECT_EQ(std::getc(stdin), 'x');  // the program's own read
    kv::Teclado teclado;
    EXPECT_EQ(describir(teclado.leer()), "121");
    EXPECT_EQ(describir(teclado.leer()), "122");
}

// Once the reply's time is up, the terminal is one that gives no reply: a reply after it is a
// sequence like any other, and the terminal is not asked again.
TEST_F(TerminalConPregunta, AfterItsTimeTheReplyIsNoLongerTakenAndNoQuestionIsAsked) {
    g.rafagas = {"", "\x1b[3;9Rq"};
    salida = prueba::capturarSalida([&] {
        kv::Teclado teclado;
        int columna = -1;
        ASSERT_EQ(kv::terminal::preguntarSinRetener(&columna), kv::terminal::Pregunta::pendiente);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(kv::terminal::kEsperaDeRespuesta + 20));
        EXPECT_EQ(describir(teclado.leer()), "113");
        EXPECT_FALSE(kv::terminal::recogerRespuesta(&columna));
        EXPECT_EQ(kv::terminal::preguntarSinRetener(&columna), kv::terminal::Pregunta::imposible);
        EXPECT_FALSE(kv::terminal::preguntarColumna(&columna));
    });
    EXPECT_EQ(salida, "\x1b[6n");
}

}  // namespace
