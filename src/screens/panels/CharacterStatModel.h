#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/stats/CharacterStats.h"

namespace Zelk {

/// The statistic that one line of a stat list stands for; the line's views read it.
class CharacterStatModel : public engine::Component {
public:
    static void Describe(engine::Type<CharacterStatModel>& type);

    void Setup(Stat stat);
    Stat GetStatId() const { return _stat; }
    /// Strength to Luck.
    bool IsPrimary() const;

    Event<Stat> OnStatChanged;

private:
    Stat _stat = Stat::Strength;
};

} // namespace Zelk
