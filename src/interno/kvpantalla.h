// Private to the library: the field of a keyboard reader on the screen, kept equal to what the
// reader has stored at any width of the terminal.
//
// A terminal wraps the echo at its last column but never wraps backwards, so the erase sequence
// (backspace, space, backspace) cannot cross a line start, and after the last column the cursor
// waits in place for the next character (xterm then blanks the wrong cell on a backspace). When
// the width and the column where the field starts are known (TIOCGWINSZ and a cursor-position
// report, ESC [ 6 n, on a terminal; the screen buffer's information on a Windows console), the
// field lays its echo out line by line as the terminal does, and an erase moves the cursor with
// cursor controls (CR, up, forward; SetConsoleCursorPosition on Windows) and blanks the cells
// with spaces. A character that would not fit in what is left of the line (a wide one in the
// last column, an emoji with its skin tone) is put on the next line after blanks, as terminals
// do with a wide character, so every terminal lays it out alike. When the width or the
// start cannot be learnt (standard output or input is not a terminal, or no report comes in
// time), the erase is the erase sequence, once for each column.
#ifndef KV_PANTALLA_H
#define KV_PANTALLA_H

namespace kv::pantalla {

// One character of a field as the screen shows it: its echo and the columns it takes (0 for
// one that shows nothing).
struct Unidad {
    const char* eco;
    int largo;
    int columnas;
};

// What a field shows, character by character.
class Contenido {
public:
    // The character that begins at byte *desde of the field, *desde moved past it; false
    // after the last.
    virtual bool siguiente(int* desde, Unidad* unidad) const = 0;

protected:
    Contenido() = default;
    ~Contenido() = default;
    Contenido(const Contenido&) = default;
    Contenido& operator=(const Contenido&) = default;
};

// A place on the screen, counted from the field's start: the row, and the column, where the
// width itself stands for the cursor that waits after the last column for the line to wrap.
struct Posicion {
    int fila;
    int columna;
};

// The width of the lines and the column the cursor stands in; ancho 0 when they are unknown.
struct Medida {
    int ancho;
    int columna;
};

// The field of one reader call. Made once the key layer is in its reading mode (the terminal's
// report comes in on standard input; keys typed before it are given back to the key layer).
// While it lives, SIGCONT draws the field again: a shell's fg leaves the cursor at the start of
// a line, where the field starts from then on.
class Campo {
public:
    explicit Campo(const Contenido& contenido);
    ~Campo();
    Campo(const Campo&) = delete;
    Campo& operator=(const Campo&) = delete;

    // The content has gained u as its last character: shows it.
    void agregada(const Unidad& u);
    // The last character of the content has taken on a mark of eco's bytes (none for a
    // masked echo): the terminal draws it over that character.
    void marcada(const char* eco, int largo);
    // The content has lost its last character, u: erases it on the screen.
    void quitada(const Unidad& u);

    // Draws the whole field at the cursor again (from the SIGCONT handler; write(2) only).
    void redibujar();

private:
    Posicion tras(Posicion p, int columnas) const;
    Posicion alFinal(Unidad* ultima) const;
    void alDia();
    void mover(Posicion hacia);

    const Contenido& contenido_;
    int ancho_ = 0;
    int columnaInicial_ = 0;
    Posicion cursor_{0, 0};
    // Set by the handler: the field starts at a line start now, and its echo ends here.
    volatile int redibujado_ = 0;
    volatile int filaRedibujada_ = 0;
    volatile int columnaRedibujada_ = 0;
};

// ---- Each side's part ----------------------------------------------------------------------

// The width and the cursor's column, when the readers' screen can know them.
Medida medir();

// While campo is not null, SIGCONT draws it again (POSIX; nothing on Windows).
void seguir(Campo* campo);

// Moves the cursor from the place desde (where it stands) to hacia, a place before the width.
void moverCursor(Posicion desde, Posicion hacia, int ancho);

}  // namespace kv::pantalla

#endif  // KV_PANTALLA_H
