/*
 * Works on NUL-terminated strings that may be null: conversion to numbers, bounded writes into a
 * caller's buffer, comparison, search, derived copies, replacement and format checks. The buffer
 * functions refuse a result over kMaxTexto and leave an error message in the destination instead.
 * The derived-string functions leave their input alone and build the result in a block from
 * kv::reservar, giving null for a null text or when no block is had. A conCaso of 0 folds both
 * sides through plegado before comparing, and other values compare the bytes as they are. Lengths
 * and positions are counted in bytes, from 0.
 */
#include "kvstring.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "kvascii.h"
#include "kvbuscador.h"
#include "kvcalendario.h"
#include "kvmemoria.h"
#include "kvreemplazo.h"
#include "kvutf8.h"

namespace {

using std::size_t;
using std::string_view;

// Delivered as ordinary text in the destination buffer, so a caller recognises the failure by its
// content. It takes 41 bytes with its NUL.
constexpr char kMensajeLongitud[] = "Error en longitud de la cadena a asignar";
constexpr std::size_t kMaxTexto = MAX_CADENA - 1;  // characters a text buffer holds

// Length of texto, but scanning no further than tope bytes: tope when no NUL comes first.
std::size_t longitudHasta(const char* texto, std::size_t tope) {
    // The limit is tested before the byte is read, so texto[tope] is not touched and texto needs
    // no NUL within the first tope bytes.
    std::size_t n = 0;
    while (n < tope && texto[n] != '\0') ++n;
    return n;
}

// Overwrites whatever destino held. The copy includes the NUL, so destino must have room for the
// whole message even when the refused text was meant for a smaller buffer.
void escribirDesborde(char* destino) {
    std::memcpy(destino, kMensajeLongitud, sizeof kMensajeLongitud);
}

// ---- Blocks handed out ----

// A block of tamano bytes (tamano > largo) holding the first largo bytes of texto and a NUL;
// null when memory runs out.
char* copiaEnBloque(const char* texto, size_t largo, size_t tamano) {
    char* bloque = static_cast<char*>(kv::reservar(tamano));
    if (bloque == nullptr) return nullptr;
    std::memcpy(bloque, texto, largo);
    // Bytes after this NUL, when tamano exceeds largo + 1, are not written here.
    bloque[largo] = '\0';
    return bloque;
}

char* copiaEnBloque(string_view texto, size_t tamano) {
    return copiaEnBloque(texto.data(), texto.size(), tamano);
}

// ---- Case and blanks ----

using kv::ascii::plegado;

// Both sides of a comparison must pass through here with the same flag; a folded byte against a
// raw one would miss matches.
unsigned char enForma(char c, bool conCaso) {
    return conCaso ? static_cast<unsigned char>(c) : plegado(c);
}

// The space and the control characters; the bytes 128 to 255 are kept, as they are the
// letters of every text beyond ASCII (UTF-8, and the single-byte code pages).
bool esBlanco(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Starting at 1 keeps the NUL out of the blanks.
    return (byte >= 1 && byte <= 32) || byte == 127;
}

// ---- Search ----

// The first occurrence of buscada in texto under the case flag, or null.
const char* buscar(const char* texto, const char* buscada, bool conCaso) {
    if (conCaso) return std::strstr(texto, buscada);
    const size_t m = std::strlen(buscada);
    // Matches what strstr does with an empty search, so both case modes find it at position 0.
    if (m == 0) return texto;
    const size_t p = kv::buscarPrimera(texto, std::strlen(texto), buscada, m, false);
    return p == kv::kNinguna ? nullptr : texto + p;
}

// Writes the count where the caller asked for one.
void contar(int* cuenta, int valor) {
    if (cuenta != nullptr) *cuenta = valor;
}

// encontrada must be null or point into texto; the result is its byte offset.
int posicionEn(const char* texto, const char* encontrada) {
    return encontrada == nullptr ? -1 : static_cast<int>(encontrada - texto);
}

}  // namespace

