#include "kvstdio.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "kvascii.h"
#include "kvcalendario.h"
#include "kvformato.h"
#include "kvgrafema.h"
#include "kvletras.h"
#include "kvmemoria.h"
#include "kvpantalla.h"
#include "kvtecla.h"
#include "kvterminal.h"
#include "kvutf8.h"

namespace {

// The kind of argument that printf receives, which is all a caller's format may read.
template <typename T>
constexpr kv::Argumento argumentoDe() {
    if constexpr (std::is_same_v<T, int>) {
        return kv::Argumento::entero;
    } else if constexpr (std::is_same_v<T, double>) {
        return kv::Argumento::doble;
    } else {
        static_assert(std::is_same_v<T, const char*>, "printf gets an int, a double or a string");
        return kv::Argumento::cadena;
    }
}

// The string printf reads for the value, which bounds the text of a string conversion.
template <typename T>
const char* cadenaDe(T valor) {
    if constexpr (std::is_same_v<T, const char*>) {
        return valor;
    } else {
        return nullptr;
    }
}

// The one shape of every printer: the caller's format, or the default when it is empty (or
// null). A caller's format that does not fit the value is refused before anything is written,
// and so is any format whose text could pass INT_MAX bytes, which printf cannot count (it
// would write gigabytes and then report an error, or a count that wrapped).
// Output lost anywhere in the call counts: the value, the newline, and the flush that the
// newline sets off when standard output is line-buffered (a terminal), which is where a full
// disk or a closed pipe shows; an error left on the stream by an earlier call does not.
template <typename T>
int imprimir(T valor, const char* formato, const char* porDefecto, int nuevaLinea) {
    const bool propio = formato != nullptr && formato[0] != '\0';
    if (propio && !kv::formatoAdmitido(formato, argumentoDe<T>())) return -1;
    const char* elegido = propio ? formato : porDefecto;
    if (!kv::cabeEnInt(elegido, argumentoDe<T>(), cadenaDe(valor))) return -1;
    const bool yaFallaba = std::ferror(stdout) != 0;
    const int escritos = std::printf(elegido, valor);
    const bool lineaPerdida = nuevaLinea != 0 && std::putchar('\n') == EOF;
    if (escritos < 0 || lineaPerdida || (!yaFallaba && std::ferror(stdout) != 0)) return -1;
    return escritos;
}

// ---- Screen ------------------------------------------------------------------------------

void mostrar(const char* bytes, int largo) {
    kv::terminal::escribir(bytes, largo);
}

void mostrar(char c) {
    mostrar(&c, 1);
}

// ---- Characters --------------------------------------------------------------------------

// One character typed: a single key, or the bytes of one UTF-8 character.
struct Caracter {
    char bytes[4];
    int largo;

    int codigo() const { return static_cast<unsigned char>(bytes[0]); }
    char32_t punto() const { return kv::utf8::punto(bytes, largo); }
    bool esUnaTecla(int c) const { return largo == 1 && codigo() == c; }
    std::string_view texto() const { return {bytes, static_cast<std::size_t>(largo)}; }
};

// Puts bytes together into characters; a character that breaks off is dropped.
class Ensamblador {
   public:
    // Takes one byte; true when it completes a character, left in *listo.
    bool tomar(unsigned char byte, Caracter* listo) {
        if (faltan_ > 0 && actual_.largo == 1 &&
            !kv::utf8::segundoValido(static_cast<unsigned char>(actual_.bytes[0]), byte)) {
            faltan_ = 0;
        }
        if (faltan_ > 0 && kv::utf8::esContinuacion(byte)) {
            actual_.bytes[actual_.largo++] = static_cast<char>(byte);
            return --faltan_ == 0 && entregar(listo);
        }
        const int largo = kv::utf8::largo(byte);
        faltan_ = largo > 0 ? largo - 1 : 0;
        if (largo == 0) return false;
        actual_.bytes[0] = static_cast<char>(byte);
        actual_.largo = 1;
        return faltan_ == 0 && entregar(listo);
    }

