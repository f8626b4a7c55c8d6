/*
 * kvstdio: printers of single values, and keyboard readers with their own echo and editing.
 *
 * Each printer writes one value with printf, using the caller's format or, when the format is
 * the empty text (or NULL), the printer's default. A nonzero nuevaLinea adds a newline. The
 * result is the number of characters printf wrote for the value (the newline is not counted),
 * or -1 when any output of the call is lost: the value, the newline, or the flush that the
 * newline sets off on a line-buffered standard output (a terminal), such as on a full disk or
 * a closed pipe. An error that an earlier call left on standard output is not counted again.
 * The printers allocate nothing and add no flush of their own: on a fully buffered standard
 * output (a file, a pipe) the loss may show only when the buffer is written.
 *
 * A caller's format must hold exactly one conversion, of a letter that its printer lists
 * below: '%', any of the flags - + space # 0, a width and a precision written as digits
 * ("%-8.3f"), then the letter. Text may stand around it, "%%" (a percent sign) anywhere. Any
 * other format is refused: a text with no conversion or with two, a letter of another kind,
 * %n, %p, a width or precision given as '*', a numbered argument ("%1$d"), or a length
 * modifier (h, l, L, ...), except the l of "%lf" before a double's letter. So is a format
 * whose output could pass INT_MAX bytes, which printf cannot count: a width or a precision
 * that large ("%.2147483647f"; a number's text is at most 317 bytes beyond its precision), or
 * a string that long for "%s". A refused format writes nothing, not even the newline, and the
 * result is -1.
 *
 *     imprimirEntero(41, "", 1);            // 41\n, returns 2
 *     imprimirCaracter('A', "'%c'", 1);     // 'A'\n, returns 3
 *     imprimirDoble(2.5, "%d", 1);          // writes nothing, returns -1
 *
 * The keyboard readers take keys one at a time, without the terminal's echo or line editing,
 * echo what they accept themselves and ignore every other key without output. On a terminal
 * the echo shows at once (standard output is flushed before the first key, so a prompt
 * printed without a newline shows, and after each key). Reading a pipe or a file, the echo
 * goes into standard output's buffer in its place among the program's own output, and
 * standard output is flushed only before a read that may wait: one write per batch of keys.
 * In the line readers (text, numbers, dates) Enter ends; Backspace erases the last character;
 * Escape erases everything shown and ends with the empty result; arrows, Home, End, Delete and
 * function keys are ignored; every line reader ends by writing a newline. At the end of input
 * (standard input closed) a line reader ends as on Enter with what it holds (leerFecha: only when
 * the mask is full, else with the empty text) and a single-key reader returns -1.
 *
 * Enter is CR or LF, and CR LF arriving together is one Enter (a terminal in newline mode,
 * pasted text, a file of CRLF lines piped in), on a terminal and on a pipe alike. After a CR
 * the reader looks at the next byte when it is already there (in stdin's buffer, in a file),
 * and otherwise waits for it at most 10 ms: a lone CR ends a reader at most 10 ms after it
 * came. The reader that takes the CR takes its LF too, so the next reader does not see an
 * empty line; any other byte found there goes back to stdin. On Windows a pipe or a file is
 * read in the mode the program has stdin in: in text mode, the C library's default, CR LF
 * comes as LF and Ctrl-Z ends the input, for the readers as for fgets, and a CR that ends
 * what a pipe holds waits until the next byte comes, which the C library reads to look for
 * its LF.
 *
 * The readers and the program's own reads of standard input (fgets, scanf, getchar,
 * std::getline, std::cin) share one stream of bytes, the C stream stdin, and one queue of
 * bytes read ahead, stdin's own: each byte reaches whoever reads next, in the order it came,
 * once. A reader reads first what stdin already holds; then, on a terminal, the system's input
 * one byte at a time, never more than it needs; from a pipe or a file, through stdin, which
 * reads ahead in blocks and keeps what the reader does not take for the program's own reads.
 * A byte read to see whether an LF follows a CR, and keys read while waiting for the
 * terminal's reply (below), go back to stdin (ungetc) in their order. So, piped in, "Ana" CR
 * "25" CR read by leerCadena and then fgets gives "Ana" and "25" CR.
 *
 * On a terminal, stdin holds only what the program's own reads left of a line typed for them:
 * after scanf("%d", ...) the rest of that line, its newline included, which the next reader
 * takes (the newline as Enter, ending it at once, as it would end fgets). Keys typed or pasted
 * ahead while a reader holds the terminal in its mode come to the program's own next read as
 * they were sent, without the terminal's line translation: a pasted CR stays a CR, which fgets
 * does not take for the end of a line. A program that reads std::cin with
 * sync_with_stdio(false), or the descriptor 0 with read(2), reads past stdin: on a terminal
 * it gets every byte the readers did not take except those that went back to stdin (a byte
 * pasted right behind a CR, keys typed between an erase and the terminal's reply); from a pipe
 * or a file, none of the block stdin read ahead. Such a program should keep to std::cin
 * synchronised with stdio (the default).
 *
 * The keypad in application mode (left so by a program, or by tput smkx) types its digits,
 * point, + - * / and Enter as the main keys do. The replies and reports that terminals send
 * (colour and other string replies: OSC, DCS, SOS, PM and APC; mouse reports, cursor
 * position reports) are dropped whole. A string reply ends at BEL or ESC \, and otherwise at
 * a pause of 50 ms, the end of input or after 4096 bytes, so a reader always returns.
 *
 * Text is taken as UTF-8: a character typed as several bytes (ñ, á) is stored whole or not at
 * all, and erased (or masked) as one character on the screen. Maximum counts are bytes, as
 * the buffer's size is. A key whose code is 0 is never stored, and neither is a byte that does
 * not form a UTF-8 character (a lone byte of 128 or more, a sequence that breaks off): the
 * readers expect a UTF-8 terminal.
 *
 * Text readers store no control character: codes 1 to 31 (Tab, Ctrl-D, Ctrl-U, ...) and the
 * C1 codes U+0080 to U+009F are ignored, unless a non-empty permitidos names them (then they
 * are stored, echo nothing and take no column). A character is what the user sees as one (an
 * extended grapheme cluster of Unicode 14): a letter with its combining marks, a Hangul
 * syllable typed as jamo, a flag, an emoji with its skin tone, emoji joined by zero-width
 * joiners. It is stored whole, erased by one Backspace and masked by one asterisk; a mark, a
 * joiner or a spacing mark typed with nothing to join is ignored. Code points that draw in no
 * column (marks, zero-width spaces and joiners U+200B to U+200F and U+2060 to U+2064, U+FEFF,
 * Hangul vowels and finals typed after a consonant) take none on the screen.
 *
 * The screen. What a line reader leaves from its start to its end is the echo of what it
 * stored, at any width. Typing writes forward, as the terminal wraps it. On a terminal
 * (standard input and output both, and TERM set to a terminal's name: not unset, empty or
 * "dumb") the reader learns the width (TIOCGWINSZ) and, at its first erase or its first
 * character wider than one column, where the cursor stands: it asks with ESC [ 6 n and takes
 * the reply from standard input whenever it comes within 1 s; the reply never reaches the
 * text, the program's reads or the shell. Keys already there when it asks (a paste) are read
 * after the reply, in their order. When no reply has come by the next key typed, or within
 * 100 ms, the reader goes on as on a terminal that does not reply (below), echoing each key as
 * it comes, and when the reply comes it goes on from there, or draws its field again from the
 * start of a new line where what it echoed meanwhile did not fit the layout. A reader that
 * ends before the reply waits for it, what is left of the 1 s. A terminal that does not reply
 * in time is not asked again by the process.
 * Knowing the start, the reader lays the echo out as the terminal wraps it (a character that does
 * not fit in what is left of the line, a wide one in the last column, goes to the next line after
 * blanks) and erases with cursor controls (CR, up, forward) and spaces. A character takes the
 * columns its code points take one by one, as xterm draws them (an emoji with a skin tone 4,
 * a family of three joined 6), but for one where a zero-width joiner takes along a code point
 * of columns, which terminals draw as they choose (tmux draws the code point after a joiner in
 * none, a family of three in 2; others draw any such emoji in 2): the first one echoed once
 * the start is known, the reader asks where the cursor then stands (once in the process) and
 * lays out every such character as the terminal drew that one. On a Windows console the screen
 * buffer gives the width and the cursor. Otherwise (output to a file or a pipe, an unknown width,
 * TERM dumb, a terminal that does not reply) Backspace writes the erase sequence backspace, space,
 * backspace, once for each column the character takes (twice for a wide one, such as CJK or most
 * emoji), and Escape one such sequence per column shown. When the window is resized during a read,
 * the reader draws its field again from the start of a new line at the new width (a copy of the old
 * text may stay above), and edits from there on are exact.
 *
 * On a terminal the readers switch standard input to their own mode for the length of the
 * call and put the settings back on return, on Ctrl-C, Ctrl-Z and other signals that end or
 * stop the program (a crash too: abort, SIGSEGV, SIGBUS, SIGFPE, SIGILL, after which the
 * program ends as it would have, its core dump included), and at exit. After Ctrl-Z and fg,
 * and after a stop by SIGSTOP during which the shell put its own settings on the terminal, the
 * reader sets its mode again and writes the field's echo again, once (at the start of the line
 * where the shell leaves the cursor), so the screen matches what it holds; a SIGCONT that
 * follows no stop (kill -CONT) draws nothing. A reader sent to the background (Ctrl-Z, bg) leaves
 * the terminal's settings to the shell and takes its mode back when brought to the foreground.
 *
 *     char nombre[31];
 *     printf("Nombre: ");
 *     leerCadena(nombre, "", 30);           // any keys, at most 30 bytes
 *     char* fecha = leerFecha(FECHA_DIA_MES, '/');  // dd/mm/yyyy
 *     if (fecha != NULL && strcmp(fecha, "##/##/####") == 0) puts("no such date");
 *     free(fecha);
 *
 * Null pointers. A null format is a printer's default; a null string for imprimirCadena
 * gives -1, writing nothing. A null buffer, set of keys or picture makes a reader return at
 * once, reading no key and writing nothing (the buffer, if any, as it was): the text readers
 * give 0, the single-key readers -1.
 *
 * Cost. A printer costs what its printf costs; a reader's work is linear in the keys typed
 * (and in the list of permitted keys, which each key is checked against).
 *
 * Threads and exceptions. The printers keep no state and may be called from several threads;
 * their output shares standard output with every other writer, and the text of calls made at
 * once may interleave. The readers may run in one thread at a time, and not while another
 * thread reads standard input: the terminal's mode, the settings saved to restore it and the
 * signal handlers that do so belong to the whole process. leerFecha checks its date against
 * the calendar as cadenaEsFecha does, without localtime. No call throws or lets a C++
 * exception out.
 *
 * Windows consoles. The readers take the keys from the console as characters, whatever its
 * code page, and hand back UTF-8 text; their echo is written to the console as characters
 * too, so it shows right on any code page. Text a program prints itself (printf, the printers
 * here) is bytes: a program that prints UTF-8 text should set the console output code page to
 * UTF-8 first (SetConsoleOutputCP(CP_UTF8)).
 */