// ---- Conversion and length ----------------------------------------------------------------

double cadenaADoble(const char* texto) {
    // strtod reads the longest numeric prefix and ignores the rest: "12.5kg" gives 12.5. A result
    // of 0 can therefore mean zero, no number or a null text.
    return texto != nullptr ? std::strtod(texto, nullptr) : 0;
}

float cadenaAFlotante(const char* texto) {
    return texto != nullptr ? std::strtof(texto, nullptr) : 0;
}

// These two are atoi and atol by contract: no error is reported, and a text that is no number
// gives 0 (cadenaEsEntero checks a text first).
int cadenaAEntero(const char* texto) {
    return texto != nullptr ? std::atoi(texto) : 0;  // NOLINT(cert-err34-c)
}

long cadenaAEnteroLargo(const char* texto) {
    return texto != nullptr ? std::atol(texto) : 0;  // NOLINT(cert-err34-c)
}

// Counts bytes: a UTF-8 letter of two bytes adds 2. Null counts as empty.
int cadenaLongitud(const char* texto) {
    return texto != nullptr ? static_cast<int>(std::strlen(texto)) : 0;
}

// ---- Text buffers -------------------------------------------------------------------------

void cadenaAsignar(char* destino, const char* origen) {
    if (destino == nullptr || origen == nullptr) return;
    // Scanning up to MAX_CADENA, one more than fits, is enough to tell a full buffer from a text
    // that is too long, without reading the rest of it.
    const std::size_t largo = longitudHasta(origen, MAX_CADENA);
    if (largo > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    // memmove allows origen to lie inside destino, as when a buffer drops its own first
    // characters. The extra byte carries the NUL.
    std::memmove(destino, origen, largo + 1);
}

// Copies at most n bytes and fills the remainder with NULs. It writes n + 1 bytes however short
// origen is, so destino needs that much room. A negative n leaves an empty string.
void cadenaAsignarN(char* destino, const char* origen, int n) {
    if (destino == nullptr || origen == nullptr) return;
    if (n < 0) n = 0;
    const auto cuenta = static_cast<std::size_t>(n);
    // The test is on the count asked for, not on the length of origen: a short text with too large
    // an n also yields the message.
    if (cuenta > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    const std::size_t copiados = longitudHasta(origen, cuenta);
    std::memmove(destino, origen, copiados);
    // With "Hola" and n = 6, copiados is 4 and this clears 6 - 4 + 1 = 3 bytes, at positions 4 to
    // 6. The + 1 guarantees a NUL even when all n bytes were copied.
    std::memset(destino + copiados, '\0', cuenta - copiados + 1);
}

void cadenaAgregar(char* destino, const char* origen) {
    if (destino == nullptr || origen == nullptr) return;
    const std::size_t actual = longitudHasta(destino, MAX_CADENA);
    const std::size_t agregado = longitudHasta(origen, MAX_CADENA);
    // If either scan reached MAX_CADENA, the sum is already over the limit, so a length that was
    // cut short is not used for copying. On refusal the earlier content of destino is lost to the
    // message; nothing is appended in part.
    if (actual + agregado > kMaxTexto) {
        escribirDesborde(destino);
        return;
    }
    // Both lengths were measured before any write, so a buffer can be appended to itself: "ab"
    // moves to position 2 and the NUL goes to 4, giving "abab". The move leaves out the source's
    // NUL, hence the separate write.
    std::memmove(destino + actual, origen, agregado);
    destino[actual + agregado] = '\0';
}

// ---- Comparison and search ----------------------------------------------------------------

namespace {

// strncmp of the upper-case forms, without making them.
int compararPlegadas(const char* primera, const char* segunda, size_t limite) {
    for (size_t i = 0; i < limite; ++i) {
        const int x = plegado(primera[i]);
        const int y = plegado(segunda[i]);
        // Equal bytes of 0 mean both texts ended together. If only one ended, x and y differ and
        // the shorter text sorts first. "Ab" against "aC" passes the first letter and returns -1
        // at the second.
        if (x != y || x == 0) return x - y;
    }
    return 0;
}

// The order of two texts of which one at least is null: null comes before every text, and
// equals only null.
int compararNulos(const char* primera, const char* segunda) {
    // Null against null is 0 - 0 = 0, null against "" is 0 - 1 = -1, and "" against null is 1.
    return (primera != nullptr) - (segunda != nullptr);
}

// Whether the m bytes at x and at y, neither holding a NUL among them, are equal under the
// case flag.
bool igualesEn(const char* x, const char* y, size_t m, bool conCaso) {
    return (conCaso ? std::strncmp(x, y, m) : compararPlegadas(x, y, m)) == 0;
}

}  // namespace

// Callers should rely on the sign alone; the size of a nonzero result carries no meaning.
int cadenaComparar(const char* primera, const char* segunda, int conCaso) {
    if (primera == nullptr || segunda == nullptr) return compararNulos(primera, segunda);
    if (conCaso) return std::strcmp(primera, segunda);
    // -1 becomes the largest size_t, so the loop ends at a difference or at the common NUL.
    return compararPlegadas(primera, segunda, static_cast<size_t>(-1));
}

int cadenaCompararN(const char* primera, const char* segunda, int n, int conCaso) {
    // Nulls are settled before the count is looked at, so null against a text gives -1 even when n
    // is 0.
    if (primera == nullptr || segunda == nullptr) return compararNulos(primera, segunda);
    const auto limite = static_cast<size_t>(n);  // a negative count is no limit, as strncmp sees it
    if (conCaso) return std::strncmp(primera, segunda, limite);
    return compararPlegadas(primera, segunda, limite);
}

// Two nulls are equal and give 1; null and an empty string are not.
int cadenaIguales(const char* primera, const char* segunda, int conCaso) {
    return cadenaComparar(primera, segunda, conCaso) == 0 ? 1 : 0;
}

int cadenaContiene(const char* texto, const char* buscada, int conCaso) {
    if (texto == nullptr || buscada == nullptr) return -1;
    return posicionEn(texto, buscar(texto, buscada, conCaso != 0));
}

int cadenaContieneAlguno(const char* texto, const char* conjunto) {
    if (texto == nullptr || conjunto == nullptr) return -1;
    // strcspn measures the stretch free of characters from conjunto: "clave=valor" with "=:" gives
    // 5. Reaching the NUL means none was found, which is also the outcome for an empty conjunto.
    const size_t k = std::strcspn(texto, conjunto);
    return texto[k] == '\0' ? -1 : static_cast<int>(k);
}

int cadenaContieneUltima(const char* texto, const char* buscada, int conCaso, int* cuenta) {
    // Set before the checks so that the caller's count is defined on each return path.
    contar(cuenta, 0);
    if (texto == nullptr || buscada == nullptr) return -1;
    const size_t n = std::strlen(texto);
    const size_t m = std::strlen(buscada);
    // An empty search matches before each byte and at the end: "abc" gives a count of 4 and a last
    // position of 3.
    if (m == 0) {
        contar(cuenta, static_cast<int>(n + 1));
        return static_cast<int>(n);
    }
    int vistas = 0;
    const size_t ultima = kv::buscarUltima(texto, n, buscada, m, conCaso != 0, &vistas);
    contar(cuenta, vistas);
    return ultima == kv::kNinguna ? -1 : static_cast<int>(ultima);
}

int cadenaIniciaCon(const char* texto, const char* prefijo, int conCaso) {
    if (texto == nullptr || prefijo == nullptr) return 0;
    const size_t m = std::strlen(prefijo);
    // Reads no more than m bytes of texto, and ensures that igualesEn gets m bytes without a NUL.
    // An empty prefix gives 0 here, although cadenaContiene finds an empty text at 0.
    if (m == 0 || longitudHasta(texto, m) < m) return 0;
    return igualesEn(texto, prefijo, m, conCaso != 0) ? 1 : 0;
}

int cadenaTerminaCon(const char* texto, const char* sufijo, int conCaso) {
    if (texto == nullptr || sufijo == nullptr) return 0;
    const size_t n = std::strlen(texto);
    const size_t m = std::strlen(sufijo);
    // Must come before n - m, which would wrap around as an unsigned value when the suffix is
    // longer. For "archivo.txt" and ".txt" the comparison starts at 11 - 4 = 7.
    if (m == 0 || n < m) return 0;
    return igualesEn(texto + (n - m), sufijo, m, conCaso != 0) ? 1 : 0;
}

int cadenaIniciaCuenta(const char* texto, const char* conjunto) {
    if (texto == nullptr || conjunto == nullptr) return 0;
    // Length of the leading run made of characters in conjunto: "007x" with the ten digits gives
    // 3.
    return static_cast<int>(std::strspn(texto, conjunto));
}

// ---- Derived strings ----------------------------------------------------------------------

char* cadenaDepurar(const char* texto) {
    if (texto == nullptr) return nullptr;
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    char* fin = bloque;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (!esBlanco(*p)) *fin++ = *p;
    }
    *fin = '\0';
    return bloque;
}

char* cadenaDepurarIzquierda(const char* texto) {
    if (texto == nullptr) return nullptr;
    const size_t n = std::strlen(texto);
    size_t inicio = 0;
    while (inicio < n && esBlanco(texto[inicio])) ++inicio;
    // The block keeps the size of the whole text, n + 1, even when the copy is shorter. A text of
    // blanks alone gives an empty string.
    return copiaEnBloque(texto + inicio, n - inicio, n + 1);
}

char* cadenaDepurarDerecha(const char* texto) {
    if (texto == nullptr) return nullptr;
    const size_t n = std::strlen(texto);
    size_t fin = n;
    while (fin > 0 && esBlanco(texto[fin - 1])) --fin;
    return copiaEnBloque(texto, fin, n + 1);
}

// Removes each occurrence of c: "Banana" without 'A' and with conCaso 0 gives "Bnn" and a count of
// 3. The count stays 0 when null is returned.
char* cadenaEliminar(const char* texto, char c, int conCaso, int* cuenta) {
    contar(cuenta, 0);
    if (texto == nullptr) return nullptr;
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    const unsigned char quitado = enForma(c, conCaso != 0);
    char* fin = bloque;
    int quitados = 0;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (enForma(*p, conCaso != 0) == quitado) {
            ++quitados;
        } else {
            *fin++ = *p;
        }
    }
    *fin = '\0';
    contar(cuenta, quitados);
    return bloque;
}

