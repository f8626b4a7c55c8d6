/*
 * agenda: una pequeña agenda de fechas.
 *
 * Lee eventos (nombre, fecha y hora), los guarda en orden de fecha y los muestra con su día
 * de la semana, la hora en reloj de 12 horas y un aviso una semana antes. Muestra leerFecha,
 * fechaHoraDesdeCadena, fechaHoraComparar, fechaHoraSumar y los textos de kvtime
 * (fechaHoraCadena, fechaCadena, horaCadena), que se liberan con free.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kvstdio.h"
#include "kvtime.h"

#ifdef _WIN32
#include <windows.h>
#endif

#define MAX_EVENTOS 10
#define LARGO_NOMBRE 40

typedef struct {
    char nombre[LARGO_NOMBRE + 1];
    FechaHora cuando;
} Evento;

/* La fecha con leerFecha y la hora con leerCadenaFormato, en un FechaHora. Devuelve 1, o 0
 * si no se escribió nada o la fecha o la hora no existen. */
static int leerCuando(FechaHora* cuando) {
    char hora[6];
    char texto[20];
    printf("Fecha (dd/mm/aaaa): ");
    char* fecha = leerFecha(FECHA_DIA_MES, '/'); /* un texto nuevo: hay que liberarlo */
    if (fecha == NULL || fecha[0] == '\0' || strcmp(fecha, "##/##/####") == 0) {
        printf(fecha != NULL && fecha[0] == '#' ? "Esa fecha no existe.\n" : "Sin fecha.\n");
        free(fecha); /* free(NULL) no hace nada */
        return 0;
    }
    printf("Hora (hh:mm): ");
    leerCadenaFormato(hora, "NN:NN"); /* N: solo una cifra; ":" tal cual */
    snprintf(texto, sizeof texto, "%s %s:00", fecha, hora);
    free(fecha);
    if (!fechaHoraDesdeCadena(texto, cuando)) { /* "dd/mm/aaaa hh:mm:ss" */
        printf("Esa hora no existe.\n");
        return 0;
    }
    return 1;
}

/* Mete el evento en su sitio: los anteriores delante, los posteriores detrás. */
static void agregarEnOrden(Evento eventos[], int* cuantos, const Evento* nuevo) {
    int i = *cuantos;
    while (i > 0 && fechaHoraComparar(nuevo->cuando, eventos[i - 1].cuando) == FECHA_ANTERIOR) {
        eventos[i] = eventos[i - 1];
        i--;
    }
    eventos[i] = *nuevo;
    (*cuantos)++;
}

static void mostrarEvento(const Evento* evento) {
    FechaHora aviso = evento->cuando;
    char* larga = fechaHoraCadena(evento->cuando); /* cada texto es nuevo: free */
    char* hora = horaCadena(evento->cuando, 0, RELOJ_12H);
    char* corta = NULL;
    if (fechaHoraSumar(&aviso, -7, SUMAR_DIAS)) corta = fechaCadena(aviso, FECHA_DD_MMM_AAAA);
    if (larga != NULL && hora != NULL && corta != NULL) {
        printf("- %s: %s (%s), aviso el %s\n", evento->nombre, larga, hora, corta);
    }
    free(larga);
    free(hora);
    free(corta);
}

int main(void) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8); /* los acentos de printf en Windows */
#endif
    Evento eventos[MAX_EVENTOS];
    int cuantos = 0;
    while (cuantos < MAX_EVENTOS) {
        Evento nuevo;
        printf("Evento (Enter para terminar): ");
        if (leerCadena(nuevo.nombre, "", LARGO_NOMBRE) == 0) break;
        if (leerCuando(&nuevo.cuando)) agregarEnOrden(eventos, &cuantos, &nuevo);
    }
    printf("\nTu agenda, por fecha:\n");
    for (int i = 0; i < cuantos; i++) mostrarEvento(&eventos[i]);
    if (cuantos == 0) printf("(vacía)\n");
    return 0;
}