#ifndef KV_STDIO_H
#define KV_STDIO_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Printers --------------------------------------------------------------------------- */

/* Writes an int with printf, the format's letter one of d i o u x X c. Default format "%d".
 * Returns -1, writing nothing, for a format that does not fit. */
KV_API int imprimirEntero(int valor, const char* formato, int nuevaLinea);

/* Writes a char with printf, the format's letter one of c d i o u x X; the char is passed to
 * printf widened to int with its sign. Default format "%c". Returns -1, writing nothing, for
 * a format that does not fit. */
KV_API int imprimirCaracter(char valor, const char* formato, int nuevaLinea);

/* Writes a double with printf, the format's letter one of f F e E g G a A, with or without an
 * l before it. Default format "%lf": fixed notation, six decimals. Returns -1, writing
 * nothing, for a format that does not fit. */
KV_API int imprimirDoble(double valor, const char* formato, int nuevaLinea);

/* Writes a float as imprimirDoble writes a double; the float is passed to printf widened to
 * double. Default format "%f". Returns what imprimirDoble returns for that format. */
KV_API int imprimirFlotante(float valor, const char* formato, int nuevaLinea);

/* Writes a string with printf, the format's letter s. Default format "%s". Returns -1,
 * writing nothing, for a format that does not fit or a null valor. */
