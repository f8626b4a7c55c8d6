// Private to the library: the calendar and the platform's local time. The date validators, the
// date reader and the date-time operations take every date rule from here: leap years and the
// days of each month, whether a date exists, whether a date and time is a local time of the
// zone, the layouts of a written date and time, and the clock.
#ifndef KV_CALENDARIO_H
#define KV_CALENDARIO_H

#include <climits>
#include <cstddef>
#include <ctime>

#include "kvtime.h"

namespace kv {

// A date and a time of day as people write them: mes 1 to 12, the full year. Fields may lie
// outside their ranges; the operations below say what they make of that.
struct Momento {
    int dia = 0;
    int mes = 0;
    int anio = 0;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
};

// Whether a sum or difference worked out in long long is a value of int: a field that leaves
// that range cannot stand in a record or a broken-down time.
constexpr bool cabeEnInt(long long valor) {
    return valor >= INT_MIN && valor <= INT_MAX;
}

// The six input fields of a record.
Momento momentoDe(const FechaHora& fecha);

// Copies all nine fields of a normalised broken-down time into the record; false, with the
// record untouched, when the year does not fit it.
bool copiarDeTm(const std::tm& t, FechaHora& fecha);

// ---- Calendar -------------------------------------------------------------------------

// Whether dia/mes/anio is a date of the calendar: mes 1 to 12, dia within the month, 29
// February in leap years only, and a year the platform's local time can represent (the date's
// noon has a local time). The answer is the same in every time zone, also for a date whose
// midnight the zone skips. Does not read the clock; cannot fail.
bool fechaExiste(int dia, int mes, int anio);

// ---- Written dates and times ----------------------------------------------------------

// A written date: two digits of the day, the separator, two of the month, the separator, four
// of the year ("dd/mm/aaaa"); with mesPrimero the month comes first ("mm/dd/aaaa").
constexpr std::size_t kLargoFechaEscrita = 10;

// Whether a written date holds a separator at posicion (from 0): the date reader types them
// in for the user.
bool separadorDeFechaEn(std::size_t posicion);

// Reads a written date at the start of texto into dia, mes and anio of *momento. false, with
// *momento untouched, when the first kLargoFechaEscrita bytes do not follow the layout (a NUL
// separator never does); no byte past the first that breaks it is read.
bool leerFechaEscrita(const char* texto, char separador, bool mesPrimero, Momento* momento);

// A written time of day: hour, minute and second of two digits each, ':' between them.
constexpr std::size_t kLargoHoraEscrita = 8;

// Reads a written time at the start of texto into hora, minuto and segundo of *momento, as
// leerFechaEscrita reads a date.
bool leerHoraEscrita(const char* texto, Momento* momento);

// Reads the whole of texto as a written date, a space and a written time ("dd/mm/aaaa
// hh:mm:ss"), or, with horaOpcional, as a written date alone (the time is then 00:00:00).
// false, with *momento untouched, for any other text.
bool leerFechaHoraEscrita(const char* texto, bool horaOpcional, Momento* momento);

// ---- Local time -----------------------------------------------------------------------
// The zone is the C library's, read through localtime_r alone, and these calls share nothing
// else: they give on several threads at once what they give on one. The zone is loaded once
// and again only when TZ has changed since this thread last looked, so a program that changes
// TZ gets the new zone at its next call and no call re-reads the zone file.

// The clock the local-time operations read: std::time unless a test puts another in its
// place (one that fails, to reach the failure results). Returns the clock in use before the
// call; null restores std::time. Not for use while other threads read the clock.
using Reloj = std::time_t (*)(std::time_t*);
Reloj cambiarReloj(Reloj nuevo);

// The current local time into *t; false when the clock cannot be read or its instant broken
// down (the failure the operations that read the clock report).
bool ahoraLocal(std::tm* t);

// Writes the six fields into t (mes - 1, anio - 1900); false, t untouched, when either leaves
// the range of int (such a moment cannot be represented).
bool volcarEnTm(const Momento& momento, std::tm& t);

// The six fields written into *t as volcarEnTm writes them, ready for normalizar, when the
// clock can be read; false otherwise (the operations that read the clock refuse then).
bool camposLocales(const Momento& momento, std::tm* t);

// The instant that the six input fields of t (tm_sec to tm_year, fields outside their ranges
// carried over) name in local time, into *instante when it is not null, and its local date
// and time into t. A local time that happens twice names its earlier instant; one that the
// zone skips is read with the offset in force before the change, which moves it forward by
// the gap (02:30 of a night that goes from 02:00 to 03:00 becomes 03:30). false, t untouched,
// when the instant cannot be represented. The answer depends on nothing called before.
bool normalizar(std::tm& t, std::time_t* instante = nullptr);

// Whether the moment is a local time of the zone: the clock can be read and normalizar takes
// the six fields as they are, moving none (a time the zone skips is no local time).
bool esHoraLocal(const Momento& momento);

// The instant a moment names in local time, as normalizar reads it, into *instante, and the
// normalised fields into *t; false when it cannot be represented. Does not read the clock.
bool instanteLocal(const Momento& momento, std::time_t* instante, std::tm* t);

// The local date and time of an instant into *t; false when the platform cannot break it down.
bool localDe(std::time_t instante, std::tm* t);

}  // namespace kv

#endif  // KV_CALENDARIO_H
