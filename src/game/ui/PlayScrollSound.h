#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <array>

namespace engine {
class RectTransform;
class Scrollbar;
} // namespace engine

namespace Zelk {

/// Ticks as a slot of a scrolling list passes the middle of its view.
class PlayScrollSound final : public engine::Component {
public:
    NESTED_NAMED_ENUM(ScrollbarType, TypeSimple, TypeMechanical, TypeElectronic);

    static void Describe(engine::Type<PlayScrollSound>& type);

    /// Listens to the scrollbar of the list that the slot is in.
    void SetScroll(const Ref<engine::Scrollbar>& scrollbar);
    /// The value itself does not matter: the slot's place does.
    void PlaySound(float value);

    Ref<engine::RectTransform> _slot;
    ScrollbarType type = ScrollbarType::TypeSimple;

private:
    void OnDestroy() override;

    Ref<engine::Scrollbar> _scrollBar;
    float _previousSlotPos = 0;
    std::array<Vector3, 4> _cornersSlot{};
};

} // namespace Zelk
