#include "kvcalendario.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "kvascii.h"

namespace {

// ---- Calendar -------------------------------------------------------------------------

bool esBisiesto(int anio) {
    return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
}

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
        if (c == '\0' || (figura[i] == '#' ? !kv::ascii::esDigito(c) : c != separador))
            return false;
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

std::time_t relojEstandar(std::time_t* destino) {
    return std::time(destino);
}

kv::Reloj relojActual = relojEstandar;

bool mismosCampos(const std::tm& t, const kv::Momento& m) {
    return t.tm_sec == m.segundo && t.tm_min == m.minuto && t.tm_hour == m.hora &&
           t.tm_mday == m.dia && t.tm_mon == m.mes - 1 && t.tm_year == m.anio - 1900;
}

// Whether TZ was unset at this thread's last call. The zone is made current before every
// reading: with TZ set, tzset only compares it with the TZ the zone was loaded from, and
// reloads when it changed; with TZ unset it would read /etc/localtime again on every call
// (as mktime and localtime do, and localtime_r does not), so it is called then only when TZ
// was set at the thread's last call, or on its first. The record is the thread's own: no
// lock is needed beyond the C library's own around its zone.
enum class TzVisto : unsigned char { nunca, puesto, sinPoner };
thread_local TzVisto tzVisto = TzVisto::nunca;

void zonaAlDia() {
    const TzVisto ahora = std::getenv("TZ") != nullptr ? TzVisto::puesto : TzVisto::sinPoner;
    if (ahora == TzVisto::sinPoner && tzVisto == TzVisto::sinPoner) return;
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
    tzVisto = ahora;
}

bool partesLocales(std::time_t instante, std::tm* t) {
#ifdef _WIN32
    return localtime_s(t, &instante) == 0;
#else
    return localtime_r(&instante, t) != nullptr;
#endif
}

long long divisionEntera(long long a, long long b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// Days from 1 January 1970 to the first of the month (mes 1 to 12) of the proleptic Gregorian
// calendar, in eras of 400 years.
long long diasDesdeEpoca(long long anio, long long mes) {
    const long long y = mes <= 2 ? anio - 1 : anio;
    const long long era = divisionEntera(y, 400);
    const long long anioDeEra = y - era * 400;
    const long long diaDelAnio = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5;
    const long long diaDeEra = anioDeEra * 365 + anioDeEra / 4 - anioDeEra / 100 + diaDelAnio;
    return era * 146097 + diaDeEra - 719468;
}

// The seconds from the epoch to the date and time that t's six fields name on a clock that
// never changes (as if the zone were UTC); fields outside their ranges are carried over.
long long segundosCiviles(const std::tm& t) {
    const long long meses = static_cast<long long>(t.tm_mon);
    const long long anio = t.tm_year + 1900LL + divisionEntera(meses, 12);
    const long long mes = meses - divisionEntera(meses, 12) * 12 + 1;
    const long long dias = diasDesdeEpoca(anio, mes) + t.tm_mday - 1;
    return ((dias * 24 + t.tm_hour) * 60 + t.tm_min) * 60 + t.tm_sec;
}

// The zone's offset from UTC at an instant, in seconds, and the local time there; false when
// the instant cannot be broken down.
bool desfaseEn(long long instante, long long* desfase, std::tm* t) {
    if (instante < std::numeric_limits<std::time_t>::min() ||
        instante > std::numeric_limits<std::time_t>::max()) {
        return false;
    }
    if (!partesLocales(static_cast<std::time_t>(instante), t)) return false;
    *desfase = segundosCiviles(*t) - instante;
    return true;
}

// Farther than any offset a zone can have from UTC (POSIX allows up to 24:59:59, and a
// daylight-saving hour on top): the offsets in force this far before and after a local time
// are those on either side of any change it lies in.
constexpr long long kMasQueUnDesfase = 26LL * 3600;

// One reading of a local time: the instant and its local date and time.
struct Lectura {
    long long instante = 0;
    std::tm partes{};
};

// Reads civil with an offset: the instant and its local time into *lectura, and into
// *propia whether the zone has that offset there. false when the instant cannot be broken
// down.
bool leerCon(long long civil, long long desfase, Lectura* lectura, bool* propia) {
    long long real = 0;
    lectura->instante = civil - desfase;
    if (!desfaseEn(lectura->instante, &real, &lectura->partes)) return false;
    *propia = real == desfase;
    return true;
}

// The earliest instant whose local time is civil; where the zone skips civil, the instant
// the offset before the change gives, as mktime reads it with the earlier offset. The offsets
// tried are those in force a day before and a day after, so the answer depends only on the
// zone. The reading with the offset before is the earliest whenever it holds (a later change
// can only repeat a time after it), so the offset after is looked up only when it does not.
bool resolverCivil(long long civil, Lectura* lectura) {
    long long antes = 0;
    long long despues = 0;
    std::tm sobrante{};
    bool propia = false;
    if (!desfaseEn(civil - kMasQueUnDesfase, &antes, &sobrante)) {
        // Nothing a day before can be broken down: the offset after alone.
        return desfaseEn(civil + kMasQueUnDesfase, &despues, &sobrante) &&
               leerCon(civil, despues, lectura, &propia) && propia;
    }
    if (!leerCon(civil, antes, lectura, &propia)) return false;
    if (propia) return true;
    Lectura conDespues;
    if (desfaseEn(civil + kMasQueUnDesfase, &despues, &sobrante) && despues != antes &&
        leerCon(civil, despues, &conDespues, &propia) && propia) {
        *lectura = conDespues;
    }
    return true;  // otherwise skipped: the reading with the offset before stands
}

}  // namespace

namespace kv {

// ---- Calendar -------------------------------------------------------------------------

bool fechaExiste(int dia, int mes, int anio) {
    if (mes < 1 || mes > 12 || dia < 1 || dia > diasDelMes(mes, anio)) return false;
    // The calendar decides; local time only tells whether the platform can represent the date.
    // Its normalised fields are not compared: a zone may skip the midnight of the day it
    // begins daylight saving (America/Santiago) or even a whole day (Pacific/Apia, 2011), and
    // the date exists all the same.
    Momento mediodia;
    mediodia.dia = dia;
    mediodia.mes = mes;
    mediodia.anio = anio;
    mediodia.hora = 12;
    std::tm t{};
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
    const bool completo =
        (tras == '\0' && horaOpcional) || (tras == ' ' && leerHoraEscrita(texto + kHora, &leido) &&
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

bool ahoraLocal(std::tm* t) {
    const std::time_t ahora = relojActual(nullptr);
    if (ahora == static_cast<std::time_t>(-1)) return false;
    return localDe(ahora, t);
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

bool camposLocales(const Momento& momento, std::tm* t) {
    std::tm ahora{};
    return ahoraLocal(&ahora) && volcarEnTm(momento, *t);
}

bool normalizar(std::tm& t, std::time_t* instante) {
    zonaAlDia();
    Lectura lectura;
    if (!resolverCivil(segundosCiviles(t), &lectura)) return false;
    t = lectura.partes;
    if (instante != nullptr) *instante = static_cast<std::time_t>(lectura.instante);
    return true;
}

bool esHoraLocal(const Momento& momento) {
    std::tm t{};
    return camposLocales(momento, &t) && normalizar(t) && mismosCampos(t, momento);
}

bool instanteLocal(const Momento& momento, std::time_t* instante, std::tm* t) {
    std::tm campos{};
    if (!volcarEnTm(momento, campos) || !normalizar(campos, instante)) return false;
    *t = campos;
    return true;
}

bool localDe(std::time_t instante, std::tm* t) {
    zonaAlDia();
    return partesLocales(instante, t);
}

// ---- Records --------------------------------------------------------------------------

Momento momentoDe(const FechaHora& fecha) {
    Momento momento;
    momento.dia = fecha.dia;
    momento.mes = fecha.mes;
    momento.anio = fecha.anio;
    momento.hora = fecha.hora;
    momento.minuto = fecha.minuto;
    momento.segundo = fecha.segundo;
    return momento;
}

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

}  // namespace kv
