// Private to the library: the calendar check that the date validators and the date reader share.
#ifndef KV_FECHA_H
#define KV_FECHA_H

namespace kv {

// Whether dia/mes/anio (mes 1..12, full year) is a date of the calendar that the platform's
// local time can represent, in every time zone.
bool fechaExiste(int dia, int mes, int anio);

}  // namespace kv

#endif  // KV_FECHA_H