   private:
    bool entregar(Caracter* listo) {
        *listo = actual_;
        return true;
    }
    Caracter actual_{};
    int faltan_ = 0;
};

// ---- The key loop of the line readers ----------------------------------------------------

// Codes that are not text: C0 (Tab among them), DEL and C1.
bool esControl(char32_t punto) {
    return punto < 0x20 || (punto >= 0x7F && punto <= 0x9F);
}

// A line being typed: the text stored so far and what each reader makes of the keys. Its
// characters, as the user sees them (kvgrafema), are what the field shows.
class Linea : public kv::pantalla::Contenido {
   public:
    Linea(char* texto, bool porCaracteres) : texto_(texto), porCaracteres_(porCaracteres) {}
    virtual ~Linea() = default;
    Linea(const Linea&) = delete;
    Linea& operator=(const Linea&) = delete;

    // A character that is not an editing key.
    virtual void agregar(const Caracter& c) = 0;
    // Backspace: by default the last character goes.
    virtual void retroceder() {
        if (cuenta_ > 0) quitarUltimo();
    }
    // Enter: whether it ends the line.
    virtual bool alPulsarEnter() { return true; }
    // End of input: by default, as on Enter.
    virtual void alFinDeEntrada() {}

    // Where the echo goes.
    void mostrarEn(kv::pantalla::Campo* campo) { campo_ = campo; }
    // Escape: every character shown is erased.
    void cancelar() {
        while (cuenta_ > 0) quitarUltimo();
    }
    // Terminates the text; returns the count.
    int cerrar() {
        texto_[cuenta_] = '\0';
        return cuenta_;
    }

    bool siguiente(int* desde, kv::pantalla::Unidad* unidad) const override {
        if (*desde >= cuenta_) return false;
        const int hasta = finDeUnidad(*desde);
        *unidad = unidadEn(*desde, hasta);
        *desde = hasta;
        return true;
    }

   protected:
    // Stores a character typed and shows it. Code points that join the last character (marks,
    // joiners, a skin tone, a flag's second half, a Hangul vowel or final) make it anew; one
    // that only joins is not taken where there is nothing for it to join.
    void guardar(std::string_view bytes) {
        const int desde = cuenta_;
        for (const char b : bytes) texto_[cuenta_++] = b;  // a few bytes: no call to memcpy
        if (sencillo(desde)) {
            campo_->agregada(unidadEn(desde, cuenta_));
            return;
        }
        const int inicio = inicioDeUltima();
        if (inicio < desde) {
            crecida(inicio, desde);
        } else if (porCaracteres_ && kv::grafema::soloUne(texto_ + desde, cuenta_ - desde)) {
            cuenta_ = desde;
        } else {
            campo_->agregada(unidadEn(desde, cuenta_));
        }
    }
    // Takes the last character off and erases it; returns its first byte.
    char quitarUltimo() {
        const int desde = inicioDeUltima();
        const kv::pantalla::Unidad u = unidadEn(desde, cuenta_);
        cuenta_ = desde;
        campo_->quitada(u);
        return texto_[cuenta_];
    }
    // How the character stored from byte desde to hasta shows: by default its own bytes, in
    // the columns the terminal gives it; nothing for a control character.
    virtual kv::pantalla::Unidad unidadEn(int desde, int hasta) const {
        if (!porCaracteres_ || sencillo(desde)) return {texto_ + desde, hasta - desde, 1};
        if (esControl(puntoEn(desde, nullptr))) return {texto_ + desde, 0, 0};
        const int largo = hasta - desde;
        return {texto_ + desde, kv::grafema::largoDelEco(texto_ + desde, largo),
                kv::terminal::columnas(texto_ + desde, largo)};
    }
    // The code point at byte i, and its bytes into *largo.
    char32_t puntoEn(int i, int* largo) const {
        int n = kv::utf8::largoValido(texto_ + i, static_cast<std::size_t>(cuenta_ - i));
        if (n == 0) n = 1;
        if (largo != nullptr) *largo = n;
        return kv::utf8::punto(texto_ + i, n);
    }
    // Whether the keys come from a terminal, asked only when it matters.
    bool mostrandoTerminal() const { return kv::terminal::esTerminal(); }
    char* texto_;
    int cuenta_ = 0;

