#include "rasterpath.h"
