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

using kv::copiarDeTm;
using kv::momentoDe;

// Normalises t and, when that works and the record can hold it, copies it into the record.
int completar(std::tm& t, FechaHora* fecha) {
    return kv::normalizar(t) && copiarDeTm(t, *fecha) ? 1 : 0;
}

// The broken-down field that a unit of fechaHoraSumar selects; null for any other unit.
int* campoDeUnidad(std::tm& t, int unidad) {
    switch (unidad) {
        case 0:
            return &t.tm_sec;
        case 1:
            return &t.tm_min;
        case 2:
            return &t.tm_hour;
        case 3:
            return &t.tm_mday;
        case 4:
            return &t.tm_mon;
        case 5:
            return &t.tm_year;
        default:
            return nullptr;
    }
}

bool sumarSinDesborde(int& campo, int cantidad) {
    const long long suma = static_cast<long long>(campo) + cantidad;
    if (!kv::cabeEnInt(suma)) return false;
    campo = static_cast<int>(suma);
    return true;
}

// ---- Names and texts ------------------------------------------------------------------

constexpr std::array<const char*, 12> kAbreviaturas{"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                    "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
constexpr std::array<const char*, 12> kMeses{"Enero",      "Febrero", "Marzo",     "Abril",
                                             "Mayo",       "Junio",   "Julio",     "Agosto",
                                             "Septiembre", "Octubre", "Noviembre", "Diciembre"};
constexpr std::array<const char*, 7> kDiasSemana{"Domingo", "Lunes",   "Martes", "Miercoles",
                                                 "Jueves",  "Viernes", "Sabado"};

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
    std::tm t{};
    return kv::ahoraLocal(&t) && copiarDeTm(t, *fecha) ? 1 : 0;
}

int fechaHoraCrear(FechaHora* fecha) {
    if (fecha == nullptr) return 0;
    std::tm t{};
    return kv::camposLocales(momentoDe(*fecha), &t) ? completar(t, fecha) : 0;
}

int fechaHoraSumar(FechaHora* fecha, int cantidad, int unidad) {
    if (fecha == nullptr) return 0;
    std::tm t{};
    if (!kv::camposLocales(momentoDe(*fecha), &t)) return 0;
    int* campo = campoDeUnidad(t, unidad);
    if (campo != nullptr && !sumarSinDesborde(*campo, cantidad)) return 0;
    return completar(t, fecha);
}

int fechaHoraValidar(FechaHora fecha) {
    return kv::esHoraLocal(momentoDe(fecha)) ? 1 : 0;
}

int fechaHoraDesdeCadena(const char* texto, FechaHora* fecha) {
    if (texto == nullptr || fecha == nullptr) return 0;
    kv::Momento momento;
    std::tm t{};
    if (!kv::leerFechaHoraEscrita(texto, true, &momento) || !kv::esHoraLocal(momento)) return 0;
    return kv::camposLocales(momento, &t) ? completar(t, fecha) : 0;
}

int fechaHoraComparar(FechaHora primera, FechaHora segunda) {
    // Each names the instant that fechaHoraCrear gives it.
    std::tm partes{};
    std::time_t instanteA = 0;
    std::time_t instanteB = 0;
    if (!kv::instanteLocal(momentoDe(primera), &instanteA, &partes)) return -1;
    if (!kv::instanteLocal(momentoDe(segunda), &instanteB, &partes)) return -2;
    if (instanteA == instanteB) return 0;
    return instanteA > instanteB ? 1 : 2;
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
        default:
            return textoNuevo(kErrorFormato);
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