   private:
    // Whether the character at byte i, the last, is printable ASCII after printable ASCII (or
    // first): one of one column that joins nothing, the common case kept off the Unicode
    // tables. Only a code point that joins (none of ASCII) or a prefix (none of ASCII) would
    // make one character of the two.
    bool sencillo(int i) const {
        const auto esSencillo = [this](int j) {
            return kv::ascii::esImprimible(static_cast<unsigned char>(texto_[j]));
        };
        return i == cuenta_ - 1 && esSencillo(i) && (i == 0 || esSencillo(i - 1));
    }
    int finDeUnidad(int desde) const {
        if (!porCaracteres_) return desde + 1;
        return kv::grafema::fin(texto_, cuenta_, desde);
    }
    int inicioDeUltima() const {
        if (!porCaracteres_) return cuenta_ - 1;
        return kv::grafema::inicioDelUltimo(texto_, cuenta_);
    }
    // The last character, from byte inicio, ran to antes and now runs to the count. The
    // terminal draws a joiner that keeps its columns over it (what its echo gained); one that
    // changes them (a skin tone, a flag's second half) may no longer fit in the line, so it is
    // drawn again whole.
    void crecida(int inicio, int antes) {
        const kv::pantalla::Unidad era = unidadEn(inicio, antes);
        const kv::pantalla::Unidad es = unidadEn(inicio, cuenta_);
        if (es.columnas == era.columnas) {
            if (es.columnas > 0 && es.eco == texto_ + inicio && es.largo > era.largo) {
                campo_->marcada(es.eco + era.largo, es.largo - era.largo);
            }
            return;
        }
        const int ahora = cuenta_;
        cuenta_ = inicio;
        campo_->quitada(era);
        cuenta_ = ahora;
        campo_->agregada(es);
    }
    kv::pantalla::Campo* campo_ = nullptr;
    bool porCaracteres_;
};

// The bulk path of the key loop: keys of printable ASCII that are there already go to the line
// as the loop would give them one by one, without decoding each. Returns whether there were.
bool agregarSencillos(kv::Teclado& teclado, Linea& linea) {
    unsigned char sencillos[256];
    const int n = teclado.leerSencillos(sencillos, static_cast<int>(sizeof sencillos));
    for (int i = 0; i < n; ++i) linea.agregar({{static_cast<char>(sencillos[i])}, 1});
    return n > 0;
}

// Keys go to the line until Enter ends it, Escape cancels it or the input ends; then the
// newline is written and the text terminated. Returns the count.
int atenderTeclas(Linea& linea) {
    {
        kv::Teclado teclado;
        kv::pantalla::Campo campo(linea);
        linea.mostrarEn(&campo);
        Ensamblador ensamblador;
        for (bool seguir = true; seguir;) {
            if (agregarSencillos(teclado, linea)) {
                ensamblador = {};  // a byte of ASCII breaks off a character begun
                continue;
            }
            const kv::Tecla tecla = teclado.leer();
            Caracter c;
            if (tecla.tipo == kv::Tecla::Tipo::fin) {
                linea.alFinDeEntrada();
                seguir = false;
            } else if (tecla.tipo == kv::Tecla::Tipo::aviso) {
                campo.avisada(kv::terminal::avisos());
            } else if (tecla.tipo == kv::Tecla::Tipo::extendida ||
                       !ensamblador.tomar(static_cast<unsigned char>(tecla.codigo), &c) ||
                       c.esUnaTecla(0)) {
                // not a character: ignored
            } else if (c.esUnaTecla(kv::kEnter)) {
                seguir = !linea.alPulsarEnter();
            } else if (c.esUnaTecla(kv::kRetroceso)) {
                linea.retroceder();
            } else if (c.esUnaTecla(kv::kEscape)) {
                linea.cancelar();
                seguir = false;
            } else {
                linea.agregar(c);
            }
        }
        campo.terminada();
        linea.mostrarEn(nullptr);
    }
    mostrar('\n');
    return linea.cerrar();
}

// ---- Text readers ------------------------------------------------------------------------

// Whether a non-empty set lists the character (a whole character of the set).
bool permitido(const char* permitidos, const Caracter& c) {
    return permitidos[0] == '\0' ||
           std::string_view(permitidos).find(c.texto()) != std::string_view::npos;
}

class LineaDeTexto : public Linea {
   public:
    LineaDeTexto(char* destino, const char* permitidos, int maximo, bool enmascarada)
        : Linea(destino, true),
          permitidos_(permitidos),
          maximo_(maximo),
          enmascarada_(enmascarada) {}
    // A control character only where the caller's set names it.
    void agregar(const Caracter& c) override {
        if (!permitido(permitidos_, c) || c.largo > maximo_ - cuenta_) return;
        if (esControl(c.punto()) && permitidos_[0] == '\0') return;
        guardar(c.texto());
    }
    kv::pantalla::Unidad unidadEn(int desde, int hasta) const override {
        const kv::pantalla::Unidad u = Linea::unidadEn(desde, hasta);
        if (!enmascarada_ || esControl(puntoEn(desde, nullptr))) return u;
        return {"*", 1, 1};
    }

