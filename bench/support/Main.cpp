#include "support/Goal.h"

#include <malloc.h>

#include <climits>
#include <cstdlib>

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
int main(int argc, char** argv)
{
    KeepFreedMemory();
    return bench::RunBenchmarks(argc > 1 ? argv[1] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}
