/*
 * Checks printf-style printers and keyboard readers by running each one for real and comparing the
 * bytes it writes, the value it returns and the state it leaves behind. Printer calls run under an
 * output capture or in a child process whose output is lost. Reader calls run as a Programa on a
 * test terminal, or with a pipe or file as standard input, and report "count:text" strings. Most
 * tests are tables of cases fed to one checking helper, so a new case is usually a new row. Tests
 * that need timing drive a Terminal step by step: wait for reading mode, type, wait for the
 * screen, then ask for the result or the exit status.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fallos.h"
#include "kvformato.h"
#include "kvstdio.h"
#include "proceso.h"
#include "salida.h"
#include "terminal.h"

namespace {

using prueba::capturarSalida;
using prueba::conEntrada;
using prueba::enTerminal;
using prueba::escribirTodo;
using prueba::Fuente;
using prueba::Programa;
using prueba::Sesion;
using prueba::Terminal;

// ---- Printers ------------------------------------------------------------------------------

struct Impresion {
    // Bytes captured from standard output during the call, including the newline when the flag
    // asks for it.
    std::string salida;
    // What the printer returned, kept apart from the text because the two differ when a newline is
    // written: "41\n" is three bytes but the result is 2.
    int resultado;
};

// Runs one printer call under the capture and keeps both its output and its result. The result
// comes out through the reference the lambda holds on i, since capturarSalida itself hands back
// the text.
template <typename F>
Impresion imprimirCon(F imprimir) {
    // Value-initialized, so resultado starts at 0 before the lambda assigns it.
    Impresion i{};
    i.salida = capturarSalida([&] { i.resultado = imprimir(); });
    return i;
}

// The result counts the value's text and leaves out the newline the flag adds: 41 gives "41\n" and
// 2, and an empty string with the flag gives "\n" and 0. An empty format selects the default for
// the type, which for floating values has six decimals, so 2.5 becomes "2.500000" with 8 bytes.
TEST(Impresoras, DefaultFormatsAndNewlineFlag) {
    // One row per call. The calls run while the array is being built, so every capture is finished
    // before the first expectation is checked.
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

// Width and precision in the caller's format take effect as in printf: "%5s" pads "ab" with three
// spaces. A float is widened to double on the way, which shows at nine decimals: 0.1f is about
// 0.1000000015 and prints "0.100000001", where the double 0.1 would print "0.100000000".
TEST(Impresoras, CallerFormatGoesToPrintfUnchanged) {
    EXPECT_EQ(imprimirCon([] { return imprimirEntero(5, "Valor: %d", 0); }).salida, "Valor: 5");
    EXPECT_EQ(imprimirCon([] { return imprimirDoble(2.5, "%.2f", 0); }).salida, "2.50");
    EXPECT_EQ(imprimirCon([] { return imprimirFlotante(0.1f, "%.9f", 0); }).salida,
              "0.100000001");  // the float's own value, widened
    EXPECT_EQ(imprimirCon([] { return imprimirCadena("ab", "<%5s>", 0); }).salida, "<   ab>");
}

// Standard output line-buffered, as on a terminal, and every byte of it lost: each printer
// says so, also when only the newline (and the flush it sets off) is lost.
TEST(Impresoras, LostOutputGivesANegativeResult) {
    const std::string largo(3 * BUFSIZ, 'x');  // fills the buffer: printf itself must write
    // The lambda for the long string refers to largo instead of copying it, so largo has to be
    // declared first and outlive this table.
    const std::pair<const char*, std::function<int()>> casos[] = {
        {"entero", [] { return imprimirEntero(41, "", 1); }},
        {"caracter", [] { return imprimirCaracter('A', "'%c'", 1); }},
        {"doble", [] { return imprimirDoble(2.5, "", 1); }},
        {"flotante", [] { return imprimirFlotante(0.1f, "%.2f", 1); }},
        {"cadena", [] { return imprimirCadena("José", "", 1); }},
        {"solo la linea", [] { return imprimirCadena("", "", 1); }},
        {"cadena larga sin linea", [&] { return imprimirCadena(largo.c_str(), "", 0); }},
    };
    // Linux's /dev/full accepts being opened for writing and then fails each write with "no space
    // left", which is how a full disk looks to printf.
    const int lleno = open("/dev/full", O_WRONLY);
    ASSERT_GE(lleno, 0) << "/dev/full";
    // The second way to lose output. With its read end closed, a pipe gives a writer SIGPIPE, or
    // the error EPIPE when that signal is ignored.
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    close(tubo[0]);  // nobody reads: a closed pipe
    for (const auto& caso : casos) {
        const std::function<int()>& imprimir = caso.second;
        // Run in a child process so that the lost output and the error flag it leaves on stdout
        // stay out of the test program. An empty string is the child's report that the check
        // returned true.
        EXPECT_EQ(prueba::enProcesoHijo([&] { return imprimir() < 0; }, lleno), "") << caso.first;
        const auto enTuboCerrado = [&] {
            // The default action of SIGPIPE would kill the child inside the write, before the
            // printer could return its negative result.
            std::signal(SIGPIPE, SIG_IGN);
            return imprimir() < 0;
        };
        EXPECT_EQ(prueba::enProcesoHijo(enTuboCerrado, tubo[1]), "") << caso.first << ", pipe";
    }
    // An error an earlier call left on the stream is not this call's: the value and the
    // newline written, the count is printf's.
    const auto despuesDeUnFallo = [] {
        // This first call fails on the full device and leaves the error flag of stdout set, which
        // is the state the second call must cope with.
        const bool perdida = imprimirEntero(1, "", 1) < 0;
        const int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, STDOUT_FILENO);  // the output works again; the stream's error flag stays
        // Evaluated left to right: the first call failed, the flag is still set, and only then is
        // the second value printed. A printer that judged success by ferror alone would report
        // failure here, although "41" and its newline were written and the count is 2.
        return perdida && std::ferror(stdout) != 0 && imprimirEntero(41, "", 1) == 2;
    };
    EXPECT_EQ(prueba::enProcesoHijo(despuesDeUnFallo, lleno), "");
    // Closed after the last child has run, because each child is handed one of these descriptors
    // for its output.
    close(lleno);
    close(tubo[1]);
}

// ---- Formats a printer lets through ------------------------------------------------------

// A format and what the printer writes with it; kRehusado where the printer must refuse it.
struct Formato {
    // May be null, which the printers treat like the empty format: the default for the type.
    const char* formato;
    // Expected text without the newline that the flag adds; comprobarFormatos appends it before
    // comparing.
    const char* salida;
};
// A null pointer and not "", so that a refusal can be told from an accepted format whose output
// happens to be empty.
constexpr const char* kRehusado = nullptr;

// Each case with the newline flag set: a fitting format writes its output, the newline, and
// returns the output's length; a refused one writes nothing at all and returns -1.
template <typename F>
void comprobarFormatos(const std::vector<Formato>& casos, F imprimir) {
    // The callback receives the format and the newline flag, and supplies the value itself, so one
    // loop serves every printer.
    for (const Formato& c : casos) {
        const Impresion i = imprimirCon([&] { return imprimir(c.formato, 1); });
        const char* nombre = c.formato != nullptr ? c.formato : "(null)";
        // Compares pointers, not text: a row means "refused" when its salida is the null constant.
        if (c.salida == kRehusado) {
            // The newline flag was set for this call too, so an empty capture also proves that a
            // refusal does not write the newline.
            EXPECT_EQ(i.salida, "") << nombre;
            EXPECT_EQ(i.resultado, -1) << nombre;
        } else {
            EXPECT_EQ(i.salida, std::string(c.salida) + "\n") << nombre;
            // The length excludes the newline: for "%05d" the output is "00042\n", six bytes, and
            // the expected result is 5.
            EXPECT_EQ(i.resultado, static_cast<int>(std::strlen(c.salida))) << nombre;
        }
    }
}

// The value is 42 in this table, so the outputs can be worked out by hand: octal 52 is 5*8+2,
// hexadecimal 2a is 2*16+10, and "%c" gives '*', whose ASCII code is 42. In "%8.3d" the precision
// first makes "042" and the width then pads it to eight columns. A format with no conversion is
// refused as firmly as one with two, and each "%%" counts as text.
TEST(FormatosDeImpresoras, IntegerTakesOneIntConversion) {
    comprobarFormatos(
        {
            {"", "42"},
            {nullptr, "42"},
            {"%d", "42"},
            {"%i", "42"},
            {"%o", "52"},
            {"%u", "42"},
            {"%x", "2a"},
            {"%X", "2A"},
            {"%c", "*"},
            {"Valor: %d", "Valor: 42"},
            {"%-5d|", "42   |"},
            {"%+d", "+42"},
            {"% d", " 42"},
            {"%#x", "0x2a"},
            {"%05d", "00042"},
            {"%.3d", "042"},
            {"%8.3d", "     042"},
            {"%.d", "42"},
            {"100%% %d", "100% 42"},
            {"%d%%", "42%"},
            {"%%%%%d", "%%42"},
            // Another kind, another count of conversions.
            {"%5.2f", kRehusado},
            {"%s", kRehusado},
            {"%p", kRehusado},
            {"%d %d", kRehusado},
            {"%d%s", kRehusado},
            {"Valor", kRehusado},
            {"%%", kRehusado},
            {"%", kRehusado},
            {"%d%", kRehusado},
            {"%5%", kRehusado},
            // Anything that makes printf read or write another argument, or another size.
            {"%n", kRehusado},
            {"%d%n", kRehusado},
            {"%*d", kRehusado},
            {"%.*d", kRehusado},
            {"%1$d", kRehusado},
            {"%hd", kRehusado},
            {"%hhd", kRehusado},
            {"%ld", kRehusado},
            {"%lld", kRehusado},
            {"%jd", kRehusado},
            {"%zd", kRehusado},
            {"%td", kRehusado},
            {"%Ld", kRehusado},
            {"%qd", kRehusado},
            {"%lc", kRehusado},
            {"%'d", kRehusado},
            {"%m", kRehusado},
            {"%C", kRehusado},
        },
        [](const char* f, int n) { return imprimirEntero(42, f, n); });
    // The same kinds of refusal with another value: the decision rests on the format and not on
    // the number to be printed.
    comprobarFormatos({{"%5.2f", kRehusado}, {"%d %d", kRehusado}, {"%s", kRehusado}},
                      [](const char* f, int n) { return imprimirEntero(7, f, n); });
}

// A char reaches printf as an int, so the integer conversions fit as well: 'A' is 65, hexadecimal
// 41 and octal 0101. The sign matters for codes above 127: byte 0xE9 is 233, and as a signed 8-bit
// char it is 233-256 = -23.
TEST(FormatosDeImpresoras, CharacterTakesOneIntConversion) {
    comprobarFormatos(
        {
            {"", "A"},
            {nullptr, "A"},
            {"%c", "A"},
            {"'%c'", "'A'"},
            {"%3c", "  A"},
            {"%-3c|", "A  |"},
            {"%d", "65"},
            {"%x", "41"},
            {"%#o", "0101"},
            {"%lc", kRehusado},
            {"%hhc", kRehusado},
            {"%s", kRehusado},
            {"%f", kRehusado},
            {"%c%c", kRehusado},
            {"'c'", kRehusado},
            {"%*c", kRehusado},
            {"%n", kRehusado},
        },
        [](const char* f, int n) { return imprimirCaracter('A', f, n); });
    // The char goes to printf with its sign, as ever.
    comprobarFormatos({{"%d", "-23"}},
                      [](const char* f, int n) { return imprimirCaracter('\xe9', f, n); });
}

// "%lf" means the same as "%f" to printf and is accepted, while "%Lf" would make it read a long
// double that was not passed. Two outputs may surprise: 2.5 with "% .0f" gives " 2", because a tie
// rounds to the even digit, and "%a" gives 0x1.4p+1, that is 1.25 times 2.
TEST(FormatosDeImpresoras, DoubleTakesOneDoubleConversion) {
    comprobarFormatos(
        {
            {"", "2.500000"},
            {nullptr, "2.500000"},
            {"%f", "2.500000"},
            {"%lf", "2.500000"},
            {"%F", "2.500000"},
            {"%e", "2.500000e+00"},
            {"%E", "2.500000E+00"},
            {"%g", "2.5"},
            {"%G", "2.5"},
            {"%a", "0x1.4p+1"},
            {"%A", "0X1.4P+1"},
            {"%le", "2.500000e+00"},
            {"%.2f", "2.50"},
            {"%8.3lf", "   2.500"},
            {"%+.1e", "+2.5e+00"},
            {"%#g", "2.50000"},
            {"%010.2f", "0000002.50"},
            {"% .0f", " 2"},
            {"Total: %.1f%%", "Total: 2.5%"},
            {"%d", kRehusado},
            {"%c", kRehusado},
            {"%s", kRehusado},
            {"%Lf", kRehusado},
            {"%llf", kRehusado},
            {"%hf", kRehusado},
            {"%lLf", kRehusado},
            {"%f %f", kRehusado},
            {"%*f", kRehusado},
            {"%.*f", kRehusado},
            {"%2$f", kRehusado},
            {"%n", kRehusado},
            {"%f%n", kRehusado},
            {"precio", kRehusado},
        },
        [](const char* f, int n) { return imprimirDoble(2.5, f, n); });
}

// printf has no conversion for float, since variadic arguments are widened to double, so the
// accepted formats are those of the double printer. The nine-decimal row shows that it is the
// float's value that gets widened.
TEST(FormatosDeImpresoras, FloatTakesOneDoubleConversion) {
    comprobarFormatos(
        {
            {"", "0.100000"},
            {"%.9f", "0.100000001"},
            {"%lf", "0.100000"},
            {"%.2e", "1.00e-01"},
            {"%g", "0.1"},
            {"%d", kRehusado},
            {"%Lf", kRehusado},
            {"%f%f", kRehusado},
            {"%s", kRehusado},
        },
        [](const char* f, int n) { return imprimirFlotante(0.1F, f, n); });
}

// The wide forms "%ls" and "%S" are refused because they would read the char text as wchar_t. A
// precision cuts the text, so "%.1s" prints "a" and the result is 1.
TEST(FormatosDeImpresoras, StringTakesOneStringConversion) {
    comprobarFormatos(
        {
            {"", "ab"},
            {nullptr, "ab"},
            {"%s", "ab"},
            {"<%5s>", "<   ab>"},
            {"%-4s|", "ab  |"},
            {"%.1s", "a"},
            {"Fecha: %s", "Fecha: ab"},
            {"\"%s\"", "\"ab\""},
            {"%ls", kRehusado},
            {"%S", kRehusado},
            {"%hs", kRehusado},
            {"%d", kRehusado},
            {"%c", kRehusado},
            {"%p", kRehusado},
            {"%s%s", kRehusado},
            {"%s %d", kRehusado},
            {"%*s", kRehusado},
            {"%.*s", kRehusado},
            {"%n", kRehusado},
            {"ab", kRehusado},
        },
        [](const char* f, int n) { return imprimirCadena("ab", f, n); });
}

// printf counts what it writes in an int: a format whose text could pass INT_MAX bytes is
// refused before anything is written, whatever the value, and a string's own length counts.
TEST(FormatosDeImpresoras, ATextThatAnIntCannotCountIsRefused) {
    // With the first format, 1.5 would take "1." plus 2147483647 decimals, which is past INT_MAX.
    // The third precision has more digits than a 64-bit integer can hold, so reading the number
    // must not wrap round to a small value that looks acceptable.
    comprobarFormatos({{"%.2147483647f", kRehusado},
                       {"%2147483648f", kRehusado},
                       {"%.99999999999999999999999e", kRehusado}},
                      [](const char* f, int n) { return imprimirDoble(1.5, f, n); });
    // In "x%2147483647d" the width alone fits, but the letter before it makes 2147483648 bytes. In
    // the last row the precision equals INT_MAX and leaves no room for the extra bytes the bound
    // allows a number.
    comprobarFormatos(
        {{"%2147483648d", kRehusado}, {"x%2147483647d", kRehusado}, {"%.2147483647x", kRehusado}},
        [](const char* f, int n) { return imprimirEntero(7, f, n); });
    comprobarFormatos({{"%2147483648c", kRehusado}},
                      [](const char* f, int n) { return imprimirCaracter('a', f, n); });
    // For a string the precision is an upper limit and adds no bytes, so huge values pass:
    // "%%%.2147483646s" with "ab" writes one byte for "%%" and two for the text. A width is a
    // minimum, so one past INT_MAX is refused.
    comprobarFormatos(
        {{"%.2147483647s", "ab"}, {"%%%.2147483646s", "%ab"}, {"%2147483648s", kRehusado}},
        [](const char* f, int n) { return imprimirCadena("ab", f, n); });
}

// The bound itself at INT_MAX, where printing would take gigabytes: the text around the
// conversion counts, "%%" as one byte; a number's text is its precision and at most 317 bytes
// more (-DBL_MAX by %f); a string's, its length up to the precision, which like the width
// printf takes only up to INT_MAX.
TEST(FormatosDeImpresoras, TheBoundIsExactAtIntMax) {
    // These rows ask kv::cabeEnInt directly, so nothing is printed and formats worth gigabytes
    // cost no time.
    struct Caso {
        const char* formato;
        // The kind of value the conversion will receive.
        kv::Argumento argumento;
        // The string to measure for a "%s" row; null in the rows for numbers, which have no text
        // to look at.
        const char* cadena;
        // Whether the whole output is expected to stay within INT_MAX bytes.
        bool cabe;
    };
    const char ab[2] = {'a', 'b'};  // no NUL: read no further than the precision
    // Worked at the edge: "x%2147483646d" is 1+2147483646 = INT_MAX and fits; "%.2147483330f" is
    // 2147483330+317 = INT_MAX and fits, while one decimal more does not. Width and the number's
    // length are not added, the larger counts, so "%-2147483647.5e" fits. "%2147483646sxy" needs
    // two bytes after the field and overflows by one; with 2147483645 it fits exactly. The long
    // run of zeros in the last row is a repeated flag in front of width 5, not a huge number.
    const Caso casos[] = {
        {"%2147483647d", kv::Argumento::entero, nullptr, true},
        {"%2147483648d", kv::Argumento::entero, nullptr, false},
        {"x%2147483646d", kv::Argumento::entero, nullptr, true},
        {"%%%2147483647d", kv::Argumento::entero, nullptr, false},
        {"%.2147483330f", kv::Argumento::doble, nullptr, true},
        {"%.2147483331f", kv::Argumento::doble, nullptr, false},
        {"%.2147483330lf", kv::Argumento::doble, nullptr, true},
        {"%-2147483647.5e", kv::Argumento::doble, nullptr, true},
        {"%.2147483331d", kv::Argumento::entero, nullptr, false},
        {"%2147483646sxy", kv::Argumento::cadena, "ab", false},
        {"%2147483645sxy", kv::Argumento::cadena, "ab", true},
        {"%.2s", kv::Argumento::cadena, ab, true},
        {"%.2147483648s", kv::Argumento::cadena, "ab", false},
        {"%0000000000000000000000000000005d", kv::Argumento::entero, nullptr, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(kv::cabeEnInt(c.formato, c.argumento, c.cadena), c.cabe) << c.formato;
}

// What the text readers return, as "count:text".
std::string cuentaYTexto(int cuenta, const char* texto) {
    // The count and the stored text are shown side by side so that they are checked against each
    // other: a reader that returned 3 but stored two letters would give "3:ab". The text is read
    // up to its NUL, so the reader must have ended it.
    return std::to_string(cuenta) + ":" + texto;
}

}  // namespace

namespace {

// ---- Text readers --------------------------------------------------------------------------

struct CasoDeLectura {
    // Shown in the failure message to tell which row of a table went wrong.
    const char* nombre;
    // A std::string, so that a row can hold a NUL key when it is built with an explicit length.
    std::string teclas;
    std::string eco;        // what the screen shows
    std::string resultado;  // what the program returned
};

// Runs the program on a terminal with the keys typed, then checks three separate things: what the
// screen received, what the program returned and whether the terminal's settings were put back.
// Each reader owes the last one however its read ended.
void comprobarEnTerminal(const Programa& programa, const CasoDeLectura& c) {
    const Sesion s = enTerminal(programa, c.teclas);
    EXPECT_EQ(s.pantalla, c.eco) << c.nombre;
    EXPECT_EQ(s.resultado, c.resultado) << c.nombre;
    EXPECT_TRUE(s.restaurado) << c.nombre;
}

// What erases one column on a terminal: step back, overwrite with a space, step back again. The
// readers have to write exactly these three bytes for each column.
const std::string kBorrado = "\b \b";

// The number is of columns, not of characters or bytes: one ideograph needs borrados(2), although
// it is a single character of three bytes.
std::string borrados(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += kBorrado;
    return r;
}

// Makes a program that runs leerCadena once and reports "count:text". The lambda copies the
// pointer and the maximum because it runs after this function has returned; the set's text must
// still exist then, as a string literal does. The maximum must stay below 63 for the guard byte to
// lie inside the buffer.
Programa cadena(const char* permitidos, int maximo) {
    return [=] {
        char destino[64];
        // A known filler, so that a byte the reader wrote can be told from one it left alone. With
        // maximum 3 the reader may use indexes 0 to 3, and index 4 must still be 'Z'; with maximum
        // 0 the NUL goes to index 0 and index 1 is checked.
        std::memset(destino, 'Z', sizeof destino);
        const int n = leerCadena(destino, permitidos, maximo);
        // the byte past the maximum + 1 the caller supplies is never written
        const bool dentro = destino[maximo > 0 ? maximo + 1 : 1] == 'Z';
        // An overrun is reported inside the result itself, so the ordinary comparison with the
        // expected text fails without a further check.
        return cuentaYTexto(n, destino) + (dentro ? "" : "<escrito de mas>");
    };
}

// An empty set lets every text character through. A key that is refused, whether by the set or by
// the maximum, is neither stored nor echoed: "abcd" with maximum 3 leaves "abc" in both places.
// Listing Enter, Backspace and Escape in the set does not turn them into text, and Enter still
// ends the read. The row with code 0 gives its length, 4, because the NUL would otherwise cut the
// string short.
TEST(LeerCadena, KeysAllowedSetsAndTheMaximum) {
    const struct {
        const char* permitidos;
        int maximo;
        CasoDeLectura caso;
    } casos[] = {
        {"", 3, {"the maximum", "abcd\r", "abc\n", "3:abc"}},
        {"0123456789", 9, {"digits only", "a1b2-3\r", "123\n", "3:123"}},
        {"", 0, {"maximum 0", "ab\x7f\r", "\n", "0:"}},
        {"", 5, {"Enter as LF, tab ignored", "a b\t\n", "a b\n", "3:a b"}},
        {"ab", 5, {"case matters", "AaBb\r", "ab\n", "2:ab"}},
        {"\r\b\x1b", 5, {"editing keys are never stored", "\r", "\n", "0:"}},
        {"", 5, {"code 0 is ignored", std::string("a\0b\r", 4), "ab\n", "2:ab"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena(c.permitidos, c.maximo), c.caso);
}

// Some literals are split after "\x7f" because a hexadecimal escape takes as many hex digits as
// follow, and the letters a to f are hex digits. Backspace on an empty field writes nothing.
// Escape erases what is on the screen, empties the buffer and ends the read with count 0.
TEST(LeerCadena, BackspaceAndEscape) {
    const CasoDeLectura casos[] = {
        {"Backspace with nothing stored",
         "\x7f\x7f"
         "a\r",
         "a\n", "1:a"},
        {"Backspace as DEL and as Ctrl-H", "abc\x7f\b\r", "abc" + borrados(2) + "\n", "1:a"},
        {"Backspace then more keys",
         "ab\x7f"
         "c\r",
         "ab" + kBorrado + "c\n", "2:ac"},
        {"Escape erases everything", "abc\x1b", "abc" + borrados(3) + "\n", "0:"},
        {"Escape with nothing stored", "\x1b", "\n", "0:"},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena("", 5), c);
}

TEST(LeerCadena, KeysTerminalsSendAsSequencesAreNeverText) {
    // Covers both introducers, ESC [ and ESC O, with and without numeric parameters. The reader
    // has to consume each one up to its final byte: if it stopped early on "\x1b[15~", the
    // characters "15~" would arrive as typed text.
    const std::string flechas = "\x1b[A\x1b[B\x1b[C\x1b[D\x1bOH\x1b[F\x1b[3~\x1b[2~\x1bOP\x1b[15~";
    comprobarEnTerminal(cadena("", 5),
                        {"arrows and keys", "a" + flechas + "b\x1b[1;5C\r", "ab\n", "2:ab"});
    // With a set that lists the bytes of the sequences, they still are not typed.
    comprobarEnTerminal(cadena("[AO~3", 5), {"set", flechas + "\x1b[3~A\r", "A\n", "1:A"});
}

// Lengths are in bytes: ñ takes 2, € 3 and the emoji 4. With maximum 2, "añb" stores a, skips ñ
// because 1+2 exceeds 2, and still accepts b. Sets compare whole characters: ñ (C3 B1) and á (C3
// A1) share their first byte, yet only the listed ñ passes. When a multi-byte character is broken
// off, the byte that interrupts it is kept, as z is after C3. The refused forms include an
// overlong 'A' (C1 81), a surrogate (ED A0 80) and a value past U+10FFFF (F4 90 80 80).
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
        {"", 10, {"Escape, one erase per character", "ñ€b\x1b", "ñ€b" + borrados(3) + "\n", "0:"}},
        {"añ", 10, {"a set of characters", "ñáa\r", "ña\n", "3:ña"}},
        {"",
         10,
         {"broken bytes are ignored",
          "a\x80\xc3z\xff\xf0\x9f"
          "b\r",
          "azb\n", "3:azb"}},
        {"",
         10,
         {"and so are overlong forms and surrogates",
          "\xc1\x81\xe0\x81\x81\xf0\x80\x81\x81\xed\xa0\x80\xf4\x90\x80\x80"
          "a\r",
          "a\n", "1:a"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena(c.permitidos, c.maximo), c.caso);
}

// The erase count follows the columns drawn: two ideographs give 2+2 = 4, and a fullwidth letter
// followed by a plain b gives 2+1 = 3. Erasing one column per character would leave half of each
// wide one on the screen.
TEST(LeerCadena, AWideCharacterIsErasedOverBothItsColumns) {
    const CasoDeLectura casos[] = {
        {"emoji", "a😀\x7f\r", "a😀" + borrados(2) + "\n", "1:a"},
        {"ideograph and Hangul", "中한\x7f\x7f\r", "中한" + borrados(4) + "\n", "0:"},
        {"fullwidth", "Ａb\x1b", "Ａb" + borrados(3) + "\n", "0:"},
        {"narrow ones", "ñ€\x7f\x7f\r", "ñ€" + borrados(2) + "\n", "0:"},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena("", 20), c);
}

// Keys that are not text are not stored and take no column, unless the caller's set names
// them; a mark goes with the character before it.
TEST(LeerCadena, ControlsAreNotTextAndMarksGoWithTheirCharacter) {
    // A listed Tab is stored without echo, so Backspace removes it from the text and writes
    // nothing. C1 codes are dropped, but U+00A0, just after them, is text and adds two bytes: "ab"
    // plus that makes 4. In "Pen" with a tilde mark and then a, the first Backspace takes a and
    // the second takes n with its mark, leaving "Pe" for "xy" to follow. With maximum 3, "an"
    // leaves one byte, too few for a two-byte mark, so the mark is dropped and n stays.
    const struct {
        const char* permitidos;
        int maximo;
        CasoDeLectura caso;
    } casos[] = {
        {"",
         10,
         {"Ctrl-D, Ctrl-U, Ctrl-W, Ctrl-A",
          "ab\x04\x15\x17\x01"
          "cd\r",
          "abcd\n", "4:abcd"}},
        {"",
         10,
         {"Tab and the other C0 codes",
          "a\t\x02\x07\x0b\x0c\x1e\x1f"
          "b\r",
          "ab\n", "2:ab"}},
        {"",
         10,
         {"C1 codes typed as UTF-8",
          "a\xc2\x80\xc2\x85\xc2\x9f"
          "b\xc2\xa0\r",
          "ab\xc2\xa0\n", "4:ab\xc2\xa0"}},
        {"ab\t",
         10,
         {"a set that names Tab keeps it, without echo", "a\tb\x04\r", "ab\n", "3:a\tb"}},
        {"ab\t",
         10,
         {"and Backspace takes it",
          "a\t\x7f"
          "b\r",
          "ab\n", "2:ab"}},
        {"",
         10,
         {"a mark with its character",
          "Pen\u0303"
          "a\x7f\x7f"
          "xy\r",
          "Pen\u0303"
          "a" +
              borrados(2) + "xy\n",
          "4:Pexy"}},
        {"",
         10,
         {"Escape erases one column per character",
          "n\u0303\ufe0f"
          "a\x1b",
          "n\u0303\ufe0f"
          "a" +
              borrados(2) + "\n",
          "0:"}},
        {"",
         10,
         {"a mark with nothing before it",
          "\u0301"
          "a\r",
          "a\n", "1:a"}},
        {"", 3, {"the maximum counts a mark's bytes", "an\u0303\r", "an\n", "2:an"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena(c.permitidos, c.maximo), c.caso);
}

// What the user sees as one character is stored whole, erased by one Backspace and counted in
// the columns the terminal draws for it; one that grows wider is drawn again whole.
TEST(LeerCadena, ACharacterIsWhatTheUserSeesAsOne) {
    // Three people of four bytes each with two joiners of three between them: 18 bytes that one
    // Backspace must remove. The columns grow by two with each person, so the screen shows an
    // erase of 2, then of 4 as the group is redrawn, and finally of 6 when it is deleted.
    const std::string familia = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // A thumb and its skin tone, two columns each: when the tone arrives the thumb's 2 columns are
    // erased and the pair is drawn again, and deleting it erases 4.
    const std::string pulgar = "\U0001F44D\U0001F3FD";
    const CasoDeLectura casos[] = {
        {"a family joined by zero-width joiners",
         familia + "\x7f"
                   "a\r",
         "\U0001F468\u200D" + borrados(2) + "\U0001F468\u200D\U0001F469\u200D" + borrados(4) +
             familia + borrados(6) + "a\n",
         "1:a"},
        {"a flag", "\U0001F1EA\U0001F1F8\x7f\r",
         "\U0001F1EA" + borrados(1) + "\U0001F1EA\U0001F1F8" + borrados(2) + "\n", "0:"},
        {"a skin tone", "a" + pulgar + "\x7f\r",
         "a\U0001F44D" + borrados(2) + pulgar + borrados(4) + "\n", "1:a"},
        {"a syllable typed as jamo",
         "\u1100\u1161\u11A8\x7f"
         "b\r",
         "\u1100\u1161\u11A8" + borrados(2) + "b\n", "1:b"},
        {"zero-width characters take no column", "a\u200Bb\uFEFF\x7f\x7f\x7f\r",
         "a\u200Bb\uFEFF" + borrados(1) + "\n", "1:a"},
        {"a joiner with nothing to join",
         "\u200D\u093F"
         "a\u200D\x7f\r",
         "a\u200D" + borrados(1) + "\n", "0:"},
    };
    for (const auto& c : casos) comprobarEnTerminal(cadena("", 40), c);
}

// Keys go in one step at a time because the question is when the output appears, which the final
// screen alone cannot tell. The prompt has no newline, so a line-buffered stdout would hold it
// back unless the reader flushed it.
TEST(LeerCadena, PromptAndEchoShowAtOnce) {
    Terminal t([] {
        std::printf("Nombre: ");
        char destino[8];
        return cuentaYTexto(leerCadena(destino, "", 7), destino);
    });
    // Waiting for reading mode comes first: it shows that the reader has started and is about to
    // wait for a key, so a prompt still missing after this would be a real delay.
    ASSERT_TRUE(t.esperarModoDeLectura());
    EXPECT_TRUE(t.esperarPantalla("Nombre: "));  // flushed before the first key is awaited
    t.teclear("a");
    EXPECT_TRUE(t.esperarPantalla("Nombre: a"));  // the echo, before the line ends
    t.teclear("b\r");
    EXPECT_EQ(t.esperarResultado(), "2:ab");
    EXPECT_EQ(t.pantalla(), "Nombre: ab\n");
}

// The echo counts characters as the user sees them, not bytes or columns: ñ and a wide ideograph
// are one asterisk each, and one erase takes it away. The stored text keeps the real bytes, so
// "ab€" counts 1+1+3 = 5. A mark joins the character before it and adds no asterisk: "se" with an
// accent, then c, shows three, and Backspace on c leaves 1+1+2 = 4 bytes.
TEST(LeerClave, EchoesOneAsteriskPerCharacter) {
    const auto clave = [](const char* permitidos, int maximo) -> Programa {
        return [=] {
            char destino[32];
            return cuentaYTexto(leerClave(destino, permitidos, maximo), destino);
        };
    };
    comprobarEnTerminal(clave("", 8), {"letters", "sec\r", "***\n", "3:sec"});
    comprobarEnTerminal(clave("", 8), {"utf-8",
                                       "añ\x7f"
                                       "b€\r",
                                       "**" + kBorrado + "**\n", "5:ab€"});
    comprobarEnTerminal(clave("", 8), {"escape", "ñb\x1b", "**" + borrados(2) + "\n", "0:"});
    comprobarEnTerminal(clave("", 8),
                        {"an asterisk is one column", "中\x7f\r", "*" + kBorrado + "\n", "0:"});
    comprobarEnTerminal(clave("0123456789", 4),
                        {"set and maximum", "1a23456\r", "****\n", "4:1234"});
    comprobarEnTerminal(clave("", 8), {"controls and marks",
                                       "se\x04\u0301"
                                       "c\t\x7f\r",
                                       "***" + kBorrado + "\n", "4:se\u0301"});
}

// Makes a program that runs leerCadenaFormato once. The picture's length in bytes is the maximum
// for the text, so the caller's buffer needs that plus one for the NUL.
Programa conFormato(const char* formato) {
    return [=] {
        char destino[32];
        std::memset(destino, 'Z', sizeof destino);
        const int n = leerCadenaFormato(destino, formato);
        // First byte past the picture and its NUL: for "NN/NN", five bytes long, the reader may
        // use indexes 0 to 5 and index 6 must still hold the filler.
        const bool dentro = destino[std::strlen(formato) + 1] == 'Z';
        return cuentaYTexto(n, destino) + (dentro ? "" : "<escrito de mas>");
    };
}

// N takes a digit, L a letter, A either one and X whatever is not a control, in capitals or lower
// case; another character in the picture is a literal the user has to type. After "12" in "NN/NN"
// the next position wants '/', so the 3 is ignored. Positions are bytes: ñ fills two X positions
// in "XXN", and does not fit in "XN", where its second byte would fall on N. The two-byte literal
// in "A°N" makes a°1 four bytes long.
TEST(LeerCadenaFormato, ThePictureDecidesEachPosition) {
    const struct {
        const char* formato;
        CasoDeLectura caso;
    } casos[] = {
        {"NN/NN", {"a literal must be typed", "123\r", "12\n", "2:12"}},
        {"NN/NN", {"full picture", "12/345/\r", "12/34\n", "5:12/34"}},
        {"LLL", {"letters", "a1B2c\r", "aBc\n", "3:aBc"}},
        {"AAA", {"letters and digits", "-a1+b\r", "a1b\n", "3:a1b"}},
        {"XXX", {"any key but a control", "!\t~\x04?\r", "!~?\n", "3:!~?"}},
        {"X\tX", {"a control the picture names", "a\tb\r", "ab\n", "3:a\tb"}},
        {"XXX", {"Enter before the end", "ab\r", "ab\n", "2:ab"}},
        {"nlax", {"lower-case picture", "1b2?\r", "1b2?\n", "4:1b2?"}},
        {"NN/NN",
         {"Backspace erases a literal", "12/\x7f\x7f\r", "12/" + borrados(2) + "\n", "1:1"}},
        {"NN-NN", {"Escape", "12-3\x1b", "12-3" + borrados(4) + "\n", "0:"}},
        {"", {"empty picture", "ab\r", "\n", "0:"}},
        {"XX", {"editing keys never stored", "\x1b[A\x1bOPa\r", "a\n", "1:a"}},
        {"XXN", {"a character takes X positions", "ñ5\r", "ñ5\n", "3:ñ5"}},
        {"XN", {"and does not fit one", "ñ5\r", "5\n", "1:5"}},
        {"NXX", {"erased whole", "1ñ\x7f\r", "1ñ" + kBorrado + "\n", "1:1"}},
        {"A°N", {"a literal of two bytes", "a°1\r", "a°1\n", "4:a°1"}},
        {"AAA", {"a letter of two bytes takes two positions", "ñaá\r", "ña\n", "3:ña"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(conFormato(c.formato), c.caso);
}

// A letter of two bytes needs a letter position under each byte, so "LNLL" refuses ñ at its start
// and then refuses 1 as well, because the position is still the first L. "XXLLLLX" works out
// exactly: ¿ takes two X, then Q, u and é take 1+1+2 letter positions and ? takes the last X,
// seven bytes in all, with no place left for €. The Arabic digit is skipped since N accepts ASCII
// digits alone.
TEST(LeerCadenaFormato, LettersBeyondAsciiAreLetters) {
    const struct {
        const char* formato;
        CasoDeLectura caso;
    } casos[] = {
        {"LLLLLLLLLL", {"a surname", "Muñoz\r", "Muñoz\n", "6:Muñoz"}},
        {"AAAAAAAAAA", {"letters and digits", "Núñez12\r", "Núñez12\n", "9:Núñez12"}},
        {"llllllllllllll", {"capitals and lower case", "ÉáÍóÚüÑ\r", "ÉáÍóÚüÑ\n", "14:ÉáÍóÚüÑ"}},
        {"LLLLLLLLLL", {"other scripts", "ßøλЖ\r", "ßøλЖ\n", "8:ßøλЖ"}},
        {"LLNN", {"digits are ASCII", "ñ٣12\r", "ñ12\n", "4:ñ12"}},
        {"LNLL", {"a letter needs a letter position for each byte", "ñ1ñ\r", "\n", "0:"}},
        {"LN", {"N takes no letter", "1ñ\r", "\n", "0:"}},
        {"LL", {"and no room for its second byte", "aéb\r", "ab\n", "2:ab"}},
        {"XXLLLLX", {"symbols are not letters", "¿Qué?€\r", "¿Qué?\n", "7:¿Qué?"}},
        {"XXXXXX", {"X takes any character", "¿€?\r", "¿€?\n", "6:¿€?"}},
        {"aaaaaa", {"nor in A positions", "€a°\r", "a\n", "1:a"}},
        {"LLLL",
         {"Backspace erases the letter",
          "ñá\x7f\x7f"
          "b\r",
          "ñá" + borrados(2) + "b\n", "1:b"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(conFormato(c.formato), c.caso);
}

// ---- Single-key readers --------------------------------------------------------------------

// Calls the reader veces times; the codes it returned, joined with commas.
Programa codigos(int (*lector)(const char*), const char* permitidos, int veces) {
    // The calls share one program run on purpose: a key that yields several codes gives one per
    // call, so the later calls show what the reader kept pending from the earlier ones.
    return [=] {
        std::string r;
        // The comma goes before every code but the first, giving for example "224,72,0,59" after
        // four calls.
        for (int i = 0; i < veces; ++i) r += (i ? "," : "") + std::to_string(lector(permitidos));
        return r;
    };
}

// An arrow or function key comes back as two codes over two calls: a prefix, 224 or 0, and then
// the key's own code. Sets are matched by whole characters: the two faces in one row differ only
// in their last byte, yet the first is skipped entirely and the listed one arrives as
// 240,159,152,128. In the last row C3 and B1 are typed with an a between them; matching byte by
// byte would take them for ñ.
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
        {"ñÑ",
         2,
         {"a set lists whole characters: é is skipped, ñ given byte by byte", "éñ", "", "195,177"}},
        {"😀a",
         5,
         {"an emoji over four calls; what is not listed is skipped whole", "€😃😀xa", "",
          "240,159,152,128,97"}},
        {"ñ",
         2,
         {"bytes that break off are no character",
          "\xc3"
          "a\xb1ñ",
          "", "195,177"}},
    };
    for (const auto& c : casos) {
        comprobarEnTerminal(codigos(leerCaracter, c.permitidos, c.veces), c.caso);
    }
}

// The echo writes text only: a control byte on a terminal starts a control sequence (an
// Escape swallows the program's next output, Ctrl-G rings the bell).
TEST(LeerCaracterD, EchoesTheKeyItReturnsWhenItIsText) {
    // When the echo appears depends on the set. With an empty one, the two bytes of ñ are returned
    // by two calls and the character is shown with the second, since half of it would be garbage
    // on the screen. With a listed Ñ the first call already knows the whole character, so it is
    // shown although that call returns just 195. The 72 of an arrow key is not echoed, though as a
    // character it would be 'H'.
    const struct {
        const char* permitidos;
        int veces;
        CasoDeLectura caso;
    } casos[] = {
        {"", 1, {"the first key", "xy", "x", "120"}},
        {"", 1, {"Enter is returned, not echoed", "\r", "", "13"}},
        {"", 1, {"nor is Escape", "\x1b", "", "27"}},
        {"", 3, {"nor control keys", std::string("\a\x7f\0", 3), "", "7,8,0"}},
        {"", 3, {"nor the codes of an extended key", "\x1b[Ax", "x", "224,72,120"}},
        {"",
         2,
         {"a character of several bytes shows whole, with its last byte", "ñ", "ñ", "195,177"}},
        {"\r", 1, {"a listed Enter is not echoed", "a\r", "", "13"}},
        {"ab", 1, {"only allowed keys", "cA b", "b", "98"}},
        {"ñÑ", 1, {"a listed character shows whole at once", "éÑ", "Ñ", "195"}},
    };
    for (const auto& c : casos) {
        comprobarEnTerminal(codigos(leerCaracterD, c.permitidos, c.veces), c.caso);
    }
}

// ---- Number readers ------------------------------------------------------------------------

Programa entero(int maximo) {
    return [=] { return std::to_string(leerEntero(maximo)); };
}

// A digit is refused when it would push the value past INT_MAX: 214748364 followed by 8 would be
// 2147483648, one too many, while 7 gives exactly INT_MAX. Leading zeros use up places but add no
// value, so twelve places hold "002147483647". In the last row both 8 and 9 are refused, Backspace
// then removes the 4, and the 7 makes 214748367. Escape gives 0, the same result as Enter on an
// empty field.
TEST(LeerEntero, DigitsUpToTheMaximum) {
    const struct {
        int maximo;
        CasoDeLectura caso;
    } casos[] = {
        {3, {"the maximum", "1234\r", "123\n", "123"}},
        {5, {"other keys ignored", "-1a.2+,\r", "12\n", "12"}},
        {5, {"Enter alone", "\r", "\n", "0"}},
        {5, {"Escape", "12\x1b", "12" + borrados(2) + "\n", "0"}},
        {5,
         {"Backspace",
          "12\x7f"
          "3\x7f\x7f\x7f"
          "4\r",
          "12" + kBorrado + "3" + borrados(2) + "4\n", "4"}},
        {0, {"maximum 0", "12\r", "\n", "0"}},
        {-2, {"a negative maximum", "12\r", "\n", "0"}},
        {9, {"keys of sequences", "1\x1b[A2\x1bOP\r", "12\n", "12"}},
        {10, {"a digit past INT_MAX is not taken", "9999999999\r", "999999999\n", "999999999"}},
        {10, {"nor one just past it", "2147483648\r", "214748364\n", "214748364"}},
        {10, {"INT_MAX itself", "2147483647\r", "2147483647\n", "2147483647"}},
        {12, {"leading zeros", "002147483647\r", "002147483647\n", "2147483647"}},
        {10,
         {"Backspace frees the place",
          "21474836489\x7f"
          "7\r",
          "214748364" + kBorrado + "7\n", "214748367"}},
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

// With three integer places, the third digit makes the reader write the point by itself: "123456"
// becomes "123.45" and the 6 finds no place. Backspace on a point also takes the digit before it,
// whether the point was automatic or typed, hence two erases and 12 left from "123."; a leading
// point has no digit before it and takes one erase. Typing a digit again fills the integer part
// and brings the point back. With no integer places, "1.5" stores nothing and the result is 0.
TEST(LeerDoble, TheReaderWritesThePointWhenTheIntegerPartIsFull) {
    const struct {
        int enteros, decimales;
        CasoDeLectura caso;
    } casos[] = {
        {3, 2, {"automatic point", "123456\r", "123.45\n", comoTexto(123.45)}},
        {3, 2, {"typed point", "1.5\r", "1.5\n", comoTexto(1.5)}},
        {3,
         2,
         {"Backspace on the automatic point", "123\x7f\r", "123." + borrados(2) + "\n",
          comoTexto(12)}},
        {3,
         2,
         {"the digit again brings the point back",
          "123\x7f"
          "4\r",
          "123." + borrados(2) + "4.\n", comoTexto(124)}},
        {3,
         2,
         {"Backspace on a typed point", "12.\x7f\r", "12." + borrados(2) + "\n", comoTexto(1)}},
        {3, 2, {"a decimal digit", "1.23\x7f\r", "1.23" + kBorrado + "\n", comoTexto(1.2)}},
        {3, 2, {"leading point", ".5\r", ".5\n", comoTexto(0.5)}},
        {3,
         2,
         {"Backspace on a leading point",
          ".\x7f"
          "7\r",
          "." + kBorrado + "7\n", comoTexto(7)}},
        {3, 2, {"one point only", "1.2.3\r", "1.23\n", comoTexto(1.23)}},
        {2, 0, {"no decimals", "123.4\r", "12.\n", comoTexto(12)}},
        {0, 2, {"no integer digits", "1.5\r", "\n", "0"}},
        {3, 2, {"other keys", "-1,5e\x1b[C\r", "15\n", comoTexto(15)}},
        {3, 2, {"Escape", "12.3\x1b", "12.3" + borrados(4) + "\n", "0"}},
        {3, 2, {"Enter alone", "\r", "\n", "0"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(doble(c.enteros, c.decimales), c.caso);
}

// One integer place and one decimal: the 0 fills the first, the point follows by itself and the 1
// completes 0.1. The comparison with 0.1f is exact, so the float must be the nearest one to 0.1.
TEST(LeerFlotante, NarrowsTheValueToFloat) {
    const Programa flotante = [] {
        const float f = leerFlotante(1, 1);
        return std::string(f == 0.1f ? "0.1f" : "otro");
    };
    comprobarEnTerminal(flotante, {"automatic point", "01\r", "0.1\n", "0.1f"});
}

TEST(LeerDoble, ThePointIsTheDecimalPointInAnyLocale) {
    // Points at one of the literals below and not at what setlocale returns, so it stays valid
    // across the later setlocale calls.
    const char* conComa = nullptr;
    for (const char* nombre : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // The first installed name wins; once one is found the short circuit stops further locale
        // changes.
        if (conComa == nullptr && std::setlocale(LC_NUMERIC, nombre) != nullptr) conComa = nombre;
    }
    // The search left the test process in the locale it found, so the C locale is put back before
    // the later tests format numbers.
    std::setlocale(LC_NUMERIC, "C");
    if (conComa == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const Sesion s = enTerminal(
        [=] {
            // Set inside the program that does the reading, where the comma becomes the decimal
            // point for the C library's own conversions.
            std::setlocale(LC_NUMERIC, conComa);
            // Multiplying by ten leaves a whole number, so the text has no decimal point or comma
            // to depend on the locale. If the conversion stopped at the typed point, 1 times 10
            // would give "10" and not "15".
            return comoTexto(leerDoble(3, 2) * 10);  // printed in the C locale's terms below
        },
        "1.5\r");
    EXPECT_EQ(s.resultado.substr(0, 2), "15") << conComa;
}

// ---- Date reader ---------------------------------------------------------------------------

Programa fecha(int orden, char separador) {
    // Makes a program that reads one date and returns its text, with "<null>" standing for a null
    // result so that it cannot be confused with the empty text that Escape gives.
    return [=] {
        char* f = leerFecha(orden, separador);
        const std::string r = f != nullptr ? f : "<null>";
        // The date belongs to the caller and is released with free, after its text has been copied
        // into r; free accepts null as well.
        std::free(f);
        return r;
    };
}

// Order 0 puts the day first and 1 the month. The reader writes the separators itself, so
// Backspace on one takes the digit before it too: "25/" loses two columns. On this terminal an
// Enter with the mask partly filled is ignored, but with nothing typed it ends the read with an
// empty text. In the row with '1' as separator, "2511212021" ends in a 1 that is a digit of the
// year, so one erase is enough: a separator is known by its place, not by its value.
TEST(LeerFecha, TypingIntoTheMask) {
    const struct {
        int orden;
        char separador;
        CasoDeLectura caso;
    } casos[] = {
        {0, '/', {"day first", "25122024\r", "25/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {1,
         '-',
         {"month first", "12252024\r", "12-25-2024\nDia:25 Mes:12 Ani:2024\n", "12-25-2024"}},
        {0,
         '/',
         {"Enter on a part-filled mask is ignored", "25122\r024\r",
          "25/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {0,
         '/',
         {"Backspace on a separator takes the digit too",
          "25\x7f"
          "5122024\r",
          "25/" + borrados(2) + "5/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {0,
         '/',
         {"Backspace on a digit",
          "251\x7f"
          "122024\r",
          "25/1" + kBorrado + "12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {0, '/', {"Escape", "251220\x1b", "25/12/20" + borrados(8) + "\n", ""}},
        {0, '/', {"Enter with nothing typed", "\r", "\n", ""}},
        {0,
         '/',
         {"other keys", "a/2512\x1b[D-2024 9\r", "25/12/2024\nDia:25 Mes:12 Ani:2024\n",
          "25/12/2024"}},
        {0,
         '1',
         {"a digit as separator is told by its place",
          "25122021\x7f"
          "4\r",
          "2511212021" + kBorrado + "4\nDia:25 Mes:12 Ani:2024\n", "2511212024"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(fecha(c.orden, c.separador), c.caso);
}

// A complete mask that names no real day comes back as "##/##/####", with slashes even when the
// separator is '-'. The rows try April 31, February 29 in a common and in a leap year, month 13
// and day 0.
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
        // Builds the line the reader writes from the typed digits themselves: with the day first
        // they sit at offsets 0, 2 and 4, so "31042024" gives "Dia:31 Mes:04 Ani:2024".
        const std::string linea = std::string("Dia:") + std::string(c.teclas, 2) +
                                  " Mes:" + std::string(c.teclas + 2, 2) +
                                  " Ani:" + std::string(c.teclas + 4, 4) + "\n";
        EXPECT_NE(s.pantalla.find(linea), std::string::npos) << c.teclas;  // written before
    }
}

}  // namespace

namespace {

// ---- Keys as terminals send them -----------------------------------------------------------

TEST(SecuenciasConModificadores, NoByteOfThemReachesAReader) {
    // Ctrl and Shift with F1 to F4, in both forms terminals use.
    const struct {
        // Each row may use a different reader. A decoder that took a single byte after ESC O as
        // the end of the key would leave the rest as typed text: "P" from "\x1bO5P", and ";5P"
        // from the longer form, whose 5 would even pass as a digit in leerEntero and leerFecha.
        Programa programa;
        CasoDeLectura caso;
    } casos[] = {
        {cadena("", 10), {"leerCadena", "a\x1bO5Pb\x1bO2Qc\x1bO1;5Sd\r", "abcd\n", "4:abcd"}},
        {cadena("", 10), {"leerCadena, unknown modifiers", "a\x1bO1;13Rb\r", "ab\n", "2:ab"}},
        {entero(8), {"leerEntero", "1\x1bO1;5P2\x1bO5Q3\r", "123\n", "123"}},
        {fecha(0, '/'),
         {"leerFecha", "25\x1bO5P12\x1bO1;2S2024\r", "25/12/2024\nDia:25 Mes:12 Ani:2024\n",
          "25/12/2024"}},
        {conFormato("XXXXX"), {"X positions", "\x1bO2Pab\r", "ab\n", "2:ab"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(c.programa, c.caso);
}

// Two text readers, one after the other; what each returned.
Programa dosCadenas() {
    // Both reads happen in the same program, so a line end that the first one left behind shows up
    // as an empty result in the second.
    return [] {
        char a[16], b[16];
        const int na = leerCadena(a, "", 15);
        const int nb = leerCadena(b, "", 15);
        return cuentaYTexto(na, a) + "|" + cuentaYTexto(nb, b);
    };
}

// A CR ends the read and an LF right after it belongs to the same Enter. Without that rule the row
// "uno\r\ndos\r\n" would give "3:uno|0:". The pairing works in this order alone: LF followed by CR
// is two Enters, so the second reader gets an empty text.
TEST(CrLf, OnATerminalCrLfIsOneEnter) {
    const CasoDeLectura casos[] = {
        {"CR LF", "uno\r\ndos\r\n", "uno\ndos\n", "3:uno|3:dos"},
        {"CR", "uno\rdos\r", "uno\ndos\n", "3:uno|3:dos"},
        {"LF", "uno\ndos\n", "uno\ndos\n", "3:uno|3:dos"},
        {"CR LF for an empty text", "\r\ndos\r\n", "\ndos\n", "0:|3:dos"},
        {"LF CR is two", "uno\n\r", "uno\n\n", "3:uno|0:"},
    };
    for (const auto& c : casos) comprobarEnTerminal(dosCadenas(), c);
    // An Enter the date reader ignores takes its LF too.
    comprobarEnTerminal(fecha(0, '/'), {"leerFecha", "2512\r\n2024\r\n",
                                        "25/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"});
}

TEST(CrLf, TheTerminalDoesNotTurnCrIntoLfWhileReading) {
    Terminal t(dosCadenas());
    ASSERT_TRUE(t.esperarModoDeLectura());
    // ICRNL is the terminal setting that turns a typed CR into LF. Left on, CR LF would reach the
    // reader as two LFs, which are two Enters, so it must be off during a read.
    EXPECT_EQ(t.modo().c_iflag & ICRNL, 0U);
    t.teclear("a\r\n");
    // The echoed line end shows that the first reader has finished before the second line is
    // typed.
    ASSERT_TRUE(t.esperarPantalla("a\n"));
    t.teclear("b\r\n");
    EXPECT_EQ(t.esperarResultado(), "1:a|1:b");
    EXPECT_TRUE(t.modoRestaurado());
    // The terminal had ICRNL on before the read, so finding it on again confirms through one
    // concrete flag what modoRestaurado says of the whole.
    EXPECT_NE(t.modo().c_iflag & ICRNL, 0U);
}

// ---- Signals and exits while reading -------------------------------------------------------

Programa cadenaDe8() {
    // The shared program of the signal tests: eight bytes of text at most, and a ninth in the
    // buffer for the NUL.
    return [] {
        char destino[9];
        return cuentaYTexto(leerCadena(destino, "", 8), destino);
    };
}

// The program must still die by the signal itself, as the wait status shows, and not exit with a
// code of its own; before that it has to put the terminal's settings back. Otherwise the user's
// shell would be left without echo.
TEST(LectoresYSenales, SignalsThatEndTheProgramRestoreTheTerminal) {
    const struct {
        const char* nombre;
        // Typing Ctrl-C relies on the terminal turning that key into SIGINT, so the reader's mode
        // must leave the signal keys working. The other rows send the signal straight to the
        // process.
        const char* teclas;  // typed, or null for kill
        int senal;
    } casos[] = {
        {"Ctrl-C", "ab\x03", SIGINT},
        {"SIGTERM", nullptr, SIGTERM},
        {"SIGHUP", nullptr, SIGHUP},
    };
    for (const auto& c : casos) {
        Terminal t(cadenaDe8());
        // The signal is sent once the reader has changed the terminal; earlier there would be
        // nothing to restore and the check would pass for the wrong reason.
        ASSERT_TRUE(t.esperarModoDeLectura()) << c.nombre;
        if (c.teclas != nullptr) {
            t.teclear(c.teclas);
        } else {
            kill(t.trabajo(), c.senal);
        }
        const std::optional<int> estado = t.esperarEstado();
        // Empty when no status arrived, and reading the value would then be undefined, so the test
        // stops here.
        ASSERT_TRUE(estado.has_value()) << c.nombre;
        EXPECT_TRUE(WIFSIGNALED(*estado) && WTERMSIG(*estado) == c.senal) << c.nombre;
        EXPECT_TRUE(t.modoRestaurado()) << c.nombre;
    }
}

// Follows a full suspend and resume: the settings are put back before the process stops, reading
// mode is set again after SIGCONT, and the two letters typed earlier are still in the field, so
// one more gives "3:abc".
TEST(LectoresYSenales, CtrlZStopsWithTheTerminalRestoredAndContinuesReading) {
    Terminal t(cadenaDe8());
    ASSERT_TRUE(t.esperarModoDeLectura());
    t.teclear("ab");
    ASSERT_TRUE(t.esperarPantalla("ab"));  // read: the signal key flushes what is not
    t.teclear("\x1a");
    const std::optional<int> estado = t.esperarEstado();
    ASSERT_TRUE(estado.has_value());
    // The process is stopped and not ended, and by SIGTSTP, so the shell sees the same kind of
    // stop it would see from a program that does nothing about the signal.
    EXPECT_TRUE(WIFSTOPPED(*estado) && WSTOPSIG(*estado) == SIGTSTP);
    EXPECT_TRUE(t.modoRestaurado());
    kill(t.trabajo(), SIGCONT);  // fg
    // The next key waits until reading mode is back, since the restored settings were in force
    // while the program was stopped.
    ASSERT_TRUE(t.esperarModoDeLectura());
    t.teclear("c\r");
    EXPECT_EQ(t.esperarResultado(), "3:abc");
    EXPECT_EQ(t.pantalla(),
              "ab"
              "\rab"
              "c\n");  // the field drawn again from the line start
    EXPECT_TRUE(t.modoRestaurado());
}

// SIGSTOP cannot be caught: after it the shell puts its own settings on the terminal, and on
// fg the reader sets its mode again and draws the field again. A continue that finds the mode
// as it was (nobody had the terminal meanwhile, or there was no stop) draws nothing more.
TEST(LectoresYSenales, AContinueDrawsTheFieldAgainWhenSomeoneElseHadTheTerminal) {
    // The rows differ in whether the process really stops and whether the settings change
    // meanwhile. The field is drawn again, as "\rab", in the one row where they change.
    const struct {
        const char* nombre;
        bool parada;        // SIGSTOP before the SIGCONT
        bool modoDelShell;  // the shell's settings put back meanwhile
        const char* pantalla;
    } casos[] = {
        {"SIGSTOP, the shell's settings, SIGCONT", true, true, "ab\rabc\n"},
        {"SIGSTOP, SIGCONT", true, false, "abc\n"},
        {"SIGCONT alone", false, false, "abc\n"},
    };
    for (const auto& c : casos) {
        Terminal t(cadenaDe8());
        ASSERT_TRUE(t.esperarModoDeLectura()) << c.nombre;
        t.teclear("ab");
        ASSERT_TRUE(t.esperarPantalla("ab")) << c.nombre;
        if (c.parada) {
            kill(t.trabajo(), SIGSTOP);
            // Waits for the stop to be reported before going on, so the settings below are changed
            // while the program cannot react.
            const std::optional<int> estado = t.esperarEstado();
            ASSERT_TRUE(estado.has_value()) << c.nombre;
            EXPECT_TRUE(WIFSTOPPED(*estado)) << c.nombre;
        }
        // Plays the shell's part by putting the original settings back on the terminal during the
        // stop.
        if (c.modoDelShell) t.restaurarModo();
        kill(t.trabajo(), SIGCONT);
        ASSERT_TRUE(t.esperarModoDeLectura()) << c.nombre;
        t.teclear("c\r");
        EXPECT_EQ(t.esperarResultado(), "3:abc") << c.nombre;
        EXPECT_EQ(t.pantalla(), c.pantalla) << c.nombre;
    }
}

// Uses exit and not _exit, so functions registered with atexit run. The status 7 lets the test
// tell this exit from a death by the signal.
void salirConSiete(int) {
    std::exit(7);
}

TEST(LectoresYSenales, TheProgramsOwnHandlersAndIgnoredSignalsStay) {
    // A handler of the program's that exits: the terminal is restored at exit.
    Terminal propia([] {
        // Installed before the read starts: the reader must leave a handler of the program's in
        // place and not put its own over it.
        std::signal(SIGTERM, salirConSiete);
        return cadenaDe8()();
    });
    ASSERT_TRUE(propia.esperarModoDeLectura());
    kill(propia.trabajo(), SIGTERM);
    const std::optional<int> estado = propia.esperarEstado();
    ASSERT_TRUE(estado.has_value());
    // An exit with code 7 proves that the program's handler ran; if the reader had taken the
    // signal over, the status would show a death by SIGTERM.
    EXPECT_TRUE(WIFEXITED(*estado) && WEXITSTATUS(*estado) == 7);
    EXPECT_TRUE(propia.modoRestaurado());
    // A program that ignores Ctrl-C goes on reading.
    Terminal ignora([] {
        // With SIGINT ignored beforehand, a reader that installed its own handler regardless would
        // end a program that had asked to survive Ctrl-C.
        std::signal(SIGINT, SIG_IGN);
        return cadenaDe8()();
    });
    ASSERT_TRUE(ignora.esperarModoDeLectura());
    ignora.teclear("a");
    // The a has to be read before Ctrl-C is typed, because the terminal discards unread input when
    // a signal key is pressed.
    ASSERT_TRUE(ignora.esperarPantalla("a"));
    ignora.teclear(
        "\x03"
        "b\r");
    EXPECT_EQ(ignora.esperarResultado(), "2:ab");
    EXPECT_EQ(ignora.pantalla(), "ab\n");
}

// ---- Standard input that is not a terminal -------------------------------------------------

TEST(LectoresSinTerminal, EndOfInputEndsTextAndNumbersAsEnter) {
    char a[8], b[8], c[8];
    int na = -1, nb = -1, nc = -1, nd = -1;
    // Four reads share one input: the first ends at CR, the second at LF, the third at the end of
    // input, and the fourth starts with nothing left. Each writes its line end all the same, so
    // the output closes with two newlines, the last one from the empty read.
    EXPECT_EQ(conEntrada("uno\rdos\nsec",
                         [&] {
                             na = leerCadena(a, "", 7);
                             nb = leerCadena(b, "", 7);
                             nc = leerClave(c, "", 7);
                             // Uses the second half of b: "dos" and its NUL fill bytes 0 to 3, and
                             // a maximum of 2 needs bytes 4 to 6, so the earlier text is still
                             // whole when it is compared below.
                             nd = leerCadena(b + 4, "", 2);  // after the end: at once, empty
                         }),
              "uno\ndos\n***\n\n");
    EXPECT_EQ(cuentaYTexto(na, a), "3:uno");
    EXPECT_EQ(cuentaYTexto(nb, b), "3:dos");
    EXPECT_EQ(cuentaYTexto(nc, c), "3:sec");
    EXPECT_EQ(nd, 0);

    int entero = -1;
    double decimal = -1;
    // No Enter in the input: the end itself completes the number, and the line end is still
    // written.
    EXPECT_EQ(conEntrada("42", [&] { entero = leerEntero(5); }), "42\n");
    EXPECT_EQ(entero, 42);
    EXPECT_EQ(conEntrada("1.5", [&] { decimal = leerDoble(3, 2); }), "1.5\n");
    EXPECT_EQ(decimal, 1.5);
    EXPECT_EQ(conEntrada("12\x1b", [&] { entero = leerEntero(5); }), "12" + borrados(2) + "\n");
    EXPECT_EQ(entero, 0);  // an Escape just before the end is still Escape
}

TEST(LectoresSinTerminal, CrLfIsOneEnterInAPipeAndInAFile) {
    const struct {
        const char* nombre;
        const char* entrada;
        const char* eco;
        const char* textos;
    } casos[] = {
        {"CRLF lines", "uno\r\ndos\r\n", "uno\ndos\n\n", "3:uno|3:dos|0:"},
        {"an empty CRLF line", "\r\ndos\r\ntres", "\ndos\ntres\n", "0:|3:dos|4:tres"},
        {"CR lines", "uno\rdos\r", "uno\ndos\n\n", "3:uno|3:dos|0:"},
        {"LF CR is two", "uno\n\rdos", "uno\n\ndos\n", "3:uno|0:|3:dos"},
    };
    // Runs each row from a pipe and again from a regular file, since a reader can look ahead and
    // give bytes back in different ways on the two.
    for (const Fuente fuente : {Fuente::tubo, Fuente::archivo}) {
        for (const auto& c : casos) {
            std::string textos;
            const std::string eco = conEntrada(
                c.entrada,
                [&] {
                    // Three reads even where the input has two lines: the third then finds the end
                    // and must return at once with "0:", which also accounts for the extra newline
                    // in the expected echo.
                    for (int i = 0; i < 3; ++i) {
                        char texto[16];
                        const int n = leerCadena(texto, "", 15);
                        textos += (i ? "|" : "") + cuentaYTexto(n, texto);
                    }
                },
                fuente);
            EXPECT_EQ(eco, c.eco) << c.nombre;
            EXPECT_EQ(textos, c.textos) << c.nombre;
        }
        int numeros[2] = {};
        // If the LF of the first CR LF were left over, it would end the second read at once and
        // give 0 instead of 34.
        conEntrada(
            "12\r\n34\r\n",
            [&] {
                numeros[0] = leerEntero(5);
                numeros[1] = leerEntero(5);
            },
            fuente);
        EXPECT_EQ(numeros[0], 12);
        EXPECT_EQ(numeros[1], 34);
    }
}

TEST(LectoresSinTerminal, EndOfInputInTheDateAndSingleKeyReaders) {
    char* f = nullptr;
    EXPECT_EQ(conEntrada("25122024", [&] { f = leerFecha(0, '/'); }),
              "25/12/2024\nDia:25 Mes:12 Ani:2024\n");
    EXPECT_STREQ(f, "25/12/2024");
    std::free(f);
    // The end of input on a partly filled mask erases what was shown, "25/12/" being six columns,
    // and gives an empty text. That is still an allocated string and not null, so it is freed like
    // a full date.
    EXPECT_EQ(conEntrada("2512", [&] { f = leerFecha(0, '/'); }), "25/12/" + borrados(6) + "\n");
    EXPECT_STREQ(f, "");
    std::free(f);

    // Enter on a part-filled mask, from a pipe or a file, leaves it empty: the next line is
    // the next reader's.
    for (const Fuente fuente : {Fuente::tubo, Fuente::archivo}) {
        // Both dates come from one input. The first line is incomplete and yields "", and the
        // second reader must start exactly at "25122024": had the first gone on past its Enter, as
        // it does on a terminal, it would have used up those digits.
        char* fechas[2] = {};
        EXPECT_EQ(conEntrada(
                      "1205\n25122024\n",
                      [&] {
                          fechas[0] = leerFecha(0, '/');
                          fechas[1] = leerFecha(0, '/');
                      },
                      fuente),
                  "12/05/" + borrados(6) + "\n25/12/2024\nDia:25 Mes:12 Ani:2024\n");
        EXPECT_STREQ(fechas[0], "");
        EXPECT_STREQ(fechas[1], "25/12/2024");
        for (char* fecha : fechas) std::free(fecha);
    }

    // A NUL separator ends the text after the day: not a 10-character date, so no field line
    // and no check, whatever the digits.
    EXPECT_EQ(conEntrada("31042024", [&] { f = leerFecha(0, '\0'); }), std::string("31\0"
                                                                                   "04\0"
                                                                                   "2024\n",
                                                                                   11));
    // The separators are NULs, so as a C string the date ends after the day. The screen still
    // received everything: 2+1+2+1+4 bytes and the newline make the 11 given as the expected
    // length above.
    EXPECT_STREQ(f, "31");
    std::free(f);

    // The first call skips x and takes y, which exhausts the input; each later call meets the end
    // and returns -1, whatever its set. Unlike the text readers, these write no newline at the
    // end.
    int codigos[4] = {};
    EXPECT_EQ(conEntrada("xy",
                         [&] {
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
    // An address that is not null and is not used as one: the check for nullptr below then proves
    // that leerFecha returned null, and not that f kept its starting value. The -1 values above do
    // the same for the numbers.
    char* f = reinterpret_cast<char*>(1);
    const std::string escrito = conEntrada("12\r", [&] {
        {
            // The first allocation from here on fails. The braces around each pair end the
            // object's life before the next reader, so each one meets its own first failure.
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
    // This echo comes from the final leerCadena alone, so the four failed readers wrote nothing,
    // not even a line end.
    EXPECT_EQ(escrito, "12\n");
}

// Allocation n fails, for every n: a reader whose working text cannot be had gives its failure
// result, writes nothing and leaves every key unread and nothing allocated; the read that
// completes takes the whole line and leaves allocated only the date it hands out.
TEST(LectoresSinMemoria, EachFailedAllocationLeavesTheKeysUnread) {
    // Shared by the date row, which stores the reader's result here, and by the clean-up step
    // below, which frees it.
    char* fecha = nullptr;
    // One reader with its input and what it should give both when an allocation fails and when the
    // read completes.
    struct Caso {
        const char* nombre;
        std::string entrada;
        // Runs the reader and turns its result into text, so that one comparison serves int,
        // double, float and date.
        std::function<std::string()> leer;
        // In order: the result when memory runs out, the result of the completed read, and the
        // output of the whole series of runs.
        std::string fallido, leido, eco;
        int entregados;  // blocks that the completed read hands out
    };
    const Caso casos[] = {
        {"leerEntero", "12\r", [] { return std::to_string(leerEntero(5)); }, "0", "12", "12\n", 0},
        {"leerDoble", "3.5\r", [] { return std::to_string(leerDoble(3, 2)); }, "0.000000",
         "3.500000", "3.5\n", 0},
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
        // A second descriptor for the real standard input, since each run puts a pipe in its
        // place.
        const int original = dup(STDIN_FILENO);
        std::string resultado;
        std::string fallidos;  // per failed run: n, the keys left unread, the result, live blocks
        int vivasAlCompletar = -1;
        int fallidas = 0;
        // One capture surrounds every run of the series. As the expected echo is that of a single
        // completed read, a failed run that wrote so much as a newline would show up.
        const std::string escrito = capturarSalida([&] {
            // The callbacks are the stages of a run: give standard input fresh keys, call the
            // reader and count its blocks, record what a failed run left behind, and clean up. The
            // result is the number of runs that failed.
            fallidas = prueba::barrerFallos(
                [&] {
                    int tubo[2];
                    if (pipe(tubo) != 0) return;
                    // The whole input is written before anybody reads it. That works because it is
                    // a few bytes, well within what a pipe can hold; closing the write end
                    // afterwards gives the reader an end of input.
                    escribirTodo(tubo[1], c.entrada);
                    close(tubo[1]);
                    dup2(tubo[0], STDIN_FILENO);
                    close(tubo[0]);
                    std::clearerr(stdin);  // the last run's end of input
                },
                [&] {
                    const prueba::Vigilancia vigilancia;
                    resultado = c.leer();
                    // Taken while the date has not been freed yet, so a completed leerFecha counts
                    // one block and the number readers count none.
                    vivasAlCompletar = vigilancia.vivas();
                },
                [&](int n, int vivas) {
                    char resto[32];
                    // Reads the descriptor directly and not through stdin, so the keys must still
                    // be in the pipe: a failed reader that had merely pulled them into stdin's
                    // buffer would be caught too. With the write end closed this cannot block,
                    // even when nothing is left.
                    const ssize_t leidos = read(STDIN_FILENO, resto, sizeof resto);
                    fallidos +=
                        std::to_string(n) + ":" +
                        std::string(resto, leidos > 0 ? static_cast<std::size_t>(leidos) : 0) +
                        ":" + resultado + ":" + std::to_string(vivas) + ";";
                },
                [&] {
                    std::free(fecha);
                    // Nulled after being freed, so that a later run in which the reader returns no
                    // date does not free the same block again.
                    fecha = nullptr;
                    dup2(original, STDIN_FILENO);
                    // Clears the end-of-input mark that a completed read may have set, or the next
                    // use of stdin would see the end at once.
                    std::clearerr(stdin);
                });
        });
        close(original);
        EXPECT_EQ(fallidas, 1) << c.nombre;  // the working text
        // One failed run is expected per reader; for leerEntero the record is "1:12\r:0:0;", which
        // reads as allocation 1 failed, all three bytes still unread, result 0, no live blocks.
        EXPECT_EQ(fallidos, "1:" + c.entrada + ":" + c.fallido + ":0;") << c.nombre;
        EXPECT_EQ(resultado, c.leido) << c.nombre;
        EXPECT_EQ(vivasAlCompletar, c.entregados) << c.nombre;
        EXPECT_EQ(escrito, c.eco) << c.nombre;
    }
}

TEST(LectoresSinMemoria, WorkingTextsAreReleased) {
    // Starts counting before the two reads and is asked after them, so a working text that either
    // reader kept would leave the count above zero.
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

// ---- Null pointers --------------------------------------------------------------------------

// Every call that takes a pointer, given a null one, in a child process of its own: the failure
// result at once, nothing written and the buffer as it was, never a crash.
TEST(NulosEnEntradaYSalida, ANullPointerIsRefusedAsTheCallsFailure) {
    const char* const kSinTexto = nullptr;
    // The result, when the call writes nothing.
    const auto callado = [](const std::function<int()>& llamada) {
        // Returns the call's own result when nothing was written and -1000 otherwise. As the
        // expected failure results here are 0 and -1, stray output makes the comparison fail
        // without a separate check.
        int resultado = 0;
        const std::string salida = capturarSalida([&] { resultado = llamada(); });
        return salida.empty() ? resultado : -1000;
    };
    // The buffer as it was and nothing written.
    const auto intacto = [&](const std::function<int(char*)>& leer) {
        // The buffer starts with known text, so a reader that stored so much as an empty string
        // before noticing the null pointer would be seen.
        char destino[8] = "previo";
        return callado([&] { return leer(destino); }) == 0 && std::string(destino) == "previo";
    };
    // Each entry is a name and a check that returns true when the call behaved; a crash would end
    // the child and not the rest of the entries.
    prueba::comprobarEnHijos({
        {"imprimirCadena",
         [&] { return callado([&] { return imprimirCadena(kSinTexto, "", 1); }) == -1; }},
        {"formato nulo",
         [] {
             // For a printer a null format is no failure: it selects the default, and the value is
             // printed as usual.
             return capturarSalida([] { imprimirEntero(41, nullptr, 1); }) == "41\n" &&
                    capturarSalida([] { imprimirCadena("a", nullptr, 0); }) == "a";
         }},
        {"leerCadena",
         [&] {
             // Two separate cases: no place to store the text, and no set. The second has a real
             // buffer, which must come back unchanged.
             return callado([] { return leerCadena(nullptr, "", 5); }) == 0 &&
                    intacto([](char* d) { return leerCadena(d, nullptr, 5); });
         }},
        {"leerClave",
         [&] {
             return callado([] { return leerClave(nullptr, "", 5); }) == 0 &&
                    intacto([](char* d) { return leerClave(d, nullptr, 5); });
         }},
        {"leerCadenaFormato",
         [&] {
             return callado([] { return leerCadenaFormato(nullptr, "NN"); }) == 0 &&
                    intacto([](char* d) { return leerCadenaFormato(d, nullptr); });
         }},
        {"leerCaracter", [&] { return callado([] { return leerCaracter(nullptr); }) == -1; }},
        {"leerCaracterD", [&] { return callado([] { return leerCaracterD(nullptr); }) == -1; }},
    });
}

}  // namespace

// ---- Terminal replies, the keypad, the program's own reads and faults (the key layer) -------

namespace {

TEST(RespuestasDelTerminal, RepliesAndMouseReportsAreNeverText) {
    // The string terminator, ESC and a backslash, which closes the longer terminal replies; the
    // colour replies may close with BEL instead.
    const std::string st = "\x1b\\";
    const struct {
        // The replies hold letters and digits that would pass as typed text: "11" and "0" would
        // land in leerEntero, and the letters of "rgb" in leerCadena. The old form of mouse report
        // has no final byte: ESC [ M is followed by exactly three bytes, so in "\x1b[M `a3" the
        // space, the backquote and the a belong to the report and the 3 is a key.
        Programa programa;
        CasoDeLectura caso;
    } casos[] = {
        {cadena("", 20),
         {"a colour reply, ST", "a\x1b]11;rgb:0000/0000/0000" + st + "b\r", "ab\n", "2:ab"}},
        {cadena("", 20),
         {"a colour reply, BEL", "a\x1b]10;rgb:ffff/ffff/ffff\ab\r", "ab\n", "2:ab"}},
        {cadena("", 20),
         {"DCS, SOS, PM, APC",
          "a\x1bP1$r0m" + st + "\x1bXs" + st + "\x1b^p" + st + "\x1b_a" + st + "b\r", "ab\n",
          "2:ab"}},
        {cadena("", 20), {"mouse reports", "a\x1b[M !!\x1b[<0;3;4Mb\r", "ab\n", "2:ab"}},
        {conFormato("XXXX"), {"X positions", "a\x1b]11;rgb:0/0/0\ab\x1b[M#!!\r", "ab\n", "2:ab"}},
        {entero(5), {"leerEntero", "1\x1b]11;rgb:0/0/0\a2\x1b[M `a3\r", "123\n", "123"}},
        {fecha(0, '/'),
         {"leerFecha", "2512\x1b]4;1;rgb:1/2/3" + st + "2024\r",
          "25/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {codigos(leerCaracter, "", 2),
         {"leerCaracter", "\x1b]11;rgb:0/0/0\ax\x1b[M !!y", "", "120,121"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(c.programa, c.caso);
}

// In application mode the keypad sends ESC O and a letter. The letters p to y are the digits 0 to
// 9, so q, r, s read as 123; n is the point and M is Enter, which ends the read. The operators
// follow the same path as typed characters, so a set of digits still refuses the plus sign.
TEST(TecladoNumerico, TheKeypadInApplicationModeTypesItsKeysInEveryReader) {
    const struct {
        Programa programa;
        CasoDeLectura caso;
    } casos[] = {
        {entero(5), {"leerEntero", "\x1bOq\x1bOr\x1bOs\x1bOM", "123\n", "123"}},
        {doble(3, 2), {"leerDoble", "\x1bOq\x1bOn\x1bOu\x1bOM", "1.5\n", comoTexto(1.5)}},
        {cadena("", 10),
         {"leerCadena", "\x1bOk\x1bOm\x1bOj\x1bOo\x1bOl\x1bOX\x1bOM", "+-*/,=\n", "6:+-*/,="}},
        {cadena("0123456789", 10), {"an allowed set", "\x1bOp\x1bOy\x1bOk\x1bOM", "09\n", "2:09"}},
        {conFormato("NN"), {"leerCadenaFormato", "\x1bOt\x1bOx\x1bOM", "48\n", "2:48"}},
        {fecha(0, '/'),
         {"leerFecha", "\x1bOr\x1bOu\x1bOq\x1bOr\x1bOr\x1bOp\x1bOr\x1bOt\x1bOM",
          "25/12/2024\nDia:25 Mes:12 Ani:2024\n", "25/12/2024"}},
        {codigos(leerCaracter, "", 2), {"leerCaracter", "\x1bOq\x1bOM", "", "49,13"}},
    };
    for (const auto& c : casos) comprobarEnTerminal(c.programa, c.caso);
}

