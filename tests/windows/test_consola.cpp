// The Windows terminal and key decoder against a scripted console: the console's calls are
// replaced by a script of input records, so each case states exactly what the console
// delivers; an input that is not a console is a real file or pipe on standard input, which the
// C library reads. Built with MinGW against GoogleTest's own sources; runs under wine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvstdio.h"
#include "kvtecla.h"
#include "kvterminal.h"
#include "kvterminal_windows.h"

namespace {

// ---- Checks ------------------------------------------------------------------------------

// Bytes as C escapes, so that a failure shows what was written.
std::string visible(const std::string& bytes) {
    std::string texto;
    for (unsigned char c : bytes) {
        char hex[8];
        if (c >= 0x20 && c < 0x7F) {
            texto += static_cast<char>(c);
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            texto += hex;
        }
    }
    return texto;
}

// Texts compared as their escapes.
#define CHECK_TEXT(visto, esperado) EXPECT_EQ(visible(visto), visible(esperado))

// ---- A scripted console ------------------------------------------------------------------

HANDLE const kEntrada = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0x10));
HANDLE const kSalida = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0x20));

struct Guion {
    bool entradaEsConsola = true;
    bool salidaEsConsola = true;
    int escriturasAceptadas = -1;       // WriteConsoleW calls that succeed; -1, all
    std::vector<INPUT_RECORD> eventos;  // after the last one, ReadConsoleInputW fails
    bool ultimaLecturaVacia = false;    // ...or succeeds with no record
    DWORD tipo = FILE_TYPE_DISK;        // when input is not a console, a file or a pipe (Entrada's)
    int dormidas = 0;
    std::vector<long long> salidaAlDormir;  // bytes on standard output's file at each Sleep
    std::size_t siguiente = 0;
    int lecturasTrasElFin = 0;
    std::wstring escrito;                // what reached WriteConsoleW
    std::vector<long> salidaAlEscribir;  // bytes already on standard output at each such call
    // The screen buffer, when ancho is set: the console's cells, written as the console writes
    // (backspace stops at the line start; the last column written, the cursor goes to the next
    // line), and its cursor.
    SHORT ancho = 0;
    std::vector<std::wstring> celdas;
    COORD cursor{0, 0};
    int cursorPuesto = 0;  // SetConsoleCursorPosition calls
};

Guion* guion = nullptr;

HANDLE WINAPI manejadorGuion(DWORD cual) {
    return cual == STD_INPUT_HANDLE ? kEntrada : cual == STD_OUTPUT_HANDLE ? kSalida : nullptr;
}

BOOL WINAPI obtenerModoGuion(HANDLE manejador, LPDWORD modo) {
    *modo = 0;
    if (manejador == kEntrada) return guion->entradaEsConsola ? TRUE : FALSE;
    if (manejador == kSalida) return guion->salidaEsConsola ? TRUE : FALSE;
    return FALSE;
}

BOOL WINAPI leerEventosGuion(HANDLE manejador, PINPUT_RECORD destino, DWORD n, LPDWORD leidos) {
    *leidos = 0;
    if (manejador != kEntrada || !guion->entradaEsConsola || n == 0) return FALSE;
    if (guion->siguiente >= guion->eventos.size()) {
        ++guion->lecturasTrasElFin;
        return guion->ultimaLecturaVacia ? TRUE : FALSE;
    }
    destino[0] = guion->eventos[guion->siguiente++];
    *leidos = 1;
    return TRUE;
}

DWORD WINAPI tipoDeArchivoGuion(HANDLE manejador) {
    return manejador == kEntrada ? guion->tipo : FILE_TYPE_UNKNOWN;
}

// The bytes on the file that a handle writes, its position left alone.
long long enDisco(HANDLE archivo) {
    LARGE_INTEGER tamano{};
    return GetFileSizeEx(archivo, &tamano) != FALSE ? tamano.QuadPart : -1;
}

// The pipe on standard input looked into.
BOOL WINAPI mirarTuberiaGuion(HANDLE manejador, LPVOID, DWORD, LPDWORD, LPDWORD disponibles,
                              LPDWORD) {
    if (manejador != kEntrada || guion->tipo != FILE_TYPE_PIPE) return FALSE;
    const auto real = reinterpret_cast<HANDLE>(_get_osfhandle(0));
    return PeekNamedPipe(real, nullptr, 0, nullptr, disponibles, nullptr);
}

// Sleeps not at all: the pipe's writer is the test, which sends nothing meanwhile.
void WINAPI dormirGuion(DWORD) {
    ++guion->dormidas;
    guion->salidaAlDormir.push_back(enDisco(reinterpret_cast<HANDLE>(_get_osfhandle(1))));
}