char* cadenaIzquierda(const char* texto, int n) {
    if (texto == nullptr) return nullptr;
    const size_t cuantos = n < 0 ? 0 : static_cast<size_t>(n);
    // The block is sized by the count asked for, not by the text: "ab" with n = 10 takes 11 bytes.
    return copiaEnBloque(texto, longitudHasta(texto, cuantos), cuantos + 1);
}

char* cadenaDerecha(const char* texto, int n) {
    if (texto == nullptr) return nullptr;
    const size_t cuantos = n < 0 ? 0 : static_cast<size_t>(n);
    const size_t largo = std::strlen(texto);
    // Taking the smaller value keeps largo - tomados from wrapping. "abcdef" with n = 2 copies
    // from position 4 and gives "ef".
    const size_t tomados = largo < cuantos ? largo : cuantos;
    return copiaEnBloque(texto + (largo - tomados), tomados, cuantos + 1);
}

// Both positions are inclusive: "abcdef" from 1 to 3 gives "bcd". A position outside the text
// returns an error message as a normal block, to be freed like any other result; an empty text has
// no valid position.
char* cadenaSubCadena(const char* texto, int desde, int hasta) {
    if (texto == nullptr) return nullptr;
    constexpr size_t kTamanoError = 15;
    const size_t largo = std::strlen(texto);
    // Compared as unsigned values, so a negative position lies outside the text.
    if (static_cast<size_t>(desde) >= largo) return copiaEnBloque("Error en desde", kTamanoError);
    if (static_cast<size_t>(hasta) >= largo) return copiaEnBloque("Error en hasta", kTamanoError);
    // Reached with both positions inside the text, so the order matters: on "abc", 2 to 1 gives an
    // empty string, but 2 to 5 gives the message above.
    if (hasta < desde) return copiaEnBloque(texto, 0, 1);
    const auto cuantos = static_cast<size_t>(hasta - desde) + 1;
    return copiaEnBloque(texto + desde, cuantos, cuantos + 1);
}

