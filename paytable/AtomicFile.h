#pragma once

// The atomic file writer lives in Library/AtomicFile.h; this header goes
// once the window includes that one.
#include "Library/AtomicFile.h"