// One unit written to the screen buffer.
void escribirEnCeldas(Guion& g, wchar_t unidad) {
    COORD& c = g.cursor;
    if (unidad == L'\b') {
        if (c.X > 0) --c.X;
        return;
    }
    if (unidad == L'\r' || unidad == L'\n') {
        c.X = 0;
        if (unidad == L'\n') ++c.Y;
        return;
    }
    while (g.celdas.size() <= static_cast<std::size_t>(c.Y)) {
        g.celdas.emplace_back(static_cast<std::size_t>(g.ancho), L' ');
    }
    g.celdas[static_cast<std::size_t>(c.Y)][static_cast<std::size_t>(c.X)] = unidad;
    if (++c.X == g.ancho) {
        c.X = 0;
        ++c.Y;
    }
}

BOOL WINAPI escribirAnchoGuion(HANDLE manejador, const VOID* texto, DWORD n, LPDWORD escritas,
                               LPVOID) {
    *escritas = 0;
    if (manejador != kSalida || guion->escriturasAceptadas == 0) return FALSE;
    if (guion->escriturasAceptadas > 0) --guion->escriturasAceptadas;
    guion->salidaAlEscribir.push_back(_tell(1));
    guion->escrito.append(static_cast<const wchar_t*>(texto), n);
    if (guion->ancho > 0) {
        for (DWORD i = 0; i < n; ++i)
            escribirEnCeldas(*guion, static_cast<const wchar_t*>(texto)[i]);
    }
    *escritas = n;
    return TRUE;
}

BOOL WINAPI informacionGuion(HANDLE manejador, PCONSOLE_SCREEN_BUFFER_INFO info) {
    if (manejador != kSalida || !guion->salidaEsConsola || guion->ancho == 0) return FALSE;
    *info = {};
    info->dwSize = {guion->ancho, 300};
    info->dwCursorPosition = guion->cursor;
    return TRUE;
}

BOOL WINAPI ponerCursorGuion(HANDLE manejador, COORD donde) {
    if (manejador != kSalida || guion->ancho == 0 || donde.X < 0 || donde.X >= guion->ancho ||
        donde.Y < 0) {
        return FALSE;
    }
    guion->cursor = donde;
    ++guion->cursorPuesto;
    return TRUE;
}

// The screen buffer's rows, without the blanks at their ends.
std::vector<std::wstring> filas(const Guion& g) {
    std::vector<std::wstring> r;
    for (std::wstring fila : g.celdas) {
        fila.erase(fila.find_last_not_of(L' ') + 1);
        r.push_back(fila);
    }
    while (!r.empty() && r.back().empty()) r.pop_back();
    return r;
}

// The scripted console in place for one case.
class ConGuion {
   public:
    explicit ConGuion(Guion& g) {
        guion = &g;
        anterior_ = kv::terminal::cambiarLlamadas(
            {&manejadorGuion, &obtenerModoGuion, &leerEventosGuion, &escribirAnchoGuion,
             &tipoDeArchivoGuion, &mirarTuberiaGuion, &dormirGuion, &informacionGuion,
             &ponerCursorGuion});
        kv::olvidarTeclas();
    }
    ~ConGuion() {
        kv::terminal::cambiarLlamadas(anterior_);
        kv::olvidarTeclas();
        guion = nullptr;
    }
    ConGuion(const ConGuion&) = delete;
    ConGuion& operator=(const ConGuion&) = delete;

   private:
    kv::terminal::Llamadas anterior_;
};

// ---- Input records -----------------------------------------------------------------------

INPUT_RECORD evento(bool abajo, WORD virtual_, wchar_t unidad, DWORD estado = 0, WORD veces = 1) {
    INPUT_RECORD registro{};
    registro.EventType = KEY_EVENT;
    registro.Event.KeyEvent.bKeyDown = abajo ? TRUE : FALSE;
    registro.Event.KeyEvent.wRepeatCount = veces;
    registro.Event.KeyEvent.wVirtualKeyCode = virtual_;
    registro.Event.KeyEvent.uChar.UnicodeChar = unidad;
    registro.Event.KeyEvent.dwControlKeyState = estado;
    return registro;
}

// A key pressed and released.
void pulsar(Guion& g, WORD virtual_, wchar_t unidad, DWORD estado = 0) {
    g.eventos.push_back(evento(true, virtual_, unidad, estado));
    g.eventos.push_back(evento(false, virtual_, unidad, estado));
}

// Each UTF-16 unit typed as a key of its own, as the console delivers text.
void teclear(Guion& g, const std::wstring& texto) {
    for (wchar_t unidad : texto) pulsar(g, 0, unidad);
}

void extendida(Guion& g, WORD virtual_, DWORD estado = ENHANCED_KEY) {
    pulsar(g, virtual_, 0, estado);
}

void enter(Guion& g) {
    pulsar(g, VK_RETURN, L'\r');
}

// The codes leerCodigo gives until the end of input.
std::vector<int> codigos() {
    kv::Teclado teclado;
    std::vector<int> vistos;
    for (int i = 0; i < 64; ++i) {
        const int codigo = teclado.leerCodigo();
        if (codigo == kv::kFinDeEntrada) break;
        vistos.push_back(codigo);
    }
    return vistos;
}

