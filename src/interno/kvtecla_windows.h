// Private to the library: the console calls of the Windows key layer, all through this one
// point so that tests can put a scripted console in their place.
#ifndef KV_TECLA_WINDOWS_H
#define KV_TECLA_WINDOWS_H

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace kv {

struct Consola {
    HANDLE(WINAPI* manejador)(DWORD cual);                                     // GetStdHandle
    BOOL(WINAPI* obtenerModo)(HANDLE, LPDWORD);                                // GetConsoleMode
    BOOL(WINAPI* leerEventos)(HANDLE, PINPUT_RECORD, DWORD, LPDWORD);          // ReadConsoleInputW
    BOOL(WINAPI* leerBytes)(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);     // ReadFile
    BOOL(WINAPI* escribirAncho)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID);  // WriteConsoleW
    DWORD(WINAPI* tipoDeArchivo)(HANDLE);                                      // GetFileType
    BOOL(WINAPI* mirarTuberia)(HANDLE, LPVOID, DWORD, LPDWORD, LPDWORD, LPDWORD);  // PeekNamedPipe
    void(WINAPI* dormir)(DWORD milisegundos);                                  // Sleep
};

// The system's own calls.
Consola consolaReal();

// Puts nueva in place of the calls in use and returns those; what was kept from the input of
// the old calls (a byte, a character's bytes, a repeat, a second code) is dropped. Cannot fail.
Consola cambiarConsola(const Consola& nueva);

}  // namespace kv

#endif  // _WIN32

#endif  // KV_TECLA_WINDOWS_H
