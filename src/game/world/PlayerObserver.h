#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"

namespace Zelk {

class CharacterComponetStorage;
class PlayerControl;

/// Keeps a character storage filled with the player's character, for HUD panels that show the player.
class PlayerObserver : public engine::Component {
public:
    static void Describe(engine::Type<PlayerObserver>& type);

    Ref<CharacterComponetStorage> _storage;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyPlayer(const Ref<PlayerControl>& player);

    Subscription _playerSubscription;
};

} // namespace Zelk
