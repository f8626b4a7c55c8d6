// A small form filled in at the keyboard with the kv readers; prints what it read.
#include <cstdio>
#include <cstdlib>

#include "kvstdio.h"

int main() {
    char nombre[41];
    char clave[17];
    char codigo[8];

    std::printf("Nombre: ");
    leerCadena(nombre, "", 40);
    std::printf("Clave: ");
    leerClave(clave, "", 16);
    std::printf("Codigo (LLL-NNN): ");
    leerCadenaFormato(codigo, "LLL-NNN");
    std::printf("Edad: ");
    const int edad = leerEntero(3);
    std::printf("Estatura (m.cc): ");
    const double estatura = leerDoble(1, 2);
    std::printf("Fecha de nacimiento (dd/mm/aaaa): ");
    char* fecha = leerFecha(0, '/');
    std::printf("Confirmar (s/n): ");
    const int respuesta = leerCaracterD("sSnN");
    std::printf("\n\n");

    std::printf("Nombre:   %s\n", nombre);
    std::printf("Clave:    %s\n", clave);
    std::printf("Codigo:   %s\n", codigo);
    std::printf("Edad:     %d\n", edad);
    std::printf("Estatura: %.2f\n", estatura);
    std::printf("Fecha:    %s\n", fecha != nullptr ? fecha : "(sin memoria)");
    std::printf("Confirma: %s\n", respuesta == 's' || respuesta == 'S' ? "si" : "no");
    std::free(fecha);
    return 0;
}
