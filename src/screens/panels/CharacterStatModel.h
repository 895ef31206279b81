#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/stats/CharacterStats.h"

namespace Zelk {

/// Names the statistic of one stat line, for the views of the line to show.
class CharacterStatModel : public engine::Component {
public:
    static void Describe(engine::Type<CharacterStatModel>& type);

    void Setup(Stat stat);
    Stat GetStatId() const { return _stat; }
    /// Strength to Luck.
    bool IsPrimary() const;

    engine::Event<Stat> OnStatChanged;

private:
    Stat _stat = Stat::Strength;
};

} // namespace Zelk