// Runs the steps on standard input, one letter each: c leerCadena, e leerEntero, f fgets,
// g getchar, s scanf("%d"), u ungetc('Z'), l std::getline(std::cin), n std::cin >> an int;
// what each gave, joined by '|'.
std::string mezclar(const char* pasos) {
    // std::cin and stdin read from the same place as long as the two are left synchronized, which
    // is the default, but each keeps its own end-of-input state and std::cin's has to be cleared
    // here.
    std::cin.clear();  // the end of the last input
    std::string r;
    for (const char* p = pasos; *p != '\0'; ++p) {
        if (!r.empty()) r += '|';
        // Each result carries the letter of its step, so the expected text reads like the list of
        // steps.
        r += std::string(1, *p) + ":";
        char texto[32];
        switch (*p) {
            case 'c': {
                const int n = leerCadena(texto, "", 15);
                r += cuentaYTexto(n, texto);
                break;
            }
            case 'e':
                r += std::to_string(leerEntero(5));
                break;
            case 'f':
                // fgets keeps the LF it stops at and does not stop at a CR, which is why some
                // expected lines end in "\r" or "\n".
                r += std::fgets(texto, sizeof texto, stdin) != nullptr ? texto : "<fin>";
                break;
            case 'g':
                r += std::to_string(std::getchar());
                break;
            case 'u':
                r += std::to_string(std::ungetc('Z', stdin));
                break;
            case 'l': {
                std::string linea;
                // Unlike fgets, std::getline removes the LF but keeps a CR before it, as in
                // "Luis\r".
                r += std::getline(std::cin, linea) ? linea : "<fin>";
                break;
            }
            case 'n': {
                int n = -1;
                r += std::cin >> n ? std::to_string(n) : "<nada>";
                break;
            }
            // Taken for s and for a letter not listed above. scanf stops at the first byte that is
            // not part of the number, so the line end stays for the next step.
            default: {
                int n = -1;
                r += std::scanf("%d", &n) == 1 ? std::to_string(n) : "<nada>";
            }
        }
    }
    return r;
}

