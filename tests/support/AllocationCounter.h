#pragma once

#include <cstddef>

namespace engine::test {

/// Counts the calling thread's heap allocations from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t _start;
};

} // namespace engine::test
