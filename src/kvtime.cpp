#include "kvtime.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "kvfecha.h"
#include "kvmemoria.h"

namespace {

// ---- Clock and broken-down time -------------------------------------------------------

std::time_t relojEstandar(std::time_t* destino) { return std::time(destino); }

kv::Reloj relojActual = relojEstandar;

bool cabeEnInt(long long valor) { return valor >= INT_MIN && valor <= INT_MAX; }

// Writes the record's six input fields into t; false when mes - 1 or anio - 1900 leaves the
// range of int (such a date-time cannot be represented).
bool volcarEnTm(const FechaHora& fecha, std::tm& t) {
    const long long mes = static_cast<long long>(fecha.mes) - 1;
    const long long anio = static_cast<long long>(fecha.anio) - 1900;
    if (!cabeEnInt(mes) || !cabeEnInt(anio)) return false;
    t.tm_sec = fecha.segundo;
    t.tm_min = fecha.minuto;
    t.tm_hour = fecha.hora;
    t.tm_mday = fecha.dia;
    t.tm_mon = static_cast<int>(mes);
    t.tm_year = static_cast<int>(anio);
    return true;
}

// mktime, telling its failure apart from the real instant one second before the epoch, for
// which it also returns -1: only a successful call writes the weekday.
constexpr int kSinDiaSemana = INT_MIN;

bool normalizar(std::tm& t, std::time_t* instante = nullptr) {
    t.tm_wday = kSinDiaSemana;
    const std::time_t resultado = std::mktime(&t);
    if (instante != nullptr) *instante = resultado;
    return resultado != static_cast<std::time_t>(-1) || t.tm_wday != kSinDiaSemana;
}

// The broken-down time of the current moment that localtime hands out, with the record's six
// fields written over it; null when the clock cannot be read or the record cannot be
// represented. The daylight-saving flag is left to mktime, so a record is read under the state
// of its own date, never under that of the moment of the call.
std::tm* plantillaCon(const FechaHora& fecha) {
    const std::time_t ahora = relojActual(nullptr);
    if (ahora == static_cast<std::time_t>(-1)) return nullptr;
    std::tm* t = std::localtime(&ahora);
    if (t == nullptr || !volcarEnTm(fecha, *t)) return nullptr;
    t->tm_isdst = -1;
    return t;
}

// Copies all nine fields of a normalised broken-down time into the record; false, with the
// record untouched, when the year does not fit it.
bool copiarDeTm(const std::tm& t, FechaHora& fecha) {
    if (t.tm_year > INT_MAX - 1900) return false;
    fecha.segundo = t.tm_sec;
    fecha.minuto = t.tm_min;
    fecha.hora = t.tm_hour;
    fecha.dia = t.tm_mday;
    fecha.mes = t.tm_mon + 1;
    fecha.anio = t.tm_year + 1900;
    fecha.diaSemana = t.tm_wday;
    fecha.diaAnio = t.tm_yday + 1;
    fecha.horarioVerano = t.tm_isdst;
    return true;
}

int completar(std::tm* t, FechaHora* fecha) {
    return t != nullptr && normalizar(*t) && copiarDeTm(*t, *fecha) ? 1 : 0;
}

bool mismosCampos(const std::tm& t, const FechaHora& fecha) {
    return t.tm_sec == fecha.segundo && t.tm_min == fecha.minuto && t.tm_hour == fecha.hora &&
           t.tm_mday == fecha.dia && t.tm_mon == fecha.mes - 1 && t.tm_year == fecha.anio - 1900;
}

// The broken-down field that a unit of fechaHoraSumar selects; null for any other unit.
int* campoDeUnidad(std::tm& t, int unidad) {
    switch (unidad) {
        case 0: return &t.tm_sec;
        case 1: return &t.tm_min;
        case 2: return &t.tm_hour;
        case 3: return &t.tm_mday;
        case 4: return &t.tm_mon;
        case 5: return &t.tm_year;
        default: return nullptr;
    }
}

bool sumarSinDesborde(int& campo, int cantidad) {
    const long long suma = static_cast<long long>(campo) + cantidad;
    if (!cabeEnInt(suma)) return false;
    campo = static_cast<int>(suma);
    return true;
}

// ---- Calendar -------------------------------------------------------------------------

bool esBisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

int diasDelMes(int mes, int anio) {
    constexpr std::array<int, 12> kDias{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && esBisiesto(anio) ? 29 : kDias[static_cast<std::size_t>(mes - 1)];
}

// ---- Names and texts ------------------------------------------------------------------

constexpr std::array<const char*, 12> kAbreviaturas{
    "Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
constexpr std::array<const char*, 12> kMeses{
    "Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
    "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
constexpr std::array<const char*, 7> kDiasSemana{
    "Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};

// Stands for a month or weekday that has no name.
constexpr const char* kSinNombre = "---";
constexpr const char* kErrorFormato = "Error en Formato";

// The name of number numero in a list whose first entry has number primero.
template <std::size_t N>
const char* nombreEn(const std::array<const char*, N>& nombres, int numero, int primero) {
    if (numero < primero) return kSinNombre;
    const auto posicion = static_cast<std::size_t>(numero - primero);
    // cppcheck reads std::array<const char*, N>::operator[] in this template as an int.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    return posicion < N ? nombres[posicion] : kSinNombre;
}

// Room for the longest text, with every field at its widest int (87 characters).
using Borrador = std::array<char, 128>;

// The text in a new block of its own size, released with free; null when memory runs out.
char* textoNuevo(const char* texto) {
    const std::size_t largo = std::strlen(texto);
    char* bloque = static_cast<char*>(kv::reservar(largo + 1));
    if (bloque != nullptr) std::memcpy(bloque, texto, largo + 1);
    return bloque;
}

}  // namespace

namespace kv {

bool fechaExiste(int dia, int mes, int anio) {
    if (mes < 1 || mes > 12 || dia < 1 || dia > diasDelMes(mes, anio)) return false;
    // The calendar decides; mktime only tells whether the platform can represent the date.
    // Its normalised fields are not compared: a zone may skip the midnight of the day it
    // begins daylight saving (America/Santiago) or even a whole day (Pacific/Apia, 2011), and
    // the date exists all the same.
    const FechaHora mediodia{0, 0, 12, dia, mes, anio, 0, 0, 0};
    std::tm t{};
    t.tm_isdst = -1;
    return volcarEnTm(mediodia, t) && normalizar(t);
}

Reloj cambiarReloj(Reloj nuevo) {
    const Reloj anterior = relojActual;
    relojActual = nuevo != nullptr ? nuevo : relojEstandar;
    return anterior;
}

}  // namespace kv

extern "C" {

// ---- Record and arithmetic ------------------------------------------------------------

int fechaHoraObtener(FechaHora* fecha) {
    const std::time_t ahora = relojActual(nullptr);
    if (ahora == static_cast<std::time_t>(-1)) return 0;
    const std::tm* t = std::localtime(&ahora);
    return t != nullptr && copiarDeTm(*t, *fecha) ? 1 : 0;
}

int fechaHoraCrear(FechaHora* fecha) { return completar(plantillaCon(*fecha), fecha); }

int fechaHoraSumar(FechaHora* fecha, int cantidad, int unidad) {
    std::tm* t = plantillaCon(*fecha);
    if (t == nullptr) return 0;
    int* campo = campoDeUnidad(*t, unidad);
    if (campo != nullptr && !sumarSinDesborde(*campo, cantidad)) return 0;
    return completar(t, fecha);
}

int fechaHoraValidar(FechaHora fecha) {
    std::tm* t = plantillaCon(fecha);
    return t != nullptr && normalizar(*t) && mismosCampos(*t, fecha) ? 1 : 0;
}

int fechaHoraComparar(FechaHora primera, FechaHora segunda) {
    // Built from scratch with the daylight-saving flag 0: both are read as standard time.
    std::tm a{};
    std::tm b{};
    std::time_t instanteA = 0;
    std::time_t instanteB = 0;
    if (!volcarEnTm(primera, a) || !normalizar(a, &instanteA)) return -1;
    if (!volcarEnTm(segunda, b) || !normalizar(b, &instanteB)) return -2;
    const double diferencia = std::difftime(instanteA, instanteB);
    if (diferencia == 0) return 0;
    return diferencia > 0 ? 1 : 2;
}

// ---- Text -----------------------------------------------------------------------------

char* fechaCadena(FechaHora fecha, int formato) {
    Borrador texto{};
    const char* abreviatura = nombreEn(kAbreviaturas, fecha.mes, 1);
    switch (formato) {
        case 0:
            std::snprintf(texto.data(), texto.size(), "%02d/%02d/%04d", fecha.dia, fecha.mes,
                          fecha.anio);
            break;
        case 1:
            std::snprintf(texto.data(), texto.size(), "%02d/%02d/%04d", fecha.mes, fecha.dia,
                          fecha.anio);
            break;
        case 2:
            std::snprintf(texto.data(), texto.size(), "%02d/%3s/%04d", fecha.dia, abreviatura,
                          fecha.anio);
            break;
        case 3:
            std::snprintf(texto.data(), texto.size(), "%3s/%02d/%04d", abreviatura, fecha.dia,
                          fecha.anio);
            break;
        default: return textoNuevo(kErrorFormato);
    }
    return textoNuevo(texto.data());
}

char* fechaHoraCadena(FechaHora fecha) {
    Borrador texto{};
    std::snprintf(texto.data(), texto.size(), "%s %d de %s del %d %02d:%02d:%02d",
                  nombreEn(kDiasSemana, fecha.diaSemana, 0), fecha.dia,
                  nombreEn(kMeses, fecha.mes, 1), fecha.anio, fecha.hora, fecha.minuto,
                  fecha.segundo);
    return textoNuevo(texto.data());
}

char* horaCadena(FechaHora fecha, int segundos, int reloj) {
    if (reloj != 0 && reloj != 1) return textoNuevo(kErrorFormato);
    Borrador texto{};
    int hora = fecha.hora;
    const char* sufijo = "";
    if (reloj == 0) {
        // Hours 0 to 11 stay as they are, so midnight reads 00:00 a.m.
        sufijo = hora <= 11 ? " a.m." : " p.m.";
        if (hora > 12) hora -= 12;
    }
    if (segundos != 0) {
        std::snprintf(texto.data(), texto.size(), "%02d:%02d:%02d%s", hora, fecha.minuto,
                      fecha.segundo, sufijo);
    } else {
        std::snprintf(texto.data(), texto.size(), "%02d:%02d%s", hora, fecha.minuto, sufijo);
    }
    return textoNuevo(texto.data());
}

}  // extern "C"