// After a CR the reader must look at one more byte to see whether it is an LF. When it is not,
// that byte belongs to whoever reads next, here shown with fgets, getchar, scanf, std::cin and
// another reader: from "Ana\r25\r" the 2 must not disappear. It works the other way as well, since
// the readers take what stdio has already buffered or been given back: after ungetc('Z') the text
// is "Zdos". A reply without its terminator swallows the rest of the input, so fgets finds the
// end.
TEST(LectoresYElPrograma, NoByteIsLostToTheProgramsOwnReads) {
    const struct {
        const char* nombre;
        std::string entrada;
        const char* pasos;
        const char* resultado;
    } casos[] = {
        {"the byte after a lone CR", "Ana\r25\r", "cf", "c:3:Ana|f:25\r"},
        {"...and for the next reader", "Ana\r25\r", "ce", "c:3:Ana|e:25"},
        {"...and for getchar", "Ana\rx", "cgg", "c:3:Ana|g:120|g:-1"},
        {"CR-separated lines pasted", "uno\rdos\rtres\r", "ccc", "c:3:uno|c:3:dos|c:4:tres"},
        {"CR LF is one Enter", "uno\r\ndos\n", "cf", "c:3:uno|f:dos\n"},
        {"what fgets buffered goes to the reader", "uno\ndos\ntres\n", "fcf",
         "f:uno\n|c:3:dos|f:tres\n"},
        {"a byte the program gave back", "uno\ndos\ntres\n", "fucf",
         "f:uno\n|u:90|c:4:Zdos|f:tres\n"},
        {"scanf, getchar, then a reader", "25\nAna\n7\n", "sgcs", "s:25|g:10|c:3:Ana|s:7"},
        {"a number, its CR LF, an empty one", "12\r\r\n7\n", "eef", "e:12|e:0|f:7\n"},
        {"a reply on a pipe", "a\x1b]11;rgb:0000/0000/0000\x1b\\b\r\n9\n", "cf", "c:2:ab|f:9\n"},
        {"the keypad on a pipe", "\x1bOq\x1bOr\x1bOs\x1bOM7\n", "ef", "e:123|f:7\n"},
        {"a reply that never ends, to the end of input", "a\x1b]11;rgb:00\r25\r", "cf",
         "c:1:a|f:<fin>"},
        {"std::getline and std::cin >>, between readers", "Ana\r\nLuis\n42\nx\r7 8\n", "clecn",
         "c:3:Ana|l:Luis|e:42|c:1:x|n:7"},
        {"std::cin >> leaves the newline, which ends the next reader", "12\nAna\n", "ncf",
         "n:12|c:0:|f:Ana\n"},
        {"the byte after a lone CR, for std::getline", "Ana\rLuis\r\n", "cl", "c:3:Ana|l:Luis\r"},
    };
    // A file can be repositioned and a pipe cannot, so handing over unread bytes is tried on both.
    for (const Fuente fuente : {Fuente::tubo, Fuente::archivo}) {
        for (const auto& c : casos) {
            std::string r;
            conEntrada(
                c.entrada, [&] { r = mezclar(c.pasos); }, fuente);
            EXPECT_EQ(r, c.resultado)
                << c.nombre << (fuente == Fuente::tubo ? " (pipe)" : " (file)");
        }
    }
}

