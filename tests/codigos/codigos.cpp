// The named codes of codigos.c, compiled as C++: the same table and the same calls.
#include "codigos.c"