KV_API int imprimirCadena(const char* valor, const char* formato, int nuevaLinea);

/* ---- Keyboard text input ------------------------------------------------------------------ */

/* Reads a text of at most maximo bytes into destino, which must hold maximo + 1 bytes; a
 * non-empty permitidos lists the characters accepted (case matters; "" accepts every key).
 * A control character is stored only when permitidos names it. Returns the number of bytes
 * stored; destino holds them and the terminator (the empty text and 0 after Escape). Allocates
 * nothing. A null destino or permitidos: 0 at once, reading no key. */
KV_API int leerCadena(char* destino, const char* permitidos, int maximo);

/* As leerCadena, echoing one asterisk per character. */
KV_API int leerClave(char* destino, const char* permitidos, int maximo);

/* Reads a text that follows the picture formato position by position: A or a a letter or a
 * digit, L or l a letter, N or n a digit (0 to 9 only), X or x any key, any other character
 * exactly itself (the user types it); a capital and a small picture letter mean the same.
 * Letters are Unicode's (ñ, á, É, ü, ß, Greek, Cyrillic and the other scripts), digits and
 * symbols are not. A character of several bytes takes as many positions, each of which must
 * accept it: L, A or X positions for a letter, X positions for any other (or, position by
 * position, the same character in the picture); so "LLLLLLLLLL" takes "Muñoz" as 6 bytes,
 * and a buffer sized by the picture always holds what is stored. A control character is
 * stored only where the picture holds that very character, never at an X. destino must hold
 * strlen(formato) + 1 bytes. Enter ends at any count. Returns the number of bytes stored, as
 * leerCadena; a null destino or formato: 0 at once, reading no key. */
