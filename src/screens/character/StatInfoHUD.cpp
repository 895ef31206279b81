#include "screens/character/StatInfoHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void StatInfoHUD::Describe(engine::Type<StatInfoHUD>&) {}

void StatInfoHUD::Show(const Vector3&, float, float, const std::string&, const std::string&)
{
    NotBuiltYet("StatInfoHUD::Show");
}

void StatInfoHUD::Hide()
{
    NotBuiltYet("StatInfoHUD::Hide");
}

} // namespace Zelk
