#pragma once

#include <cstddef>

namespace engine {

/// Memory for many small objects, cut from large slabs in a few sizes, so that objects of one size that are made one
/// after another lie side by side and a pass over them reads memory in order. A freed block waits for the next
/// object of its size; slabs are never given back. Main thread only.
class SlabMemory {
public:
    /// Larger requests go to the general heap.
    static constexpr std::size_t LargestBlock = 512;

    static void* Allocate(std::size_t size);
    /// `size` is the one that the block was allocated with.
    static void Free(void* block, std::size_t size) noexcept;
};

} // namespace engine
