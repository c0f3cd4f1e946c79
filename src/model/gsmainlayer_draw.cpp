#include "gsmainlayer.h"
