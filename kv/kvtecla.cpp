#include "kvtecla.h"
