/*
 * kvtime: local date-time records, their arithmetic, validation, comparison and Spanish text.
 *
 * A FechaHora holds a calendar date and a time of day in the local time zone. Its first six
 * fields (segundo, minuto, hora, dia, mes, anio) are the input of every operation; the last
 * three (diaSemana, diaAnio, horarioVerano) are outputs, filled by fechaHoraObtener,
 * fechaHoraCrear, fechaHoraSumar and fechaHoraDesdeCadena, and may be left unset in a record
 * built by hand:
 *
 *     FechaHora f = {0};
 *     f.dia = 31; f.mes = 4; f.anio = 2024; f.hora = 10;
 *     if (fechaHoraCrear(&f)) {                 // 01/05/2024 10:00:00, a Wednesday
 *         char* texto = fechaHoraCadena(f);     // "Miercoles 1 de Mayo del 2024 10:00:00"
 *         if (texto) puts(texto);
 *         free(texto);
 *     }
 *
 * Fields may lie outside their ranges before normalisation (a day 32, a minute 90, a negative
 * hour): the excess is carried into the next larger unit. A local time is read under the
 * offset that the zone has at that date, whatever was called before and whatever the season
 * of the call. Where clocks go back, a local time that happens twice names its earlier
 * instant (Europe/Madrid 27/10/2024 02:30:00 is 00:30 UTC, still summer time). Where they go
 * forward, a local time that the zone skips is refused by fechaHoraValidar,
 * fechaHoraDesdeCadena and cadenaEsFechaHora, and moved forward by the gap by fechaHoraCrear,
 * fechaHoraSumar and fechaHoraComparar (Madrid 31/03/2024 02:30:00 becomes 03:30:00; in
 * Pacific/Apia, which went from 29 to 31 December 2011, 30/12/2011 00:00:00 becomes
 * 31/12/2011 00:00:00). The range of representable date-times is the platform's (time_t and
 * its local time); values outside it are refused.
 *
 * A failing operation leaves the caller's record exactly as it was. A null record or text is
 * refused: the call gives 0. Each call takes constant time.
 *
 * Threads and exceptions. Every operation may be called from several threads at once and
 * gives what it gives on one: the calls keep no state between them and share none, and take
 * no lock but the C library's own around its zone (they use localtime_r, never localtime's
 * shared broken-down time, and never mktime). The zone is read once and kept; a program that
 * changes TZ (setenv) gets the new zone from its next call, with no tzset of its own. No call
 * throws or lets a C++ exception out.
 */
#ifndef KV_TIME_H
#define KV_TIME_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A local date and time; the field order is that of the standard library's struct tm. */
typedef struct FechaHora {
    int segundo;       /* 0-59 */
    int minuto;        /* 0-59 */
    int hora;          /* 0-23, 24-hour clock */
    int dia;           /* day of the month, 1-31 */
    int mes;           /* 1-12, January = 1 */
    int anio;          /* full year, such as 2024 */
    int diaSemana;     /* 0-6, Sunday = 0 (output) */
    int diaAnio;       /* 1-366, 1 January = 1 (output) */
    int horarioVerano; /* above 0 while daylight saving is in effect, else 0 (output) */
} FechaHora;

/* ---- Record and arithmetic ----------------------------------------------------------- */

/* Fills all nine fields with the current local date and time. Returns 1; 0 when the clock
 * cannot be read, with the record unchanged. */
KV_API int fechaHoraObtener(FechaHora* fecha);

/* Normalises the record's six input fields (31 April becomes 1 May) and fills diaSemana,
 * diaAnio and horarioVerano. Returns 1; 0 when the clock cannot be read or the date-time
 * cannot be represented, with the record unchanged. */
KV_API int fechaHoraCrear(FechaHora* fecha);

/* The units of fechaHoraSumar, the field a sum goes to. */
enum {
    SUMAR_SEGUNDOS = 0,
    SUMAR_MINUTOS = 1,
    SUMAR_HORAS = 2,
    SUMAR_DIAS = 3,
    SUMAR_MESES = 4,
    SUMAR_ANIOS = 5
};

