// Many C++ programs include C headers inside extern "C": every public C header of kv compiles
// there, and the calls of llamadas.c compile against them (its own includes find them
// included already).
extern "C" {
#include "kvchar.h"
#include "kvexport.h"
#include "kvlists.h"
#include "kvsets.h"
#include "kvstdio.h"
#include "kvstring.h"
#include "kvtime.h"
#include "kvtipos.h"
#include "kvvalor.h"
#include "kvversion.h"
}

#include "llamadas.c"