   private:
    const char* permitidos_;
    int maximo_;
    bool enmascarada_;
};

// Whether the picture character admits, at its position, byte i of the character: ASCII
// keys by the ASCII classes, a character of several bytes (whose every byte takes a position)
// by the Unicode letters.
bool admite(char figura, const Caracter& c, int i) {
    const auto byte = static_cast<unsigned char>(c.bytes[i]);
    const bool ascii = c.largo == 1;
    const bool letra = !ascii && kv::esLetra(c.punto());
    switch (figura) {
        case 'A':
        case 'a':
            return ascii ? kv::ascii::esAlfaNumerico(byte) : letra;
        case 'L':
        case 'l':
            return ascii ? kv::ascii::esLetra(byte) : letra;
        case 'N':
        case 'n':
            return ascii && kv::ascii::esDigito(byte);
        case 'X':
        case 'x':
            return true;
        default:
            return static_cast<unsigned char>(figura) == byte;
    }
}

class LineaConFormato : public Linea {
   public:
    LineaConFormato(char* destino, const char* formato)
        : Linea(destino, true), formato_(formato), largo_(std::strlen(formato)) {}
    // A control character only where the picture names it.
    void agregar(const Caracter& c) override {
        const std::size_t desde = static_cast<std::size_t>(cuenta_);
        if (desde + static_cast<std::size_t>(c.largo) > largo_) return;
        for (int i = 0; i < c.largo; ++i) {
            if (!admite(formato_[desde + i], c, i)) return;
        }
        if (esControl(c.punto()) && std::memcmp(formato_ + desde, c.bytes, c.largo) != 0) return;
        guardar(c.texto());
    }

   private:
    const char* formato_;
    std::size_t largo_;
};

// ---- Number readers ----------------------------------------------------------------------

bool esDigito(const Caracter& c) {
    return c.largo == 1 && kv::ascii::esDigito(c.codigo());
}

int noNegativo(int n) {
    return n > 0 ? n : 0;
}

// The digits, which never go past INT_MAX; 0 for none.
int valorDeEntero(const char* cifras, int largo) {
    int valor = 0;
    std::from_chars(cifras, cifras + largo, valor);
    return valor;
}

class LineaDeEntero : public Linea {
    // Fewer digits than this are below INT_MAX / 10 whatever they are: one more always fits.
    static constexpr int kCifrasSeguras = std::numeric_limits<int>::digits10 - 1;