char* cadenaInvertir(const char* texto) {
    if (texto == nullptr) return nullptr;
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    // A well-formed UTF-8 character moves as one unit, its bytes in their order; any other
    // byte moves alone, so ASCII and single-byte texts come out byte by byte reversed.
    for (size_t i = 0; i < n;) {
        // Passing n - i keeps the check within the text when a multi-byte character is cut off at
        // the end.
        const int largo = kv::utf8::largoValido(texto + i, n - i);
        const size_t k = largo > 0 ? static_cast<size_t>(largo) : 1;
        // The target mirrors the source span. In the three bytes of "añ", the 'a' goes to position
        // 2 and the two bytes of 'ñ' go to 3 - 1 - 2 = 0, giving "ña".
        std::memcpy(bloque + (n - i - k), texto + i, k);
        i += k;
    }
    bloque[n] = '\0';
    return bloque;
}

namespace {

char* convertirCaso(const char* texto, int (*convertir)(int)) {
    if (texto == nullptr) return nullptr;
    const size_t n = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(n + 1));
    if (bloque == nullptr) return nullptr;
    // Runs through i == n so that the NUL is copied too, which requires convertir to map 0 to 0.
    // The cast hands it values from 0 to 255, not negative ones.
    for (size_t i = 0; i <= n; ++i) {
        bloque[i] = static_cast<char>(convertir(static_cast<unsigned char>(texto[i])));
    }
    return bloque;
}

}  // namespace

