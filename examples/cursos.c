/*
 * cursos: los alumnos de dos cursos como conjuntos.
 *
 * Lee los alumnos de Matemáticas y de Lengua y usa el álgebra de conjuntos de kv para ver
 * quién está en los dos, en uno solo o en alguno (conjuntoInterseccion, conjuntoDiferencia,
 * conjuntoDiferenciaSimetrica, conjuntoUnion, conjuntoDisjunto) y para repartir las
 * tutorías (conjuntoProductoCartesiano).
 */
#include <stdio.h>

#include "kvsets.h"
#include "kvstdio.h"

#ifdef _WIN32
#include <windows.h>
#endif

#define LARGO_NOMBRE 40

/* Un nombre por línea; una línea vacía termina. Un conjunto no guarda repetidos. */
static void leerCurso(const char* curso, Conjunto* alumnos) {
    char nombre[LARGO_NOMBRE + 1];
    printf("Alumnos de %s (una línea vacía para terminar):\n", curso);
    for (;;) {
        printf("  Nombre: ");
        if (leerCadena(nombre, "", LARGO_NOMBRE) == 0) break;
        int antes = conjuntoLongitud(*alumnos);
        conjuntoInsertar(alumnos, CADENA, nombre);
        if (conjuntoLongitud(*alumnos) == antes) printf("  %s ya estaba.\n", nombre);
    }
}

/* Cada operación devuelve un conjunto nuevo: se muestra y se vacía. */
static void mostrarYVaciar(const char* titulo, Conjunto resultado) {
    printf("%s (%d): ", titulo, conjuntoLongitud(resultado));
    conjuntoImprimir(resultado);
    conjuntoVaciar(&resultado);
}

int main(void) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8); /* los acentos de printf en Windows */
#endif
    Conjunto matematicas, lengua, dias;
    conjuntoInicializar(&matematicas);
    conjuntoInicializar(&lengua);
    conjuntoInicializar(&dias);
    leerCurso("Matemáticas", &matematicas);
    leerCurso("Lengua", &lengua);

    printf("\n");
    mostrarYVaciar("En los dos cursos", conjuntoInterseccion(matematicas, lengua));
    mostrarYVaciar("Solo en Matemáticas", conjuntoDiferencia(matematicas, lengua));
    mostrarYVaciar("Solo en Lengua", conjuntoDiferencia(lengua, matematicas));
    mostrarYVaciar("En un curso solo", conjuntoDiferenciaSimetrica(matematicas, lengua));
    mostrarYVaciar("En alguno", conjuntoUnion(matematicas, lengua));
    if (conjuntoDisjunto(matematicas, lengua)) printf("Nadie está en los dos cursos.\n");

    /* Las tutorías: cada alumno de Matemáticas, un turno cada día. */
    conjuntoInsertar(&dias, CADENA, "lunes");
    conjuntoInsertar(&dias, CADENA, "jueves");
    mostrarYVaciar("Tutorías", conjuntoProductoCartesiano(matematicas, dias));

    conjuntoVaciar(&matematicas);
    conjuntoVaciar(&lengua);
    conjuntoVaciar(&dias);
    return 0;
}
