#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// One icon of a character's status effects, with its header, its modifications and its description.
class EffectIconView : public engine::Component {
public:
    static void Describe(engine::Type<EffectIconView>&) {}

    void SetHeader(const std::string& text);
    void SetModifications(const std::vector<std::string>& modifications);
    void SetDescription(const std::string& text);
};

} // namespace Zelk
