// Allocation failures and leak watching for the tests.
//
// Every allocation of the library passes through the seam of its one allocation point
// (kv::cambiarReservador in kvmemoria.h), which this switch takes over when the test program
// starts; with incluirOperatorNew, the program's operator new (the C++ face's std::string and
// std::vector results) counts too. Releases are seen through free: the test programs are
// linked with -Wl,--wrap=free where the linker has it, so a block released with free stops
// counting as live under a Vigilancia.
#ifndef KV_PRUEBA_FALLOS_H
#define KV_PRUEBA_FALLOS_H

#include <functional>

namespace prueba {

// Makes the n-th allocation from now fail (1 = the next one); 0 or less disarms the switch.
// Counting starts afresh at every call.
void fallarReserva(int n);

// Allocations made since the last fallarReserva call.
int reservasHechas();

// Whether the failure armed by the last fallarReserva call has happened.
bool falloOcurrido();

// Whether operator new (and so every std::string and std::vector of the program) counts as an
// allocation of the switch, fails when its turn comes (std::bad_alloc) and is watched by a
// Vigilancia. Off unless a test turns it on.
void incluirOperatorNew(bool incluir);

// Arms the failure of the n-th allocation for the length of a scope.
class FalloDeReserva {
   public:
    explicit FalloDeReserva(int n) { fallarReserva(n); }
    ~FalloDeReserva() { fallarReserva(0); }
    FalloDeReserva(const FalloDeReserva&) = delete;
    FalloDeReserva& operator=(const FalloDeReserva&) = delete;
    bool ocurrio() const { return falloOcurrido(); }
};

// Counts the blocks allocated while it lives that have not been freed yet.
class Vigilancia {
   public:
    Vigilancia();
    ~Vigilancia();
    Vigilancia(const Vigilancia&) = delete;
    Vigilancia& operator=(const Vigilancia&) = delete;
    int vivas() const;
};

// The sweep: for n = 1, 2, ... runs preparar() with the switch off, then actuar() with the
// n-th allocation failing and under a Vigilancia, then comprobar(n, blocks still live from
// actuar); it ends after the first run in which actuar reached no n-th allocation, and
// returns the number of runs in which an allocation did fail. limpiar() runs after each.
int barrerFallos(const std::function<void()>& preparar, const std::function<void()>& actuar,
                 const std::function<void(int n, int vivas)>& comprobar,
                 const std::function<void()>& limpiar);

}  // namespace prueba

#endif  // KV_PRUEBA_FALLOS_H
