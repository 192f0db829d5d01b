#pragma once

// How the allocator holds on to what the program frees. The settings window's saves make, on the
// writer's thread and for a moment, buffers of the file's size (megabytes with many people);
// glibc's defaults would keep them resident long after the window closed: a pool per thread, and
// a threshold for mapping large blocks apart that rises as the program frees large blocks.
namespace AllocatorTuning {

// From this size up a block is mapped on its own and handed back the moment it is freed.
constexpr int largeBlock = 256 * 1024;

// One pool for every thread, and the fixed threshold above. Call once, first thing in main.
void keepLittleOfWhatIsFreed();

} // namespace AllocatorTuning
