/*
 * Replaces the global operator new and delete so that every heap allocation updates a running byte
 * count and a high-water mark. Reset takes the current count as the base, and PeakSinceReset
 * reports how far the mark rose above it.
 */
#include "PeakMemory.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};
size_t base = 0;

void* Allocate(size_t n, size_t align) {
    // Lifted to one byte so that a zero-size request never gets a null answer from malloc, which
    // would throw bad_alloc.
    if (n == 0) n = 1;
    // aligned_alloc needs a size that is a multiple of the alignment, so 10 bytes at alignment 64
    // round up to 64.
    void* p = align > alignof(std::max_align_t)
                  ? std::aligned_alloc(align, (n + align - 1) / align * align)
                  : std::malloc(n);
    if (!p) throw std::bad_alloc();
    // Counts the block's usable size, which Release subtracts again, so both sides agree even when
    // the allocator hands out more than n.
    size_t now = inUse += malloc_usable_size(p);
    size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    inUse -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

namespace PeakMemory {

void Reset() {
    base = inUse;
    peak = base;
}

size_t PeakSinceReset() { return peak - base; }

}  // namespace PeakMemory

void* operator new(size_t n) { return Allocate(n, 0); }
void* operator new[](size_t n) { return Allocate(n, 0); }
void* operator new(size_t n, std::align_val_t a) { return Allocate(n, static_cast<size_t>(a)); }
void* operator new[](size_t n, std::align_val_t a) { return Allocate(n, static_cast<size_t>(a)); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
