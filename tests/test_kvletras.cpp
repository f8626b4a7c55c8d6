// The Unicode tables of the readers: a few code points of each kind, and the table edges.
#include <gtest/gtest.h>

#include <string>

#include "kvletras.h"

namespace {

// Failure messages show the code point as a decimal number, so U'a' appears as 97, and values with
// no character of their own, such as 0xD800 or 0xFFFFFFFF, can still be told apart.
std::string comoTexto(char32_t c) {
    return std::to_string(static_cast<unsigned long>(c));
}

TEST(Letras, LettersOfEveryScriptAndNothingElse) {
    const char32_t letras[] = {U'a', U'Z', U'ñ',  U'Ñ',  U'á',  U'É',          U'ü',         U'ß',
                               U'ª', U'ø', U'Ā',  U'ǅ',  U'λ',  U'Ω',          U'ж',         U'Я',
                               U'א', U'ب', U'中', U'ア', U'한', U'\U00010400', U'\U00020000'};
    for (char32_t c : letras) EXPECT_TRUE(kv::esLetra(c)) << comoTexto(c);
    // The signs × and ÷ lie among the accented Latin letters, and U+0301 and U+0663 are a
    // combining mark and a digit. From 0x110000 on the values lie past the last code point, yet
    // must get an answer.
    const char32_t otros[] = {0,         U'0', U'9',   U' ',     U'@',     U'[',      U'`',
                              U'{',      U'¿', U'°',   U'×',     U'÷',     U'€',      U'\u0301',
                              U'\u0663', U'😀', 0xD800, 0x10FFFF, 0x110000, 0xFFFFFFFF};
    for (char32_t c : otros) EXPECT_FALSE(kv::esLetra(c)) << comoTexto(c);
}

TEST(Letras, WideCharactersTakeTwoColumns) {
    const char32_t anchas[] = {U'中', U'한', U'ア',         U'Ａ',         U'\u3000',
                               U'😀',  U'⌚',  U'\U0001F9FF', U'\U00020000', U'\U0003FFFD'};
    for (char32_t c : anchas) EXPECT_EQ(kv::columnas(c), 2) << comoTexto(c);
    // Width goes by the form of the character: the halfwidth ｱ takes one column where ア takes two.
    const char32_t estrechas[] = {U'a', U'ñ', U'€', U'λ', U'ｱ', U'☺', 0x10FFFF, 0x110000};
    for (char32_t c : estrechas) EXPECT_EQ(kv::columnas(c), 1) << comoTexto(c);
}

}  // namespace