KV_API int leerCadenaFormato(char* destino, const char* formato);

/* Waits for a key that permitidos lists ("" accepts every key, the code 0 included) and
 * returns its code, 0 to 255, without echo; no key edits. Backspace is 8, Enter 13, Escape 27;
 * an extended key (arrow, Home, End, Delete, F1 to F12) comes as two codes, 224 or 0 and then
 * the key's code, over two calls. A character typed as several UTF-8 bytes comes as its bytes
 * over as many calls; a non-empty permitidos is a set of whole characters: a character it does
 * not list is skipped whole, so leerCaracter("ñÑ") never returns for é, though é and ñ begin
 * with the same byte. The codes of an extended key, and the rest of a character a call has
 * begun, are each tested against the set of the call that returns them. Returns -1 at the
 * end of input, and at once for a null permitidos. */
KV_API int leerCaracter(const char* permitidos);

/* As leerCaracter, writing the key when it is text: a printable character, written whole (by
 * the call that returns its first byte with a set, its last byte with ""). Escape, the control
 * keys (0 to 31 and 127), and the codes of an extended key write nothing, as a control byte
 * would start a control sequence on a terminal. No newline follows. */
KV_API int leerCaracterD(const char* permitidos);

/* ---- Keyboard number input ---------------------------------------------------------------- */

/* Reads an unsigned whole number of at most maximo digits; other keys are ignored, and so is
 * a digit that would take the number past INT_MAX (given 9999999999 it shows and returns
 * 999999999), so the number returned is the one shown. Returns 0 for nothing typed or Escape;
 * 0 at once, reading no key, when its working text cannot be allocated. */
KV_API int leerEntero(int maximo);

/* Reads an unsigned decimal number of at most enteros digits before the point and decimales
 * after it. The point may be typed, and is written by the reader as soon as the integer part
 * is full; one Backspace on the point erases the digit before it too. Returns the value (the
 * point is read as the decimal point whatever the locale), 0 for nothing typed or Escape;
 * 0 at once, reading no key, when its working text cannot be allocated. */
KV_API double leerDoble(int enteros, int decimales);

/* As leerDoble, the value narrowed to float. */
KV_API float leerFlotante(int enteros, int decimales);

/* ---- Keyboard date input ------------------------------------------------------------------ */

/* The orders of leerFecha's fields; any nonzero orden puts the month first. */
enum { FECHA_DIA_MES = 0, FECHA_MES_DIA = 1 };

/* Reads a date as eight digits into the mask dd/mm/yyyy (orden FECHA_DIA_MES, 0) or
 * mm/dd/yyyy (FECHA_MES_DIA or any other orden), writing separador between the fields
 * itself. On a terminal Enter ends only with the
 * mask empty or full; from a pipe or a file, Enter on a part-filled mask erases it and ends
 * with the empty text, so the next line goes to the next reader. Backspace on a separator
 * erases the digit before it too. After a full mask writes the
 * line "Dia:dd Mes:mm Ani:yyyy" and checks the date against the calendar. Returns a new block
 * of 11 bytes, released with free, holding the date typed, "##/##/####" for a date that does
 * not exist, or the empty text (nothing typed, Escape); NULL, reading no key, when the block
 * cannot be allocated. */
KV_API char* leerFecha(int orden, char separador);

#ifdef __cplusplus
}
#endif

#endif /* KV_STDIO_H */
