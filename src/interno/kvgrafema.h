// Private to the library: characters as the user sees them. What a user takes for one character
// may be several code points: a letter with its combining marks, a Hangul syllable typed as
// jamo, a flag (two regional indicators), an emoji with a skin tone, a family joined by
// zero-width joiners. Unicode calls it an extended grapheme cluster (UAX #29); the readers store
// it whole, erase it with one Backspace and lay it out as one. Tables from kvgrafema_generar.py.
#ifndef KV_GRAFEMA_H
#define KV_GRAFEMA_H

namespace kv::grafema {

// Where the character that begins at byte desde of texto (largo bytes, desde before largo)
// ends: the byte after its last. A byte that begins no well-formed UTF-8 character is a
// character of its own. Cannot fail.
int fin(const char* texto, int largo, int desde);

// Where the last character of texto (largo bytes, at least one) begins. Cannot fail.
int inicioDelUltimo(const char* texto, int largo);

// The columns a terminal gives the character of largo bytes at texto: the sum of its code
// points' columns, as terminals draw them one by one: none for the marks, the format characters
// and the Hangul vowels and finals, 2 for the wide ones (kv::columnas), 1 for any other. A
// terminal that draws a sequence joined by zero-width joiners as one emoji gives it fewer.
int columnas(const char* texto, int largo);

// The columns tmux gives it, drawing the code point right after a zero-width joiner in the
// joiner's cell: as columnas, but none for that code point. Fewer than columnas exactly when a
// joiner takes along a code point of columns (a family, a heart on fire): a character whose
// columns terminals do not agree on.
int columnasUnidas(const char* texto, int largo);

// How many of the character's largo bytes a terminal is given to draw it: all but a zero-width
// joiner at its end, which joins nothing yet (a joiner is invisible) and after which tmux would
// draw the next character written in the cell before the cursor, wherever it then stands.
int largoDelEco(const char* texto, int largo);

// Whether the character of largo bytes at texto (at least one) begins with a code point that
// only joins the one before it (a mark, a joiner, a spacing mark, a skin tone): standing alone,
// at the start of a text or after a control, it joins nothing. Cannot fail.
bool soloUne(const char* texto, int largo);

// Whether the code point draws in no column of its own.
bool sinColumna(char32_t punto);

}  // namespace kv::grafema

#endif  // KV_GRAFEMA_H
