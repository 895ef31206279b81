/*
 * Rounds a small request up to a multiple of the granule and serves it from the state kept for
 * that size: first from the list of freed blocks, then from the unused end of the current slab,
 * then from a new slab. Freeing puts the block at the head of the same list, so the block freed
 * last is reused first. Nothing here locks.
 */
#include "engine/core/SlabMemory.h"

#include <array>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t SlabGranule = alignof(std::max_align_t);
constexpr std::size_t SlabBytes = std::size_t{64} * 1024;
constexpr std::size_t SlabSizeCount = SlabMemory::LargestBlock / SlabGranule;

/// The sanitizers must see every block come and go on its own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELK_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZELK_ADDRESS_SANITIZER)
constexpr bool UseSlabs = false;
#else
constexpr bool UseSlabs = true;
#endif

// The link lies in the freed block itself, so the list costs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

struct SlabSize {
    FreeBlock* freed = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

struct Slabs {
    std::array<SlabSize, SlabSizeCount> sizes;
    std::vector<void*> all;
};

/// Never destroyed: objects may be freed after the end of `main`.
Slabs& TheSlabs()
{
    static Slabs& slabs = *new Slabs();
    return slabs;
}

std::size_t SlabSizeIndex(std::size_t size)
{
    // With a granule of 16, sizes 1 to 16 give 0, 17 gives 1 and 512 gives 31. A size of 0 would
    // wrap around, so callers sort it out first.
    return (size + SlabGranule - 1) / SlabGranule - 1;
}

} // namespace

void* SlabMemory::Allocate(std::size_t size)
{
    if (!UseSlabs || size == 0 || size > LargestBlock)
        return ::operator new(size);

    Slabs& slabs = TheSlabs();
    const std::size_t index = SlabSizeIndex(size);
    SlabSize& slabSize = slabs.sizes[index];
    if (FreeBlock* const block = slabSize.freed) {
        slabSize.freed = block->next;
        return block;
    }

    const std::size_t blockBytes = (index + 1) * SlabGranule;
    if (slabSize.next == nullptr || static_cast<std::size_t>(slabSize.end - slabSize.next) < blockBytes) {
        // Room is made before the slab is allocated, so that `push_back` cannot throw and lose it.
        slabs.all.reserve(slabs.all.size() + 1);
        auto* const slab = static_cast<std::byte*>(::operator new(SlabBytes));
        slabs.all.push_back(slab);
        slabSize.next = slab;
        slabSize.end = slab + SlabBytes;
    }
    void* const block = slabSize.next;
    slabSize.next += blockBytes;
    return block;
}

void SlabMemory::Free(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!UseSlabs || size == 0 || size > LargestBlock) {
        ::operator delete(block);
        return;
    }
    SlabSize& slabSize = TheSlabs().sizes[SlabSizeIndex(size)];
    slabSize.freed = new (block) FreeBlock{slabSize.freed};
}

} // namespace engine
