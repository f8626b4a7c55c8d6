/* The public headers compiled as C11, and the demonstration's steps called from C. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kvchar.h"
#include "kvlists.h"
#include "kvsets.h"
#include "kvstdio.h"
#include "kvstring.h"
#include "kvtime.h"
#include "kvversion.h"

/* Failed checks so far. A failed check does not stop the run, so one run reports them all and main
   turns the count into the exit status. */
static int fallos = 0;

static void comprobar(int condicion, const char* que) {
    if (!condicion) {
        fprintf(stderr, "failed: %s\n", que);
        fallos++;
    }
}

int main(void) {
    Conjunto a;
    Elemento e;
    Lista l;

    conjuntoInicializar(&a);
    conjuntoInsertar(&a, ENTERO, 41);
    conjuntoInsertar(&a, ENTERO, 19);
    conjuntoInsertar(&a, ENTERO, 6513);
    conjuntoInsertar(&a, CARACTER, 'A');
    conjuntoInsertar(&a, CARACTER, 'Z');
    conjuntoInsertar(&a, CADENA, "kvMorla");
    /* 41 is already in the set as an ENTERO, so this seventh insertion adds nothing and the length
       stays 6. */
    conjuntoInsertar(&a, ENTERO, 41);
    comprobar(conjuntoLongitud(a) == 6, "six distinct elements");
    /* Positions count from 1 in insertion order, so 6 is the string and 4 is the first CARACTER. */
    e = conjuntoElemento(a, 6);
    comprobar(e.tipo == CADENA && strcmp(e.valor.cadena, "kvMorla") == 0, "element 6");
    e = conjuntoElemento(a, 4);
    comprobar(e.tipo == CARACTER && e.valor.caracter == 'A', "element 4");
    {
        /* 6 x 6 gives 36 pairs, each stored as text such as "(19,19)", so none equals an element
           of a. The second factor varies fastest: pairs 1 to 6 start with 41, pair 7 is (19,41)
           and pair 8 is (19,19). */
        Conjunto p = conjuntoProductoCartesiano(a, a);
        comprobar(conjuntoLongitud(p) == 36 && conjuntoDisjunto(a, p) == 1, "product of sets");
        e = conjuntoElemento(p, 8);
        comprobar(strcmp(e.valor.cadena, "(19,19)") == 0, "pair 8");
        conjuntoVaciar(&p);
    }
    comprobar(conjuntoTipo(a) == -1, "mixed set");
    conjuntoVaciar(&a);
    comprobar(conjuntoVacio(a) == 1, "emptied");

    listaInicializar(&l);
    comprobar(listaInsertar(&l, DOBLE, 2.5) == 1, "double appended");
    /* Inserting at position 1 moves 2.5 to position 2, which is where the search below must find
       it. */
    comprobar(listaInsertarIndice(&l, ENTERO, 1, 7) == 1, "int inserted first");
    comprobar(listaBuscar(&l, DOBLE, 2.5) == 2, "double found");
    comprobar(listaTipoElemento(l, 1) == ENTERO, "type of position 1");
    listaVaciar(&l);

    comprobar(imprimirEntero(41, "", 1) == 2, "printer result");

    {
        FechaHora f = {0};
        char* texto;
        f.dia = 31;
        f.mes = 4;
        f.anio = 2024;
        f.hora = 10;
        /* April has 30 days, so day 31 carries over to 1 May. The record started zeroed, so
           weekday 3 was filled in by the call. */
        comprobar(fechaHoraCrear(&f) == 1 && f.dia == 1 && f.mes == 5 && f.diaSemana == 3,
                  "31 April becomes Wednesday 1 May");
        texto = fechaCadena(f, 2);
        comprobar(texto != NULL && strcmp(texto, "01/May/2024") == 0, "date text");
        free(texto);
        comprobar(fechaHoraDesdeCadena("25/12/2024 18:30:05", &f) == 1 && f.diaSemana == 3 &&
                      f.segundo == 5,
                  "a record from text");
        /* A refused text leaves the record alone: the day is still the 25 of the previous call. */
        comprobar(fechaHoraDesdeCadena(NULL, &f) == 0 && f.dia == 25, "a null text refused");
    }

    {
        const char* frase = "la casa";
        char buffer[MAX_CADENA];
        int cuenta = 0;
        char* r = cadenaReemplazarO(frase, "a", "o", &cuenta);
        comprobar(r != NULL && strcmp(r, "lo coso") == 0 && cuenta == 3, "replacement");
        /* The result can be the caller's own pointer when nothing was replaced, as the next check
           shows, so only a different pointer is freed. */
        if (r != frase) free(r);
        comprobar(cadenaReemplazar(frase, "x", "y") == frase,
                  "nothing replaced: the caller's pointer");
        cadenaAsignar(buffer, "abc");
        cadenaAgregar(buffer, "def");
        comprobar(cadenaIguales(buffer, "ABCDEF", 0) == 1 && caracterEsDigito('7') == 1,
                  "buffer and classes");
        /* The literals are split because b is a hexadecimal digit and would otherwise extend the
           \xb1 escape. The bytes c3 b1 are one UTF-8 letter, so they must keep their order while
           the letters around them swap. */
        r = cadenaInvertir(
            "a\xc3\xb1"
            "b");
        comprobar(r != NULL && strcmp(r,
                                      "b\xc3\xb1"
                                      "a") == 0,
                  "reversal keeps the letter whole");
        free(r);
        comprobar(cadenaLongitud(NULL) == 0 && listaDesdeCSV(NULL).longitud == 0, "null pointers");
    }

    {
        /* The library's text and the headers' macros come from the same project version. */
        char numeros[32];
        snprintf(numeros, sizeof numeros, "%d.%d.%d", KV_VERSION_MAJOR, KV_VERSION_MINOR,
                 KV_VERSION_PATCH);
        comprobar(strcmp(kvVersion(), KV_VERSION) == 0 && strcmp(numeros, KV_VERSION) == 0,
                  "version of the library and of the headers");
    }

    if (fallos == 0) puts("c_api: 1 passed, 0 failed");
    return fallos == 0 ? 0 : 1;
}
