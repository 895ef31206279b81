/*
 * Passes the name of the called setter to NotBuiltYet, for portrait and name alike; the arguments
 * are not read.
 */
#include "screens/character/NPCCharacterPanel.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void NPCCharacterPanel::Describe(engine::Type<NPCCharacterPanel>&) {}

void NPCCharacterPanel::SetPortrait(const Shared<engine::Sprite>&)
{
    NotBuiltYet("NPCCharacterPanel::SetPortrait");
}

void NPCCharacterPanel::SetName(const std::string&)
{
    NotBuiltYet("NPCCharacterPanel::SetName");
}

} // namespace Zelk
