#include "fake/FixedClock.h"
