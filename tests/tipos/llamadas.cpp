// The calls of llamadas.c, compiled as C++: the macros take the C++ path (templates and
// decltype in place of _Generic), where NULL and nullptr are null strings.
#include "llamadas.c"