   public:
    LineaDeEntero(char* texto, int maximo) : Linea(texto, false), maximo_(maximo) {}
    // A digit that would take the number past INT_MAX is not taken: the number is the one
    // shown.
    void agregar(const Caracter& c) override {
        if (!esDigito(c) || cuenta_ >= maximo_) return;
        const int cifra = c.codigo() - '0';
        if (cuenta_ >= kCifrasSeguras && valorDeEntero(texto_, cuenta_) > (INT_MAX - cifra) / 10) {
            return;
        }
        guardar(c.texto());
    }

   private:
    int maximo_;
};

class LineaDecimal : public Linea {
   public:
    LineaDecimal(char* texto, int enteros, int decimales)
        : Linea(texto, false), maxEnteros_(enteros), maxDecimales_(decimales) {}

    void agregar(const Caracter& c) override {
        const bool hayLugar = punto_ ? decimales_ < maxDecimales_ : enteros_ < maxEnteros_;
        if (!hayLugar) return;
        if (esDigito(c)) {
            ++(punto_ ? decimales_ : enteros_);
            guardar(c.texto());
            if (!punto_ && enteros_ == maxEnteros_) ponerPunto();
        } else if (c.esUnaTecla('.') && !punto_) {
            ponerPunto();
        }
    }

    // The point goes with the digit before it.
    void retroceder() override {
        if (cuenta_ == 0) return;
        if (quitarUltimo() == '.') {
            punto_ = false;
            if (cuenta_ > 0) {
                quitarUltimo();
                --enteros_;
            }
        } else {
            --(punto_ ? decimales_ : enteros_);
        }
    }

   private:
    void ponerPunto() {
        punto_ = true;
        guardar(".");
    }
    int maxEnteros_;
    int maxDecimales_;
    int enteros_ = 0;
    int decimales_ = 0;
    bool punto_ = false;
};

// The decimal text read with the point as the decimal point, whatever the locale.
double valorDecimal(const char* texto) {
    double valor = 0;
    const char* fin = texto + std::strlen(texto);
    if (std::from_chars(texto, fin, valor).ec != std::errc{}) return 0;
    return valor;
}

double leerDecimal(int enteros, int decimales) {
    enteros = noNegativo(enteros);
    decimales = noNegativo(decimales);
    kv::Arreglo<char> texto(static_cast<std::size_t>(enteros) +
                            static_cast<std::size_t>(decimales) + 2);
    if (!texto) return 0;
    LineaDecimal linea(texto.datos(), enteros, decimales);
    atenderTeclas(linea);
    return valorDecimal(texto.datos());
}

// ---- Date reader -------------------------------------------------------------------------

constexpr int kLargoFecha = static_cast<int>(kv::kLargoFechaEscrita);
constexpr char kFechaRechazada[] = "##/##/####";

bool posicionDeSeparador(int posicion) {
    return kv::separadorDeFechaEn(static_cast<std::size_t>(posicion));
}

class LineaDeFecha : public Linea {
   public:
    LineaDeFecha(char* texto, char separador) : Linea(texto, false), separador_(separador) {}

    void agregar(const Caracter& c) override {
        if (!esDigito(c) || cuenta_ >= kLargoFecha) return;
        guardar(c.texto());
        if (posicionDeSeparador(cuenta_)) guardar({&separador_, 1});
    }
    // A separator goes with the digit before it.
    void retroceder() override {
        if (cuenta_ == 0) return;
        quitarUltimo();
        if (posicionDeSeparador(cuenta_)) quitarUltimo();
    }
    // A part-filled mask cannot be ended on a terminal; from a pipe or a file, where no one
    // can go on typing, Enter leaves it empty, and the next line is the next reader's.
    bool alPulsarEnter() override {
        if (cuenta_ == 0 || cuenta_ == kLargoFecha) return true;
        if (mostrandoTerminal()) return false;
        cancelar();
        return true;
    }
    void alFinDeEntrada() override {
        if (cuenta_ != kLargoFecha) cancelar();
    }

