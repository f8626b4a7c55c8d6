// The compiled body of the C++ face (kv.hpp): each member a thin layer over the core's private
// functions, which say why they failed; the face turns that into its exceptions and writes
// nothing. Its own allocations (nodes, the set index) come from the one allocation point.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "kv.hpp"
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

[[noreturn]] void sinMemoria() {
    throw std::bad_alloc();
}

bool tieneNul(std::string_view texto) {
    return texto.find('\0') != std::string_view::npos;
}

// A C string would cut the text at its NUL: std::invalid_argument instead.
void exigirSinNul(std::string_view texto) {
    if (tieneNul(texto)) throw std::invalid_argument("kv: a text value holds a NUL character");
}

// The typed value of a view into *dato and its type code into *tipo. false for a text no node
// can hold (one with a NUL, which C would cut there, or one too long): a search for it finds
// nothing.
bool tomar(const vista& v, int* tipo, Valor* dato) noexcept {
    *tipo = static_cast<int>(v.index());
    // The index says which alternative is there: get_if cannot give null.
    switch (v.index()) {
        case ENTERO:
            dato->entero = *std::get_if<int>(&v);
            return true;
        case CARACTER:
            dato->caracter = *std::get_if<char>(&v);
            return true;
        case DOBLE:
            dato->doble = *std::get_if<double>(&v);
            return true;
        default:
            break;
    }
    const std::string_view texto = *std::get_if<std::string_view>(&v);
    if (tieneNul(texto) || texto.size() >= MAX_CADENA) return false;
    std::memcpy(dato->cadena, texto.data(), texto.size());
    dato->cadena[texto.size()] = '\0';
    return true;
}

