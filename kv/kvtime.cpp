#include "kvtime.h"

#include "kvfecha.h"

namespace kv {

bool fechaExiste(int dia, int mes, int anio) {
    // placeholder until the date-time module lands
    return dia >= 1 && dia <= 31 && mes >= 1 && mes <= 12 && anio > 0;
}

}  // namespace kv