std::string comoTexto(const std::vector<int>& codigos) {
    std::string texto;
    for (int c : codigos) texto += static_cast<char>(c);
    return texto;
}

// ---- Standard output ---------------------------------------------------------------------

// Standard output sent to a file for the life of the object.
class Captura {
   public:
    Captura() {
        std::fflush(stdout);
        archivo_ = std::tmpfile();
        copia_ = _dup(1);
        if (archivo_ != nullptr) _dup2(_fileno(archivo_), 1);
    }
    ~Captura() {
        std::fflush(stdout);
        _dup2(copia_, 1);
        _close(copia_);
        if (archivo_ != nullptr) std::fclose(archivo_);
    }
    Captura(const Captura&) = delete;
    Captura& operator=(const Captura&) = delete;

    std::string texto() {
        std::fflush(stdout);
        std::string leido;
        if (archivo_ == nullptr) return leido;
        std::fseek(archivo_, 0, SEEK_SET);
        for (int c; (c = std::fgetc(archivo_)) != EOF;) leido += static_cast<char>(c);
        return leido;
    }

   private:
    std::FILE* archivo_;
    int copia_;
};

// ---- Standard input ----------------------------------------------------------------------

enum class Fuente { archivo, tuberia, ninguna };

// Standard input (the descriptor that stdin reads) for the life of the object: a file holding
// the bytes, a pipe holding them (its writer gone, unless abierta: then enviar sends more and
// cerrar ends it), or none at all; in text mode, as a program's stdin starts, or in binary.
class Entrada {
   public:
    Entrada(Fuente fuente, const std::string& bytes, int modo = _O_TEXT, bool abierta = false)
        : copia_(_dup(0)) {
        const int nueva = fuente == Fuente::archivo   ? deArchivo(bytes)
                          : fuente == Fuente::tuberia ? deTuberia(bytes)
                                                      : -1;
        if (nueva >= 0) {
            _dup2(nueva, 0);
            _close(nueva);
            _setmode(0, modo);
        } else {
            _close(0);
        }
        if (!abierta) cerrar();
        std::clearerr(stdin);
    }
    ~Entrada() {
        cerrar();
        _dup2(copia_, 0);
        _close(copia_);
        if (archivo_ != nullptr) std::fclose(archivo_);
        std::clearerr(stdin);
    }
    Entrada(const Entrada&) = delete;
    Entrada& operator=(const Entrada&) = delete;

    void enviar(const std::string& bytes) {
        DWORD escritos = 0;
        WriteFile(escritor_, bytes.data(), static_cast<DWORD>(bytes.size()), &escritos, nullptr);
    }
    void cerrar() {
        if (escritor_ != nullptr) CloseHandle(escritor_);
        escritor_ = nullptr;
    }
    // The bytes that the C library has not read yet from the file or the pipe (a pipe that
    // cannot be looked into is an empty one whose writer is gone).
    long long sinLeer() const {
        const auto real = reinterpret_cast<HANDLE>(_get_osfhandle(0));
        if (archivo_ != nullptr) return enDisco(real) - _lseeki64(0, 0, SEEK_CUR);
        DWORD disponibles = 0;
        return PeekNamedPipe(real, nullptr, 0, nullptr, &disponibles, nullptr) != FALSE
                   ? disponibles
                   : 0;
    }

   private:
    int deArchivo(const std::string& bytes) {
        archivo_ = std::tmpfile();
        if (archivo_ == nullptr) return -1;
        std::fwrite(bytes.data(), 1, bytes.size(), archivo_);
        std::fseek(archivo_, 0, SEEK_SET);
        return _dup(_fileno(archivo_));
    }
    int deTuberia(const std::string& bytes) {
        HANDLE lectura = nullptr;
        if (CreatePipe(&lectura, &escritor_, nullptr, 1 << 16) == FALSE) return -1;
        enviar(bytes);
        return _open_osfhandle(reinterpret_cast<std::intptr_t>(lectura), _O_RDONLY);
    }
    int copia_;
    std::FILE* archivo_ = nullptr;
    HANDLE escritor_ = nullptr;
};

// The program at the other end of the pipes: once standard output's file holds espera bytes it
// sends respuesta, as a program that drives another waits for its prompt; after five seconds it
// gives up waiting and sends it all the same.
struct Conductor {
    HANDLE salida;
    long long espera;
    Entrada* entrada;
    std::string respuesta;
    bool vioLaEspera = false;
};

DWORD WINAPI conducir(LPVOID datos) {
    auto* c = static_cast<Conductor*>(datos);
    for (int i = 0; i < 1000 && enDisco(c->salida) < c->espera; ++i) Sleep(5);
    c->vioLaEspera = enDisco(c->salida) >= c->espera;
    c->entrada->enviar(c->respuesta);
    return 0;
}

