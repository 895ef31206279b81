#include "screens/dialog/GameLog.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void GameLog::Log(const std::string&)
{
    NotBuiltYet("GameLog::Log");
}

void GameLog::Clear()
{
    NotBuiltYet("GameLog::Clear");
}

} // namespace Zelk