// As tomar, for a value to store: a text with a NUL throws std::invalid_argument, one too
// long std::length_error.
void tomarParaGuardar(const vista& v, int* tipo, Valor* dato) {
    if (tomar(v, tipo, dato)) return;
    exigirSinNul(std::get<std::string_view>(v));
    throw std::length_error("kv: a string value holds at most 511 characters");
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

std::ostream& operator<<(std::ostream& salida, const valor& v) {
    return salida << to_string(v);
}

std::string to_string(const lista& l) {
    return textoDe(l.c());
}
std::string to_string(const conjunto& c) {
    return textoDe(c.c());
}

namespace detalle {

vista vistaDe(const valor& v) noexcept {
    switch (v.index()) {
        case ENTERO:
            return vista(std::in_place_type<int>, std::get<int>(v));
        case CARACTER:
            return vista(std::in_place_type<char>, std::get<char>(v));
        case DOBLE:
            return vista(std::in_place_type<double>, std::get<double>(v));
        default:
            return vista(std::in_place_type<std::string_view>, std::get<std::string>(v));
    }
}

std::size_t hashDe(const valor& v) noexcept {
    if (const auto* texto = std::get_if<std::string>(&v)) return hashTexto(*texto);
    int tipo;
    Valor dato;
    tomar(vistaDe(v), &tipo, &dato);
    return hashValor(tipo, dato);
}

void punteroNulo() {
    throw std::invalid_argument("kv: null string");
}

valor valorDe(const Nodo& nodo) {
    switch (nodo.tipo) {
        case CARACTER:
            return valor(std::in_place_type<char>, nodo.valor.caracter);
        case DOBLE:
            return valor(std::in_place_type<double>, nodo.valor.doble);
        case CADENA:
            return valor(std::in_place_type<std::string>, nodo.valor.cadena);
        default:
            return valor(std::in_place_type<int>, nodo.valor.entero);
    }
}

vista vistaDe(const Nodo& nodo) noexcept {
    switch (nodo.tipo) {
        case CARACTER:
            return vista(std::in_place_type<char>, nodo.valor.caracter);
        case DOBLE:
            return vista(std::in_place_type<double>, nodo.valor.doble);
        case CADENA:
            return vista(std::in_place_type<std::string_view>, nodo.valor.cadena);
        default:
            return vista(std::in_place_type<int>, nodo.valor.entero);
    }
}

// ---- What lists and sets share ------------------------------------------------------------

Cadena::Cadena(Lista& propia, AlQuitar alQuitar) noexcept : lista_(propia), alQuitar_(alQuitar) {
    listaInicializar(&propia);
}

Cadena::~Cadena() {
    liberarNodos(lista_.cabeza);
}

Cadena::Cadena(Cadena&& otra) noexcept : alQuitar_(otra.alQuitar_) {
    intercambiar(otra);
}

// The hook is the class's own, and intercambiar moves the count of removals on.
// cppcheck-suppress operatorEqVarError
Cadena& Cadena::operator=(Cadena&& otra) noexcept {
    Cadena tomada(std::move(otra));
    intercambiar(tomada);
    return *this;
}

// The chains change hands; whether a record was handed out to C stays with the object, whose
// record the C reference names. A chain that comes from such an object may have been changed
// in C: what was remembered of it is dropped.
void Cadena::intercambiar(Cadena& otra) noexcept {
    std::swap(lista_, otra.lista_);
    std::swap(cola_, otra.cola_);
    const bool vigente = indiceVigente_.load(std::memory_order_relaxed);
    indiceVigente_.store(otra.indiceVigente_.load(std::memory_order_relaxed),
                         std::memory_order_relaxed);
    otra.indiceVigente_.store(vigente, std::memory_order_relaxed);
    // The iterators of either object now walk when they erase.
    ++quitas_;
    ++otra.quitas_;
    if (otra.prestado_) olvidar();
    if (prestado_) otra.olvidar();
}

void Cadena::olvidar() noexcept {
    cola_ = nullptr;
    indiceVigente_.store(false, std::memory_order_relaxed);
    ++quitas_;
}

void Cadena::revisar() noexcept {
    if (prestado_) olvidar();
}

Nodo* Cadena::cola() noexcept {
    if (cola_ == nullptr) cola_ = ultimoNodo(lista_);
    return cola_;
}

iterador Cadena::enlazar(Nodo* nodo) noexcept {
    Nodo* ultimo = cola();
    enlazarTras(&lista_, ultimo, nodo, nodo, 1);
    cola_ = nodo;
    return iterador(nodo, ultimo, this, quitas_);
}

void Cadena::agregarCopias(const Nodo* primero, int cuantos) {
    revisar();
    Tramo tramo;
    for (int i = 0; i < cuantos && primero != nullptr; ++i, primero = primero->siguiente) {
        if (!tipoValido(primero->tipo)) continue;
        if (!tramo.agregar(primero->tipo, primero->valor)) sinMemoria();
    }
    if (tramo.cabeza() == nullptr) return;
    Nodo* nuevoUltimo = tramo.ultimo();
    const Lista hecha = tramo.soltar();
    enlazarTras(&lista_, cola(), hecha.cabeza, nuevoUltimo, hecha.longitud);
    cola_ = nuevoUltimo;
}

Lista Cadena::soltarLista() noexcept {
    const Lista suelta = lista_;
    listaInicializar(&lista_);
    olvidar();
    return suelta;
}

iterador Cadena::hallarEnLista(const vista& v) const {
    int tipo;
    Valor dato;
    if (!tomar(v, &tipo, &dato)) return end();
    Nodo* anterior;
    const Nodo* nodo = hallarConAnterior(lista_, tipo, dato, &anterior);
    return nodo == nullptr ? end() : iterador(nodo, anterior, this, quitas_);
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

// ---- The erase family -----------------------------------------------------------------------

Nodo* Cadena::quitarTras(Nodo* anterior) noexcept {
    Nodo* quitado = anterior == nullptr ? lista_.cabeza : anterior->siguiente;
    if (alQuitar_ != nullptr) alQuitar_(*this, quitado);
    desenlazarTras(&lista_, anterior);
    if (cola_ == quitado) cola_ = anterior;
    liberarNodos(quitado);
    ++quitas_;
    return anterior == nullptr ? lista_.cabeza : anterior->siguiente;
}

bool Cadena::quitarEn(int posicion) noexcept {
    revisar();
    if (posicion < 1 || posicion > lista_.longitud) return false;
    quitarTras(posicion == 1 ? nullptr : nodoEn(lista_, posicion - 1));
    return true;
}

std::size_t Cadena::quitarSegun(Prueba prueba, void* predicado) {
    revisar();
    Arreglo<const Nodo*> hallados;
    marcar(lista_, prueba, predicado, &hallados);
    return quitarMarcados(lista_, hallados,
                          [this](Nodo* anterior) { return quitarTras(anterior); });
}

// The node before is the one the iterator carries when nothing was removed since it was
// reached (so that node still lives) and it still links to the iterator's node (an insertion
// or a sort may have put another one between).
Nodo* Cadena::anteriorDe(const iterador& posicion, bool* hallado) const noexcept {
    *hallado = false;
    if (posicion.nodo_ == nullptr) return nullptr;
    if (posicion.duenio_ == this && posicion.quitas_ == quitas_ && !prestado_) {
        const Nodo* enlace =
            posicion.anterior_ == nullptr ? lista_.cabeza : posicion.anterior_->siguiente;
        if (enlace == posicion.nodo_) {
            *hallado = true;
            return const_cast<Nodo*>(posicion.anterior_);  // a node of this object's own chain
        }
    }
    Nodo* anterior = nullptr;
    for (Nodo* nodo = lista_.cabeza; nodo != nullptr; anterior = nodo, nodo = nodo->siguiente) {
        if (nodo == posicion.nodo_) {
            *hallado = true;
            return anterior;
        }
    }
    return nullptr;
}

iterador Cadena::erase(const iterador& posicion) noexcept {
    revisar();
    bool hallado;
    Nodo* anterior = anteriorDe(posicion, &hallado);
    if (!hallado) return end();
    Nodo* siguiente = quitarTras(anterior);
    return iterador(siguiente, anterior, this, quitas_);
}

void Cadena::vaciarCadena() noexcept {
    liberarNodos(lista_.cabeza);
    listaInicializar(&lista_);
    olvidar();
}

}  // namespace detalle

// ---- Lists --------------------------------------------------------------------------------

lista::lista(std::initializer_list<valor> valores) {
    for (const valor& v : valores) agregar(v);
}

lista::lista(const conjunto& c) {
    agregarCopias(c.c().cabeza, c.c().longitud);
}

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

void lista::agregarLista(const lista& otra) {
    agregarCopias(otra.lista_.cabeza, otra.lista_.longitud);
}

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
    return tomar(v, &tipo, &dato) ? contarValor(lista_, tipo, dato) : 0;
}

bool lista::actualizarVista(int posicion, const vista& v) {
    int tipo;
    Valor dato;
    tomarParaGuardar(v, &tipo, &dato);
    return actualizarValor(lista_, posicion, tipo, dato) == Estado::hecho;
}

bool lista::eliminarVista(const vista& v) {
    revisar();
    int tipo;
    Valor dato;
    if (!tomar(v, &tipo, &dato)) return false;
    Nodo* anterior;
    if (hallarConAnterior(lista_, tipo, dato, &anterior) == nullptr) return false;
    quitarTras(anterior);
    return true;
}

void lista::invertir() noexcept {
    revisar();
    Nodo* antiguaCabeza = lista_.cabeza;
    listaInvertir(&lista_);
    fijarCola(antiguaCabeza);
}

bool lista::ordenar(int direccion) {
    revisar();
    if (lista_.cabeza == nullptr) return true;
    const Estado estado = kv::ordenar(&lista_, listaTipo(lista_), direccion == 0);
    if (estado == Estado::sinMemoria) sinMemoria();
    fijarCola(nullptr);  // relinked: the tail is found again when needed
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

conjunto::conjunto(std::initializer_list<valor> valores) : conjunto() {
    for (const valor& v : valores) static_cast<void>(insertar(v));
}

conjunto::conjunto(const lista& l) : conjunto() {
    for (const vista v : l.vistas()) static_cast<void>(insertar(v));
}

conjunto::conjunto(conjunto&& otro) noexcept : Cadena(std::move(otro)) {
    intercambiarIndice(otro);
}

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

bool conjunto::construirIndice() const noexcept {
    if (indice_.indice == nullptr) {
        void* bloque = reservar(sizeof(detalle::IndiceDeConjunto));
        if (bloque == nullptr) return false;
        indice_.indice = new (bloque) detalle::IndiceDeConjunto();
    }
    if (indice_.indice->indexar(lista_) != Estado::hecho) return false;
    indiceVigente_.store(true, std::memory_order_release);
    return true;
}

detalle::IndiceDeConjunto& conjunto::indice() {
    revisar();
    if (!indiceVigente_.load(std::memory_order_relaxed) && !construirIndice()) sinMemoria();
    return *indice_.indice;
}

// Readers that find the index built read it without the lock: the release that published it
// orders the building before their reads.
const detalle::IndiceDeConjunto* conjunto::indiceParaLeer() const {
    if (prestado()) return nullptr;
    if (indiceVigente_.load(std::memory_order_acquire)) return indice_.indice;
    const std::lock_guard<std::mutex> cerrojo(indexando_);
    if (!indiceVigente_.load(std::memory_order_relaxed) && !construirIndice()) return nullptr;
    return indice_.indice;
}

void conjunto::alQuitarNodo(Cadena& cadena, const Nodo* nodo) noexcept {
    auto& conjunto = static_cast<kv::conjunto&>(cadena);
    detalle::IndiceDeConjunto* indice = conjunto.indice_.indice;
    if (indice == nullptr || !conjunto.indiceVigente_.load(std::memory_order_relaxed)) return;
    indice->quitar(nodo);
    // An equal node of a set changed in C may now be outside the index.
    if (indice->repetidos()) conjunto.indiceVigente_.store(false, std::memory_order_relaxed);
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
    hecho.indiceVigente_.store(true, std::memory_order_relaxed);
    return hecho;
}

Conjunto conjunto::soltar() noexcept {
    return soltarLista();
}

conjunto conjunto::clonar() const {
    conjunto copia;
    copia.agregarCopias(lista_.cabeza, lista_.longitud);
    return copia;
}

std::pair<iterador, bool> conjunto::insertarVista(const vista& v) {
    int tipo;
    Valor dato;
    tomarParaGuardar(v, &tipo, &dato);
    detalle::IndiceDeConjunto& enEste = indice();
    if (const Nodo* igual = enEste.hallar(tipo, dato)) return {sinAnterior(igual), false};
    Nodo* nodo = nodoNuevo(tipo, dato);
    if (nodo == nullptr) sinMemoria();
    if (enEste.poner(nodo) != Estado::hecho) {
        liberarNodos(nodo);
        sinMemoria();
    }
    return {enlazar(nodo), true};
}

const Nodo* conjunto::hallarVista(const vista& v) const {
    int tipo;
    Valor dato;
    if (!tomar(v, &tipo, &dato)) return nullptr;
    // Without the index (a record handed out to C, or no room) the walk gives the same answer.
    if (const detalle::IndiceDeConjunto* enEste = indiceParaLeer())
        return enEste->hallar(tipo, dato);
    Nodo* anterior;
    return hallarConAnterior(lista_, tipo, dato, &anterior);
}

void conjunto::vaciar() noexcept {
    vaciarCadena();
    if (indice_.indice != nullptr) {
        indice_.indice->vaciar();
        indiceVigente_.store(true, std::memory_order_relaxed);
    }
}

conjunto& conjunto::operator|=(const conjunto& b) {
    return *this = operar(operacion::reunion, *this, b);
}
conjunto& conjunto::operator&=(const conjunto& b) {
    return *this = operar(operacion::interseccion, *this, b);
}
conjunto& conjunto::operator-=(const conjunto& b) {
    return *this = operar(operacion::diferencia, *this, b);
}
conjunto& conjunto::operator^=(const conjunto& b) {
    return *this = operar(operacion::diferenciaSimetrica, *this, b);
}

bool conjunto::igualA(const conjunto& otro) const noexcept {
    // Mutual inclusion: a set changed in C may hold an element twice. An index that cannot be
    // allocated walks instead, so the answer never depends on memory.
    return incluido(lista_, Indice(otro.lista_)) && incluido(otro.lista_, Indice(lista_));
}

conjunto conjunto::operar(operacion que, const conjunto& a, const conjunto& b) {
    Operacion enElNucleo = Operacion::producto;
    switch (que) {
        case operacion::reunion:
            enElNucleo = Operacion::reunion;
            break;
        case operacion::interseccion:
            enElNucleo = Operacion::interseccion;
            break;
        case operacion::diferencia:
            enElNucleo = Operacion::diferencia;
            break;
        case operacion::diferenciaSimetrica:
            enElNucleo = Operacion::diferenciaSimetrica;
            break;
        case operacion::producto:
            break;
    }
    Resultado hecho = kv::operar(enElNucleo, a.lista_, b.lista_);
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
