// The compiled body of the C++ face (kv.hpp): each member a thin layer over the core's private
// functions, which say why they failed; the face turns that into its exceptions and writes
// nothing. Its own allocations (nodes, the set index) come from the one allocation point.
#include "kv.hpp"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "kvalgebra.h"
#include "kvcalendario.h"
#include "kvestado.h"
#include "kvindice.h"
#include "kvmemoria.h"
#include "kvnucleo.h"
#include "kvorden.h"

namespace kv {

namespace detalle {

struct IndiceDeConjunto : IndiceVivo {};

}  // namespace detalle

namespace {

[[noreturn]] void sinMemoria() { throw std::bad_alloc(); }

bool tieneNul(std::string_view texto) { return texto.find('\0') != std::string_view::npos; }

// A C string would cut the text at its NUL: std::invalid_argument instead.
void exigirSinNul(std::string_view texto) {
    if (tieneNul(texto)) throw std::invalid_argument("kv: a text value holds a NUL character");
}

// The typed value of a view into *dato and its type code into *tipo. A text holding a NUL is
// refused (std::invalid_argument): C would cut it there. false for a text too long for a node,
// which only a search may take (it finds nothing).
bool tomar(const vista& v, int* tipo, Valor* dato) {
    *tipo = static_cast<int>(v.index());
    switch (v.index()) {
        case ENTERO: dato->entero = std::get<int>(v); return true;
        case CARACTER: dato->caracter = std::get<char>(v); return true;
        case DOBLE: dato->doble = std::get<double>(v); return true;
        default: break;
    }
    const std::string_view texto = std::get<std::string_view>(v);
    exigirSinNul(texto);
    if (texto.size() >= MAX_CADENA) return false;
    std::memcpy(dato->cadena, texto.data(), texto.size());
    dato->cadena[texto.size()] = '\0';
    return true;
}

// As tomar, for a value to store: a text too long throws std::length_error.
void tomarParaGuardar(const vista& v, int* tipo, Valor* dato) {
    if (!tomar(v, tipo, dato)) {
        throw std::length_error("kv: a string value holds at most 511 characters");
    }
}

// A free-standing node holding the value.
Nodo* nodoDe(const vista& v) {
    int tipo;
    Valor dato;
    tomarParaGuardar(v, &tipo, &dato);
    Nodo* nodo = nodoNuevo(tipo, dato);
    if (nodo == nullptr) sinMemoria();
    return nodo;
}

void agregarATexto(void* destino, const char* texto, std::size_t largo) {
    static_cast<std::string*>(destino)->append(texto, largo);
}

std::string textoDe(const Lista& l) {
    std::string texto;
    escribirLista(l, agregarATexto, &texto);
    return texto;
}

// Whether every element of a is in the index of b.
bool incluido(const Lista& a, const Indice& enB) {
    for (const Nodo* nodo = a.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (!enB.contiene(nodo->tipo, nodo->valor)) return false;
    }
    return true;
}

// The nodes of lista for which the predicate holds, in order: all asked before any is removed,
// so that a predicate that throws (or a text that cannot be copied for it) changes nothing.
void marcar(const Lista& lista, detalle::Prueba prueba, void* predicado,
            Arreglo<const Nodo*>* hallados) {
    if (!hallados->reservar(lista.longitud > 0 ? static_cast<std::size_t>(lista.longitud) : 1)) {
        sinMemoria();
    }
    for (const Nodo* nodo = lista.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        // The room is made: the append cannot fail.
        if (prueba(predicado, detalle::valorDe(*nodo))) static_cast<void>(hallados->agregar(nodo));
    }
}

// One walk that unlinks the marked nodes through quitarTras(anterior).
template <class Quitar>
std::size_t quitarMarcados(const Lista& lista, const Arreglo<const Nodo*>& hallados,
                           Quitar quitarTras) {
    std::size_t k = 0;
    Nodo* anterior = nullptr;
    for (Nodo* nodo = lista.cabeza; nodo != nullptr && k < hallados.largo();) {
        if (nodo == hallados[k]) {
            nodo = quitarTras(anterior);
            ++k;
        } else {
            anterior = nodo;
            nodo = nodo->siguiente;
        }
    }
    return k;
}

}  // namespace

// ---- Values -------------------------------------------------------------------------------

std::string to_string(const valor& v) {
    const int tipo = static_cast<int>(v.index());
    if (const auto* texto = std::get_if<std::string>(&v)) {
        const std::string_view comilla = comillas(tipo, Estilo::enLista);
        std::string escrito;
        escrito.reserve(texto->size() + 2 * comilla.size());
        escrito.append(comilla).append(*texto).append(comilla);
        return escrito;
    }
    Valor dato;
    int ignorado;
    tomar(detalle::vistaDe(v), &ignorado, &dato);
    char texto[kLargoRepresentacion];
    return std::string(texto, representar(tipo, dato, Estilo::enLista, texto));
}

std::ostream& operator<<(std::ostream& salida, const valor& v) { return salida << to_string(v); }

std::string to_string(const lista& l) { return textoDe(l.c()); }
std::string to_string(const conjunto& c) { return textoDe(c.c()); }

namespace detalle {

vista vistaDe(const valor& v) noexcept {
    switch (v.index()) {
        case ENTERO: return vista(std::in_place_type<int>, std::get<int>(v));
        case CARACTER: return vista(std::in_place_type<char>, std::get<char>(v));
        case DOBLE: return vista(std::in_place_type<double>, std::get<double>(v));
        default: return vista(std::in_place_type<std::string_view>, std::get<std::string>(v));
    }
}

void punteroNulo() { throw std::invalid_argument("kv: null string"); }

valor valorDe(const Nodo& nodo) {
    switch (nodo.tipo) {
        case CARACTER: return valor(std::in_place_type<char>, nodo.valor.caracter);
        case DOBLE: return valor(std::in_place_type<double>, nodo.valor.doble);
        case CADENA: return valor(std::in_place_type<std::string>, nodo.valor.cadena);
        default: return valor(std::in_place_type<int>, nodo.valor.entero);
    }
}

vista vistaDe(const Nodo& nodo) noexcept {
    switch (nodo.tipo) {
        case CARACTER: return vista(std::in_place_type<char>, nodo.valor.caracter);
        case DOBLE: return vista(std::in_place_type<double>, nodo.valor.doble);
        case CADENA: return vista(std::in_place_type<std::string_view>, nodo.valor.cadena);
        default: return vista(std::in_place_type<int>, nodo.valor.entero);
    }
}

// ---- What lists and sets share ------------------------------------------------------------

Cadena::Cadena(Lista& propia) noexcept : lista_(propia) {
    listaInicializar(&propia);
    anotar();
}

Cadena::~Cadena() { liberarNodos(lista_.cabeza); }

Cadena::Cadena(Cadena&& otra) noexcept { intercambiar(otra); }

Cadena& Cadena::operator=(Cadena&& otra) noexcept {
    Cadena tomada(std::move(otra));
    intercambiar(tomada);
    return *this;
}

void Cadena::intercambiar(Cadena& otra) noexcept {
    std::swap(lista_, otra.lista_);
    std::swap(indiceVigente_, otra.indiceVigente_);
    std::swap(cola_, otra.cola_);
    std::swap(cabezaVista_, otra.cabezaVista_);
    std::swap(longitudVista_, otra.longitudVista_);
    std::swap(prestado_, otra.prestado_);
}

// Only the header can be read safely here: a node the face remembers may have been freed by a
// C call. A header that moved means that the chain changed.
void Cadena::revisar() const noexcept {
    if (!prestado_ && lista_.cabeza == cabezaVista_ && lista_.longitud == longitudVista_) return;
    cola_ = nullptr;
    indiceVigente_ = false;
    cabezaVista_ = lista_.cabeza;
    longitudVista_ = lista_.longitud;
    prestado_ = false;
}

void Cadena::anotar() noexcept {
    cabezaVista_ = lista_.cabeza;
    longitudVista_ = lista_.longitud;
}

Nodo* Cadena::cola() noexcept {
    if (cola_ == nullptr && lista_.cabeza != nullptr) {
        Nodo* nodo = lista_.cabeza;
        while (nodo->siguiente != nullptr) nodo = nodo->siguiente;
        cola_ = nodo;
    }
    return cola_;
}

void Cadena::enlazar(Nodo* nodo) noexcept {
    Nodo* ultimo = cola();
    (ultimo == nullptr ? lista_.cabeza : ultimo->siguiente) = nodo;
    cola_ = nodo;
    ++lista_.longitud;
    anotar();
}

void Cadena::agregarCopias(const Nodo* primero, int cuantos) {
    revisar();
    Tramo tramo;
    for (int i = 0; i < cuantos && primero != nullptr; ++i, primero = primero->siguiente) {
        if (!tipoValido(primero->tipo)) continue;
        if (!tramo.agregar(primero->tipo, primero->valor)) sinMemoria();
    }
    if (tramo.cabeza() == nullptr) return;
    Nodo* ultimo = cola();
    Nodo* nuevoUltimo = tramo.ultimo();
    const int agregados = tramo.longitud();
    const Lista hecha = tramo.soltar();
    (ultimo == nullptr ? lista_.cabeza : ultimo->siguiente) = hecha.cabeza;
    cola_ = nuevoUltimo;
    lista_.longitud += agregados;
    anotar();
}

Lista Cadena::soltarLista() noexcept {
    const Lista suelta = lista_;
    listaInicializar(&lista_);
    cola_ = nullptr;
    indiceVigente_ = false;
    prestado_ = false;
    anotar();
    return suelta;
}

const Nodo* Cadena::hallarEnLista(const vista& v) const {
    int tipo;
    Valor dato;
    if (!tomar(v, &tipo, &dato)) return nullptr;
    for (const Nodo* nodo = lista_.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (contieneValor(*nodo, tipo, dato)) return nodo;
    }
    return nullptr;
}

valor Cadena::front() const {
    if (lista_.cabeza == nullptr) throw std::out_of_range("kv: front() of an empty list");
    return valorDe(*lista_.cabeza);
}

std::optional<valor> Cadena::elemento(int posicion) const {
    const Nodo* nodo = nodoEn(lista_, posicion);
    if (nodo == nullptr) return std::nullopt;
    return valorDe(*nodo);
}

Nodo* Cadena::quitarDeLaCadena(Nodo* anterior) noexcept {
    Nodo*& enlace = anterior == nullptr ? lista_.cabeza : anterior->siguiente;
    Nodo* quitado = enlace;
    Nodo* siguiente = quitado->siguiente;
    enlace = siguiente;
    if (cola_ == quitado) cola_ = anterior;
    quitado->siguiente = nullptr;
    liberarNodos(quitado);
    --lista_.longitud;
    anotar();
    return siguiente;
}

Nodo* Cadena::anteriorA(const Nodo* buscado, bool* hallado) const noexcept {
    Nodo* anterior = nullptr;
    for (Nodo* nodo = lista_.cabeza; nodo != nullptr; anterior = nodo, nodo = nodo->siguiente) {
        if (nodo == buscado) {
            *hallado = true;
            return anterior;
        }
    }
    *hallado = false;
    return nullptr;
}

}  // namespace detalle

// ---- Lists --------------------------------------------------------------------------------

lista::lista(std::initializer_list<valor> valores) {
    for (const valor& v : valores) agregar(v);
}

lista::lista(const conjunto& c) { agregarCopias(c.c().cabeza, c.c().longitud); }

lista lista::clonar() const {
    lista copia;
    copia.agregarCopias(lista_.cabeza, lista_.longitud);
    return copia;
}

void lista::agregarVista(const vista& v) {
    Nodo* nodo = nodoDe(v);
    revisar();
    enlazar(nodo);
}

void lista::agregarLista(const lista& otra) { agregarCopias(otra.lista_.cabeza, otra.lista_.longitud); }

bool lista::insertarVista(int posicion, const vista& v) {
    revisar();
    int tipo;
    Valor dato;
    tomarParaGuardar(v, &tipo, &dato);
    if (posicion == lista_.longitud + 1) {
        Nodo* nodo = nodoNuevo(tipo, dato);
        if (nodo == nullptr) sinMemoria();
        enlazar(nodo);
        return true;
    }
    const Estado estado = insertarValor(&lista_, tipo, posicion, dato);
    if (estado == Estado::sinMemoria) sinMemoria();
    anotar();
    return estado == Estado::hecho;
}

int lista::buscarVista(const vista& v) const {
    int tipo;
    Valor dato;
    return tomar(v, &tipo, &dato) ? buscarValor(lista_, tipo, dato) : 0;
}

int lista::contarVista(const vista& v) const {
    int tipo;
    Valor dato;
    if (!tomar(v, &tipo, &dato)) return 0;
    int cuenta = 0;
    for (const Nodo* nodo = lista_.cabeza; nodo != nullptr; nodo = nodo->siguiente) {
        if (contieneValor(*nodo, tipo, dato)) ++cuenta;
    }
    return cuenta;
}

bool lista::actualizarVista(int posicion, const vista& v) {
    int tipo;
    Valor dato;
    tomarParaGuardar(v, &tipo, &dato);
    return actualizarValor(lista_, posicion, tipo, dato) == Estado::hecho;
}

bool lista::eliminarIndice(int posicion) noexcept {
    revisar();
    if (posicion < 1 || posicion > lista_.longitud) return false;
    quitarDeLaCadena(posicion == 1 ? nullptr : nodoEn(lista_, posicion - 1));
    return true;
}

bool lista::eliminarVista(const vista& v) {
    revisar();
    int tipo;
    Valor dato;
    if (!tomar(v, &tipo, &dato)) return false;
    Nodo* anterior = nullptr;
    for (Nodo* nodo = lista_.cabeza; nodo != nullptr; anterior = nodo, nodo = nodo->siguiente) {
        if (contieneValor(*nodo, tipo, dato)) {
            quitarDeLaCadena(anterior);
            return true;
        }
    }
    return false;
}

Nodo* lista::quitarTras(Nodo* anterior) noexcept { return quitarDeLaCadena(anterior); }

std::size_t lista::quitarSegun(detalle::Prueba prueba, void* predicado) {
    revisar();
    Arreglo<const Nodo*> hallados;
    marcar(lista_, prueba, predicado, &hallados);
    return quitarMarcados(lista_, hallados, [this](Nodo* anterior) { return quitarTras(anterior); });
}

iterador lista::erase(iterador posicion) noexcept {
    revisar();
    bool hallado;
    Nodo* anterior = anteriorA(posicion.nodo_, &hallado);
    if (!hallado) return end();
    return iterador(quitarTras(anterior));
}

void lista::vaciar() noexcept {
    liberarNodos(lista_.cabeza);
    listaInicializar(&lista_);
    revisar();
    anotar();
}

void lista::invertir() noexcept {
    revisar();
    Nodo* antiguaCabeza = lista_.cabeza;
    listaInvertir(&lista_);
    anotar();
    fijarCola(antiguaCabeza);
}

bool lista::ordenar(int direccion) {
    revisar();
    if (lista_.cabeza == nullptr) return true;
    const Estado estado = kv::ordenar(&lista_, listaTipo(lista_), direccion == 0);
    if (estado == Estado::sinMemoria) sinMemoria();
    fijarCola(nullptr);  // relinked: the tail is found again when needed
    anotar();
    return estado == Estado::hecho;
}

lista lista::desdeCSV(std::string_view texto) {
    exigirSinNul(texto);
    Lista hecha;
    const Estado estado = kv::desdeCSV(texto, &hecha);
    if (estado == Estado::rechazado) {
        throw std::length_error("kv: a string value holds at most 511 characters");
    }
    if (estado == Estado::sinMemoria) sinMemoria();
    return lista(hecha);
}

bool lista::igualA(const lista& otra) const noexcept {
    if (lista_.longitud != otra.lista_.longitud) return false;
    const Nodo* b = otra.lista_.cabeza;
    for (const Nodo* a = lista_.cabeza; a != nullptr || b != nullptr;
         a = a->siguiente, b = b->siguiente) {
        if (a == nullptr || b == nullptr || !contieneValor(*a, b->tipo, b->valor)) return false;
    }
    return true;
}

// ---- Sets ---------------------------------------------------------------------------------

conjunto::conjunto(std::initializer_list<valor> valores) {
    for (const valor& v : valores) static_cast<void>(insertar(v));
}

conjunto::conjunto(const lista& l) {
    for (const vista v : l.vistas()) static_cast<void>(insertar(v));
}

conjunto::conjunto(conjunto&& otro) noexcept : Cadena(std::move(otro)) { intercambiarIndice(otro); }

conjunto& conjunto::operator=(conjunto&& otro) noexcept {
    conjunto tomado(std::move(otro));
    intercambiar(tomado);
    intercambiarIndice(tomado);
    return *this;
}

detalle::DuenoDeIndice::~DuenoDeIndice() {
    if (indice != nullptr) {
        indice->~IndiceDeConjunto();
        std::free(indice);
    }
}

void conjunto::intercambiarIndice(conjunto& otro) noexcept {
    std::swap(indice_.indice, otro.indice_.indice);
}

detalle::IndiceDeConjunto& conjunto::indice() const {
    revisar();
    if (indice_.indice == nullptr) {
        void* bloque = reservar(sizeof(detalle::IndiceDeConjunto));
        if (bloque == nullptr) sinMemoria();
        indice_.indice = new (bloque) detalle::IndiceDeConjunto();
        indiceVigente_ = false;
    }
    if (!indiceVigente_) {
        if (indice_.indice->indexar(lista_) != Estado::hecho) sinMemoria();
        indiceVigente_ = true;
    }
    return *indice_.indice;
}

conjunto conjunto::adoptar(Conjunto& propio) {
    conjunto hecho;
    detalle::IndiceDeConjunto& indice = hecho.indice();  // of the empty set: no room yet
    if (indice.indexar(propio) != Estado::hecho) sinMemoria();
    if (indice.repetidos()) {
        indice.vaciar();
        throw std::invalid_argument("kv: the list holds equal elements: it is no set");
    }
    hecho.lista_ = propio;
    listaInicializar(&propio);
    hecho.anotar();
    hecho.indiceVigente_ = true;
    return hecho;
}

Conjunto conjunto::soltar() noexcept { return soltarLista(); }

conjunto conjunto::clonar() const {
    conjunto copia;
    copia.agregarCopias(lista_.cabeza, lista_.longitud);
    return copia;
}

bool conjunto::insertarVista(const vista& v) {
    int tipo;
    Valor dato;
    tomarParaGuardar(v, &tipo, &dato);
    detalle::IndiceDeConjunto& enEste = indice();
    if (enEste.hallar(tipo, dato) != nullptr) return false;
    Nodo* nodo = nodoNuevo(tipo, dato);
    if (nodo == nullptr) sinMemoria();
    if (enEste.poner(nodo) != Estado::hecho) {
        liberarNodos(nodo);
        sinMemoria();
    }
    enlazar(nodo);
    return true;
}

const Nodo* conjunto::hallarVista(const vista& v) const {
    int tipo;
    Valor dato;
    if (!tomar(v, &tipo, &dato)) return nullptr;
    try {
        return indice().hallar(tipo, dato);
    } catch (const std::bad_alloc&) {
        return hallarEnLista(v);  // no room for the index: the walk gives the same answer
    }
}

Nodo* conjunto::quitarTras(Nodo* anterior) noexcept {
    const Nodo* quitado = anterior == nullptr ? lista_.cabeza : anterior->siguiente;
    if (indiceVigente_ && indice_.indice != nullptr) {
        indice_.indice->quitar(quitado);
        // An equal node of a set changed in C may now be outside the index.
        if (indice_.indice->repetidos()) indiceVigente_ = false;
    }
    Nodo* siguiente = quitarDeLaCadena(anterior);
    return siguiente;
}

std::size_t conjunto::quitarSegun(detalle::Prueba prueba, void* predicado) {
    revisar();
    Arreglo<const Nodo*> hallados;
    marcar(lista_, prueba, predicado, &hallados);
    return quitarMarcados(lista_, hallados, [this](Nodo* anterior) { return quitarTras(anterior); });
}

bool conjunto::eliminar(int posicion) noexcept {
    revisar();
    if (posicion < 1 || posicion > lista_.longitud) return false;
    quitarTras(posicion == 1 ? nullptr : nodoEn(lista_, posicion - 1));
    return true;
}

iterador conjunto::erase(iterador posicion) noexcept {
    revisar();
    bool hallado;
    Nodo* anterior = anteriorA(posicion.nodo_, &hallado);
    if (!hallado) return end();
    return iterador(quitarTras(anterior));
}

void conjunto::vaciar() noexcept {
    liberarNodos(lista_.cabeza);
    listaInicializar(&lista_);
    revisar();
    if (indice_.indice != nullptr) {
        indice_.indice->vaciar();
        indiceVigente_ = true;
    }
}

conjunto& conjunto::operator|=(const conjunto& b) { return *this = operar(0, *this, b); }
conjunto& conjunto::operator&=(const conjunto& b) { return *this = operar(1, *this, b); }
conjunto& conjunto::operator-=(const conjunto& b) { return *this = operar(2, *this, b); }
conjunto& conjunto::operator^=(const conjunto& b) { return *this = operar(3, *this, b); }

bool conjunto::igualA(const conjunto& otro) const noexcept {
    // Mutual inclusion: a set changed in C may hold an element twice. An index that cannot be
    // allocated walks instead, so the answer never depends on memory.
    return incluido(lista_, Indice(otro.lista_)) && incluido(otro.lista_, Indice(lista_));
}

conjunto conjunto::operar(int operacion, const conjunto& a, const conjunto& b) {
    static constexpr Operacion kOperaciones[] = {Operacion::reunion, Operacion::interseccion,
                                                 Operacion::diferencia,
                                                 Operacion::diferenciaSimetrica,
                                                 Operacion::producto};
    Resultado hecho = kv::operar(kOperaciones[operacion], a.lista_, b.lista_);
    conjunto r(hecho.conjunto);
    if (hecho.faltan > 0) sinMemoria();
    return r;
}

bool conjunto::disjuntos(const conjunto& a, const conjunto& b) noexcept {
    return conjuntoDisjunto(a.lista_, b.lista_) != 0;
}

std::vector<std::pair<valor, valor>> conjunto::pares(const conjunto& a, const conjunto& b) {
    std::vector<std::pair<valor, valor>> hechos;
    hechos.reserve(a.size() * b.size());
    for (const Nodo* x = a.lista_.cabeza; x != nullptr; x = x->siguiente) {
        for (const Nodo* y = b.lista_.cabeza; y != nullptr; y = y->siguiente) {
            hechos.emplace_back(detalle::valorDe(*x), detalle::valorDe(*y));
        }
    }
    return hechos;
}

// ---- Date and time ------------------------------------------------------------------------

namespace {

// The normalised local time of a record's six fields, and its instant.
std::tm normalizado(const Momento& momento, std::time_t* segundos) {
    std::tm t{};
    if (!instanteLocal(momento, segundos, &t)) {
        throw std::out_of_range("kv: the date-time cannot be represented");
    }
    return t;
}

FechaHora registroDe(const std::tm& t) {
    FechaHora fecha{};
    if (!copiarDeTm(t, fecha)) throw std::out_of_range("kv: the year does not fit a record");
    return fecha;
}

}  // namespace

std::chrono::sys_seconds instante(const FechaHora& fecha) {
    std::time_t segundos = 0;
    normalizado(momentoDe(fecha), &segundos);
    return std::chrono::sys_seconds(std::chrono::seconds(segundos));
}

FechaHora fechaHora(std::chrono::sys_seconds t) {
    const auto segundos = t.time_since_epoch().count();
    if (segundos < std::numeric_limits<std::time_t>::min() ||
        segundos > std::numeric_limits<std::time_t>::max()) {
        throw std::out_of_range("kv: the instant lies beyond the platform's time");
    }
    std::tm partes{};
    if (!localDe(static_cast<std::time_t>(segundos), &partes)) {
        throw std::out_of_range("kv: the instant has no local date-time");
    }
    return registroDe(partes);
}

std::chrono::year_month_day fecha(const FechaHora& fecha) {
    std::time_t segundos = 0;
    const std::tm t = normalizado(momentoDe(fecha), &segundos);
    const long long anio = static_cast<long long>(t.tm_year) + 1900;
    if (anio < static_cast<int>(std::chrono::year::min()) ||
        anio > static_cast<int>(std::chrono::year::max())) {
        throw std::out_of_range("kv: the year lies beyond std::chrono::year");
    }
    return std::chrono::year_month_day(std::chrono::year(static_cast<int>(anio)),
                                       std::chrono::month(static_cast<unsigned>(t.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(t.tm_mday)));
}

FechaHora fechaHora(std::chrono::year_month_day d) {
    if (!d.ok()) throw std::invalid_argument("kv: no such day");
    Momento momento;
    momento.dia = static_cast<int>(static_cast<unsigned>(d.day()));
    momento.mes = static_cast<int>(static_cast<unsigned>(d.month()));
    momento.anio = static_cast<int>(d.year());
    std::time_t segundos = 0;
    return registroDe(normalizado(momento, &segundos));
}

std::optional<FechaHora> fechaHoraDesdeCadena(std::string_view texto) {
    if (tieneNul(texto)) return std::nullopt;
    const std::string terminado(texto);
    FechaHora fecha{};
    if (::fechaHoraDesdeCadena(terminado.c_str(), &fecha) == 0) return std::nullopt;
    return fecha;
}

}  // namespace kv