// ---- The bulk path against the key-by-key path -------------------------------------------

// Random input of what a grader's file may hold: plain ASCII runs, UTF-8 (a mark, an emoji
// with its skin tone, an Arabic prefix that joins the letter after it), CR, CR LF, LF,
// Backspace and DEL, Escape and sequences, controls and NUL, and lines past each maximum.
std::string entradaAlAzar(std::mt19937& azar) {
    using namespace std::string_view_literals;
    // The pieces are string views so that the NUL keeps its length of 1; as a plain C string it
    // would add nothing to the input. The prefix is kept in a literal apart from the a after it,
    // because a is a hex digit and would extend the escape.
    static constexpr std::string_view kTrozos[] = {
        "Ana"sv,
        "Luisa de la Sierra"sv,
        "12345"sv,
        "9.75"sv,
        "007"sv,
        " "sv,
        "."sv,
        "\xc3\xb1"sv,
        "e\xcc\x81"sv,
        "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"sv,
        "\xd8\x80"
        "a"sv,
        "\r"sv,
        "\r\n"sv,
        "\n"sv,
        "\b"sv,
        "\x7f"sv,
        "\x1b"sv,
        "\x1b[A"sv,
        "\t"sv,
        "\x01"sv,
        "\0"sv,
        "\xff"sv,
        "x"sv,
    };
    // Index of "x", the piece that is replaced by a long run. It must stay last in the table: a
    // piece added after it would be the one replaced.
    constexpr int kUltimo = static_cast<int>(std::size(kTrozos)) - 1;
    // Both ends are included: the index can reach the last piece, and the number of pieces goes
    // from 0, which is an empty input, to 60.
    std::uniform_int_distribution<int> trozo(0, kUltimo), largo(0, 60);
    std::string entrada;
    // The number of pieces is drawn once, in the loop's first expression, and then counted down.
    for (int i = largo(azar); i > 0; --i) {
        const int t = trozo(azar);
        if (t == kUltimo) {
            entrada.append(300, 'x');  // past the line and the bulk path's run
        } else {
            entrada += kTrozos[t];
        }
    }
    return entrada;
}