char* cadenaMayusculas(const char* texto) {
    return convertirCaso(texto, kv::ascii::aMayuscula);
}

char* cadenaMinusculas(const char* texto) {
    return convertirCaso(texto, kv::ascii::aMinuscula);
}

char* cadenaJustificar(const char* texto, int ancho, char lado, char relleno) {
    if (texto == nullptr) return nullptr;
    constexpr size_t kTamanoMinimo = 14;  // "Error en Lado" and its NUL
    const size_t campo = ancho < 0 ? 0 : static_cast<size_t>(ancho);
    // The block can hold the error message whatever the width: ancho 3 takes 14 bytes rather than
    // 4.
    const size_t tamano = campo + 1 < kTamanoMinimo ? kTamanoMinimo : campo + 1;
    const size_t largo = longitudHasta(texto, campo);
    // A text at least as wide as the field returns here, before lado is examined, so a wrong lado
    // is reported only when there is something to fill.
    if (largo == campo) return copiaEnBloque(texto, campo, tamano);  // equal or cut

    size_t antes = 0;
    switch (kv::ascii::aMayuscula(static_cast<unsigned char>(lado))) {
        case 'I':
            antes = 0;
            break;
        case 'D':
            antes = campo - largo;
            break;
        case 'C':
            // An odd remainder leaves the extra filler on the right: "abc" in 8 gets 2 before and
            // 3 after.
            antes = (campo - largo) / 2;
            break;
        default:
            return copiaEnBloque("Error en Lado", tamano);
    }
    char* bloque = static_cast<char*>(kv::reservar(tamano));
    if (bloque == nullptr) return nullptr;
    // Fills the whole field first; the text then covers its own part, so neither side needs its
    // own fill.
    std::memset(bloque, relleno, campo);
    std::memcpy(bloque + antes, texto, largo);
    bloque[campo] = '\0';
    return bloque;
}

