/*
 * Holds a line's statistic, stored before the event is raised so that listeners read the new one.
 */
#include "screens/panels/CharacterStatModel.h"

#include "engine/core/Type.h"

namespace Zelk {

void CharacterStatModel::Describe(engine::Type<CharacterStatModel>& type)
{
    type.Field("_stat", &CharacterStatModel::_stat);
}

void CharacterStatModel::Setup(Stat stat)
{
    _stat = stat;
    OnStatChanged.Raise(stat);
}

bool CharacterStatModel::IsPrimary() const
{
    // Relies on the primary statistics coming first in the enum.
    return engine::ToInt(_stat) <= engine::ToInt(Stat::Luck);
}

} // namespace Zelk