/* Adds cantidad (negative allowed) to one field, chosen by unidad: SUMAR_SEGUNDOS,
 * SUMAR_MINUTOS, SUMAR_HORAS, SUMAR_DIAS, SUMAR_MESES or SUMAR_ANIOS (0 to 5); any other
 * unidad adds nothing. The sum is then normalised
 * as a whole and completed as by fechaHoraCrear (31/01/2023 plus 1 month is 03/03/2023).
 * Returns 1; 0 when the clock cannot be read, the sum overflows an int or the result cannot
 * be represented, with the record unchanged. */
KV_API int fechaHoraSumar(FechaHora* fecha, int cantidad, int unidad);

/* Returns 1 when the six input fields name an existing local date-time (normalisation
 * changes none of them), else 0: an impossible value, a local time that the zone skips, a
 * date-time that cannot be represented, or a clock that cannot be read. */
KV_API int fechaHoraValidar(FechaHora fecha);

/* Reads the text "dd/mm/aaaa" (the time 00:00:00) or "dd/mm/aaaa hh:mm:ss", two digits for
 * each field and four for the year, the whole text and nothing around it: the date that
 * leerFecha(FECHA_DIA_MES, '/') returns, the texts that cadenaEsFecha and cadenaEsFechaHora
 * accept. When the date-time is one that fechaHoraValidar accepts, fills all nine fields as
 * fechaHoraCrear does and returns 1: "25/12/2024 18:30:05" gives a record with diaSemana 3
 * (Wednesday) and diaAnio 360. Returns 0, with the record unchanged, for another layout, an
 * impossible date or time ("31/04/2024", "24:00:00"), a local time that the zone skips, or a clock
 * that cannot be read. */
KV_API int fechaHoraDesdeCadena(const char* texto, FechaHora* fecha);

/* The results of fechaHoraComparar. */
enum {
    FECHA_IGUAL = 0,
    FECHA_POSTERIOR = 1,
    FECHA_ANTERIOR = 2,
    FECHA_PRIMERA_INVALIDA = -1,
    FECHA_SEGUNDA_INVALIDA = -2
};

/* Compares the instants that two records name, each read as fechaHoraCrear reads it
 * (fields outside their ranges normalised first). Returns FECHA_IGUAL (0) for the
 * same instant, FECHA_POSTERIOR (1) when primera is later, FECHA_ANTERIOR (2) when it is
 * earlier; FECHA_PRIMERA_INVALIDA (-1) when primera cannot be represented (segunda is then
 * not examined), FECHA_SEGUNDA_INVALIDA (-2) when segunda cannot. Does not read the clock. */
KV_API int fechaHoraComparar(FechaHora primera, FechaHora segunda);

/* ---- Text ---------------------------------------------------------------------------- */
/* The text operations format the fields as they stand: they neither read the clock nor
 * normalise the record. Each returns a new block, released with free, or null when memory
 * runs out. A mes outside 1-12 or a diaSemana outside 0-6 has no name: "---" stands in its
 * place. */

/* The layouts of fechaCadena. */
enum { FECHA_DD_MM_AAAA = 0, FECHA_MM_DD_AAAA = 1, FECHA_DD_MMM_AAAA = 2, FECHA_MMM_DD_AAAA = 3 };

/* The date in one of four layouts: FECHA_DD_MM_AAAA "05/03/2024", FECHA_MM_DD_AAAA
 * "03/05/2024", FECHA_DD_MMM_AAAA "05/Mar/2024", FECHA_MMM_DD_AAAA "Mar/05/2024" (0 to 3);
 * any other layout gives "Error en Formato". */
KV_API char* fechaCadena(FechaHora fecha, int formato);

/* The long text "Miercoles 25 de Diciembre del 2024 18:05:09": weekday name of diaSemana,
 * dia, month name, anio, hora:minuto:segundo. */
KV_API char* fechaHoraCadena(FechaHora fecha);

/* The clocks of horaCadena. */
enum { RELOJ_12H = 0, RELOJ_24H = 1 };

/* The time of day: reloj RELOJ_24H (1) gives the 24-hour clock ("18:05:09"), RELOJ_12H (0)
 * the 12-hour clock ("06:05:09 p.m."; hours 0 to 11 are written unchanged with "a.m.", 12
 * stays 12 with "p.m."); segundos 0 leaves the seconds out ("18:05", "06:05 p.m."). Any other
 * reloj gives "Error en Formato". */
KV_API char* horaCadena(FechaHora fecha, int segundos, int reloj);

#ifdef __cplusplus
}
#endif

#endif /* KV_TIME_H */
