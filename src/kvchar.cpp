#include "kvchar.h"

#include "kvcaso.h"

// The ASCII classes, written out rather than taken from <cctype>, so that no locale can
// change them.
namespace {

bool entre(int c, int desde, int hasta) { return c >= desde && c <= hasta; }

bool mayuscula(int c) { return entre(c, 'A', 'Z'); }
bool minuscula(int c) { return entre(c, 'a', 'z'); }
bool digito(int c) { return entre(c, '0', '9'); }
bool letra(int c) { return mayuscula(c) || minuscula(c); }
bool grafico(int c) { return entre(c, 33, 126); }

}  // namespace

int caracterEsAlfabetico(int c) { return letra(c) ? 1 : 0; }

int caracterEsAlfaNumerico(int c) { return letra(c) || digito(c) ? 1 : 0; }

int caracterEsBinario(int c) { return c == 48 || c == 49 ? 1 : 0; }

int caracterEsDeControl(int c) { return entre(c, 0, 31) || c == 127 ? 1 : 0; }

int caracterEsDePuntuacion(int c) { return grafico(c) && !letra(c) && !digito(c) ? 1 : 0; }

int caracterEsDigito(int c) { return static_cast<unsigned>(c) - 48u <= 9u ? 1 : 0; }

int caracterEsEspacio(int c) { return c == ' ' || entre(c, '\t', '\r') ? 1 : 0; }

int caracterEsGrafico(int c) { return grafico(c) ? 1 : 0; }

int caracterEsHexadecimal(int c) { return digito(c) || entre(c, 'A', 'F') || entre(c, 'a', 'f') ? 1 : 0; }

int caracterEsImprimible(int c) { return entre(c, 32, 126) ? 1 : 0; }

int caracterEsMayuscula(int c) { return mayuscula(c) ? 1 : 0; }

int caracterEsMinuscula(int c) { return minuscula(c) ? 1 : 0; }

int caracterEsOctal(int c) { return c > 47 && c <= 55 ? 1 : 0; }

int caracterMayuscula(int c) { return kv::enMayuscula(c); }

int caracterMinuscula(int c) { return kv::enMinuscula(c); }