// Every reader in turn, then the program's own fgets: what each stored and returned.
std::string cadaLector() {
    // The readers run in a fixed order on whatever the previous one left, so one byte too many or
    // too few taken by an early reader changes the results after it. Each maximum stays below the
    // 400 bytes of the shared buffer.
    std::string r;
    char texto[400];
    int n = leerCadena(texto, "", 40);
    r += cuentaYTexto(n, texto) + "|";
    // A maximum of 350 leaves room for a complete run of 300 letters, which the other text reads
    // here would cut short.
    n = leerClave(texto, "", 350);
    r += cuentaYTexto(n, texto) + "|";
    n = leerCadena(texto, "Aa \xc3\xb1x", 20);
    r += cuentaYTexto(n, texto) + "|";
    n = leerCadenaFormato(texto, "LL-NNN xx");
    r += cuentaYTexto(n, texto) + "|";
    r += std::to_string(leerEntero(9)) + "|";
    r += std::to_string(leerDoble(3, 2)) + "|";
    // Far more places than an int has digits, so that the limit on the value, and not the number
    // of places, decides which digits are refused.
    r += std::to_string(leerEntero(400)) + "|";
    // The program's own read comes last and shows which bytes the readers left behind.
    r += std::fgets(texto, sizeof texto, stdin) != nullptr ? texto : "<fin>";
    return r;
}

