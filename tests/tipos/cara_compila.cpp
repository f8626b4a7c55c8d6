// What must compile with kv.hpp, at -Wall -Wextra -Wpedantic -Werror, with GCC and Clang: the
// one rule for a value (a float is a double everywhere), the standard containers' vocabulary
// and traits, the date texts. cara_no_compilan.txt holds what must not.
#include <algorithm>
#include <iterator>
#include <kv/kv.hpp>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

int main() {
    const float f = 2.5F;
    kv::valor v = f;
    v = 1.5F;
    kv::lista l{1, 'a', 2.5, 2.5F, "texto", std::string("otro")};
    l.agregar(f);
    l.push_back(3);
    l.push_back(std::string_view("vista"));
    l.emplace_back(4.5F);
    l.emplace_back(std::in_place_type<std::string>, 3, 'x');
    kv::conjunto c{1, 2.5F};
    (void)c.insertar(f);
    (void)c.insert(7);
    (void)c.insert(c.end(), "siete");
    (void)c.contains(f);
    const std::vector<kv::valor> valores{1, 'b', 3.0F};
    std::copy(valores.begin(), valores.end(), std::back_inserter(l));
    std::ranges::copy(valores, std::back_inserter(l));
    std::copy(valores.begin(), valores.end(), std::inserter(c, c.end()));
    std::ranges::copy(l, std::inserter(c, c.begin()));
    std::unordered_set<kv::valor> u{v, kv::valor(1), kv::valor("uno")};
    static_assert(std::variant_size_v<kv::valor> == 4);
    static_assert(std::is_same_v<std::variant_alternative_t<DOBLE, kv::valor>, double>);
    for (const kv::vista x : l.vistas()) (void)x;
    const FechaHora fecha{};
    const std::string texto =
        kv::fechaCadena(fecha, 0) + kv::fechaHoraCadena(fecha) + kv::horaCadena(fecha, 1, 1);
    l.clear();
    c.clear();
    return static_cast<int>(u.size() + texto.size() + l.size() + c.size()) == 0 ? 1 : 0;
}
