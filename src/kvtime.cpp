#include "kvtime.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "kvcalendario.h"
#include "kvmemoria.h"

namespace {

// ---- Records and broken-down time ----------------------------------------------------

// The record's six input fields.
kv::Momento momentoDe(const FechaHora& fecha) {
    kv::Momento momento;
    momento.dia = fecha.dia;
    momento.mes = fecha.mes;
    momento.anio = fecha.anio;
    momento.hora = fecha.hora;
    momento.minuto = fecha.minuto;
    momento.segundo = fecha.segundo;
    return momento;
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
    return t != nullptr && kv::normalizar(*t) && copiarDeTm(*t, *fecha) ? 1 : 0;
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
    if (!kv::cabeEnInt(suma)) return false;
    campo = static_cast<int>(suma);
    return true;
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

extern "C" {

// ---- Record and arithmetic ------------------------------------------------------------

int fechaHoraObtener(FechaHora* fecha) {
    if (fecha == nullptr) return 0;
    const std::tm* t = kv::ahoraLocal();
    return t != nullptr && copiarDeTm(*t, *fecha) ? 1 : 0;
}

int fechaHoraCrear(FechaHora* fecha) {
    if (fecha == nullptr) return 0;
    return completar(kv::plantillaCon(momentoDe(*fecha)), fecha);
}

int fechaHoraSumar(FechaHora* fecha, int cantidad, int unidad) {
    if (fecha == nullptr) return 0;
    std::tm* t = kv::plantillaCon(momentoDe(*fecha));
    if (t == nullptr) return 0;
    int* campo = campoDeUnidad(*t, unidad);
    if (campo != nullptr && !sumarSinDesborde(*campo, cantidad)) return 0;
    return completar(t, fecha);
}

int fechaHoraValidar(FechaHora fecha) { return kv::esHoraLocal(momentoDe(fecha)) ? 1 : 0; }

int fechaHoraDesdeCadena(const char* texto, FechaHora* fecha) {
    if (texto == nullptr || fecha == nullptr) return 0;
    kv::Momento momento;
    if (!kv::leerFechaHoraEscrita(texto, true, &momento) || !kv::esHoraLocal(momento)) return 0;
    return completar(kv::plantillaCon(momento), fecha);
}

int fechaHoraComparar(FechaHora primera, FechaHora segunda) {
    // Built from scratch with the daylight-saving flag 0: both are read as standard time.
    std::tm a{};
    std::tm b{};
    std::time_t instanteA = 0;
    std::time_t instanteB = 0;
    if (!kv::volcarEnTm(momentoDe(primera), a) || !kv::normalizar(a, &instanteA)) return -1;
    if (!kv::volcarEnTm(momentoDe(segunda), b) || !kv::normalizar(b, &instanteB)) return -2;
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
