#include "support/Goal.h"

#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

/// Whether freed memory goes back to the system depends on what ran before, and touching it afresh can cost more
/// than the work that is measured. So it stays, and the figures are those of a warm heap.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0);
}

} // namespace

/// zelk-bench [NAME]
/// zelk-bench --alone NAME    one benchmark by its whole name, with the allocator as the game has it
int main(int argc, char** argv)
{
    if (argc > 2 && std::string_view(argv[1]) == "--alone")
        return bench::RunAlone(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    KeepFreedMemory();
    return bench::RunBenchmarks(argc > 1 ? argv[1] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}
