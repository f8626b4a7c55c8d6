// Private to the library: the system calls of the terminal's POSIX side, all through this one
// point so that tests and fuzz targets can put a scripted terminal in their place.
#ifndef KV_TERMINAL_POSIX_H
#define KV_TERMINAL_POSIX_H

#ifndef _WIN32

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <termios.h>

namespace kv::terminal {

struct Llamadas {
    ssize_t (*leer)(int fd, void* destino, size_t n);                  // read
    int (*esperar)(struct pollfd* fds, nfds_t n, int milisegundos);    // poll
    int (*obtenerModo)(int fd, struct termios* modo);                  // tcgetattr
    int (*ponerModo)(int fd, int cuando, const struct termios* modo);  // tcsetattr
    int (*esTerminal)(int fd);                                         // isatty
    int (*tamano)(int fd, struct winsize* tamano);                     // ioctl TIOCGWINSZ
    pid_t (*grupoDelTerminal)(int fd);                                 // tcgetpgrp
    pid_t (*grupoPropio)();                                            // getpgrp
    const char* (*variable)(const char* nombre);                       // getenv
};

// The system's own calls.
Llamadas llamadasReales();

// Puts nuevas in place of the calls in use and returns those; what the terminal learnt of the
// old one is forgotten (see olvidar). Cannot fail.
Llamadas cambiarLlamadas(const Llamadas& nuevas);

}  // namespace kv::terminal

#endif  // _WIN32

#endif  // KV_TERMINAL_POSIX_H