std::string utf8(const std::wstring& ancho) {
    std::string texto(ancho.size() * 4, '\0');
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, ancho.data(), static_cast<int>(ancho.size()), texto.data(),
                            static_cast<int>(texto.size()), nullptr, nullptr);
    texto.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return texto;
}

// ---- Cases -------------------------------------------------------------------------------

TEST(Consola, CharactersAreNeverTakenForExtendedKeys) {
    Guion g;
    teclear(g, L"\u00E0bc\u00F1");
    teclear(g, L"\U0001F600");  // a surrogate pair
    const ConGuion con(g);
    CHECK_TEXT(comoTexto(codigos()),
               "\xC3\xA0"
               "bc"
               "\xC3\xB1"
               "\xF0\x9F\x98\x80");
}

TEST(Consola, ExtendedKeysGiveTheConsolesTwoCodes) {
    Guion g;
    extendida(g, VK_UP);
    extendida(g, VK_F1, 0);
    extendida(g, VK_DELETE);
    extendida(g, VK_F12, 0);
    extendida(g, VK_LEFT, 0);  // the keypad's arrow, NumLock off
    teclear(g, L"x");
    const ConGuion con(g);
    const std::vector<int> esperados = {224, 72, 0, 59, 224, 83, 224, 134, 224, 75, 'x'};
    EXPECT_TRUE(codigos() == esperados);
}

TEST(Consola, EnterBackspaceAndEscapeCountByTheirKeysWhenNoCharacterComes) {
    Guion g;
    teclear(g, L"ab");
    pulsar(g, VK_BACK, 0);
    pulsar(g, VK_RETURN, 0);
    teclear(g, L"cd");
    pulsar(g, VK_ESCAPE, 0);  // as wine's console gives it
    const ConGuion con(g);
    char texto[8];
    Captura captura;
    leerCadena(texto, "", 5);
    CHECK_TEXT(texto, "a");
    leerCadena(texto, "", 5);
    CHECK_TEXT(texto, "");
    EXPECT_TRUE(g.escrito ==
                L"ab\b \b\n"
                L"cd\b \b\b \b\n");
    CHECK_TEXT(captura.texto(), "");
}

TEST(Consola, ReleasesModifiersDeadKeysAndOtherEventsTypeNothing) {
    Guion g;
    g.eventos.push_back(evento(false, 'Q', L'q'));  // a release alone
    pulsar(g, VK_SHIFT, 0, SHIFT_PRESSED);
    pulsar(g, VK_OEM_1, 0);                             // a dead key...
    pulsar(g, 'E', L'\u00E9');                          // ...and the character it composes
    extendida(g, VK_UP, ENHANCED_KEY | SHIFT_PRESSED);  // modified extended keys
    extendida(g, VK_F1, LEFT_CTRL_PRESSED);
    pulsar(g, 'X', L'x', LEFT_ALT_PRESSED);                       // Alt + key
    pulsar(g, 'Q', L'@', RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED);  // AltGr types
    g.eventos.push_back(evento(true, VK_MENU, 0, LEFT_ALT_PRESSED));
    g.eventos.push_back(evento(false, VK_MENU, L'\u00F1'));  // Alt + keypad digits
    INPUT_RECORD raton{};
    raton.EventType = MOUSE_EVENT;
    g.eventos.push_back(raton);
    INPUT_RECORD foco{};
    foco.EventType = FOCUS_EVENT;
    g.eventos.push_back(foco);
    g.eventos.push_back(evento(true, 'A', L'a', 0, 3));  // a key held down
    teclear(g,
            L"\xDC00"
            L"b"
            L"\xD83D"
            L"c");  // half pairs are dropped
    const ConGuion con(g);
    CHECK_TEXT(comoTexto(codigos()),
               "\xC3\xA9"
               "@"
               "\xC3\xB1"
               "aaabc");
}

TEST(Consola, ALineReaderStoresUTF8AndIgnoresExtendedKeys) {
    Guion g;
    teclear(g, L"\u00E0bc");
    extendida(g, VK_LEFT);
    extendida(g, VK_F1, 0);
    teclear(g, L"\u00F1\U0001F600");
    enter(g);
    const ConGuion con(g);
    char texto[32];
    {
        Captura captura;
        leerCadena(texto, "", 20);
    }
    CHECK_TEXT(texto,
               "\xC3\xA0"
               "bc"
               "\xC3\xB1"
               "\xF0\x9F\x98\x80");
    EXPECT_TRUE(g.escrito == L"\u00E0bc\u00F1\U0001F600\n");
}

TEST(Consola, LeerDropsTheSecondCodeLeerCodigoKeepsNeverACharactersBytes) {
    Guion g;
    extendida(g, VK_UP);
    teclear(g, L"\u00F1z");
    const ConGuion con(g);
    kv::Teclado teclado;
    EXPECT_TRUE(teclado.leerCodigo() == 224);
    kv::Tecla tecla = teclado.leer();
    EXPECT_TRUE(tecla.tipo == kv::Tecla::Tipo::codigo && tecla.codigo == 0xC3);
    EXPECT_TRUE(teclado.leerCodigo() == 0xB1);
    tecla = teclado.leer();
    EXPECT_TRUE(tecla.tipo == kv::Tecla::Tipo::codigo && tecla.codigo == 'z');
    tecla = teclado.leer();
    EXPECT_TRUE(tecla.tipo == kv::Tecla::Tipo::fin);
}

