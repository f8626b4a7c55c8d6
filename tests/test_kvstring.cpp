/*
 * Exercises the C string functions declared in kvstring.h, mostly with tables of cases whose rows
 * hold the arguments and the expected result. Where a table is too small, random texts are run
 * against a second way to the same answer: standard functions on upper-case copies, or the
 * step-by-step models of referencias.h. Results that are new blocks go through tomar, which copies
 * and frees them; replacement results may be the caller's own pointer, so wrappers compare
 * pointers before freeing. Allocation failures are driven through prueba::barrerFallos and null
 * arguments through prueba::comprobarEnHijos. The date tests change the process-wide TZ variable,
 * which ZonaHoraria puts back at the end of its scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fallos.h"
#include "kvstring.h"
#include "proceso.h"
#include "referencias.h"

namespace {

// The message has 40 characters, so written at the start of a buffer it fills positions 0 to 39
// and its NUL goes to position 40.
const std::string kDesborde = "Error en longitud de la cadena a asignar";

// A text buffer whose bytes start as a marker, so that writes past the text show.
struct Buffer {
    // The tests store texts of 511 characters plus a NUL here, so the array must hold at least 512
    // bytes.
    char datos[MAX_CADENA];
    // The marker fills the array without leaving a NUL, so texto() may be called only after a
    // library function has written a terminated text; before that it would read past the end.
    Buffer() { std::memset(datos, '#', sizeof datos); }
    std::string texto() const { return std::string(datos); }
};

// Takes a block handed out by the library: its text, the block released.
std::string tomar(char* bloque) {
    // EXPECT_NE records a failure and goes on, so null still has to be turned away below before a
    // string is built from it. The "<null>" returned then matches no expected result either, and
    // the caller's comparison reports which case it was.
    EXPECT_NE(bloque, nullptr);
    if (bloque == nullptr) return "<null>";
    // The text is copied first because the block is gone after the free. Ownership passes to this
    // function: a caller must not touch the pointer again, nor pass one that did not come from
    // malloc.
    std::string texto(bloque);
    std::free(bloque);
    return texto;
}

// The sign of a comparison's value.
int signo(int valor) {
    // Comparison functions in the style of strcmp promise a sign, not a size, so values are
    // reduced before they are compared: 5 gives 1 - 0 = 1, -3 gives 0 - 1 = -1, and 0 stays 0.
    return (valor > 0) - (valor < 0);
}

// ---- Conversion and length ----------------------------------------------------------------

TEST(CadenaConversion, PassesTheTextToTheStandardConversions) {
    // Conversion stops at the first character that cannot belong to the number, so "12abc" gives
    // 12. A text that does not begin with a number gives 0, which the caller cannot tell from a
    // real zero.
    EXPECT_EQ(cadenaAEntero("12abc"), 12);
    EXPECT_EQ(cadenaAEntero("abc"), 0);
    EXPECT_EQ(cadenaAEntero("  -7"), -7);
    // The value does not fit in 32 bits, so this line needs a platform whose long has 64.
    EXPECT_EQ(cadenaAEnteroLargo("123456789012"), 123456789012L);
    EXPECT_DOUBLE_EQ(cadenaADoble(" 3.5x"), 3.5);
    EXPECT_DOUBLE_EQ(cadenaADoble("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(cadenaADoble("x"), 0.0);
    EXPECT_FLOAT_EQ(cadenaAFlotante("2.25"), 2.25f);
    EXPECT_EQ(cadenaLongitud(""), 0);
    EXPECT_EQ(cadenaLongitud("hola"), 4);
}

// ---- Text buffers -------------------------------------------------------------------------

TEST(CadenaAsignar, CopiesUpTo511CharactersAndRefusesMore) {
    // One buffer serves the three steps, because the second looks at what the first one left
    // behind.
    Buffer b;
    // 511 characters and the NUL take 512 bytes, the longest text accepted.
    const std::string cabe(511, 'x');
    cadenaAsignar(b.datos, cabe.c_str());
    EXPECT_EQ(b.texto(), cabe);

    // One character more is refused as a whole: the text is not cut to 511, and the message takes
    // the place of the old content.
    cadenaAsignar(b.datos, std::string(512, 'y').c_str());
    EXPECT_EQ(b.texto(), kDesborde);
    // The message and its NUL end at position 40, so position 41 must still hold an 'x' of the
    // first copy. A function that padded the rest of the buffer would fail here.
    EXPECT_EQ(b.datos[41], 'x');  // only the message and its NUL are written

    cadenaAsignar(b.datos, "");
    EXPECT_EQ(b.texto(), "");
}

// Source and destination overlap here. strcpy leaves that case undefined, so the copy has to be
// one that allows overlap, in the manner of memmove; a change to a plain strcpy might still pass
// by luck.
TEST(CadenaAsignar, AcceptsItsOwnBufferAsSource) {
    Buffer b;
    cadenaAsignar(b.datos, "abcdef");
    cadenaAsignar(b.datos, b.datos + 2);
    EXPECT_EQ(b.texto(), "cdef");
}

// The count sets how many bytes are written, not just how many are read. With "abc" and 10, three
// letters and seven NULs make the ten, and the closing NUL is the eleventh, at position 10;
// position 11 keeps the marker.
TEST(CadenaAsignarN, WritesExactlyNPlusOneBytes) {
    Buffer b;
    cadenaAsignarN(b.datos, "abc", 10);
    // The string is built with an explicit length, since one built from the pointer alone would
    // end at the first NUL and hide the padding.
    EXPECT_EQ(std::string(b.datos, 11), std::string("abc") + std::string(8, '\0'));
    EXPECT_EQ(b.datos[11], '#');

    // A count below the length cuts the text: 2 writes 'a', 'b' and a NUL at positions 0 to 2, so
    // the first marker left is at position 3.
    Buffer c;
    cadenaAsignarN(c.datos, "abcdef", 2);
    EXPECT_EQ(c.texto(), "ab");
    EXPECT_EQ(c.datos[3], '#');

    // The buffer still holds "ab", so an empty result shows that a count of 0 does write its one
    // NUL.
    cadenaAsignarN(c.datos, "abcdef", 0);
    EXPECT_EQ(c.texto(), "");
}

// The limit is checked against n and not against the length of the source. A text of 600 is taken
// with a count of 511, while "abc", which would fit easily, is refused with a count of 512.
TEST(CadenaAsignarN, TestsOnlyTheCount) {
    Buffer b;
    const std::string largo(600, 'z');
    cadenaAsignarN(b.datos, largo.c_str(), 511);
    EXPECT_EQ(b.texto(), std::string(511, 'z'));

    cadenaAsignarN(b.datos, "abc", 512);
    EXPECT_EQ(b.texto(), kDesborde);
}

// A negative count writes a single NUL at position 0. Were it converted to an unsigned size before
// being tested, -1 would become a huge length, so the sign has to be dealt with first.
TEST(CadenaAsignarN, NegativeCountMakesTheEmptyString) {
    for (int n : {-1, -600}) {
        Buffer b;
        cadenaAsignarN(b.datos, "abc", n);
        EXPECT_EQ(b.datos[0], '\0') << n;
        EXPECT_EQ(b.datos[1], '#') << n;
    }
}

TEST(CadenaAgregar, AppendsUpTo511CharactersAndOtherwiseLosesTheText) {
    Buffer b;
    // 500 + 11 = 511 reaches the limit and is kept.
    cadenaAsignar(b.datos, std::string(500, 'a').c_str());
    cadenaAgregar(b.datos, "bbbbbbbbbbb");  // 11
    EXPECT_EQ(b.texto(), std::string(500, 'a') + std::string(11, 'b'));

    // The buffer is set back to 500 characters, because the append before left 511. Now 500 + 12 =
    // 512 is one too many, and the message replaces the text already there as well as the
    // addition.
    cadenaAsignar(b.datos, std::string(500, 'a').c_str());
    cadenaAgregar(b.datos, "bbbbbbbbbbbb");  // 12
    EXPECT_EQ(b.texto(), kDesborde);

    cadenaAsignar(b.datos, "");
    cadenaAgregar(b.datos, "");
    EXPECT_EQ(b.texto(), "");
}

// The first byte appended lands on the NUL that ends the source, because both are the same text. A
// loop that copies until it meets a NUL would run on without end, so the length has to be taken
// before anything is written.
TEST(CadenaAgregar, AcceptsItsOwnBufferAsSource) {
    Buffer b;
    cadenaAsignar(b.datos, "abc");
    cadenaAgregar(b.datos, b.datos);
    EXPECT_EQ(b.texto(), "abcabc");
}

// ---- Comparison and search ----------------------------------------------------------------

TEST(CadenaComparar, CaseInsensitiveOrderComparesUpperCaseForms) {
    // conCaso is 0 to ignore case and 1 to compare the bytes as they are; signo is the sign
    // expected, not a value.
    struct Caso {
        const char *a, *b;
        int conCaso, signo;
    };
    // Folding to upper case rather than lower decides the order against the characters between the
    // two alphabets: 'A' is 65 and '_' is 95, so the first row is negative, while 'a' as it stands
    // is 97 and the second row is positive. A text that is a prefix of the other, as "ab" of
    // "ABC", sorts first.
    const Caso casos[] =
        {
            {"a", "_", 0, -1},  // 'A' sorts before '_'
            {"a", "_", 1, 1},       {"Hola", "HOLA", 0, 0}, {"Hola", "HOLA", 1, 1},
            {"abc", "ABD", 0, -1},  {"ab", "ABC", 0, -1},   {"", "", 0, 0},
            {"\xe1", "\xc1", 0, 1},  // bytes above 127 keep their case and compare as unsigned
            {"\xe1", "a", 1, 1},
        };
    for (const Caso& c : casos) {
        EXPECT_EQ(signo(cadenaComparar(c.a, c.b, c.conCaso)), c.signo)
            << c.a << " " << c.b << " " << c.conCaso;
        // Equality is read from the same rows: 1 exactly where the expected sign is 0. This ties
        // cadenaIguales to cadenaComparar, so changing the order of one without the other fails
        // here.
        EXPECT_EQ(cadenaIguales(c.a, c.b, c.conCaso), c.signo == 0 ? 1 : 0) << c.a << " " << c.b;
    }
}

TEST(CadenaComparar, CompararNLooksAtMostAtNCharacters) {
    // With a limit of 0 nothing is compared and the texts count as equal. The next lines take the
    // limit across the first difference: two characters of "abc" and "ABD" agree without case, the
    // third gives 'C' before 'D'.
    EXPECT_EQ(cadenaCompararN("abc", "xyz", 0, 1), 0);
    EXPECT_EQ(cadenaCompararN("abc", "ABD", 2, 0), 0);
    EXPECT_LT(cadenaCompararN("abc", "ABD", 3, 0), 0);
    // With case the first character already decides, 'a' being 97 and 'A' 65, so the result is
    // positive although the folded texts agree this far.
    EXPECT_GT(cadenaCompararN("abc", "ABD", 2, 1), 0);
    EXPECT_LT(cadenaCompararN("abc", "abd", -1, 1), 0);  // no limit
    EXPECT_LT(cadenaCompararN("abc", "ABD", -1, 0), 0);
}

TEST(CadenaBuscar, ContieneFindsTheFirstOccurrence) {
    // posicion counts from 0, and -1 means not found.
    struct Caso {
        const char *texto, *buscada;
        int conCaso, posicion;
    };
    // In "aab" the candidate at 0 fails on its second letter and the search must resume at 1,
    // where it succeeds. An empty sought text is found at 0, even in an empty text.
    const Caso casos[] = {
        {"abcabc", "CA", 0, 2}, {"abcabc", "CA", 1, -1}, {"abcabc", "", 0, 0}, {"abcabc", "", 1, 0},
        {"", "", 0, 0},         {"", "a", 0, -1},        {"aab", "AB", 0, 1},  {"ab", "abc", 0, -1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(cadenaContiene(c.texto, c.buscada, c.conCaso), c.posicion)
            << c.texto << " " << c.buscada << " " << c.conCaso;
    }
}

TEST(CadenaBuscar, ContieneAlgunoAndIniciaCuentaAreCaseSensitive) {
    EXPECT_EQ(cadenaContieneAlguno("hola", "xyz"), -1);
    // The second argument is a set of characters and its order does not matter: in "hola" the 'l'
    // at 2 comes before the 'a' at 3, so the answer is 2.
    EXPECT_EQ(cadenaContieneAlguno("hola", "la"), 2);
    EXPECT_EQ(cadenaContieneAlguno("hola", "L"), -1);
    EXPECT_EQ(cadenaContieneAlguno("", "abc"), -1);
    // The result is the length of the leading run made of characters of the set: '1', '2' and '3'
    // belong to it and 'a' ends it, giving 3. With an empty set the run has length 0.
    EXPECT_EQ(cadenaIniciaCuenta("123abc", "0123456789"), 3);
    EXPECT_EQ(cadenaIniciaCuenta("123abc", ""), 0);
    EXPECT_EQ(cadenaIniciaCuenta("abc", "ABC"), 0);
}

TEST(CadenaBuscar, ContieneUltimaJumpsPastEachMatch) {
    struct Caso {
        const char *texto, *buscada;
        int posicion, cuenta;
    };
    // After a match the search resumes behind it. "aaaa" matches at 0 and then at 2, so the last
    // position is 2 and the count 2. The result is therefore the last match of a pass from the
    // left, which searching backwards from the end would not always find.
    const Caso casos[] = {
        {"aaaa", "aa", 2, 2}, {"aaa", "aa", 0, 1},  // the overlapping occurrence at 1 is not seen
        {"ab", "abc", -1, 0}, {"abcab", "ab", 3, 2},
        {"abc", "", 3, 4},  // the empty text matches at every position, the end's included
        {"", "", 0, 1},
    };
    for (const Caso& c : casos) {
        for (int conCaso : {0, 1}) {
            // A starting value that no row expects, so a call that forgets to write the count is
            // noticed, in the row that expects 0 as well.
            int cuenta = -7;
            EXPECT_EQ(cadenaContieneUltima(c.texto, c.buscada, conCaso, &cuenta), c.posicion)
                << c.texto << " " << c.buscada << " " << conCaso;
            EXPECT_EQ(cuenta, c.cuenta) << c.texto << " " << c.buscada << " " << conCaso;
        }
    }
    int cuenta = 0;
    // Without case, "Ab" at 1 and "ab" at 4 both match. The call with case below finds just the
    // one at 1, so position and count both depend on the flag.
    EXPECT_EQ(cadenaContieneUltima("xAbyab", "ab", 0, &cuenta), 4);
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(cadenaContieneUltima("xabyAb", "ab", 1, &cuenta), 1);
    EXPECT_EQ(cuenta, 1);
}

TEST(CadenaBuscar, PrefixAndSuffixMustBeNonEmpty) {
    struct Caso {
        const char *texto, *parte;
        int conCaso, inicia, termina;
    };
    // An empty part gives 0 for both functions, unlike cadenaContiene, which finds an empty text
    // at 0. Callers cannot swap one test for the other when the part may be empty.
    const Caso casos[] = {
        {"Programa", "pro", 0, 1, 0},
        {"Programa", "pro", 1, 0, 0},
        {"Programa", "Programa", 1, 1, 1},
        {"Programa", "", 0, 0, 0},
        {"", "", 1, 0, 0},
        {"archivo.TXT", ".txt", 0, 0, 1},
        {"archivo.TXT", ".txt", 1, 0, 0},
        {"txt", "a.txt", 0, 0, 0},  // longer than the text
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(cadenaIniciaCon(c.texto, c.parte, c.conCaso), c.inicia)
            << c.texto << " " << c.parte;
        EXPECT_EQ(cadenaTerminaCon(c.texto, c.parte, c.conCaso), c.termina)
            << c.texto << " " << c.parte;
    }
}

// The case-insensitive operations work on the upper-case forms: compared here with the
// plain standard functions on copies made with cadenaMayusculas, on random texts over letters
// of both cases, the bytes between the two alphabets and a byte above 127.
TEST(CadenaBuscar, CaseInsensitiveOperationsAgreeWithUpperCaseCopies) {
    // The fixed seed makes a failing round repeatable with the same standard library. The
    // generator's numbers are set by the standard, but how the distributions turn them into values
    // is not, so another library may draw other texts.
    std::mt19937 azar(2024);
    const std::string alfabeto = "aAbB_[`\xe1";
    // Long texts where the letters are rare, so the searches' candidates lie far apart.
    const std::string escaso = std::string(40, '_') + alfabeto;
    // Draws a text of 0 to maximo characters, both ends included, so empty texts occur. The string
    // is first made at its length and then each blank is overwritten.
    auto texto = [&](int maximo, const std::string& letras) {
        std::string t(std::uniform_int_distribution<int>(0, maximo)(azar), ' ');
        for (char& c : t)
            c = letras[std::uniform_int_distribution<size_t>(0, letras.size() - 1)(azar)];
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        const bool largo = i % 3 == 0;
        // One round in three uses a long text. Of the 48 characters in escaso, 4 are an 'a' or a
        // 'b' in either case, so about one in twelve drawn is such a letter. The other rounds use
        // dense texts of up to 6, where near misses and overlaps are frequent.
        const std::string x = largo ? texto(200, escaso) : texto(6, alfabeto);
        const std::string y = texto(largo ? 2 : 3, alfabeto);
        // The copies come from cadenaMayusculas itself and not from toupper, whose treatment of
        // bytes above 127 depends on the locale. What that function does to each kind of byte is
        // fixed by a test of its own further down.
        const std::string X = tomar(cadenaMayusculas(x.c_str()));
        const std::string Y = tomar(cadenaMayusculas(y.c_str()));
        const int n = std::uniform_int_distribution<int>(0, 4)(azar);
        // find gives npos when there is no match, which must become -1 before it can be compared
        // with the library's int.
        const auto donde = X.find(Y);
        EXPECT_EQ(signo(cadenaComparar(x.c_str(), y.c_str(), 0)),
                  signo(std::strcmp(X.c_str(), Y.c_str())))
            << x << " " << y;
        EXPECT_EQ(signo(cadenaCompararN(x.c_str(), y.c_str(), n, 0)),
                  signo(std::strncmp(X.c_str(), Y.c_str(), static_cast<size_t>(n))))
            << x << " " << y << " " << n;
        EXPECT_EQ(cadenaContiene(x.c_str(), y.c_str(), 0),
                  donde == std::string::npos ? -1 : static_cast<int>(donde))
            << x << " " << y;
        // Two counts, one for the folded search and one for the exact search on the copies; they
        // must agree as the positions do. Both sides are the same library function, so its jumping
        // rule itself rests on the table above.
        int cuenta = 0;
        int cuentaEnMayusculas = 0;
        EXPECT_EQ(cadenaContieneUltima(x.c_str(), y.c_str(), 0, &cuenta),
                  cadenaContieneUltima(X.c_str(), Y.c_str(), 1, &cuentaEnMayusculas))
            << x << " " << y;
        EXPECT_EQ(cuenta, cuentaEnMayusculas);
        // rfind with a start of 0 can match at position 0 and nowhere else, which makes it a
        // prefix test. The empty text would pass it, so it is excluded to follow the library's
        // rule.
        EXPECT_EQ(cadenaIniciaCon(x.c_str(), y.c_str(), 0),
                  !Y.empty() && X.rfind(Y, 0) == 0 ? 1 : 0)
            << x << " " << y;
        // The sizes are compared before they are subtracted: they are unsigned, and a part longer
        // than the text would wrap to a huge start position and make compare throw.
        EXPECT_EQ(
            cadenaTerminaCon(x.c_str(), y.c_str(), 0),
            !Y.empty() && X.size() >= Y.size() && X.compare(X.size() - Y.size(), Y.size(), Y) == 0
                ? 1
                : 0)
            << x << " " << y;
    }
}

// ---- Derived strings ----------------------------------------------------------------------

TEST(CadenaDerivada, TrimmingRemovesBytes1To32And127AndKeepsLetters) {
    // The three results are those of cadenaDepurar, which also takes out the blanks inside the
    // text, and of the two functions that trim one end.
    struct Caso {
        std::string texto, todo, izquierda, derecha;
    };
    // Some literals are split in two because a hexadecimal escape takes in every hexadecimal digit
    // that follows: "\xf1a" would be read as one oversized character, not as the byte f1 and an
    // 'a'.
    const Caso casos[] = {
        {" a b\tc\n", "abc", "a b\tc\n", " a b\tc"},
        {"  a b  ", "ab", "a b  ", "  a b"},
        {" \t\r\x7f\x01 ", "", "", ""},
        {"", "", "", ""},
        {"!~", "!~", "!~", "!~"},  // 33 and 126 are never blank
        // UTF-8 letters, whole
        {"José ", "José", "José ", "José"},
        {"  San José  ", "SanJosé", "San José  ", "  San José"},
        {"\t Ñandú", "Ñandú", "Ñandú", "\t Ñandú"},
        // single-byte code pages and stray bytes: 128 to 255 are kept as they are
        {"ca\xf1"
         "a \xa0",
         "ca\xf1"
         "a\xa0",
         "ca\xf1"
         "a \xa0",
         "ca\xf1"
         "a \xa0"},
        {"\x80\xff \xc3", "\x80\xff\xc3", "\x80\xff \xc3", "\x80\xff \xc3"},
    };
    for (const Caso& c : casos) {
        // tomar expects a block, so a text made wholly of blanks must give an allocated empty
        // string and not null.
        EXPECT_EQ(tomar(cadenaDepurar(c.texto.c_str())), c.todo) << c.texto;
        EXPECT_EQ(tomar(cadenaDepurarIzquierda(c.texto.c_str())), c.izquierda) << c.texto;
        EXPECT_EQ(tomar(cadenaDepurarDerecha(c.texto.c_str())), c.derecha) << c.texto;
    }
}

TEST(CadenaDerivada, EliminarRemovesEveryOccurrenceAndCountsThem) {
    struct Caso {
        const char* texto;
        char c;
        int conCaso;
        const char* resultado;
        int cuenta;
    };
    // Ignoring case covers the letters A to Z alone: in the last row the byte e1 is removed while
    // c1 stays, with a count of 1. The sought character may be given in either case when conCaso
    // is 0.
    const Caso casos[] = {
        {"Banana", 'a', 1, "Bnn", 3},
        {"Banana", 'A', 0, "Bnn", 3},
        {"BAnana", 'a', 0, "Bnn", 3},
        {"Banana", 'A', 1, "Banana", 0},
        {"", 'a', 0, "", 0},
        {"a\xe1"
         "A\xc1",
         '\xe1', 0, "aA\xc1", 1},
    };
    for (const Caso& c : casos) {
        // Starts at a value no row expects, so the rows that remove nothing prove that 0 is
        // written.
        int cuenta = -1;
        EXPECT_EQ(tomar(cadenaEliminar(c.texto, c.c, c.conCaso, &cuenta)), c.resultado)
            << c.texto << " " << c.c;
        EXPECT_EQ(cuenta, c.cuenta) << c.texto << " " << c.c;
    }
}

TEST(CadenaDerivada, IzquierdaAndDerechaTakeAtMostNCharacters) {
    // A count above the length gives the whole text and one of 0 or less gives an empty block, so
    // callers need not limit n themselves. Both functions hand out a new block even when nothing
    // is cut.
    struct Caso {
        const char* texto;
        int n;
        const char *izquierda, *derecha;
    };
    const Caso casos[] = {
        {"hola", 2, "ho", "la"}, {"hola", 4, "hola", "hola"}, {"hola", 10, "hola", "hola"},
        {"hola", 0, "", ""},     {"hola", -3, "", ""},        {"", 2, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tomar(cadenaIzquierda(c.texto, c.n)), c.izquierda) << c.texto << " " << c.n;
        EXPECT_EQ(tomar(cadenaDerecha(c.texto, c.n)), c.derecha) << c.texto << " " << c.n;
    }
}

TEST(CadenaDerivada, SubCadenaTestsTheStartFirst) {
    // desde and hasta are positions from 0, both included, so 0 and 2 take three characters and 3
    // and 3 take one.
    struct Caso {
        const char* texto;
        int desde, hasta;
        const char* resultado;
    };
    // For the 8 letters of "programa" each position must lie in 0 to 7. With 9 and -1 both are
    // wrong and the message names the start, because it is tested first. An end below the start is
    // no error as long as it is in range. An empty text has no valid position, so even 0 and 0
    // fail.
    const Caso casos[] = {
        {"programa", 0, 2, "pro"},
        {"programa", 3, 3, "g"},
        {"programa", 3, 2, ""},
        {"programa", 5, 1, ""},  // further below the start: also empty
        {"programa", 0, 7, "programa"},
        {"programa", 8, 9, "Error en desde"},
        {"programa", 2, 8, "Error en hasta"},
        {"programa", -1, 2, "Error en desde"},
        {"programa", 2, -1, "Error en hasta"},
        {"programa", 9, -1, "Error en desde"},
        {"", 0, 0, "Error en desde"},
    };
    for (const Caso& c : casos) {
        // The error messages arrive as allocated blocks just like results, so they are freed the
        // same way, and a caller can tell them apart only by their text.
        EXPECT_EQ(tomar(cadenaSubCadena(c.texto, c.desde, c.hasta)), c.resultado)
            << c.desde << " " << c.hasta;
    }
}

TEST(CadenaDerivada, InvertirKeepsEachUtf8CharacterWhole) {
    // "añb" is the bytes 61 c3 b1 62 and must become 62 c3 b1 61: the order of the characters
    // turns round while the bytes inside each one keep theirs. Reversing byte by byte would give
    // b1 c3, which is no character.
    const std::pair<std::string, std::string> casos[] = {
        {"abc", "cba"},
        {"", ""},
        {"añb", "bña"},
        {"San José", "ésoJ naS"},
        {"Ñandú", "údnaÑ"},
        {"€ y 😀", "😀 y €"},  // three and four bytes
        // bytes that form no character move one by one
        {"a\xe1z",
         "z\xe1"
         "a"},                                               // single-byte code page
        {"\xc3", "\xc3"},                                    // a character cut short
        {"x\xc3\xb1\xb1", "\xb1\xc3\xb1x"},                  // a stray continuation after ñ
        {"\xc0\x80|\xed\xa0\x80", "\x80\xa0\xed|\x80\xc0"},  // overlong form, surrogate
    };
    for (const auto& [texto, invertido] : casos) {
        EXPECT_EQ(tomar(cadenaInvertir(texto.c_str())), invertido) << texto;
    }
}

TEST(CadenaDerivada, CaseChangeCopiesEveryOtherByte) {
    // The punctuation lies right beside the letters: '@' is 64, just before 'A', '[' is 91, just
    // after 'Z', and '`' and '{' are 96 and 123 around the lower-case ones. A range test off by
    // one would change them.
    EXPECT_EQ(tomar(cadenaMayusculas("Hola 2 @[`{ \xe1\xf1")), "HOLA 2 @[`{ \xe1\xf1");
    EXPECT_EQ(tomar(cadenaMinusculas("HoLA 2 @[`{ \xc1\xd1")), "hola 2 @[`{ \xc1\xd1");
    EXPECT_EQ(tomar(cadenaMayusculas("")), "");
}

TEST(CadenaDerivada, JustificarPlacesTheTextInAField) {
    // lado takes 'I', 'D' or 'C' for a text at the left, at the right or in the centre; the rows
    // also give 'c' and 'd' in lower case.
    struct Caso {
        const char* texto;
        int ancho;
        char lado, relleno;
        std::string resultado;
    };
    // When centring, the left side gets half of the fill rounded down: width 7 leaves 4 and splits
    // them 2 and 2, width 6 leaves 3 and splits them 1 and 2, width 4 leaves 1, which goes to the
    // right. The side is looked at only if there is something to fill, so 'X' is an error at width
    // 5 but at width 2 or 3 the text is just cut or copied.
    const Caso casos[] = {
        {"abc", 7, 'c', '*', "**abc**"},
        {"abc", 6, 'C', '*', "*abc**"},
        {"abc", 4, 'C', '*', "abc*"},
        {"abc", 5, 'I', '.', "abc.."},
        {"abc", 5, 'd', '0', "00abc"},
        {"abc", 5, 'X', '*', "Error en Lado"},
        {"abc", 2, 'X', '*', "ab"},
        {"abc", 3, 'X', '*', "abc"},
        {"abc", 0, 'I', '*', ""},
        {"abc", -4, 'X', '*', ""},  // a negative width counts as 0
        {"", 3, 'D', '-', "---"},
        {"abc", 5, 'I', '\0', "abc"},  // a NUL fill ends the text at the first fill byte
        {"abc", 5, 'D', '\0', ""},
        {"abc", 5, 'C', '\0', ""},
        {"abc", 4, 'C', '\0', "abc"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tomar(cadenaJustificar(c.texto, c.ancho, c.lado, c.relleno)), c.resultado)
            << c.texto << " " << c.ancho << " " << c.lado;
    }
    // The NUL fill is laid out like any other: the text sits where the side puts it.
    char* derecha = cadenaJustificar("abc", 5, 'D', '\0');
    // ASSERT rather than EXPECT, because the next line reads six bytes from the pointer and must
    // not run on null.
    ASSERT_NE(derecha, nullptr);
    // tomar would stop at the first fill byte and return an empty text, so the block is read by
    // length: two NULs of fill, three letters and the closing NUL make 6.
    EXPECT_EQ(std::string(derecha, 6), std::string("\0\0abc\0", 6));
    std::free(derecha);
}

// Every allocating operation: null, and nothing left allocated, when its block cannot be had.
TEST(CadenaDerivada, MemoryFailureGivesNullAndLeaksNothing) {
    // Captured by reference in the entry for Eliminar, so it has to outlive the list of
    // operations.
    int cuenta = 0;
    const std::vector<std::pair<const char*, std::function<char*()>>> operaciones = {
        {"Depurar", [] { return cadenaDepurar(" a b "); }},
        {"DepurarIzquierda", [] { return cadenaDepurarIzquierda(" a b "); }},
        {"DepurarDerecha", [] { return cadenaDepurarDerecha(" a b "); }},
        {"Eliminar", [&] { return cadenaEliminar("Banana", 'a', 1, &cuenta); }},
        {"Izquierda", [] { return cadenaIzquierda("hola", 2); }},
        {"Derecha", [] { return cadenaDerecha("hola", 2); }},
        {"SubCadena", [] { return cadenaSubCadena("programa", 0, 2); }},
        {"SubCadena error", [] { return cadenaSubCadena("programa", 9, 2); }},
        {"Invertir", [] { return cadenaInvertir("abc"); }},
        {"Mayusculas", [] { return cadenaMayusculas("abc"); }},
        {"Minusculas", [] { return cadenaMinusculas("ABC"); }},
        {"Justificar", [] { return cadenaJustificar("abc", 7, 'C', '*'); }},
        {"Justificar error", [] { return cadenaJustificar("abc", 7, 'X', '*'); }},
    };
    // Both the ordinary results and the two error messages are in the list, since a message needs
    // a block too and must fail in the same way.
    for (const auto& par : operaciones) {
        const char* nombre = par.first;
        const std::function<char*()>& operacion = par.second;
        char* resultado = nullptr;
        // The callbacks are, in order: clear the result, run the operation, check a run whose
        // allocation number n was refused with vivas blocks still held, and release the result of
        // a run that succeeded. Clearing first keeps a pointer from an earlier run from being
        // mistaken for this one's.
        const int fallidas = prueba::barrerFallos(
            [&] { resultado = nullptr; }, [&] { resultado = operacion(); },
            [&](int n, int vivas) {
                EXPECT_EQ(resultado, nullptr) << nombre << ", allocation " << n;
                EXPECT_EQ(vivas, 0) << nombre << ", allocation " << n;
            },
            [&] { std::free(resultado); });
        // One refused run means one allocation per operation. An operation changed to use a second
        // block would fail here even if it cleaned up correctly.
        EXPECT_EQ(fallidas, 1) << nombre;
    }
    char* resultado = nullptr;
    // A second sweep for the count alone: it starts at -1 and must be 0 after a refused
    // allocation, so a caller never reads a count of removals that were not delivered.
    prueba::barrerFallos([&] { cuenta = -1; },
                         [&] { resultado = cadenaEliminar("Banana", 'a', 1, &cuenta); },
                         [&](int, int) { EXPECT_EQ(cuenta, 0); }, [&] { std::free(resultado); });
}

// ---- Replacement --------------------------------------------------------------------------

// The plain steps, the plain steps of cadenaReemplazarN and the one pass (referencias.h).
using referencia::Corrida;
using referencia::pasadaUnica;
using referencia::pasosHastaN;
using referencia::pasosSencillos;

// Runs cadenaReemplazarO, with the count variable dirty, and checks who owns the result: the
// caller's own pointer exactly when nothing was replaced. The result is released.
Corrida reemplazarO(const std::string& texto, const std::string& a, const std::string& b) {
    // An odd starting value, so that a count left unwritten or merely added to is noticed.
    int cuenta = 12345;
    char* r = cadenaReemplazarO(texto.c_str(), a.c_str(), b.c_str(), &cuenta);
    // Null is reported together with the count and before the ownership check, which makes sense
    // only for a text that was returned.
    if (r == nullptr) return {"<null>", cuenta};
    // c_str() gives the same pointer as in the call above because texto is not changed in between;
    // the comparison depends on that.
    EXPECT_EQ(r == texto.c_str(), cuenta == 0) << texto << " " << a << " " << b;
    std::string hecho(r);
    // The unchanged pointer belongs to the std::string, and freeing it would corrupt the heap. Any
    // other pointer is a block this function now owns.
    if (r != texto.c_str()) std::free(r);
    return {hecho, cuenta};
}

// The same ownership rule for the variant with a step limit. It holds for an empty sought text
// too: there steps are made and counted, so the pointer must be a new one.
Corrida reemplazarN(const std::string& texto, const std::string& a, const std::string& b, int n) {
    int cuenta = 12345;
    char* r = cadenaReemplazarN(texto.c_str(), a.c_str(), b.c_str(), n, &cuenta);
    if (r == nullptr) return {"<null>", cuenta};
    EXPECT_EQ(r == texto.c_str(), cuenta == 0) << texto << " " << a << " " << b << " " << n;
    std::string hecho(r);
    if (r != texto.c_str()) std::free(r);
    return {hecho, cuenta};
}

// This variant gives no count, so comparing pointers is the one way left to know whether the
// result has to be freed.
std::string reemplazar(const std::string& texto, const std::string& a, const std::string& b) {
    char* r = cadenaReemplazar(texto.c_str(), a.c_str(), b.c_str());
    if (r == nullptr) return "<null>";
    std::string hecho(r);
    if (r != texto.c_str()) std::free(r);
    return hecho;
}

TEST(CadenaReemplazo, ReplacesUntilNoOccurrenceIsLeft) {
    struct Caso {
        const char *texto, *a, *b, *resultado;
        int cuenta;
    };
    // Each step replaces the leftmost occurrence and searches the new text again. "abab" with "ab"
    // to "ba" goes to "baab", "baba" and "bbaa", three steps, although the original holds just two
    // occurrences. "aaab" shrinks through "aab" and "ab" to "b".
    const Caso casos[] = {
        {"la casa", "a", "o", "lo coso", 3},
        {"aabb", "ab", "", "", 2},  // the first step leaves 'ab'
        {"a-b-c", "-", "+", "a+b+c", 2},
        {"aaab", "ab", "b", "b", 3},
        {"abab", "ab", "ba", "bbaa", 3},
        {"hola", "xyz", "q", "hola", 0},
        {"", "a", "b", "", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(reemplazarO(c.texto, c.a, c.b), Corrida(c.resultado, c.cuenta))
            << c.texto << " " << c.a;
        EXPECT_EQ(reemplazar(c.texto, c.a, c.b), c.resultado) << c.texto << " " << c.a;
    }
    // 1093 steps, each creating the next occurrence.
    const auto largo = pasosSencillos("aaaaaaab", "ab", "bbba", 2000);
    // Swapping an 'a' with the 'b's on its right triples them: the last 'a' takes 1 step, the one
    // before it 3, then 9, and so on up to 729 for the first of the seven, which adds up to 1093.
    // ASSERT guards the dereferences below, since the model gives no value when its limit of 2000
    // is reached.
    ASSERT_TRUE(largo.has_value());
    EXPECT_EQ(largo->second, 1093);
    EXPECT_EQ(reemplazarO("aaaaaaab", "ab", "bbba"), *largo);
}

TEST(CadenaReemplazo, FindingNothingGivesBackTheCallersPointer) {
    // A named array gives one known address to compare results with; these results must not be
    // freed.
    const char texto[] = "hola";
    int cuenta = 9;
    EXPECT_EQ(cadenaReemplazar(texto, "x", "y"), texto);
    EXPECT_EQ(cadenaReemplazarO(texto, "x", "y", &cuenta), texto);
    EXPECT_EQ(cuenta, 0);
    cuenta = 9;
    EXPECT_EQ(cadenaReemplazarN(texto, "x", "y", 3, &cuenta), texto);
    EXPECT_EQ(cuenta, 0);
    // An empty sought text: cadenaReemplazar and cadenaReemplazarO change nothing.
    cuenta = 9;
    // An empty text could be found again after every step, so these two functions treat it as not
    // found. cadenaReemplazarN, whose steps are limited, does replace it.
    EXPECT_EQ(cadenaReemplazar(texto, "", "y"), texto);
    EXPECT_EQ(cadenaReemplazarO(texto, "", "y", &cuenta), texto);
    EXPECT_EQ(cuenta, 0);
    EXPECT_STREQ(texto, "hola");
}

TEST(CadenaReemplazo, EveryCountingCallCountsFromZero) {
    // Set once and then carried from call to call without being reset, so a function that added to
    // the old value would be off from the second call on. Every call here replaces something,
    // which is why tomar may free each result.
    int cuenta = 0;
    for (int vez = 0; vez < 2; ++vez) {
        char* r = cadenaReemplazarO("a-b-c", "-", "+", &cuenta);
        EXPECT_EQ(tomar(r), "a+b+c");
        EXPECT_EQ(cuenta, 2) << vez;
        r = cadenaReemplazarN("a-b-c", "-", "+", 1, &cuenta);
        EXPECT_EQ(tomar(r), "a+b-c");
        EXPECT_EQ(cuenta, 1) << vez;
        r = cadenaReemplazarO("aab", "ab", "bbaa", &cuenta);  // a run cut by the bound
        EXPECT_EQ(tomar(r), "abbaa");
        EXPECT_EQ(cuenta, 1) << vez;
    }
}

TEST(CadenaReemplazo, ReemplazarNStopsAfterNStepsAndMakesAtLeastOne) {
    struct Caso {
        const char *texto, *a, *b;
        int n;
        const char* resultado;
        int cuenta;
    };
    // An n below 1 works as 1, so 0 and -3 both change the first '-'. The limit also replaces the
    // fallback to one pass: "aab" with "ab" to "bbaa" is stepped to "abbaa", "bbaabaa" and
    // "bbabbaaaa" and stops at 3, although occurrences remain.
    const Caso casos[] = {
        {"a-b-c", "-", "+", 1, "a+b-c", 1},
        {"a-b-c", "-", "+", 5, "a+b+c", 2},
        {"a-b-c", "-", "+", 0, "a+b-c", 1},
        {"a-b-c", "-", "+", -3, "a+b-c", 1},
        {"a", "a", "aa", 3, "aaaa", 3},  // the replacement holds the sought text
        {"x", "", "ab", 2, "ababx", 2},  // an empty sought text is found at position 0
        {"x", "", "ab", -1, "abx", 1},
        {"x", "", "", 4, "x", 4},
        {"aab", "ab", "bbaa", 3, "bbabbaaaa", 3},
        {"hola", "z", "", 2, "hola", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(reemplazarN(c.texto, c.a, c.b, c.n), Corrida(c.resultado, c.cuenta))
            << c.texto << " " << c.a << " " << c.b << " " << c.n;
    }
    // The empty sought text with an empty replacement still makes steps: a new block.
    int cuenta = 0;
    // The text comes back equal, so the address is the only sign that steps were made: a caller
    // comparing pointers must free this result.
    const char texto[] = "x";
    char* r = cadenaReemplazarN(texto, "", "", 2, &cuenta);
    EXPECT_NE(r, texto);
    EXPECT_EQ(tomar(r), "x");
}

// Runs whose steps never run out of occurrences give the one pass over the original.
TEST(CadenaReemplazo, RunsThatWouldNeverEndGiveTheOnePass) {
    struct Caso {
        const char *texto, *a, *b;
    };
    // For these inputs the answer is every occurrence of the original replaced once, from left to
    // right, without looking at the new text: "abab" with "xaby" gives "xabyxaby" and a count of
    // 2.
    const Caso casos[] = {
        {"aab", "ab", "bbaa"},  // each step creates the next occurrence, and the text grows
        {"a", "a", "aa"},       // the replacement holds the sought text
        {"xax", "a", "a"},
        {"abab", "ab", "xaby"},
        {"aab", "ab",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
         "bbbbbbbbaa"},
    };
    for (const Caso& c : casos) {
        // Confirms that the row belongs in this table: the plain steps are still unfinished after
        // 1200. A row whose steps ended would be expected to give a different result.
        EXPECT_FALSE(pasosSencillos(c.texto, c.a, c.b, 1200).has_value()) << c.texto;
        EXPECT_EQ(reemplazarO(c.texto, c.a, c.b), pasadaUnica(c.texto, c.a, c.b))
            << c.texto << " " << c.b;
        EXPECT_EQ(reemplazar(c.texto, c.a, c.b), pasadaUnica(c.texto, c.a, c.b).first) << c.texto;
    }
}

// 'a'*K + 'b' with 'ab' -> 'b' takes exactly K steps, each creating the next occurrence; the
// one pass finds one occurrence, so the bound allows 100000 + 1 steps.
TEST(CadenaReemplazo, TheBoundAllows100000StepsBeyondTheOnePass) {
    // K is 100001 here, which is exactly the 100000 extra steps plus the 1 of the single pass, so
    // the run finishes and leaves "b".
    const std::string cabe = std::string(100001, 'a') + "b";
    EXPECT_EQ(reemplazarO(cabe, "ab", "b"), Corrida("b", 100001));
    // One 'a' more needs 100002 steps. The partial work is dropped and the single pass is
    // returned: the last 'a' and the 'b' become "b", leaving 100001 'a's before it and a count of
    // 1.
    const std::string excede = std::string(100002, 'a') + "b";
    EXPECT_EQ(reemplazarO(excede, "ab", "b"), Corrida(std::string(100001, 'a') + "b", 1));
}

// 'a'*K + 'b' with 'ab' -> 'b' + 1025 'c': K steps, each 1024 bytes longer, ending with
// 1 + 1025 K bytes. The bound is 16 MiB beyond the longer of the text (K + 1) and the one
// pass (K + 1025): K = 16385 ends exactly at it. (The texts are compared whole, not printed.)
TEST(CadenaReemplazo, TheBoundAllows16MiBBeyondTheOnePass) {
    // 1026 bytes take the place of 2, hence the growth of 1024 per step.
    const std::string b = "b" + std::string(1025, 'c');
    const Corrida cabe = reemplazarO(std::string(16385, 'a') + "b", "ab", b);
    EXPECT_EQ(cabe.second, 16385);
    // 16 MiB are 16777216 bytes, and the single pass is 16385 + 1025 long. The sum, 16794626,
    // equals 1 + 1025 * 16385, so this run ends exactly on the limit.
    EXPECT_EQ(cabe.first.size(), 16777216u + 16385u + 1025u);
    EXPECT_TRUE(cabe.first == "b" + std::string(16385u * 1025u, 'c'));
    // With K = 16386 the final text would have 16795651 bytes against a limit of 16794627, so the
    // run is cut and the count falls back to 1.
    const Corrida excede = reemplazarO(std::string(16386, 'a') + "b", "ab", b);
    EXPECT_EQ(excede.second, 1);
    EXPECT_TRUE(excede.first == std::string(16385, 'a') + b);
}

// Short random texts over two or three letters, where steps often create occurrences,
// against the plain steps. A run that the plain steps have not finished after 1200 steps
// is either cut by the bound (the one pass) or ends beyond them with no occurrence left.
TEST(CadenaReemplazo, AgreesWithThePlainStepsOnRandomTexts) {
    std::mt19937 azar(4242);
    // The lower limit matters for the sought text, which is drawn with at least one letter: an
    // empty one follows different rules in the two functions and has rows of its own.
    auto texto = [&](int minimo, int maximo, const std::string& alfabeto) {
        std::string t(std::uniform_int_distribution<int>(minimo, maximo)(azar), ' ');
        for (char& c : t)
            c = alfabeto[std::uniform_int_distribution<size_t>(0, alfabeto.size() - 1)(azar)];
        return t;
    };
    int terminadas = 0;
    int cortadas = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string alfabeto = i % 3 == 0 ? "abc" : "ab";
        const std::string s = texto(0, 9, alfabeto);
        const std::string a = texto(1, 3, alfabeto);
        const std::string b = texto(0, 4, alfabeto);
        // The range reaches below 1 so that the rule of at least one step is tested against the
        // model as well.
        const int n = std::uniform_int_distribution<int>(-1, 6)(azar);
        EXPECT_EQ(reemplazarN(s, a, b, n), pasosHastaN(s, a, b, n))
            << s << " " << a << " " << b << " " << n;

        const Corrida hecho = reemplazarO(s, a, b);
        EXPECT_EQ(reemplazar(s, a, b), hecho.first) << s << " " << a << " " << b;
        // A run that ends within 1200 steps cannot meet either limit: it is far from 100000 steps,
        // and growing by at most 3 bytes a step it stays under 4000 bytes. Text and count must
        // therefore match the plain steps exactly.
        if (const auto sencillo = pasosSencillos(s, a, b, 1200)) {
            ++terminadas;
            EXPECT_EQ(hecho, *sencillo) << s << " " << a << " " << b;
        } else if (hecho == pasadaUnica(s, a, b)) {
            ++cortadas;
        } else {
            // Neither finished in the model nor equal to the single pass: the library must then
            // have gone on past 1200 steps and really ended, which a remaining occurrence would
            // disprove.
            EXPECT_GT(hecho.second, 1200) << s << " " << a << " " << b;
            EXPECT_EQ(hecho.first.find(a), std::string::npos) << s << " " << a << " " << b;
        }
    }
    // Both kinds of run occur often enough to be tested.
    EXPECT_GT(terminadas, 1000);
    EXPECT_GT(cortadas, 50);
}

TEST(CadenaReemplazo, MemoryFailureGivesNullAndLeaksNothing) {
    struct Caso {
        const char *texto, *a, *b;
        int n;  // 0: cadenaReemplazarO and cadenaReemplazar
        // Null means the expected text is too long to write out and is worked out by the model.
        const char* resultado;
    };
    const Caso casos[] = {
        {"la casa", "a", "o", 0, "lo coso"},
        {"aab", "ab", "bbaa", 0, "abbaa"},       // cut by the bound
        {"aaaaaaab", "ab", "bbba", 0, nullptr},  // the text and the steps grow
        {"a-b-c", "-", "+", 1, "a+b-c"},
        {"a", "a", "aa", 40, nullptr},
        {"x", "", "ab", 3, "abababx"},
    };
    for (const Caso& c : casos) {
        // The dereference relies on the model ending within 2000 steps; the one row that uses it
        // takes 1093. The row with n = 40 turns "a" into 41 of them.
        const std::string esperado =
            c.resultado != nullptr ? c.resultado
                                   : (c.n == 0 ? pasosSencillos(c.texto, c.a, c.b, 2000)->first
                                               : pasosHastaN(c.texto, c.a, c.b, c.n).first);
        // The rows of cadenaReemplazarO sweep cadenaReemplazar too, which has no count.
        for (const bool conCuenta : {true, false}) {
            // Rows with a step limit have no variant without a count, so the second round would
            // just repeat the first.
            if (!conCuenta && c.n != 0) continue;
            char* r = nullptr;
            int cuenta = 0;
            const int fallidas = prueba::barrerFallos(
                [&] {
                    r = nullptr;
                    // 77 shows whether a refused run resets the count to 0. cadenaReemplazar
                    // cannot write it, so there it starts at 0 and the shared check below still
                    // holds.
                    cuenta = conCuenta ? 77 : 0;
                },
                [&] {
                    if (c.n != 0) {
                        r = cadenaReemplazarN(c.texto, c.a, c.b, c.n, &cuenta);
                    } else {
                        r = conCuenta ? cadenaReemplazarO(c.texto, c.a, c.b, &cuenta)
                                      : cadenaReemplazar(c.texto, c.a, c.b);
                    }
                },
                [&](int n, int vivas) {
                    // These runs use several blocks, and the refusal may hit a late one, when
                    // earlier steps already succeeded. The contract is the same at each point:
                    // null, a count of 0 and no block left over, never a half-replaced text.
                    EXPECT_EQ(r, nullptr) << c.texto << " " << c.b << ", allocation " << n;
                    EXPECT_EQ(cuenta, 0) << c.texto << " " << c.b << ", allocation " << n;
                    EXPECT_EQ(vivas, 0) << c.texto << " " << c.b << ", allocation " << n;
                },
                [&] {
                    if (r != nullptr) {
                        EXPECT_EQ(std::string(r), esperado) << c.texto << " " << c.b;
                        // Freeing without comparing pointers is right here because every row
                        // replaces at least one occurrence, so the result is never the literal
                        // itself.
                        std::free(r);
                    }
                });
            // At least one, not an exact number: how many blocks a run needs depends on how far
            // the text and the steps grow.
            EXPECT_GE(fallidas, 1) << c.texto << " " << c.b;
        }
    }
}

TEST(CadenaReemplazo, ReemplazarCaracterChangesTheStringInPlace) {
    struct Caso {
        const char* texto;
        // An int rather than a char, so that -1 can stand for every character.
        int c;
        char nuevo;
        std::string resultado;
        int cuenta;
    };
    // The count is of characters written, and the scan ends with the string: replacing everything
    // by a NUL ends it at position 0, hence 1 and not 5. The byte e1 is -31 as a signed char, so
    // 0xe1, which is 225, matches nothing.
    const Caso casos[] = {
        {"a,b,c", ',', ';', "a;b;c", 2},
        {"a,b,c", -1, '*', "*****", 5},
        {"a,b,c", ',', '\0', "a", 1},  // the string ends at the first comma
        {"a,b,c", -1, '\0', "", 1},
        {"a\xe1"
         "b\xe1",
         static_cast<signed char>('\xe1'), 'x', "axbx", 2},
        {"a\xe1"
         "b",
         0xe1, 'x',
         "a\xe1"
         "b",
         0},  // compared as a signed char
        {"", -1, 'x', "", 0},
    };
    for (const Caso& c : casos) {
        // A writable copy, since the function changes its argument and a literal must not be
        // modified. The longest row has 5 characters, and a new one has to stay below 16.
        char texto[16];
        std::strcpy(texto, c.texto);
        EXPECT_EQ(cadenaReemplazarCaracter(texto, c.c, c.nuevo), c.cuenta) << c.texto << " " << c.c;
        EXPECT_EQ(std::string(texto), c.resultado) << c.texto << " " << c.c;
    }
}

// ---- Format validation --------------------------------------------------------------------

TEST(CadenaFormato, NumbersAreDigitsAndAtMostOnePoint) {
    struct Caso {
        const char* texto;
        int entero, decimal;
    };
    // The rule is about characters, not values: no sign, blank or exponent is allowed, yet an
    // empty text passes both tests and "." passes as a decimal, so a caller that needs an actual
    // number must check for more. '/' and ':' are the neighbours of '0' and '9' and catch a range
    // that is one too wide.
    const Caso casos[] = {
        {"", 1, 1},     {"007", 1, 1},  {"-5", 0, 0},  {" 5", 0, 0},  {"5.0", 0, 1},
        {"3.14", 0, 1}, {".5", 0, 1},   {"5.", 0, 1},  {".", 0, 1},   {"1.2.3", 0, 0},
        {"1,5", 0, 0},  {"-1.5", 0, 0}, {"1e5", 0, 0}, {"12a", 0, 0}, {"\xb9", 0, 0},
        {"/", 0, 0},    {":", 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(cadenaEsEntero(c.texto), c.entero) << c.texto;
        EXPECT_EQ(cadenaEsDecimal(c.texto), c.decimal) << c.texto;
    }
}

TEST(CadenaFormato, HoraWantsTheLayoutAndTheRanges) {
    struct Caso {
        const char* texto;
        int esperado;
    };
    // The layout is exactly eight characters with two digits in each part, so "7:00:00" and
    // "07:00:000" fail on length alone. Hours end at 23, minutes and seconds at 59.
    const Caso casos[] = {
        {"23:59:59", 1}, {"00:00:00", 1}, {"24:00:00", 0}, {"12:60:00", 0},
        {"12:00:60", 0}, {"7:00:00", 0},  {"07.00.00", 0}, {"07:00:000", 0},
        {"07:0a:00", 0}, {"", 0},         {"07:00:0", 0},  {"99:99:99", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(cadenaEsHora(c.texto), c.esperado) << c.texto;
}

// Puts a time zone in force for a scope and restores the previous one. Without its zoneinfo
// data the C library would silently fall back to UTC.
class ZonaHoraria {
   public:
    explicit ZonaHoraria(const char* zona) {
        const char* previa = std::getenv("TZ");
        // Copied into a string at once: the pointer from getenv may stop being valid when setenv
        // changes the variable below.
        if (previa != nullptr) previa_ = previa;
        const char* directorio = std::getenv("TZDIR");
        const auto datos =
            std::filesystem::path(directorio != nullptr ? directorio : "/usr/share/zoneinfo") /
            zona;
        // UTC is exempt because the C library knows it without a data file.
        if (std::string(zona) != "UTC" && !std::filesystem::exists(datos)) {
            // Reports and goes on, as the fatal assertions of gtest return from the function and
            // cannot be used in a constructor. The later expectations may then fail as well, and
            // this message gives the cause.
            ADD_FAILURE() << datos << " is missing: install the tzdata package";
        }
        setenv("TZ", zona, 1);
        // Makes the C library read TZ again; localtime_r, for one, is not required to notice the
        // change by itself.
        tzset();
    }
    ~ZonaHoraria() {
        // A variable that was not set must be removed again, not set to an empty text, which is a
        // different setting. The destructor also runs when a test leaves its scope early.
        if (previa_) {
            setenv("TZ", previa_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the variable a second time, possibly while another zone is meant to be
    // in force.
    ZonaHoraria(const ZonaHoraria&) = delete;
    ZonaHoraria& operator=(const ZonaHoraria&) = delete;

   private:
    // Empty when TZ was not set on entry.
    std::optional<std::string> previa_;
};

// The layout and the calendar decide, whatever the zone: a date whose local midnight the zone
// skips (America/Santiago begins daylight saving at midnight) exists all the same.
TEST(CadenaFormato, FechaIsAnyDateOfTheCalendarInEveryZone) {
    struct Caso {
        const char* texto;
        int esperado;
    };
    // Ten characters with slashes at positions 2 and 5, day before month. "1/2/2024" lacks the
    // zeros, and a blank at the end makes eleven. 2024 is a leap year and 2023 is not, so 29
    // February exists in just one of them.
    const Caso casos[] = {
        {"29/02/2024", 1}, {"01/01/2024", 1}, {"31/12/1999", 1},  {"15/07/2024", 1},
        {"08/09/2024", 1},                     // Santiago: 00:00 to 01:00 skipped
        {"03/09/2023", 1}, {"31/03/2024", 1},  // Madrid: the spring change
        {"27/10/2024", 1}, {"31/04/2024", 0}, {"29/02/2023", 0},  {"00/01/2024", 0},
        {"15/13/2024", 0}, {"15/00/2024", 0}, {"32/01/2024", 0},  {"1/2/2024", 0},
        {"01-02-2024", 0}, {"2024/02/01", 0}, {"01/02/2024 ", 0}, {"01/02/20a4", 0},
        {"", 0},
    };
    for (const char* zona : {"UTC", "Europe/Madrid", "America/Santiago"}) {
        // Lives for one turn of the loop, so the old zone is back before the next one is set. The
        // rows inside it must give the same answers in all three zones.
        ZonaHoraria enVigor(zona);
        for (const Caso& c : casos)
            EXPECT_EQ(cadenaEsFecha(c.texto), c.esperado) << zona << " " << c.texto;
    }
}

// A date-time must be a local time of the zone: one that the zone skips is no time at all.
TEST(CadenaFormato, FechaHoraIsALocalTimeOfTheZone) {
    struct Caso {
        const char* zona;
        const char* texto;
        int esperado;
    };
    // The same text can differ by zone: 31/03/2024 02:30:00 is valid in UTC and does not exist in
    // Madrid, where the clock goes from 02:00 to 03:00. An hour that occurs twice in autumn is
    // accepted, as it does name a local time.
    const Caso casos[] = {
        {"UTC", "01/02/2024 10:00:00", 1},
        {"UTC", "29/02/2024 23:59:59", 1},
        {"UTC", "31/03/2024 02:30:00", 1},
        {"UTC", "01/02/2024T10:00:00", 0},  // position 10 must be a space
        {"UTC", "01/02/2024 10:00:61", 0},
        {"UTC", "01/02/2024 24:00:00", 0},
        {"UTC", "01/02/2024 10:60:00", 0},
        {"UTC", "30/02/2024 10:00:00", 0},
        {"UTC", "01/02/2024 10:00", 0},
        {"UTC", "01/02/2024 10.00.00", 0},
        {"Europe/Madrid", "15/01/2024 12:00:00", 1},  // winter
        {"Europe/Madrid", "15/07/2024 12:00:00", 1},  // summer
        {"Europe/Madrid", "31/03/2024 02:30:00", 0},  // skipped: 02:00 becomes 03:00
        {"Europe/Madrid", "31/03/2024 03:00:00", 1},
        {"Europe/Madrid", "27/10/2024 02:30:00", 1},  // met twice
        {"America/Santiago", "15/01/2024 12:00:00", 1},
        {"America/Santiago", "15/07/2024 12:00:00", 1},
        {"America/Santiago", "08/09/2024 00:30:00", 0},  // skipped: 00:00 becomes 01:00
        {"America/Santiago", "08/09/2024 01:00:00", 1},
        {"America/Santiago", "06/04/2024 23:30:00", 1},  // met twice
    };
    for (const Caso& c : casos) {
        // Built anew for each row, since the zone is part of the case.
        ZonaHoraria enVigor(c.zona);
        EXPECT_EQ(cadenaEsFechaHora(c.texto), c.esperado) << c.zona << " " << c.texto;
    }
}

// ---- Null pointers --------------------------------------------------------------------------

// Every call with a null in each of its pointers, in a child process of its own: the failure
// result, the buffer untouched, no crash. A count out-parameter may be null and the call works.
TEST(CadenaNulos, ANullPointerIsRefusedAsTheCallsFailure) {
    constexpr const char* kNulo = nullptr;
    const auto nulo = [](char* bloque) { return bloque == nullptr; };
    // The buffer is left as it was.
    const auto intacto = [](void (*llenar)(char*)) {
        Buffer b;
        llenar(b.datos);
        return std::memcmp(b.datos, Buffer().datos, sizeof b.datos) == 0;
    };
    // Each entry is a name and a check that returns true when the call behaved. Some checks
    // contain several calls joined by &&, and a crash in one of them then fails the entry under
    // its name.
    prueba::comprobarEnHijos({
        {"ADoble", [] { return cadenaADoble(nullptr) == 0; }},
        {"AFlotante", [] { return cadenaAFlotante(nullptr) == 0; }},
        {"AEntero", [] { return cadenaAEntero(nullptr) == 0; }},
        {"AEnteroLargo", [] { return cadenaAEnteroLargo(nullptr) == 0; }},
        {"Longitud", [] { return cadenaLongitud(nullptr) == 0; }},
        {"Asignar destino",
         [] {
             // There is no result to look at, so getting back from the call is the whole test.
             cadenaAsignar(nullptr, "a");
             return true;
         }},
        {"Asignar origen", [&] { return intacto([](char* d) { cadenaAsignar(d, nullptr); }); }},
        {"AsignarN destino",
         [] {
             cadenaAsignarN(nullptr, "a", 1);
             return true;
         }},
        {"AsignarN origen",
         [&] { return intacto([](char* d) { cadenaAsignarN(d, nullptr, 3); }); }},
        {"Agregar destino",
         [] {
             cadenaAgregar(nullptr, "a");
             return true;
         }},
        {"Agregar origen", [&] { return intacto([](char* d) { cadenaAgregar(d, nullptr); }); }},
        {"Comparar",
         [=] {
             // Null sorts before every text, the empty one included, and two nulls are equal. That
             // keeps the order consistent for a caller that sorts texts with nulls among them.
             return cadenaComparar(nullptr, "", 1) < 0 && cadenaComparar("", nullptr, 0) > 0 &&
                    cadenaComparar(kNulo, kNulo, 1) == 0;
         }},
        {"CompararN",
         [=] {
             // A limit of 0 makes two real texts equal, but here the result is still negative:
             // null is dealt with before the limit is looked at.
             return cadenaCompararN(nullptr, "a", 0, 1) < 0 &&
                    cadenaCompararN("a", nullptr, 5, 0) > 0 &&
                    cadenaCompararN(kNulo, kNulo, 5, 0) == 0;
         }},
        {"Iguales",
         [=] {
             return cadenaIguales(nullptr, "", 1) == 0 && cadenaIguales("", nullptr, 0) == 0 &&
                    cadenaIguales(kNulo, kNulo, 1) == 1;
         }},
        {"Contiene",
         [] {
             return cadenaContiene(nullptr, "a", 1) == -1 && cadenaContiene("a", nullptr, 0) == -1;
         }},
        {"ContieneAlguno",
         [] {
             return cadenaContieneAlguno(nullptr, "a") == -1 &&
                    cadenaContieneAlguno("a", nullptr) == -1;
         }},
        {"ContieneUltima",
         [] {
             // The count is set to 7 before each call, because a refused search must leave 0 there
             // and not an old value.
             int cuenta = 7;
             const bool texto = cadenaContieneUltima(nullptr, "a", 1, &cuenta) == -1 && cuenta == 0;
             cuenta = 7;
             const bool buscada =
                 cadenaContieneUltima("a", nullptr, 0, &cuenta) == -1 && cuenta == 0;
             return texto && buscada;
         }},
        {"ContieneUltima sin cuenta",
         [] {
             // "an" is found at 1, the search resumes at 3 and finds it again, so 3 is the last.
             // The empty text is last found at the end, position 6.
             return cadenaContieneUltima("banana", "an", 1, nullptr) == 3 &&
                    cadenaContieneUltima("banana", "", 0, nullptr) == 6;
         }},
        {"IniciaCon",
         [] {
             return cadenaIniciaCon(nullptr, "a", 1) == 0 && cadenaIniciaCon("a", nullptr, 0) == 0;
         }},
        {"TerminaCon",
         [] {
             return cadenaTerminaCon(nullptr, "a", 1) == 0 &&
                    cadenaTerminaCon("a", nullptr, 0) == 0;
         }},
        {"IniciaCuenta",
         [] {
             return cadenaIniciaCuenta(nullptr, "a") == 0 && cadenaIniciaCuenta("a", nullptr) == 0;
         }},
        {"Depurar", [&] { return nulo(cadenaDepurar(nullptr)); }},
        {"DepurarIzquierda", [&] { return nulo(cadenaDepurarIzquierda(nullptr)); }},
        {"DepurarDerecha", [&] { return nulo(cadenaDepurarDerecha(nullptr)); }},
        {"Eliminar",
         [&] {
             int cuenta = 7;
             return nulo(cadenaEliminar(nullptr, 'a', 1, &cuenta)) && cuenta == 0;
         }},
        {"Eliminar sin cuenta",
         [] { return tomar(cadenaEliminar("Banana", 'a', 1, nullptr)) == "Bnn"; }},
        {"Izquierda", [&] { return nulo(cadenaIzquierda(nullptr, 2)); }},
        {"Derecha", [&] { return nulo(cadenaDerecha(nullptr, 2)); }},
        {"SubCadena", [&] { return nulo(cadenaSubCadena(nullptr, 0, 1)); }},
        {"Invertir", [&] { return nulo(cadenaInvertir(nullptr)); }},
        {"Mayusculas", [&] { return nulo(cadenaMayusculas(nullptr)); }},
        {"Minusculas", [&] { return nulo(cadenaMinusculas(nullptr)); }},
        {"Justificar", [&] { return nulo(cadenaJustificar(nullptr, 5, 'C', '*')); }},
        {"Reemplazar",
         [&] {
             return nulo(cadenaReemplazar(nullptr, "a", "b")) &&
                    nulo(cadenaReemplazar("a", nullptr, "b")) &&
                    nulo(cadenaReemplazar("a", "a", nullptr));
         }},
        {"ReemplazarO",
         [&] {
             // Three separate counts: with a shared one, the 0 written by the first call would
             // hide that a later call wrote nothing.
             int texto = 7, buscada = 7, reemplazo = 7;
             return nulo(cadenaReemplazarO(nullptr, "a", "b", &texto)) && texto == 0 &&
                    nulo(cadenaReemplazarO("a", nullptr, "b", &buscada)) && buscada == 0 &&
                    nulo(cadenaReemplazarO("a", "a", nullptr, &reemplazo)) && reemplazo == 0;
         }},
        {"ReemplazarO sin cuenta",
         [] { return tomar(cadenaReemplazarO("aXa", "a", "o", nullptr)) == "oXo"; }},
        {"ReemplazarN",
         [&] {
             // As above, each refused argument has its own count, so the position of the null
             // cannot change whether the count is cleared.
             int texto = 7, buscada = 7, reemplazo = 7;
             return nulo(cadenaReemplazarN(nullptr, "a", "b", 1, &texto)) && texto == 0 &&
                    nulo(cadenaReemplazarN("a", nullptr, "b", 1, &buscada)) && buscada == 0 &&
                    nulo(cadenaReemplazarN("a", "a", nullptr, 1, &reemplazo)) && reemplazo == 0;
         }},
        {"ReemplazarN sin cuenta",
         [] { return tomar(cadenaReemplazarN("aXa", "a", "o", 1, nullptr)) == "oXa"; }},
        {"ReemplazarCaracter", [] { return cadenaReemplazarCaracter(nullptr, 'a', 'b') == 0; }},
        {"EsEntero", [] { return cadenaEsEntero(nullptr) == 0; }},
        {"EsDecimal", [] { return cadenaEsDecimal(nullptr) == 0; }},
        {"EsFecha", [] { return cadenaEsFecha(nullptr) == 0; }},
        {"EsFechaHora", [] { return cadenaEsFechaHora(nullptr) == 0; }},
        {"EsHora", [] { return cadenaEsHora(nullptr) == 0; }},
    });
}

}  // namespace
