#include "kvchar.h"