// Unbuffered, stdin never holds a run of bytes to take at once: every key goes through the
// decoder one by one. Both ways must store, return and write the same, and leave the same
// bytes for the program.
TEST(LectoresSinTerminal, TakingRunsAtOnceChangesNothingObservable) {
    // A fixed seed gives the same sequence of inputs on each run with the same library, so the
    // case number in a failure message is enough to find its input again.
    std::mt19937 azar(8);
    for (int caso = 0; caso < 150; ++caso) {
        const std::string entrada = entradaAlAzar(azar);
        for (const Fuente fuente : {Fuente::tubo, Fuente::archivo}) {
            std::string porLotes, porTeclas;
            // The first pass runs with stdin buffered as usual, and the second reads the same
            // input without a buffer.
            const std::string ecoPorLotes = conEntrada(
                entrada, [&] { porLotes = cadaLector(); }, fuente);
            const std::string ecoPorTeclas = conEntrada(
                entrada,
                [&] {
                    // Has to come before the first read of this pass, so that no run of bytes is
                    // ever waiting in the buffer.
                    std::setvbuf(stdin, nullptr, _IONBF, 0);
                    porTeclas = cadaLector();
                    // Without a buffer of its own, glibc would keep reading one byte at a time.
                    static char bufer[BUFSIZ];
                    // stdin goes on using this buffer after the lambda has returned and in later
                    // cases, which is why it is static and not a local array.
                    std::setvbuf(stdin, bufer, _IOFBF, sizeof bufer);
                },
                fuente);
            // The two passes are compared with each other and not with a fixed answer, which makes
            // random input usable: what was stored and returned must match, and below it the echo
            // as well.
            EXPECT_EQ(porLotes, porTeclas) << "case " << caso;
            EXPECT_EQ(ecoPorLotes, ecoPorTeclas) << "case " << caso;
        }
    }
    // Both ways store ASCII alike; ASCII after a prefix (U+0600) is still one character with
    // it, redrawn whole and erased whole.
    char texto[16];
    int n = -1;
    // Traced: the prefix is drawn in one column; the a joins it, so that column is erased and the
    // pair is drawn again; b follows as a character of its own. The first Backspace then erases 1
    // column for b and the second 2 for the pair, three in all, and nothing is left in the text.
    EXPECT_EQ(conEntrada("\xd8\x80"
                         "ab\x7f\x7f\n",
                         [&] { n = leerCadena(texto, "", 15); }),
              "\xd8\x80\b \b\xd8\x80"
              "ab" +
                  borrados(3) + "\n");
    EXPECT_EQ(cuentaYTexto(n, texto), "0:");
}