TEST(Consola, TheEchoGoesToTheConsoleWideTheEraseSequenceFollowsIt) {
    Guion g;
    teclear(g, L"Mu\u00F1");
    pulsar(g, VK_BACK, L'\b');
    teclear(g, L"oz");
    enter(g);
    const ConGuion con(g);
    char texto[16];
    std::string salida;
    {
        Captura captura;
        std::printf("Nombre: ");
        leerCadena(texto, "", 10);
        salida = captura.texto();
    }
    CHECK_TEXT(texto, "Muoz");
    EXPECT_TRUE(g.escrito == L"Mu\u00F1\b \boz\n");
    CHECK_TEXT(salida, "Nombre: ");
    // The prompt was on its way before the first character of the echo.
    EXPECT_TRUE(!g.salidaAlEscribir.empty() && g.salidaAlEscribir.front() == 8);
}

TEST(Consola, ToAnythingButAConsoleTheEchoIsTheUTF8Bytes) {
    Guion g;
    g.salidaEsConsola = false;
    const ConGuion con(g);
    Captura captura;
    kv::terminal::escribir("Mu\xC3\xB1oz", 6);
    CHECK_TEXT(captura.texto(), "Mu\xC3\xB1oz");
    EXPECT_TRUE(g.escrito.empty());
}

