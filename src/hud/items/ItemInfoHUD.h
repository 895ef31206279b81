#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
class RectTransform;
} // namespace engine

namespace Zelk {

/// The floating popup with an item's caption, description and weight, beside the cell it describes. The hub keeps it
/// hidden while an item is dragged or its menu is open; a timed show outlasts that until its time runs out.
class ItemInfoHUD : public engine::Component {
public:
    static void Describe(engine::Type<ItemInfoHUD>& type);

    /// Weights in grams. A duration above 0 shows it for that many seconds of game time.
    void ShowInfo(const engine::Component& anchor, const std::string& caption, const std::string& text, int weight,
                  int totalWeight, int offsetX, int offsetY, float duration);
    void Show();
    void Hide();
    void CanShow(bool canShow);
    void UpdateVisible();
    void ChangeWidth(bool narrow);

    bool IsVisible() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void KeepOnScreen(const engine::Component& anchor, Vector3& position, int offsetX);
    Routine HideLater(float seconds);
    void StopTimedHide();

    Ref<engine::Label> _caption;
    Ref<engine::Label> _text;
    Ref<engine::Label> _weight;
    Ref<engine::RectTransform> _rect;
    Ref<engine::RectTransform> _textRectTransform;
    Ref<engine::RectTransform> _weightRectTransform;
    bool _canShow = true;
    bool _show = false;
    bool _alwaysShow = false;
    Vector3 _position{0};
    engine::RoutineHandle _hideRoutine;
};

} // namespace Zelk
