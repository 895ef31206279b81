#pragma once

#include "engine/scene/Component.h"
#include "foundation/observables/ObservableProperty.h"

namespace Zelk {

class CharacterComponent;

/// Holds the character that a panel or screen shows, for it to bind to.
class CharacterComponetStorage : public engine::Component {
public:
    ObservableProperty<Ref<Zelk::CharacterComponent>> CharacterComponent;
};

} // namespace Zelk
