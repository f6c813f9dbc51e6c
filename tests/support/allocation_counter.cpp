/*
 * Replaces the global operator new and delete so that each allocation made through them raises one
 * atomic counter, which AllocationCount() reads. The throwing and nothrow forms of new lead to
 * CountedAllocation, which takes its memory from the C heap. The forms of delete hand the pointer
 * straight to std::free and leave the counter alone, so the count only grows: it tells how many
 * allocations were made, not how many are live.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// The replaced operator new and delete below pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};

// Counts before allocating, so a failed request is counted too. An alignment of 0 marks a plain
// request, for which malloc's own alignment is enough. Above that, the size is rounded up to a
// multiple of the alignment, as aligned_alloc wants: 40 bytes at 32 become 71 / 32 * 32 = 64.
// malloc gets at least 1 byte, because a null answer to malloc(0) would be taken for a failure.
void* CountedAllocation(std::size_t size, std::size_t alignment) {
    ++g_allocations;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}
} // namespace

long AllocationCount() {
    return g_allocations.load();
}

__attribute__((noinline)) void* operator new(std::size_t size) {
    return CountedAllocation(size, 0);
}
__attribute__((noinline)) void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms too (std::stable_sort asks for its buffer so): left to the runtime, they
// would allocate where the replaced delete does not free, and go uncounted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The exception must end here: leaving a noexcept function it would terminate the program.
    try {
        return CountedAllocation(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocation(size, static_cast<std::size_t>(alignment));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

// The array forms: the runtime's own would go uncounted under the sanitizer, which takes them
// over.
void* operator new[](std::size_t size) {
    return CountedAllocation(size, 0);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
// Counted once, by the single-object form it forwards to.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& tag) noexcept {
    return operator new(size, alignment, tag);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
