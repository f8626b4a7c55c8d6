#include "kvcalendario.h"

#include <array>
#include <climits>
#include <string_view>

#include "kvascii.h"

namespace {

// ---- Calendar -------------------------------------------------------------------------

bool esBisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

// mes 1 to 12.
int diasDelMes(int mes, int anio) {
    constexpr std::array<int, 12> kDias{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && esBisiesto(anio) ? 29 : kDias[static_cast<std::size_t>(mes - 1)];
}

// ---- Written fields -------------------------------------------------------------------

// Whether the first bytes of texto follow the picture: a digit where it holds '#', the
// separator elsewhere. Stops at the first byte that does not.
bool sigueLaFigura(const char* texto, std::string_view figura, char separador) {
    for (std::size_t i = 0; i < figura.size(); ++i) {
        const char c = texto[i];
        if (c == '\0' || (figura[i] == '#' ? !kv::ascii::esDigito(c) : c != separador)) return false;
    }
    return true;
}

// The pictures of a written date and time.
constexpr std::string_view kFiguraFecha = "##?##?####";
constexpr std::string_view kFiguraHora = "##:##:##";
static_assert(kFiguraFecha.size() == kv::kLargoFechaEscrita);
static_assert(kFiguraHora.size() == kv::kLargoHoraEscrita);

// The number that the two digits at desde spell (four with cuantos 4).
int campo(const char* texto, std::size_t desde, std::size_t cuantos = 2) {
    int valor = 0;
    for (std::size_t i = desde; i < desde + cuantos; ++i) valor = valor * 10 + (texto[i] - '0');
    return valor;
}

// ---- Local time -----------------------------------------------------------------------

std::time_t relojEstandar(std::time_t* destino) { return std::time(destino); }

kv::Reloj relojActual = relojEstandar;

bool mismosCampos(const std::tm& t, const kv::Momento& m) {
    return t.tm_sec == m.segundo && t.tm_min == m.minuto && t.tm_hour == m.hora &&
           t.tm_mday == m.dia && t.tm_mon == m.mes - 1 && t.tm_year == m.anio - 1900;
}

// mktime writes the weekday only when it succeeds.
constexpr int kSinDiaSemana = INT_MIN;

}  // namespace

namespace kv {

// ---- Calendar -------------------------------------------------------------------------

bool fechaExiste(int dia, int mes, int anio) {
    if (mes < 1 || mes > 12 || dia < 1 || dia > diasDelMes(mes, anio)) return false;
    // The calendar decides; mktime only tells whether the platform can represent the date.
    // Its normalised fields are not compared: a zone may skip the midnight of the day it
    // begins daylight saving (America/Santiago) or even a whole day (Pacific/Apia, 2011), and
    // the date exists all the same.
    Momento mediodia;
    mediodia.dia = dia;
    mediodia.mes = mes;
    mediodia.anio = anio;
    mediodia.hora = 12;
    std::tm t{};
    t.tm_isdst = -1;
    return volcarEnTm(mediodia, t) && normalizar(t);
}

// ---- Written dates and times ----------------------------------------------------------

bool separadorDeFechaEn(std::size_t posicion) {
    return posicion < kFiguraFecha.size() && kFiguraFecha[posicion] != '#';
}

bool leerFechaEscrita(const char* texto, char separador, bool mesPrimero, Momento* momento) {
    if (!sigueLaFigura(texto, kFiguraFecha, separador)) return false;
    momento->dia = campo(texto, mesPrimero ? 3 : 0);
    momento->mes = campo(texto, mesPrimero ? 0 : 3);
    momento->anio = campo(texto, 6, 4);
    return true;
}

bool leerHoraEscrita(const char* texto, Momento* momento) {
    if (!sigueLaFigura(texto, kFiguraHora, ':')) return false;
    momento->hora = campo(texto, 0);
    momento->minuto = campo(texto, 3);
    momento->segundo = campo(texto, 6);
    return true;
}

bool leerFechaHoraEscrita(const char* texto, bool horaOpcional, Momento* momento) {
    constexpr std::size_t kHora = kLargoFechaEscrita + 1;  // after the space
    Momento leido;
    if (!leerFechaEscrita(texto, '/', false, &leido)) return false;
    const char tras = texto[kLargoFechaEscrita];
    const bool completo = (tras == '\0' && horaOpcional) ||
                          (tras == ' ' && leerHoraEscrita(texto + kHora, &leido) &&
                           texto[kHora + kLargoHoraEscrita] == '\0');
    if (completo) *momento = leido;
    return completo;
}

// ---- Local time -----------------------------------------------------------------------

Reloj cambiarReloj(Reloj nuevo) {
    const Reloj anterior = relojActual;
    relojActual = nuevo != nullptr ? nuevo : relojEstandar;
    return anterior;
}

std::tm* ahoraLocal() {
    const std::time_t ahora = relojActual(nullptr);
    if (ahora == static_cast<std::time_t>(-1)) return nullptr;
    return std::localtime(&ahora);
}

bool volcarEnTm(const Momento& momento, std::tm& t) {
    const long long mes = static_cast<long long>(momento.mes) - 1;
    const long long anio = static_cast<long long>(momento.anio) - 1900;
    if (!kv::cabeEnInt(mes) || !kv::cabeEnInt(anio)) return false;
    t.tm_sec = momento.segundo;
    t.tm_min = momento.minuto;
    t.tm_hour = momento.hora;
    t.tm_mday = momento.dia;
    t.tm_mon = static_cast<int>(mes);
    t.tm_year = static_cast<int>(anio);
    return true;
}

bool normalizar(std::tm& t, std::time_t* instante) {
    t.tm_wday = kSinDiaSemana;
    const std::time_t resultado = std::mktime(&t);
    if (instante != nullptr) *instante = resultado;
    return resultado != static_cast<std::time_t>(-1) || t.tm_wday != kSinDiaSemana;
}

std::tm* plantillaCon(const Momento& momento) {
    std::tm* t = ahoraLocal();
    if (t == nullptr || !volcarEnTm(momento, *t)) return nullptr;
    t->tm_isdst = -1;
    return t;
}

bool esHoraLocal(const Momento& momento) {
    std::tm* t = plantillaCon(momento);
    return t != nullptr && normalizar(*t) && mismosCampos(*t, momento);
}

}  // namespace kv