   private:
    char separador_;
};

// Writes the field line of a full mask and checks the date; a date that does not exist
// leaves the rejection text in its place.
void comprobarFecha(char* fecha, int orden, char separador) {
    kv::Momento campos;
    if (!kv::leerFechaEscrita(fecha, separador, orden != 0, &campos)) return;
    std::printf("Dia:%02d Mes:%02d Ani:%04d\n", campos.dia, campos.mes, campos.anio);
    std::fflush(stdout);
    if (!kv::fechaExiste(campos.dia, campos.mes, campos.anio)) {
        std::memcpy(fecha, kFechaRechazada, sizeof kFechaRechazada);
    }
}

// ---- Single-key readers ------------------------------------------------------------------

// The set's test of a single code: "" admits every code; a set, only the codes it lists.
bool codigoPermitido(const char* permitidos, int codigo) {
    return permitidos[0] == '\0' || (codigo != 0 && std::strchr(permitidos, codigo) != nullptr);
}

// Whether a character is text to show: printable ASCII, or a character of several bytes that
// is no control. A control written to a terminal would start a control sequence.
bool esTexto(const Caracter& c) {
    return c.largo == 1 ? kv::ascii::esImprimible(c.codigo()) : !esControl(c.punto());
}

// A key that a single-key reader returns: its code and, on the call that completes or takes a
// character whole, the character (largo 0 on any other).
struct Pulsada {
    int codigo;
    Caracter caracter;
};

// The bytes of a character typed with the empty set so far: that set gives every code as it
// comes, and the character is known, to be shown whole, with its last byte.
Ensamblador conTodo;

// A key the empty set admits: every code.
Pulsada cualquierTecla(kv::Teclado& teclado) {
    if (teclado.hayRetenidos()) {
        conTodo = {};
        return {teclado.leerCodigo(), {}};
    }
    const kv::Tecla tecla = teclado.leer();
    if (tecla.tipo == kv::Tecla::Tipo::fin) return {kv::kFinDeEntrada, {}};
    if (tecla.tipo == kv::Tecla::Tipo::extendida) {
        conTodo = {};
        const auto segundo = static_cast<unsigned char>(tecla.codigo);
        teclado.retener(&segundo, 1);
        return {tecla.prefijo, {}};
    }
    Caracter c{};
    if (!conTodo.tomar(static_cast<unsigned char>(tecla.codigo), &c)) c = {};
    return {tecla.codigo, c};
}

// The first key a set admits, or kFinDeEntrada. A character typed as several bytes is taken
// whole when the set lists it, its first byte now and the rest over the next calls (as an
// extended key gives its two codes), and skipped whole when it does not; codes kept from an
// earlier call, and an extended key's, pass the set's test one by one.
Pulsada teclaDelConjunto(kv::Teclado& teclado, const char* permitidos) {
    conTodo = {};
    Ensamblador ensamblador;
    for (;;) {
        if (teclado.hayRetenidos()) {
            const int codigo = teclado.leerCodigo();
            if (codigoPermitido(permitidos, codigo)) return {codigo, {}};
            continue;
        }
        const kv::Tecla tecla = teclado.leer();
        if (tecla.tipo == kv::Tecla::Tipo::fin) return {kv::kFinDeEntrada, {}};
        if (tecla.tipo == kv::Tecla::Tipo::extendida) {
            const auto segundo = static_cast<unsigned char>(tecla.codigo);
            teclado.retener(&segundo, 1);
            if (codigoPermitido(permitidos, tecla.prefijo)) return {tecla.prefijo, {}};
            continue;
        }
        Caracter c{};
        if (!ensamblador.tomar(static_cast<unsigned char>(tecla.codigo), &c)) continue;
        if (c.largo == 1 ? codigoPermitido(permitidos, c.codigo()) : permitido(permitidos, c)) {
            teclado.retener(reinterpret_cast<const unsigned char*>(c.bytes) + 1, c.largo - 1);
            return {c.codigo(), c};
        }
    }
}

Pulsada teclaPermitida(const char* permitidos) {
    kv::Teclado teclado;
    return permitidos[0] == '\0' ? cualquierTecla(teclado) : teclaDelConjunto(teclado, permitidos);
}

}  // namespace

