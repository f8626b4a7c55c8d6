/* The named codes of the calls that take an int code: each has the value its call reads, and
 * the calls read them so. Compiled as C11, as C99 and as C++ (codigos.cpp). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kvlists.h"
#include "kvstdio.h"
#include "kvstring.h"
#include "kvtime.h"

/* #nombre keeps the name as text, while the plain nombre expands to its value, so a failure can
   print both. */
#define CODIGO(nombre, valor) \
    { #nombre, nombre, valor }

static const struct {
    const char* nombre;
    int valor;
    /* Written as a literal in the table, independent of the headers, so a changed constant shows
       up as a mismatch. */
    int esperado;
} codigos[] = {
    CODIGO(SUMAR_SEGUNDOS, 0),
    CODIGO(SUMAR_MINUTOS, 1),
    CODIGO(SUMAR_HORAS, 2),
    CODIGO(SUMAR_DIAS, 3),
    CODIGO(SUMAR_MESES, 4),
    CODIGO(SUMAR_ANIOS, 5),
    CODIGO(FECHA_IGUAL, 0),
    CODIGO(FECHA_POSTERIOR, 1),
    CODIGO(FECHA_ANTERIOR, 2),
    CODIGO(FECHA_PRIMERA_INVALIDA, -1),
    CODIGO(FECHA_SEGUNDA_INVALIDA, -2),
    CODIGO(FECHA_DD_MM_AAAA, 0),
    CODIGO(FECHA_MM_DD_AAAA, 1),
    CODIGO(FECHA_DD_MMM_AAAA, 2),
    CODIGO(FECHA_MMM_DD_AAAA, 3),
    CODIGO(RELOJ_12H, 0),
    CODIGO(RELOJ_24H, 1),
    CODIGO(FECHA_DIA_MES, 0),
    CODIGO(FECHA_MES_DIA, 1),
    CODIGO(ORDEN_ASCENDENTE, 0),
    CODIGO(ORDEN_DESCENDENTE, 1),
    CODIGO(IGNORAR_MAYUSCULAS, 0),
    CODIGO(DISTINGUIR_MAYUSCULAS, 1),
};

/* Raised by comprobar and by the loop in main; it decides the exit status. */
static int fallos = 0;

/* Reports and carries on, so one run shows all the failing checks. */
static void comprobar(int bien, const char* que) {
    if (!bien) {
        printf("FALLO: %s\n", que);
        fallos++;
    }
}

/* A text the library handed out compared with the one expected, and freed. */
static void comprobarTexto(char* texto, const char* esperado, const char* que) {
    /* The null test protects strcmp; a null counts as a failure, and free accepts it. */
    comprobar(texto != NULL && strcmp(texto, esperado) == 0, que);
    free(texto);
}

/* The date checks build on each other: f carries the result of one call into the next, while antes
   keeps the starting date. */
static void llamadasConNombres(void) {
    FechaHora f;
    FechaHora antes;
    Lista l;
    Elemento primero;
    memset(&f, 0, sizeof f);
    f.dia = 31;
    f.mes = 1;
    f.anio = 2023;
    f.hora = 18;
    f.minuto = 5;
    f.segundo = 9;
    antes = f;
    /* The month becomes February with day 31; 2023 has 28 days there, so normalising gives 31 - 28
       = 3 March. */
    comprobar(fechaHoraSumar(&f, 1, SUMAR_MESES) && f.dia == 3 && f.mes == 3,
              "SUMAR_MESES: 31/01/2023 y un mes es 03/03/2023");
    comprobar(fechaHoraSumar(&f, -2, SUMAR_DIAS) && f.dia == 1 && f.mes == 3,
              "SUMAR_DIAS: dos dias menos es 01/03/2023");
    comprobar(fechaHoraComparar(f, antes) == FECHA_POSTERIOR, "FECHA_POSTERIOR");
    comprobar(fechaHoraComparar(antes, f) == FECHA_ANTERIOR, "FECHA_ANTERIOR");
    comprobar(fechaHoraComparar(f, f) == FECHA_IGUAL, "FECHA_IGUAL");
    /* f is now 01/03/2023 18:05:09. Day and month differ, so a swapped layout would be noticed. */
    comprobarTexto(fechaCadena(f, FECHA_MMM_DD_AAAA), "Mar/01/2023", "FECHA_MMM_DD_AAAA");
    comprobarTexto(fechaCadena(f, FECHA_DD_MMM_AAAA), "01/Mar/2023", "FECHA_DD_MMM_AAAA");
    comprobarTexto(fechaCadena(f, FECHA_MM_DD_AAAA), "03/01/2023", "FECHA_MM_DD_AAAA");
    /* Hour 18 is past 12, so it reads 18 - 12 = 6 with the p.m. suffix. */
    comprobarTexto(horaCadena(f, 1, RELOJ_12H), "06:05:09 p.m.", "RELOJ_12H");
    comprobarTexto(horaCadena(f, 0, RELOJ_24H), "18:05", "RELOJ_24H");

    comprobar(cadenaIguales("Hola", "HOLA", IGNORAR_MAYUSCULAS), "IGNORAR_MAYUSCULAS");
    comprobar(!cadenaIguales("Hola", "HOLA", DISTINGUIR_MAYUSCULAS), "DISTINGUIR_MAYUSCULAS");

    /* The texts start in descending order, so the ascending sort below has to bring kiwi from last
       to first. */
    l = listaDesdeCSV("pera,manzana,kiwi");
    comprobar(listaOrdenar(&l, ORDEN_DESCENDENTE), "ORDEN_DESCENDENTE ordena");
    primero = listaElemento(l, 1);
    comprobar(strcmp(primero.valor.cadena, "pera") == 0, "ORDEN_DESCENDENTE: pera primero");
    comprobar(listaOrdenar(&l, ORDEN_ASCENDENTE), "ORDEN_ASCENDENTE ordena");
    primero = listaElemento(l, 1);
    comprobar(strcmp(primero.valor.cadena, "kiwi") == 0, "ORDEN_ASCENDENTE: kiwi primero");
    listaVaciar(&l);
}

int main(void) {
    size_t i;
    for (i = 0; i < sizeof codigos / sizeof codigos[0]; i++) {
        if (codigos[i].valor != codigos[i].esperado) {
            printf("FALLO: %s vale %d, no %d\n", codigos[i].nombre, codigos[i].valor,
                   codigos[i].esperado);
            fallos++;
        }
    }
    llamadasConNombres();
    /* i still holds the number of table entries after the loop, which is why it is declared
       outside it. */
    if (fallos == 0) printf("%d nombres, todos con su valor\n", (int)i);
    return fallos == 0 ? 0 : 1;
}
