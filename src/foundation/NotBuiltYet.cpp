#include "foundation/NotBuiltYet.h"
