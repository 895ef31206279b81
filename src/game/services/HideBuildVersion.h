#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Toggle;
}

namespace Zelk {

/// A settings toggle that shows or hides the build's version.
class HideBuildVersion final : public engine::Component {
public:
    static void Describe(engine::Type<HideBuildVersion>& type);

    void HibeVersion();

private:
    Ref<engine::Toggle> _toggle;
    Ref<SceneObject> _buildVersion;
};

} // namespace Zelk
