#include "kvindice.h"
