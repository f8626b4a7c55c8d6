/*
 * tareas: una lista de tareas con un menú.
 *
 * Muestra las listas de kv (listaInsertar, listaBuscar, listaElemento, listaEliminarIndice,
 * listaOrdenar) y los lectores de teclado: leerCaracter para elegir en el menú, leerCadena
 * para el texto de una tarea y leerEntero para su número.
 */
#include <stdio.h>

#include "kvlists.h"
#include "kvstdio.h"

#ifdef _WIN32
#include <windows.h>
#endif

#define LARGO_TAREA 60

static void verTareas(Lista tareas) {
    if (listaVacia(tareas)) {
        printf("No hay tareas pendientes.\n");
        return;
    }
    for (int i = 1; i <= listaLongitud(tareas); i++) { /* las posiciones empiezan en 1 */
        Elemento tarea = listaElemento(tareas, i);     /* una copia: no hay que liberarla */
        printf("%d. %s\n", i, tarea.valor.cadena);
    }
}

static void agregarTarea(Lista* tareas) {
    char texto[LARGO_TAREA + 1]; /* uno más para el final del texto */
    printf("Nueva tarea: ");
    if (leerCadena(texto, "", LARGO_TAREA) == 0) { /* Enter sin texto, o Escape */
        printf("Sin texto: no se agrega nada.\n");
    } else if (listaBuscar(tareas, CADENA, texto) != 0) {
        printf("Esa tarea ya está en la lista.\n");
    } else if (listaInsertar(tareas, CADENA, texto)) {
        printf("Agregada: %s\n", texto);
    } else {
        printf("No hay memoria para otra tarea.\n");
    }
}

static void completarTarea(Lista* tareas) {
    printf("Número de la tarea terminada: ");
    int numero = leerEntero(3);
    Elemento tarea = listaElemento(*tareas, numero); /* tipo -1: no hay esa posición */
    if (tarea.tipo == -1) {
        printf("No hay ninguna tarea %d.\n", numero);
        return;
    }
    listaEliminarIndice(tareas, numero);
    printf("Completada: %s\n", tarea.valor.cadena); /* la copia sigue siendo válida */
}

int main(void) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8); /* los acentos de printf en Windows */
#endif
    Lista tareas;
    listaInicializar(&tareas); /* siempre antes de usarla */
    for (;;) {
        printf("\n1) Agregar  2) Completar  3) Ver  4) Ordenar  0) Salir\nOpción: ");
        int opcion = leerCaracter("12340"); /* solo esas teclas, sin eco */
        if (opcion == -1) {                 /* se acabó la entrada */
            printf("\n");
            break;
        }
        printf("%c\n", opcion);
        if (opcion == '0') break;
        if (opcion == '1') agregarTarea(&tareas);
        if (opcion == '2') completarTarea(&tareas);
        if (opcion == '3') verTareas(tareas);
        if (opcion == '4' && listaOrdenar(&tareas, ORDEN_ASCENDENTE)) verTareas(tareas);
    }
    listaVaciar(&tareas); /* libera todos los nodos */
    printf("Hasta luego.\n");
    return 0;
}
