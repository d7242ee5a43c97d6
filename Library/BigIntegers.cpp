#include "Library/BigIntegers.h"
