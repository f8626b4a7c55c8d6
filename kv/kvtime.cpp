#include "kvtime.h"
