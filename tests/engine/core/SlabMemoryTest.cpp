/*
 * Allocates blocks of one size, fills them all before reading any, and then checks reuse and a
 * block beyond the slabs' largest size.
 */
#include "engine/core/SlabMemory.h"

#include <gmock/gmock.h>

#include <cstring>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SlabsInUse = false;
#else
constexpr bool SlabsInUse = true;
#endif

TEST(SlabMemoryTest, EachBlockIsWholeAndAFreedOneServesTheNextOfItsSize)
{
    if (!SlabsInUse)
        GTEST_SKIP() << "The sanitizers take every block from the heap";

    std::vector<void*> blocks;
    blocks.reserve(100);
    for (int i = 0; i < 100; ++i)
        blocks.push_back(SlabMemory::Allocate(40));
    // Each block is the caller's alone, whole.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i], static_cast<int>(i), 40);
    // Byte 39 is the last of 40, so a block overlapping a later one would show the wrong index.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[39], static_cast<unsigned char>(i));

    SlabMemory::Free(blocks[7], 40);
    // Sizes 33 and 40 share a slab size, so the freed block comes back, and the loop below frees
    // it once.
    EXPECT_EQ(SlabMemory::Allocate(33), blocks[7]);
    for (void* block : blocks)
        SlabMemory::Free(block, 40);

    void* const large = SlabMemory::Allocate(SlabMemory::LargestBlock + 1);
    std::memset(large, 0, SlabMemory::LargestBlock + 1);
    SlabMemory::Free(large, SlabMemory::LargestBlock + 1);
}

} // namespace
} // namespace engine
