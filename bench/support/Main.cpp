#include "support/Goal.h"

#include <cstdlib>

/// zelk-bench [PART-OF-A-NAME]
int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc > 1 ? argv[1] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}
