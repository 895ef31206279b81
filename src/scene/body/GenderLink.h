#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/prototypes/CreatureProto.h"

namespace Zelk {

/// Marks a part of an equipment model that is worn by one gender only; on the other it is taken off the model.
class GenderLink final : public engine::Component {
public:
    static void Describe(engine::Type<GenderLink>& type);

    CreatureProto::GenderType gender = CreatureProto::GenderType::Male;
};

} // namespace Zelk
