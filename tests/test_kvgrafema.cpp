// Characters as the user sees them: where each one ends, where the last begins, and the
// columns it takes, for the kinds of text users type.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "kvgrafema.h"
#include "kvterminal.h"

namespace {

// The text cut where fin says each character ends.
std::vector<std::string> cortar(const std::string& texto) {
    std::vector<std::string> partes;
    const int largo = static_cast<int>(texto.size());
    for (int i = 0; i < largo;) {
        const int f = kv::grafema::fin(texto.data(), largo, i);
        const auto desde = static_cast<std::size_t>(i);
        partes.push_back(texto.substr(desde, static_cast<std::size_t>(f) - desde));
        i = f;
    }
    return partes;
}

struct Corte {
    const char* nombre;
    std::string texto;
    std::vector<std::string> partes;
};

TEST(Grafema, CharactersEndWhereTheUserSeesThemEnd) {
    const std::string familia = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string espana = "\U0001F1EA\U0001F1F8";
    const std::string francia = "\U0001F1EB\U0001F1F7";
    const std::string pulgar = "\U0001F44D\U0001F3FD";
    const std::string jamo = "\u1100\u1161\u11A8";  // 각 typed as its three jamo
    const Corte cortes[] = {
        {"ASCII", "ab", {"a", "b"}},
        {"a letter with its marks", "n\u0303o\u0301x", {"n\u0303", "o\u0301", "x"}},
        {"a family joined by zero-width joiners", familia + "a", {familia, "a"}},
        {"flags pair their indicators from the first",
         espana + francia + "\U0001F1EA",
         {espana, francia, "\U0001F1EA"}},
        {"a skin tone goes with its emoji", pulgar + pulgar, {pulgar, pulgar}},
        {"Hangul typed as jamo", jamo + "\u1100\u1161", {jamo, "\u1100\u1161"}},
        {"a syllable takes its final jamo",
         "\uAC00\u11A8\uAC01\u11A8\uAC01",
         {"\uAC00\u11A8", "\uAC01\u11A8", "\uAC01"}},
        {"a spacing mark joins; a prepended one takes the next",
         "\u0915\u093F\u0600a\u0915",
         {"\u0915\u093F", "\u0600a", "\u0915"}},
        {"a joiner after a letter takes no emoji", "a\u200D\U0001F469", {"a\u200D", "\U0001F469"}},
        {"a variation selector and a joiner",
         "\u2764\uFE0F\u200D\U0001F525",
         {"\u2764\uFE0F\u200D\U0001F525"}},
        {"zero-width space and BOM stand alone", "a\u200Bb\uFEFF", {"a", "\u200B", "b", "\uFEFF"}},
        {"CR LF is one, other controls stand alone",
         "\r\n\r\t\u0301",
         {"\r\n", "\r", "\t", "\u0301"}},
        {"a byte that is no character stands alone",
         "a\x80\u0301\xC3",
         {"a", "\x80", "\u0301", "\xC3"}},
    };
    for (const Corte& c : cortes) EXPECT_EQ(cortar(c.texto), c.partes) << c.nombre;
}

// The plain reading: every character from the start.
int inicioDesdeElPrincipio(const std::string& texto) {
    const int largo = static_cast<int>(texto.size());
    int inicio = 0;
    for (int i = 0; i < largo; i = kv::grafema::fin(texto.data(), largo, i)) inicio = i;
    return inicio;
}

TEST(Grafema, TheLastCharacterBeginsWhereReadingFromTheStartSays) {
    const char* piezas[] = {"a",          "\u0301",   "\u200D", "\U0001F468", "\U0001F1EA",
                            "\U0001F3FD", "\u1100",   "\u1161", "\u11A8",     "\uAC00",
                            "\uAC01",     "\u0600",   "\u093F", "\r",         "\n",
                            "\x80",       "\xE4\xB8", "\uFE0F", "\u200B",     "\u4E2D"};
    std::mt19937 azar(26);
    std::uniform_int_distribution<std::size_t> pieza(0, std::size(piezas) - 1);
    std::uniform_int_distribution<int> cuantas(1, 12);
    for (int vez = 0; vez < 20000; ++vez) {
        std::string texto;
        for (int n = cuantas(azar); n > 0; --n) texto += piezas[pieza(azar)];
        ASSERT_EQ(kv::grafema::inicioDelUltimo(texto.data(), static_cast<int>(texto.size())),
                  inicioDesdeElPrincipio(texto))
            << testing::PrintToString(texto);
    }
}

TEST(Grafema, ColumnsAreThoseTheTerminalDrawsForEachCodePoint) {
    const struct {
        std::string texto;
        int columnas;
    } casos[] = {
        {"a", 1},
        {"\u00F1", 1},
        {"n\u0303", 1},
        {"\u4E2D", 2},
        {"\U0001F600", 2},
        {"\u1100\u1161\u11A8", 2},
        {"\uAC00\u11A8", 2},
        {"\U0001F1EA\U0001F1F8", 2},
        {"\U0001F44D\U0001F3FD", 4},
        {"\u0915\u093F", 2},
        {"\u2764\uFE0F", 1},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 6},
        {"\u200B", 0},
        {"\u200F", 0},
        {"\u2060", 0},
        {"\u2064", 0},
        {"\uFEFF", 0},
        {"\uD7B0", 0},
        {"\u00AD", 1},
        {"\u0600", 1},
        {"\xC3", 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(kv::grafema::columnas(c.texto.data(), static_cast<int>(c.texto.size())),
                  c.columnas)
            << testing::PrintToString(c.texto);
    }
}

int contar(int (*cuenta)(const char*, int), const std::string& texto) {
    return cuenta(texto.data(), static_cast<int>(texto.size()));
}

const std::string kFamilia = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
const std::string kCorazonEnLlamas = "\u2764\uFE0F\u200D\U0001F525";
const std::string kOjoEnBocadillo = "\U0001F441\uFE0F\u200D\U0001F5E8\uFE0F";

// xterm draws every code point in its columns; tmux the one right after a joiner in none, so a
// joiner that takes a code point of columns along makes the two disagree, and no other.
TEST(Grafema, TerminalsDisagreeOnlyWhereAJoinerTakesACodePointOfColumns) {
    const struct {
        std::string texto;
        int xterm;
        int tmux;
    } casos[] = {
        {kFamilia, 6, 2},
        {"\U0001F468\u200D\U0001F469", 4, 2},
        {kCorazonEnLlamas, 3, 1},
        {kOjoEnBocadillo, 2, 1},
        {"\U0001F3C3\u200D\u2640\uFE0F", 3, 2},  // woman running: the sign takes one column
        {"\U0001F468\u200D\U0001F3FD", 4, 2},    // a joiner before a skin tone
        {"\U0001F468\u200D", 2, 2},              // a joiner that has joined nothing yet
        {"a\u200D", 1, 1},
        {"\U0001F44D\U0001F3FD", 4, 4},
        {"\U0001F1EA\U0001F1F8", 2, 2},
        {"n\u0303", 1, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(contar(kv::grafema::columnas, c.texto), c.xterm)
            << testing::PrintToString(c.texto);
        EXPECT_EQ(contar(kv::grafema::columnasUnidas, c.texto), c.tmux)
            << testing::PrintToString(c.texto);
    }
}

// A joiner at the end of the echo would make tmux draw the next character written in the cell
// before the cursor, wherever it then stands.
TEST(Grafema, TheEchoLeavesOutAJoinerAtTheEndOnly) {
    const struct {
        std::string texto;
        int largo;
    } casos[] = {
        {"\U0001F468\u200D", 4},
        {"\U0001F468\u200D\U0001F469", 11},
        {kFamilia, static_cast<int>(kFamilia.size())},
        {"a\u200D", 1},
        {"\u200D", 0},
        {"\xE2\x80", 2},  // a joiner's first bytes
        {"a", 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(contar(kv::grafema::largoDelEco, c.texto), c.largo)
            << testing::PrintToString(c.texto);
    }
}

// The columns the readers lay out by: those of the code points until one character joined by
// joiners is measured on the terminal, then those of the way that one was drawn, for every such
// character and no other.
TEST(ColumnasDelTerminal, OneMeasuredCharacterTellsHowTheTerminalDrawsAllJoinedOnes) {
    const std::string otras[] = {"\u4E2D", "\U0001F44D\U0001F3FD", "\U0001F468\u200D", "a"};
    const struct {
        const char* nombre;
        int medidas;  // the family's columns on the terminal
        int familia, corazon, ojo;
    } casos[] = {
        {"as xterm: each code point in its columns", 6, 6, 3, 2},
        {"as tmux: the code point after a joiner in none", 2, 2, 1, 1},
        {"as neither: every one in the columns measured", 3, 3, 3, 3},
        {"a width no model explains counts as the code points'", 0, 6, 3, 2},
        {"...as one wider than theirs does", 7, 6, 3, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        kv::terminal::olvidar();
        ASSERT_TRUE(kv::terminal::porMedir(kFamilia.data(), static_cast<int>(kFamilia.size())));
        EXPECT_EQ(contar(kv::terminal::columnas, kFamilia), 6);  // until it is learnt
        kv::terminal::aprenderColumnas(kFamilia.data(), static_cast<int>(kFamilia.size()),
                                       c.medidas);
        EXPECT_FALSE(kv::terminal::porMedir(kFamilia.data(), static_cast<int>(kFamilia.size())));
        EXPECT_EQ(contar(kv::terminal::columnas, kFamilia), c.familia);
        EXPECT_EQ(contar(kv::terminal::columnas, kCorazonEnLlamas), c.corazon);
        EXPECT_EQ(contar(kv::terminal::columnas, kOjoEnBocadillo), c.ojo);
        for (const std::string& otra : otras) {
            EXPECT_EQ(contar(kv::terminal::columnas, otra), contar(kv::grafema::columnas, otra));
            EXPECT_FALSE(kv::terminal::porMedir(otra.data(), static_cast<int>(otra.size())));
        }
    }
    kv::terminal::olvidar();
}

}  // namespace
