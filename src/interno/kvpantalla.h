// Private to the library: the layout of a keyboard reader's field, kept equal to what the
// reader has stored at any width of the terminal.
//
// A terminal wraps the echo at its last column but never wraps backwards, so the erase sequence
// (backspace, space, backspace) cannot cross a line start, and after the last column the cursor
// waits in place for the next character (xterm then blanks the wrong cell on a backspace). Once
// the width and the column where the field starts are known, the field lays its echo out line
// by line as the terminal does, and an erase moves the cursor with cursor controls and blanks
// the cells with spaces. A character that would not fit in what is left of the line (a wide one
// in the last column, an emoji with its skin tone) is put on the next line after blanks, as
// terminals do with a wide character, so every terminal lays it out alike. One rule places
// each character, for the echo, the erase and every redraw (Campo::colocar). The columns of a
// character joined by zero-width joiners are the terminal's own: the first one echoed where the
// cursor is known is measured there (Campo::medir), and the rest laid out alike (kvterminal.h).
//
// Typing only writes forward, which needs nothing known. The start is learnt when the layout
// first needs it: at the first erase, or the first character wider than one column (which
// terminals place differently at the edge), from where the cursor then stands (the terminal's
// cursor question, see kvterminal.h), since the field's echo ends there. When it cannot be learnt
// (no terminal, a dumb one, no reply), the erase is the erase sequence, once for each column. A
// resize, or going on after a stop, draws the field again from the start of a line (after a resize,
// a new one: a copy of the old text may stay above), where it starts from then on.
//
// The question holds no key typed while it waits: when its reply is late, the field goes on as a
// terminal that never answers gets it (the terminal places each character, the erase sequence
// erases), noting each step. When the reply comes, the start is learnt from it and the steps are
// checked against the placement rule: if each left the screen as the rule would have, the field
// goes on from there; if not, it is drawn again from a new line, as after a resize.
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

// The field of one reader call, made while the terminal is held (kv::terminal::Sesion).
class Campo {
   public:
    // pasos_ is left unset: only its first enPasos_ are read.
    // cppcheck-suppress uninitMemberVar
    explicit Campo(const Contenido& contenido) : contenido_(contenido) {}
    Campo(const Campo&) = delete;
    Campo& operator=(const Campo&) = delete;

    // The content has gained u as its last character: shows it.
    void agregada(const Unidad& u);
    // The last character of the content has taken on a mark of eco's bytes (none for a
    // masked echo): the terminal draws it over that character.
    void marcada(const char* eco, int largo);
    // The content has lost its last character, u: erases it on the screen.
    void quitada(const Unidad& u);
    // A signal asked for a redraw, or the reply to the cursor question came
    // (kv::terminal::avisos, its bits): draws the field again, or sets it by the reply.
    void avisada(int avisos);
    // The reader is done with the field: a question still out gets its reply first, which then
    // reaches no one else.
    void terminada();

   private:
    // What the field showed when the question was asked: the content's first unidades
    // characters, then characters of these columns taken off since.
    struct Mostrado {
        int unidades;
        const int* quitadas;
        int cuantas;
    };
    // A step shown while the question is out.
    struct Paso {
        bool agregada;  // a character shown, or else one erased
        int columnas;
    };
    // The most steps noted; past them the field is drawn again when the reply comes.
    static constexpr int kPasos = 64;

    Posicion colocar(Posicion p, int columnas, int* relleno) const;
    Posicion tras(Posicion p, int columnas) const;
    Posicion alFinal(int columnaInicial, Unidad* ultima) const;
    Posicion finDe(int columnaInicial, const Mostrado& mostrado) const;
    int unidades() const;
    void mostrar(const Unidad& u);
    void medir(const Unidad& u);
    bool conocer(const Unidad& u, bool agregandola);
    int contarInicios(int columna, const Mostrado& mostrado, int* enUltima, int* trasUltima) const;
    bool elegirInicio(int columna, const Mostrado& mostrado);
    void anotar(const Unidad& u, bool agregada);
    Posicion trasEnTerminal(Posicion p, int columnas) const;
    Mostrado alPreguntar(int* quitadas) const;
    bool repasarPaso(const Paso& paso, Posicion* cursor, Posicion* finales, int* alto) const;
    bool repasar(int columna);
    void respondida(int columna);
    void dibujarDeNuevo(bool nuevaLinea, int ancho);
    void mover(Posicion hacia);
    void borrarConControles();

    const Contenido& contenido_;
    int ancho_ = 0;  // 0 while the layout moves no cursor
    int columnaInicial_ = 0;
    bool conocido_ = false;  // whether the start, and so cursor_, are known
    bool preguntado_ = false;
    bool provisional_ = false;  // whether the question is out, its steps noted
    Paso pasos_[kPasos];        // a field is made for every reader call: not zeroed
    int enPasos_ = 0;           // kPasos + 1 once there were more
    Posicion cursor_{0, 0};
};

}  // namespace kv::pantalla

#endif  // KV_PANTALLA_H
