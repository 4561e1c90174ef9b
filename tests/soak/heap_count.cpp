/*
 * Replaces the global new and delete so that each block's size is added to a running total when it
 * is handed out and taken off before it is freed. The blocks come from malloc or aligned_alloc, so
 * one release path serves both. Two atomics hold the total and its high-water mark, which the
 * functions of namespace soak read and reset.
 */
#include "tests/soak/heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace soak {
namespace {

// Constant-initialized, so both are ready even when another file's static initializer allocates
// first.
std::atomic<size_t> live{0};
std::atomic<size_t> peak{0};

// The allocator's own size of the block, the same at new and at delete.
void* Counted(void* block) {
  if (!block) throw std::bad_alloc();
  const size_t size = malloc_usable_size(block);
  // fetch_add returns the total before this block, so the size is added again to get the total
  // with it.
  const size_t now = live.fetch_add(size) + size;
  size_t high = peak.load();
  // A failed exchange reloads high, so the loop ends once this total is stored or another thread
  // has stored one at least as large.
  while (now > high && !peak.compare_exchange_weak(high, now)) {
  }
  return block;
}

// The size must be read before the free, while the block is still valid.
void Release(void* block) {
  if (!block) return;
  live.fetch_sub(malloc_usable_size(block));
  std::free(block);
}

// Rounds the size up to a multiple of the alignment, as aligned_alloc may require: 100 bytes at 64
// become 128.
void* Aligned(size_t size, std::align_val_t align) {
  const size_t alignment = static_cast<size_t>(align);
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

}  // namespace

size_t LiveHeapBytes() { return live.load(); }
size_t PeakHeapBytes() { return peak.load(); }
// The peak restarts from what is held now, not from zero, so it is not below the live total.
void ResetPeakHeap() { peak.store(live.load()); }

}  // namespace soak

// Every form of the global operators, so that nothing slips past the count.
void* operator new(size_t size) { return soak::Counted(std::malloc(size ? size : 1)); }
// Zero becomes 1 because malloc(0) may return null, which Counted would report as bad_alloc.
void* operator new[](size_t size) { return soak::Counted(std::malloc(size ? size : 1)); }
void* operator new(size_t size, std::align_val_t align) { return soak::Counted(soak::Aligned(size ? size : 1, align)); }
void* operator new[](size_t size, std::align_val_t align) { return soak::Counted(soak::Aligned(size ? size : 1, align)); }
// Goes through the throwing form, so the block is counted once there.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new[](size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept { soak::Release(block); }
void operator delete[](void* block) noexcept { soak::Release(block); }
// The size passed in is ignored: the count uses the allocator's own figure, as it did at new.
void operator delete(void* block, size_t) noexcept { soak::Release(block); }
void operator delete[](void* block, size_t) noexcept { soak::Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { soak::Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { soak::Release(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { soak::Release(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { soak::Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { soak::Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { soak::Release(block); }
