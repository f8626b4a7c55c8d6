// Private to the terminal: what its shared part (kvterminal.cpp) and its two sides give one
// another.
#ifndef KV_TERMINAL_LADOS_H
#define KV_TERMINAL_LADOS_H

#include <cstddef>

namespace kv::terminal {

// Shared: how many bytes the C stream stdin holds unread; dropping them.
std::size_t enElFlujo();
void olvidarFlujo();
// Shared: forgetting how the terminal draws characters joined by zero-width joiners.
void olvidarColumnas();

// Each side's read of the system's input once stdin holds nothing: one byte, kNinguno, or
// kAviso for a read a redraw signal ended.
int leerDelSistema();
// Each side's wait: whether a read will not wait longer than milisegundos (a byte is there,
// or the end of input, or an error the read will give).
bool hayEnElSistema(int milisegundos);

}  // namespace kv::terminal

#endif  // KV_TERMINAL_LADOS_H
