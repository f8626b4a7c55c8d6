// Private to the library: the console calls of the terminal's Windows side, all through this
// one point so that tests can put a scripted console in their place.
#ifndef KV_TERMINAL_WINDOWS_H
#define KV_TERMINAL_WINDOWS_H

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace kv::terminal {

struct Llamadas {
    HANDLE(WINAPI* manejador)(DWORD cual);                                     // GetStdHandle
    BOOL(WINAPI* obtenerModo)(HANDLE, LPDWORD);                                // GetConsoleMode
    BOOL(WINAPI* leerEventos)(HANDLE, PINPUT_RECORD, DWORD, LPDWORD);          // ReadConsoleInputW
    BOOL(WINAPI* escribirAncho)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID);  // WriteConsoleW
    DWORD(WINAPI* tipoDeArchivo)(HANDLE);                                      // GetFileType
    BOOL(WINAPI* mirarTuberia)(HANDLE, LPVOID, DWORD, LPDWORD, LPDWORD, LPDWORD);  // PeekNamedPipe
    void(WINAPI* dormir)(DWORD milisegundos);                                      // Sleep
    BOOL(WINAPI* informacion)(HANDLE, PCONSOLE_SCREEN_BUFFER_INFO);  // GetConsoleScreenBufferInfo
    BOOL(WINAPI* ponerCursor)(HANDLE, COORD);                        // SetConsoleCursorPosition
};

// The system's own calls.
Llamadas llamadasReales();

// Puts nuevas in place of the calls in use and returns those; what was kept from the input of
// the old ones is forgotten (see olvidar). Cannot fail.
Llamadas cambiarLlamadas(const Llamadas& nuevas);

// The next input record of the console the session reads; false once it has no more to give.
bool leerRegistro(INPUT_RECORD* registro);

}  // namespace kv::terminal

#endif  // _WIN32

#endif  // KV_TERMINAL_WINDOWS_H
