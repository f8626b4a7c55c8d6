// A C++ consumer of kv: the face of kv.hpp over the installed C library.
#include <exception>
#include <iostream>
#include <kv/kv.hpp>
#include <string>

namespace {

bool probar() {
    kv::lista l{41, 'A', 2.5};
    l.agregar(std::string("kv"));
    kv::conjunto a{1, 2, 3};
    const kv::conjunto b{3, 4};
    const bool repetido = !a.insertar(2);
    const kv::conjunto u = a | b;
    std::cout << l << ' ' << u << ' ' << kv::cadenaMayusculas("kv") << '\n';
    const bool bien = repetido && kv::to_string(l) == "[41,'A',2.500000,\"kv\"]" &&
                      kv::to_string(u) == "[1,2,3,4]" && l.buscar("kv") == 4;
    return bien;
}

}  // namespace

int main() {
    try {
        return probar() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
