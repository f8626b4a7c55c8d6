// A small form filled in at the keyboard with the kv readers; prints what it read.
#include <cstdio>
#include <cstdlib>

#include "kvstdio.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace {

// Writes a UTF-8 text: what the readers stored, and the form's own texts with their accents. A
// Windows console shows printf's bytes in its own code page ("JosÃ©" for "José"), so there the
// text goes as UTF-16, as the readers' echo does; a file or a pipe gets the bytes themselves.
void escribirTexto(const char* texto) {
#ifdef _WIN32
    HANDLE salida = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD modo = 0;
    const int largo = MultiByteToWideChar(CP_UTF8, 0, texto, -1, nullptr, 0);
    if (GetConsoleMode(salida, &modo) != FALSE && largo > 1) {
        std::wstring ancho(static_cast<std::size_t>(largo), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, texto, -1, ancho.data(), largo);
        std::fflush(stdout);  // what printf holds goes first
        DWORD escritos = 0;
        WriteConsoleW(salida, ancho.data(), static_cast<DWORD>(largo - 1), &escritos, nullptr);
        return;
    }
#endif
    std::fputs(texto, stdout);
}

// A password is not shown back: an asterisk for each of its characters, as the reader echoed
// them (the bytes that continue a UTF-8 character add none).
void mostrarOculta(const char* etiqueta, const char* clave) {
    std::fputs(etiqueta, stdout);
    for (const char* byte = clave; *byte != '\0'; ++byte) {
        if ((static_cast<unsigned char>(*byte) & 0xC0) != 0x80) std::putchar('*');
    }
    std::putchar('\n');
}

// One line of the summary: its label, then the text read.
void mostrar(const char* etiqueta, const char* texto) {
    escribirTexto(etiqueta);
    escribirTexto(texto);
    std::putchar('\n');
}

}  // namespace

int main() {
    char nombre[41];
    char clave[17];
    char codigo[8];

    std::printf("Nombre: ");
    leerCadena(nombre, "", 40);
    std::printf("Clave: ");
    leerClave(clave, "", 16);
    escribirTexto("Código (LLL-NNN): ");
    leerCadenaFormato(codigo, "LLL-NNN");
    std::printf("Edad: ");
    const int edad = leerEntero(3);
    std::printf("Estatura (m.cc): ");
    const double estatura = leerDoble(1, 2);
    std::printf("Fecha de nacimiento (dd/mm/aaaa): ");
    char* fecha = leerFecha(FECHA_DIA_MES, '/');
    escribirTexto("¿Confirmar? (s/n): ");
    const int respuesta = leerCaracterD("sSnN");
    std::printf("\n\n");

    mostrar("Nombre:   ", nombre);
    mostrarOculta("Clave:    ", clave);
    mostrar("Código:   ", codigo);
    std::printf("Edad:     %d\n", edad);
    std::printf("Estatura: %.2f\n", estatura);
    mostrar("Fecha:    ", fecha != nullptr ? fecha : "(sin memoria)");
    mostrar("Confirma: ", respuesta == 's' || respuesta == 'S' ? "sí" : "no");
    std::free(fecha);
    return 0;
}
