// Counts the heap the whole program holds: every operator new and delete
// of the program that links heap_count.cpp goes through the count. Memory
// that stays flat shows here exactly, byte for byte, where the resident
// size would blur it with the allocator's own bookkeeping.
#pragma once

#include <cstddef>

namespace soak {

// Bytes held by live allocations now.
size_t LiveHeapBytes();
// The most held at any moment since the last ResetPeakHeap().
size_t PeakHeapBytes();
void ResetPeakHeap();

}  // namespace soak
