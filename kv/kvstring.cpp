#include "kvstring.h"
