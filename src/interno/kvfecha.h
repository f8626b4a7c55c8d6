// Private to the library: the calendar check that the date validators and the date reader
// share, and the clock that the date-time operations read.
#ifndef KV_FECHA_H
#define KV_FECHA_H

#include <ctime>

namespace kv {

// Whether dia/mes/anio (mes 1..12, full year) is a date of the calendar: mes 1 to 12, dia
// within the month, 29 February in leap years only, and a year the platform's local time can
// represent (the date's noon converts with mktime). The answer is the same in every time zone,
// also for a date whose midnight the zone skips. Does not read the clock; cannot fail.
bool fechaExiste(int dia, int mes, int anio);

// The clock the date-time operations read: std::time unless a test puts another in its place
// (one that fails, to reach the failure results). Returns the clock in use before the call;
// null restores std::time.
using Reloj = std::time_t (*)(std::time_t*);
Reloj cambiarReloj(Reloj nuevo);

}  // namespace kv

#endif  // KV_FECHA_H