extern "C" {

// ---- Printers --------------------------------------------------------------------------

int imprimirEntero(int valor, const char* formato, int nuevaLinea) {
    return imprimir(valor, formato, "%d", nuevaLinea);
}

int imprimirCaracter(char valor, const char* formato, int nuevaLinea) {
    return imprimir(static_cast<int>(valor), formato, "%c", nuevaLinea);
}

int imprimirDoble(double valor, const char* formato, int nuevaLinea) {
    return imprimir(valor, formato, "%lf", nuevaLinea);
}

int imprimirFlotante(float valor, const char* formato, int nuevaLinea) {
    return imprimir(static_cast<double>(valor), formato, "%f", nuevaLinea);
}

int imprimirCadena(const char* valor, const char* formato, int nuevaLinea) {
    if (valor == nullptr) return -1;
    return imprimir(valor, formato, "%s", nuevaLinea);
}

// ---- Keyboard text input -----------------------------------------------------------------

int leerCadena(char* destino, const char* permitidos, int maximo) {
    if (destino == nullptr || permitidos == nullptr) return 0;
    LineaDeTexto linea(destino, permitidos, maximo, false);
    return atenderTeclas(linea);
}

int leerClave(char* destino, const char* permitidos, int maximo) {
    if (destino == nullptr || permitidos == nullptr) return 0;
    LineaDeTexto linea(destino, permitidos, maximo, true);
    return atenderTeclas(linea);
}

int leerCadenaFormato(char* destino, const char* formato) {
    if (destino == nullptr || formato == nullptr) return 0;
    LineaConFormato linea(destino, formato);
    return atenderTeclas(linea);
}

int leerCaracter(const char* permitidos) {
    if (permitidos == nullptr) return kv::kFinDeEntrada;
    return teclaPermitida(permitidos).codigo;
}

int leerCaracterD(const char* permitidos) {
    if (permitidos == nullptr) return kv::kFinDeEntrada;
    const Pulsada p = teclaPermitida(permitidos);
    if (p.caracter.largo > 0 && esTexto(p.caracter)) {
        mostrar(p.caracter.bytes, p.caracter.largo);
    }
    return p.codigo;
}

// ---- Keyboard number input ---------------------------------------------------------------

int leerEntero(int maximo) {
    maximo = noNegativo(maximo);
    kv::Arreglo<char> texto(static_cast<std::size_t>(maximo) + 1);
    if (!texto) return 0;
    LineaDeEntero linea(texto.datos(), maximo);
    const int cifras = atenderTeclas(linea);
    return valorDeEntero(texto.datos(), cifras);
}

double leerDoble(int enteros, int decimales) {
    return leerDecimal(enteros, decimales);
}

float leerFlotante(int enteros, int decimales) {
    return static_cast<float>(leerDecimal(enteros, decimales));
}

// ---- Keyboard date input -----------------------------------------------------------------

char* leerFecha(int orden, char separador) {
    kv::Arreglo<char> fecha(kLargoFecha + 1);
    if (!fecha) return nullptr;
    LineaDeFecha linea(fecha.datos(), separador);
    atenderTeclas(linea);
    // The text, not the count: with a NUL separator the typed date is not 10 characters long.
    if (std::strlen(fecha.datos()) == static_cast<std::size_t>(kLargoFecha))
        comprobarFecha(fecha.datos(), orden, separador);
    return fecha.soltar();
}

}  // extern "C"
