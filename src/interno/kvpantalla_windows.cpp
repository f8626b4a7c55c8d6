// The Windows side of the readers' screen: the console's screen buffer gives the width (the
// buffer's, where it wraps) and the cursor's place, and the cursor is put where it must go.
// The console moves the cursor to the next line as soon as the last column is written; a
// place after the last column is found there.
#include "kvpantalla.h"

#ifdef _WIN32

#include "kvpantalla_windows.h"

namespace {

kv::pantalla::LlamadasDeConsola llamadasPropias() noexcept {
    return {&::GetStdHandle, &::GetConsoleScreenBufferInfo, &::SetConsoleCursorPosition};
}

kv::pantalla::LlamadasDeConsola llamadas = llamadasPropias();

bool informacion(CONSOLE_SCREEN_BUFFER_INFO* info) {
    const HANDLE salida = llamadas.manejador(STD_OUTPUT_HANDLE);
    return salida != nullptr && salida != INVALID_HANDLE_VALUE &&
           llamadas.informacion(salida, info) != FALSE;
}

}  // namespace

namespace kv::pantalla {

LlamadasDeConsola llamadasReales() { return llamadasPropias(); }

LlamadasDeConsola cambiarLlamadas(const LlamadasDeConsola& nuevas) {
    const LlamadasDeConsola anteriores = llamadas;
    llamadas = nuevas;
    return anteriores;
}

Medida medir() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!informacion(&info) || info.dwSize.X < 2) return {0, 0};
    return {info.dwSize.X, info.dwCursorPosition.X};
}

void moverCursor(Posicion desde, Posicion hacia, int ancho) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!informacion(&info)) return;
    // The row the field starts on, from the row the cursor is on now.
    int inicio = info.dwCursorPosition.Y - desde.fila;
    if (desde.columna >= ancho && info.dwCursorPosition.X == 0) --inicio;
    const int fila = inicio + hacia.fila;
    if (fila < 0) return;
    const COORD destino{static_cast<SHORT>(hacia.columna), static_cast<SHORT>(fila)};
    llamadas.ponerCursor(llamadas.manejador(STD_OUTPUT_HANDLE), destino);
}

void seguir(Campo* /*campo*/) {}

}  // namespace kv::pantalla

#endif  // _WIN32
