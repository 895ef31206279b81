#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZELK_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELK_ADDRESS_SANITIZER
#endif
#endif

namespace {

thread_local std::size_t allocations = 0;

} // namespace

#ifdef ZELK_ADDRESS_SANITIZER

// The sanitizer needs its own operator new to find mismatched frees, and calls this for each allocation instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocations;
}

#else

// The array and non-throwing forms of the standard library call these.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif

namespace engine::test {

AllocationCounter::AllocationCounter() : _start(allocations) {}

std::size_t AllocationCounter::Count() const
{
    return allocations - _start;
}

} // namespace engine::test