TEST(Consola, WhatTheConsoleRefusesOfTheEchoGoesAsBytesNothingTwice) {
    Guion g;
    g.escriturasAceptadas = 1;
    std::string bytes(255, 'a');
    bytes += "\xC3\xB1z";  // the first piece ends before the character it would split
    const ConGuion con(g);
    Captura captura;
    kv::terminal::escribir(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_TRUE(g.escrito == std::wstring(255, L'a'));
    CHECK_TEXT(captura.texto(), "\xC3\xB1z");
}

TEST(Consola, ALongEchoIsWrittenWholeCharactersNeverSplit) {
    Guion g;
    std::wstring ancho;
    for (int i = 0; i < 300; ++i) ancho += (i % 3 == 0) ? L"\u00F1" : L"a";
    ancho += L"\U0001F600";
    const std::string bytes = utf8(ancho);
    const ConGuion con(g);
    kv::terminal::escribir(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_TRUE(g.escrito == ancho);
}

TEST(Consola, WhenTheConsolesInputFailsTheReadersEndWithWhatTheyHold) {
    {
        Guion g;
        teclear(g, L"ab");
        const ConGuion con(g);
        char texto[8];
        {
            Captura captura;
            EXPECT_TRUE(leerCadena(texto, "", 5) == 2);
        }
        CHECK_TEXT(texto, "ab");
        EXPECT_TRUE(leerCaracter("") == kv::kFinDeEntrada);
        {
            Captura captura;
            EXPECT_TRUE(leerEntero(3) == 0);
        }
        EXPECT_TRUE(g.lecturasTrasElFin == 3);
    }
    {
        Guion g;
        g.ultimaLecturaVacia = true;  // a read that succeeds with nothing in it
        teclear(g, L"7");
        const ConGuion con(g);
        Captura captura;
        EXPECT_TRUE(leerEntero(3) == 7);
        EXPECT_TRUE(g.lecturasTrasElFin == 1);
    }
}

// ---- An input that is not a console ------------------------------------------------------

struct Modo {
    const char* nombre;
    Fuente fuente;
    int modo;
};

constexpr Modo kModos[] = {
    {"a file in text mode", Fuente::archivo, _O_TEXT},
    {"a file in binary mode", Fuente::archivo, _O_BINARY},
    {"a pipe in text mode", Fuente::tuberia, _O_TEXT},
    {"a pipe in binary mode", Fuente::tuberia, _O_BINARY},
};

// The script for an input that is not a console, of Entrada's kind.
Guion sinConsola(Fuente fuente) {
    Guion g;
    g.entradaEsConsola = false;
    g.salidaEsConsola = false;
    g.tipo = fuente == Fuente::tuberia ? FILE_TYPE_PIPE : FILE_TYPE_DISK;
    return g;
}

// What the readers and the program's own reads got, in turn, as "a|b|...".
std::string cadena() {
    char texto[16];
    leerCadena(texto, "", 10);
    return std::string(texto) + "|";
}

std::string linea() {
    char texto[16];
    const char* leida = std::fgets(texto, sizeof texto, stdin);
    return (leida != nullptr ? leida : "<none>") + std::string("|");
}

// The readers and the program's own reads take turns on the one stream in either mode: the
// readers store the same texts, and fgets gets the rest as that mode gives it. The C library
// reads the input ahead in a block, not a byte per read.
TEST(Consola, WithoutAConsoleTheReadersAndFgetsShareStdinInEitherMode) {
    const std::string bytes =
        "Mu\xC3\xB1oz\r\n"
        "ab\x7F"
        "c\n"
        "\r"
        "x"
        "Ana\r"
        "25\r\n"
        "uno dos\r\n"
        "fin\r\n";
    for (const Modo& m : kModos) {
        SCOPED_TRACE(m.nombre);
        Entrada entrada(m.fuente, bytes, m.modo);
        Guion g = sinConsola(m.fuente);
        const ConGuion con(g);
        std::string r, salida;
        long long sinLeer = -1;
        {
            Captura captura;
            r += cadena();
            sinLeer = entrada.sinLeer();
            r += cadena();                             // DEL is Backspace, LF alone an Enter
            r += cadena();                             // a CR without an LF is an Enter...
            r += static_cast<char>(leerCaracter(""));  // ...and the byte after it is kept
            r += '|';
            r += cadena();
            r += static_cast<char>(std::getchar());  // the program's read gets the byte after a CR
            r += '|';
            r += std::to_string(leerEntero(3));
            r += '|';
            r += linea();
            r += cadena();
            r += linea();
            salida = captura.texto();
        }
        CHECK_TEXT(r, m.modo == _O_TEXT ? "Mu\xC3\xB1oz|ac||x|Ana|2|5|uno dos\n|fin|<none>|"
                                        : "Mu\xC3\xB1oz|ac||x|Ana|2|5|uno dos\r\n|fin|<none>|");
        EXPECT_EQ(sinLeer, 0);     // all of it in one read
        EXPECT_EQ(g.dormidas, 0);  // a file never waits, nor a pipe whose writer is gone
        CHECK_TEXT(salida,
                   "Mu\xC3\xB1oz\n"
                   "ab\b \bc\n"
                   "\n"
                   "Ana\n"
                   "5\n"
                   "fin\n");
    }
}

// A Ctrl-Z ends the input in text mode, for the readers as for fgets; in binary mode it is a
// control character, which a text does not take.
TEST(Consola, InTextModeACtrlZEndsTheInputForTheReadersAsForFgets) {
    for (const Modo& m : kModos) {
        SCOPED_TRACE(m.nombre);
        Entrada entrada(m.fuente,
                        "abc\x1A"
                        "def\nghi\n",
                        m.modo);
        Guion g = sinConsola(m.fuente);
        const ConGuion con(g);
        std::string r;
        {
            Captura captura;
            r = cadena();
            r += linea();
        }
        CHECK_TEXT(r, m.modo == _O_TEXT ? "abc|<none>|" : "abcdef|ghi\n|");
    }
}

// Off a console the echo waits in stdout's buffer with the program's own output: a reader that
// takes its line from what stdin holds writes nothing, and everything goes out before a read
// that may wait, the prompt too, so a program that drives this one through pipes sees it.
TEST(Consola, OffAConsoleTheEchoGoesOutBeforeAReadThatMayWait) {
    Entrada entrada(Fuente::tuberia, "Ana\nLuis\n", _O_TEXT, true);
    Guion g = sinConsola(Fuente::tuberia);
    const ConGuion con(g);
    const std::string antes = "Nombre: Ana\nApellido: Luis\nEdad: ";
    std::vector<long long> enDiscoTras;  // after each reader
    std::string r, salida;
    bool vioLaEspera = false;
    {
        Captura captura;
        const auto archivo = reinterpret_cast<HANDLE>(_get_osfhandle(1));
        std::printf("Nombre: ");
        r += cadena();
        enDiscoTras.push_back(enDisco(archivo));
        std::printf("Apellido: ");
        r += cadena();
        enDiscoTras.push_back(enDisco(archivo));
        Conductor conductor{archivo, static_cast<long long>(antes.size()), &entrada, "42\n"};
        const HANDLE hilo = CreateThread(nullptr, 0, &conducir, &conductor, 0, nullptr);
        if (hilo != nullptr) {
            std::printf("Edad: ");
            r += std::to_string(leerEntero(3));
            WaitForSingleObject(hilo, INFINITE);
            CloseHandle(hilo);
            vioLaEspera = conductor.vioLaEspera;
        }
        salida = captura.texto();
    }
    CHECK_TEXT(r, "Ana|Luis|42");
    // The prompt went before the first read; the echo waited, and the second line was there.
    EXPECT_TRUE(enDiscoTras == (std::vector<long long>{8, 8}));
    EXPECT_TRUE(vioLaEspera);
    CHECK_TEXT(salida, antes + "42\n");
}

// In binary mode the readers see each CR and look for its LF themselves: an LF that comes with
// the CR counts with it; a CR alone is an Enter that does not wait for what comes later, and
// the echo goes out before the short wait for its LF.
TEST(Consola, OnABinaryPipeTheLFOfACRLFCountsWhenItComesWithTheCR) {
    Entrada entrada(Fuente::tuberia, "ab\r", _O_BINARY, true);
    Guion g = sinConsola(Fuente::tuberia);
    const ConGuion con(g);
    std::string r, salida;
    int dormidasTrasElCR = -1;
    {
        Captura captura;
        std::printf("> ");
        r += cadena();
        dormidasTrasElCR = g.dormidas;
        entrada.enviar("cd\r\n");
        entrada.cerrar();
        r += cadena();
        r += cadena();
        salida = captura.texto();
    }
    CHECK_TEXT(r, "ab|cd||");
    EXPECT_EQ(dormidasTrasElCR, 1);
    EXPECT_TRUE(g.salidaAlDormir == std::vector<long long>{4});  // "> ab" out before the wait
    CHECK_TEXT(salida, "> ab\ncd\n\n");
}

TEST(Consola, WithoutStandardInputTheReadersEndAtOnce) {
    Entrada entrada(Fuente::ninguna, "");
    Guion g = sinConsola(Fuente::ninguna);
    const ConGuion con(g);
    int caracter = 0, caracterD = 0;
    char* fecha = nullptr;
    {
        Captura captura;
        caracter = leerCaracter("");
        caracterD = leerCaracterD("sn");
        fecha = leerFecha(0, '/');
    }
    EXPECT_EQ(caracter, kv::kFinDeEntrada);
    EXPECT_EQ(caracterD, kv::kFinDeEntrada);
    EXPECT_TRUE(fecha != nullptr && fecha[0] == '\0');
    std::free(fecha);
}

TEST(Consola, WhatTheProgramsOwnReadsLeftInStdinComesFirst) {
    Entrada entrada(Fuente::archivo, "bc\r");
    Guion g = sinConsola(Fuente::archivo);
    const ConGuion con(g);
    std::string r;
    {
        Captura captura;
        if (std::ungetc('a', stdin) != EOF) r = cadena();
    }
    CHECK_TEXT(r, "abc|");
}

TEST(Consola, OnAConsoleAReaderTakesTheRecordsUpToItsEnterNoFurther) {
    Guion g;
    teclear(g, L"Ana");
    enter(g);
    teclear(g, L"25");
    enter(g);
    const ConGuion con(g);
    char texto[8];
    Captura captura;
    leerCadena(texto, "", 5);
    CHECK_TEXT(texto, "Ana");
    EXPECT_TRUE(g.siguiente == 7);  // up to the Enter pressed; its release and "25" stay
    EXPECT_TRUE(leerEntero(3) == 25);
}

// After scanf("%d") the rest of the line typed for it, its newline, stays in stdin: the next
// reader takes it as Enter, as fgets would, before the console's records.
TEST(Consola, OnAConsoleWhatTheProgramsOwnReadsLeftInStdinComesFirst) {
    Guion g;
    teclear(g, L"Ana");
    enter(g);
    const ConGuion con(g);
    char primero[8] = "x";
    char segundo[8] = "x";
    Captura captura;
    ASSERT_NE(std::ungetc('\n', stdin), EOF);
    leerCadena(primero, "", 5);
    leerCadena(segundo, "", 5);
    CHECK_TEXT(primero, "");
    CHECK_TEXT(segundo, "Ana");
}

// ---- The field on a console of 20 columns -----------------------------------------------

struct CasoDePantalla {
    const char* nombre;
    SHORT columna;  // where the prompt left the cursor
    std::wstring teclas;
    const char* guardado;
    std::vector<std::wstring> filas;
    COORD cursor;  // after the reader's newline
};

// Teclas: \b is Backspace, \x1b Escape, \r Enter.
void teclearConEdicion(Guion& g, const std::wstring& teclas) {
    for (wchar_t unidad : teclas) {
        if (unidad == L'\b') {
            pulsar(g, VK_BACK, L'\b');
        } else if (unidad == L'\x1b') {
            pulsar(g, VK_ESCAPE, 0);
        } else if (unidad == L'\r') {
            enter(g);
        } else {
            pulsar(g, 0, unidad);
        }
    }
}

TEST(Consola, TheFieldOnTheScreenBufferAtAnyWidth) {
    const std::wstring letras = L"abcdefghijklmnopqrstuvwxyz";
    const std::wstring bs14(14, L'\b');
    const CasoDePantalla casos[] = {
        {"wrapped text, Escape", 7, letras + L"\x1b", "", {}, {0, 1}},
        {"Backspace back across the line start",
         7,
         letras + bs14 + L"\r",
         "abcdefghijkl",
         {L"       abcdefghijkl"},
         {0, 1}},
        {"the last column, Backspace, Z",
         7,
         L"abcdefghijklm\bZ\r",
         "abcdefghijklZ",
         {L"       abcdefghijklZ"},
         {0, 2}},
        {"erased back to the last column, then more",
         7,
         L"abcdefghijklmn\bop\r",
         "abcdefghijklmop",
         {L"       abcdefghijklm", L"op"},
         {0, 2}},
        {"controls take no column",
         3,
         L"ab\x04\t\x15"
         L"cd\b\b\b\b\r",
         "",
         {},
         {0, 1}},
        {"Spanish text",
         10,
         L"Mu\u00F1oz P\u00E9rez \u00D1and\u00FA\b\b\b\b\b\b\b\b\r",
         "Mu\xC3\xB1oz P\xC3\xA9r",
         {L"          Mu\u00F1oz P\u00E9r"},
         {0, 1}},
    };
    for (const CasoDePantalla& c : casos) {
        SCOPED_TRACE(c.nombre);
        Guion g;
        g.ancho = 20;
        g.cursor = {c.columna, 0};
        teclearConEdicion(g, c.teclas);
        const ConGuion con(g);
        char texto[64];
        {
            Captura captura;
            leerCadena(texto, "", 60);
        }
        CHECK_TEXT(texto, c.guardado);
        EXPECT_TRUE(filas(g) == c.filas);
        EXPECT_TRUE(g.cursor.X == c.cursor.X && g.cursor.Y == c.cursor.Y);
        EXPECT_TRUE(g.cursorPuesto > 0 || c.filas.empty());
    }
}

TEST(Consola, APasswordAcrossTheLineStart) {
    Guion g;
    g.ancho = 20;
    g.cursor = {6, 0};
    teclearConEdicion(g, L"secreto-de-veinte-letras" + std::wstring(11, L'\b') + L"\r");
    const ConGuion con(g);
    char texto[64];
    {
        Captura captura;
        leerClave(texto, "", 60);
    }
    CHECK_TEXT(texto, "secreto-de-ve");
    EXPECT_TRUE(filas(g) == std::vector<std::wstring>{L"      *************"});
}

TEST(Consola, WithoutTheScreenBuffersInformationTheEraseIsTheEraseSequence) {
    Guion g;
    teclearConEdicion(g, L"abc\b\r");
    const ConGuion con(g);
    char texto[8];
    {
        Captura captura;
        leerCadena(texto, "", 5);
    }
    CHECK_TEXT(texto, "ab");
    EXPECT_TRUE(g.escrito == L"abc\b \b\n");
    EXPECT_TRUE(g.cursorPuesto == 0);
}

// ---- Characters as users see them, and single keys ---------------------------------------

TEST(Consola, ACharacterAsTheUserSeesItIsStoredAndErasedWhole) {
    Guion g;
    const std::wstring espana = L"\U0001F1EA\U0001F1F8";
    const std::wstring pulgar = L"\U0001F44D\U0001F3FD";
    teclearConEdicion(g,
                      L"\u1100\u1161\u11A8"
                      L"e\u0301" +
                          espana + L"\b\b" + pulgar +
                          L"\b"
                          L"x\u200B\b\r");
    const ConGuion con(g);
    char texto[64];
    {
        Captura captura;
        leerCadena(texto, "", 60);
    }
    CHECK_TEXT(texto,
               "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8"
               "x");
    // A flag's second half and a skin tone make the character wider: it is drawn again whole.
    EXPECT_TRUE(g.escrito ==
                L"\u1100\u1161\u11A8"
                L"e\u0301"
                L"\U0001F1EA\b \b" +
                    espana +
                    L"\b \b\b \b\b \b"
                    L"\U0001F44D\b \b\b \b" +
                    pulgar +
                    L"\b \b\b \b\b \b\b \b"
                    L"x\u200B\n");
}

TEST(Consola, ASetOfCharactersTakesAListedOneWholeAndSkipsTheOthersWhole) {
    {
        Guion g;
        teclear(g, L"\u00E9\u00D1");
        const ConGuion con(g);
        Captura captura;
        EXPECT_TRUE(leerCaracter("\xC3\xB1\xC3\x91") == 0xC3);  // "ñÑ": é is skipped, Ñ taken
        EXPECT_TRUE(leerCaracter("\xC3\xB1\xC3\x91") == 0x91);
        EXPECT_TRUE(g.escrito.empty());
    }
}

TEST(Consola, LeerCaracterDWritesTextOnlyWhole) {
    Guion g;
    pulsar(g, VK_ESCAPE, L'\x1b');
    extendida(g, VK_UP);
    pulsar(g, 'G', L'\a', LEFT_CTRL_PRESSED);
    teclear(g, L"\u00F1\U0001F600");
    const ConGuion con(g);
    Captura captura;
    std::vector<int> vistos;
    for (int i = 0; i < 10; ++i) vistos.push_back(leerCaracterD(""));
    const std::vector<int> esperados = {27, 224, 72, 7, 0xC3, 0xB1, 0xF0, 0x9F, 0x98, 0x80};
    EXPECT_TRUE(vistos == esperados);
    EXPECT_TRUE(g.escrito == L"\u00F1\U0001F600");
}

}  // namespace
