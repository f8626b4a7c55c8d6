/* A million records, each through fechaHoraSumar, fechaHoraCrear and fechaHoraComparar, in
 * the zone of the environment: llamadas.sh counts, under strace, the system calls it makes on
 * zone files. Prints the number of calls that succeeded. */
#include <stdio.h>

#include "kvtime.h"

int main(void) {
    long hechas = 0;
    FechaHora anterior = {0, 0, 0, 1, 1, 2024, 0, 0, 0};
    for (int i = 0; i < 1000000; ++i) {
        FechaHora f = {0, 5 * i, 0, 1, 1, 2020, 0, 0, 0};
        FechaHora g = f;
        hechas += fechaHoraSumar(&f, 1, 3);
        hechas += fechaHoraCrear(&g);
        hechas += fechaHoraComparar(g, anterior) >= 0;
        anterior = g;
    }
    printf("%ld\n", hechas);
    return hechas == 3000000 ? 0 : 1;
}
