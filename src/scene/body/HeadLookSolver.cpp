#include "scene/body/HeadLookSolver.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void HeadLookSolver::Solve(float)
{
    NotBuiltYet("HeadLookSolver::Solve");
}

} // namespace Zelk
