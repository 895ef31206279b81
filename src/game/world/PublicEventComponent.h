#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace Zelk {

/// Shows its children only while its seasonal event is on.
class PublicEventComponent final : public engine::Component {
public:
    static void Describe(engine::Type<PublicEventComponent>& type);

    Game::PublicEvent publicEvent = Game::PublicEvent::None;

private:
    void Update() override;
};

} // namespace Zelk
