// Private to the library: the console calls of the readers' screen on Windows, all through this
// one point so that tests can put a scripted console in their place.
#ifndef KV_PANTALLA_WINDOWS_H
#define KV_PANTALLA_WINDOWS_H

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace kv::pantalla {

struct LlamadasDeConsola {
    HANDLE(WINAPI* manejador)(DWORD cual);                                // GetStdHandle
    BOOL(WINAPI* informacion)(HANDLE, PCONSOLE_SCREEN_BUFFER_INFO);       // GetConsoleScreenBufferInfo
    BOOL(WINAPI* ponerCursor)(HANDLE, COORD);                             // SetConsoleCursorPosition
};

// The system's own calls.
LlamadasDeConsola llamadasReales();

// Puts nuevas in place of the calls in use and returns those. Cannot fail.
LlamadasDeConsola cambiarLlamadas(const LlamadasDeConsola& nuevas);

}  // namespace kv::pantalla

#endif  // _WIN32

#endif  // KV_PANTALLA_WINDOWS_H
