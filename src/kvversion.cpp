#include "kvversion.h"

// The text is compiled into the library, so it names the library's version, not that of the
// headers the caller was compiled with.
const char* kvVersion(void) {
    return KV_VERSION;
}
