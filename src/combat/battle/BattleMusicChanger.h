#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace Zelk {

/// A level with battle music of its own: while enabled it stands in for the HUD's, which comes back on disable.
class BattleMusicChanger : public engine::Component {
public:
    static void Describe(engine::Type<BattleMusicChanger>& type);

    AudioClipRef newMusic;
    /// The HUD's music that it replaced; empty until then.
    AudioClipRef buMusic;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelk
