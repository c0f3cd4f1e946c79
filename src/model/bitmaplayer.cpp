#include "bitmaplayer.h"
