#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Tells that the character has reached a new level.
class LevelUpHUD : public engine::Component {
public:
    static void Describe(engine::Type<LevelUpHUD>& type);

    /// Sounds the level-up once, as the notice comes up.
    void Show();
    void Hide();
    bool IsShow() const;
};

/// Keeps the HUD's level-up notice up while the player's experience allows a level that is not yet taken.
class LevelUpWatcher : public engine::Component {
public:
    static void Describe(engine::Type<LevelUpWatcher>& type);

    Ref<LevelUpHUD> _notice;

private:
    void Update() override;
};

} // namespace Zelk
