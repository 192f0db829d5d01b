#include "core/memory/AllocatorTuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h> // glibc's, which also tells __GLIBC__
#endif

void AllocatorTuning::keepLittleOfWhatIsFreed() {
#if defined(__GLIBC__)
    // A fixed threshold also turns off glibc's raising of it.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    // The program's threads allocate little at a time, and rarely at once: a pool of their own
    // each would only keep what one of them freed out of the idle trim's reach.
    mallopt(M_ARENA_MAX, 1);
#endif
}