// A text reader, after which the program reads the rest of the line itself.
Programa cadenaYGetchar() {
    return [] {
        char texto[16];
        // Stops at the CR, so a byte that was read to look for an LF has to reach the getchar call
        // on the next line.
        const int n = leerCadena(texto, "", 15);
        return cuentaYTexto(n, texto) + "|" + std::to_string(std::getchar());
    };
}

TEST(LectoresYElPrograma, OnATerminalTheByteAfterACrGoesToTheProgramToo) {
    // Pasted: the whole line arrives at once, and getchar (the terminal's line editing back)
    // gets the byte read to look for an LF before the rest.
    const Sesion s = enTerminal(cadenaYGetchar(), "Ana\rx\n");
    // 120 is the code of x, the byte right after the CR.
    EXPECT_EQ(s.resultado, "3:Ana|120");
    EXPECT_TRUE(s.restaurado);
}

TEST(LectoresYSenales, FaultsDuringAReadRestoreTheTerminalAndEndTheProgramAsTheyWould) {
    // The core limit is set inside the program under test, so it holds for that process and not
    // for the test's own.
    const Programa leer = [] {
        const rlimit sinVolcado{0, 0};  // no core file from the test
        setrlimit(RLIMIT_CORE, &sinVolcado);
        return cadenaDe8()();
    };
    // Signals that normally mean a fault or an abort. They are sent with kill, which delivers the
    // same signal as a real fault would, without the program having to commit one.
    for (const int senal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction accion {};
        // With a null new action, sigaction changes nothing and just reports the handler in force.
        sigaction(senal, nullptr, &accion);
        if (accion.sa_handler != SIG_DFL) continue;  // a sanitizer's own: not the default's case
        Terminal t(leer);
        ASSERT_TRUE(t.esperarModoDeLectura()) << strsignal(senal);
        kill(t.trabajo(), senal);
        const std::optional<int> estado = t.esperarEstado();
        ASSERT_TRUE(estado.has_value()) << strsignal(senal);
        // The process must still end by the same signal, so that whoever started it sees the true
        // cause; putting the terminal back is added before that end and does not replace it.
        EXPECT_TRUE(WIFSIGNALED(*estado) && WTERMSIG(*estado) == senal) << strsignal(senal);
        EXPECT_TRUE(t.modoRestaurado()) << strsignal(senal);
    }
    // abort() called by the program during a read: here from its own handler of another signal.
    struct sigaction accion {};
    sigaction(SIGABRT, nullptr, &accion);
    if (accion.sa_handler != SIG_DFL) return;
    Terminal t([&] {
        // SIGWINCH is ignored by default, so it is this handler that ends the program. That also
        // requires the reader to leave the program's handler for it in place.
        std::signal(SIGWINCH, [](int) { std::abort(); });
        return leer();
    });
    ASSERT_TRUE(t.esperarModoDeLectura());
    t.teclear("ab");
    // The echo proves that the read is under way with text in the field when the signal arrives.
    ASSERT_TRUE(t.esperarPantalla("ab"));
    kill(t.trabajo(), SIGWINCH);
    const std::optional<int> estado = t.esperarEstado();
    ASSERT_TRUE(estado.has_value());
    // The status names SIGABRT, raised by abort inside the handler, and not the SIGWINCH that was
    // sent.
    EXPECT_TRUE(WIFSIGNALED(*estado) && WTERMSIG(*estado) == SIGABRT);
    EXPECT_TRUE(t.modoRestaurado());
}

}  // namespace
