#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// A box with one message and one button.
class InfoMessage : public engine::Component {
public:
    static void Describe(engine::Type<InfoMessage>& type);
};

} // namespace Zelk