// ---- Replacement --------------------------------------------------------------------------

char* cadenaReemplazar(const char* texto, const char* buscada, const char* reemplazo) {
    return cadenaReemplazarO(texto, buscada, reemplazo, nullptr);
}

char* cadenaReemplazarO(const char* texto, const char* buscada, const char* reemplazo,
                        int* cuenta) {
    contar(cuenta, 0);
    if (texto == nullptr || buscada == nullptr || reemplazo == nullptr) return nullptr;
    const kv::Reemplazado r = kv::reemplazarTodo(texto, buscada, reemplazo);
    contar(cuenta, r.cuenta);
    return r.texto;
}

// n goes to kv::reemplazarHasta as received, negative values included.
char* cadenaReemplazarN(const char* texto, const char* buscada, const char* reemplazo, int n,
                        int* cuenta) {
    contar(cuenta, 0);
    if (texto == nullptr || buscada == nullptr || reemplazo == nullptr) return nullptr;
    const kv::Reemplazado r = kv::reemplazarHasta(texto, buscada, reemplazo, n);
    contar(cuenta, r.cuenta);
    return r.texto;
}

int cadenaReemplazarCaracter(char* texto, int c, char nuevo) {
    if (texto == nullptr) return 0;
    // Only a NUL written changes the length, and it ends the string where it is written.
    int cambiados = 0;
    for (char* p = texto; *p != '\0'; ++p) {
        // The byte is compared as signed: 0xF1 matches c = -15, not 241. A c of -1 matches
        // nothing, not even the byte 0xFF.
        if (c != -1 && static_cast<signed char>(*p) != c) continue;
        *p = nuevo;
        ++cambiados;
        // Anything beyond the new NUL is no longer part of the string: replacing ',' in "a,b,c"
        // with NUL leaves "a" and returns 1.
        if (nuevo == '\0') break;
    }
    return cambiados;
}

// ---- Format validation --------------------------------------------------------------------

int cadenaEsEntero(const char* texto) {
    if (texto == nullptr) return 0;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return 0;
    }
    return 1;
}

int cadenaEsDecimal(const char* texto) {
    if (texto == nullptr) return 0;
    bool punto = false;
    for (const char* p = texto; *p != '\0'; ++p) {
        if (*p == '.') {
            // One point may stand anywhere, so "5." and ".5" pass, while "1.2.3" is refused at its
            // second point.
            if (punto) return 0;
            punto = true;
        } else if (*p < '0' || *p > '9') {
            return 0;
        }
    }
    return 1;
}

// The layouts are the calendar's written date ("dd/mm/aaaa") and time ("hh:mm:ss"), the whole
// text and nothing after them.

int cadenaEsFecha(const char* texto) {
    if (texto == nullptr) return 0;
    kv::Momento fecha;
    // The byte after the layout is read only once the reader has accepted the text, which keeps
    // the index inside the string.
    if (!kv::leerFechaEscrita(texto, '/', false, &fecha) || texto[kv::kLargoFechaEscrita] != '\0')
        return 0;
    return kv::fechaExiste(fecha.dia, fecha.mes, fecha.anio) ? 1 : 0;
}

int cadenaEsFechaHora(const char* texto) {
    if (texto == nullptr) return 0;
    kv::Momento fecha;
    return kv::leerFechaHoraEscrita(texto, false, &fecha) && kv::esHoraLocal(fecha) ? 1 : 0;
}

int cadenaEsHora(const char* texto) {
    if (texto == nullptr) return 0;
    kv::Momento hora;
    if (!kv::leerHoraEscrita(texto, &hora) || texto[kv::kLargoHoraEscrita] != '\0') return 0;
    // Rejects 24:00:00 and a leap second such as 23:59:60.
    return hora.hora <= 23 && hora.minuto <= 59 && hora.segundo <= 59 ? 1 : 0;
}
