// The format validators against plain models: digits and at most one point for the numbers;
// the layout, then the calendar and the ranges, for dates and times. Run in UTC, where every
// local time exists, so a date-time is exactly a date and a time of day.
// Input: the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "entrada.h"
#include "kvstring.h"

namespace {

using fuzz::comprobar;

bool esDigito(char c) {
    return c >= '0' && c <= '9';
}

// A digit where the layout holds '#', the same byte elsewhere, and the same length.
bool sigue(const std::string& s, const std::string& plantilla) {
    if (s.size() != plantilla.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (plantilla[i] == '#' ? !esDigito(s[i]) : s[i] != plantilla[i]) return false;
    }
    return true;
}

int numero(const std::string& s, std::size_t desde, std::size_t cuantos) {
    return std::atoi(s.substr(desde, cuantos).c_str());
}

bool bisiesto(int anio) {
    return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
}

bool fechaDelCalendario(int dia, int mes, int anio) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || dia < 1) return false;
    return dia <= dias[mes - 1] + (mes == 2 && bisiesto(anio) ? 1 : 0);
}

bool fecha(const std::string& s) {
    return sigue(s, "##/##/####") &&
           fechaDelCalendario(numero(s, 0, 2), numero(s, 3, 2), numero(s, 6, 4));
}

bool hora(const std::string& s) {
    return sigue(s, "##:##:##") && numero(s, 0, 2) <= 23 && numero(s, 3, 2) <= 59 &&
           numero(s, 6, 2) <= 59;
}

bool entero(const std::string& s) {
    for (char c : s) {
        if (!esDigito(c)) return false;
    }
    return true;
}

bool decimal(const std::string& s) {
    int puntos = 0;
    for (char c : s) {
        if (c == '.') {
            ++puntos;
        } else if (!esDigito(c)) {
            return false;
        }
    }
    return puntos <= 1;
}

int uno(bool si) {
    return si ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    fuzz::Entrada entrada(datos, n);
    const char* texto = entrada.texto(64);
    const std::string s = texto;
    comprobar(cadenaEsEntero(texto) == uno(entero(s)), "cadenaEsEntero: digits only");
    comprobar(cadenaEsDecimal(texto) == uno(decimal(s)),
              "cadenaEsDecimal: digits and at most one point");
    comprobar(cadenaEsFecha(texto) == uno(fecha(s)),
              "cadenaEsFecha: the layout and a date of the calendar");
    comprobar(cadenaEsHora(texto) == uno(hora(s)), "cadenaEsHora: the layout and the ranges");
    const bool fechaHora =
        s.size() == 19 && s[10] == ' ' && fecha(s.substr(0, 10)) && hora(s.substr(11));
    comprobar(cadenaEsFechaHora(texto) == uno(fechaHora),
              "cadenaEsFechaHora: a date, a space and a time");
    return 0;
}
