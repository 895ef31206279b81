#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Canvas;
class Gesture;
class LongPressGesture;
} // namespace engine

namespace Zelk {

class UMenuBtnHUD;

/// The menu of what can be done with the thing under the finger. The player's control arms it for one object; a tap
/// then acts with the preselected entry, and a long press (or a tap, when asked for) opens it, so that the finger
/// chooses an entry by sliding onto it.
class ContextMenuHUD : public engine::Component {
public:
    static void Describe(engine::Type<ContextMenuHUD>& type);

    /// The entries, as flags of a mask.
    NESTED_NAMED_ENUM(MenuType, None = 0, Use = 1, Dialog = 2, Steal = 4, Info = 8, Lockpick = 16, Repair = 32,
                      Swing = 64, Close = 128, TeamMateTactic_Aggressive = 256, TeamMateTactic_Avoiding = 512,
                      TeamMateTactic_Defence = 1024, TeamMateTactic_CapturePoint = 2048,
                      TeamMateTactic_BestTarget = 4096, TeamMateTactic_CombatMode_Close = 8192,
                      TeamMateTactic_CombatMode_Range = 16384, TeamMateHelp_Lockpick = 32768,
                      TeamMateTactic_SwitchWeapon = 65536, Stub = 131072);
    NESTED_FLAG_ENUM(MenuType);

    /// Hears the chosen entry; `None` when an open menu was tapped beside its entries.
    using OnChoiceHandler = Action<MenuType>;

    /// Arms the menu without opening it: the entries outside `mask` are hidden, and a tap chooses `select`, or opens
    /// the menu with `showOnClick`. `None` lets taps through, and so does `Stub`, which only a long press opens.
    void Show(const Vector3& position, const OnChoiceHandler& handler, MenuType mask, MenuType select,
              bool showOnClick);
    /// Opens the armed menu.
    void ShowForce();
    /// A gamepad's confirm in the world: acts as a tap on the armed object does.
    void Confirm();
    /// Closes and disarms.
    void Hide();
    bool IsShown() const { return _shown; }
    bool InContextMenu() const { return _shown; }
    /// Drops the preselection of an armed menu; an open one keeps what the finger chose.
    void Cancel();
    void Choose(MenuType type, const Ref<engine::Component>& sprite);

    /// Listens for the taps and long presses that open and answer it; once is enough.
    void InitGestures();

    /// Written by the entries under the finger.
    MenuType selected = MenuType::None;
    MenuType firstSelected = MenuType::None;

private:
    void OnDestroy() override;
    void LateUpdate() override;

    void CollectButtons();
    void DoShow();
    bool OnTap(engine::Gesture& gesture);
    void OnLongPress(engine::Gesture& gesture);
    void SetCameraGestures(bool enabled) const;
    void LookAtLast() const;
    /// Moves the open menu the least that brings its entries wholly onto the screen.
    void KeepOnScreen();

    OnChoiceHandler onChoiceHandler;
    Ref<SceneObject> elements;
    AudioClipRef m_SoundShown;
    Ref<engine::Canvas> _menuCanvas;
    std::vector<Ref<UMenuBtnHUD>> _buttons;
    bool _buttonsCollected = false;
    bool _shown = false;
    Shared<engine::LongPressGesture> _longPressGesture;
    bool _gesturesInited = false;
    bool _showOnClick = false;
    Vector3 _cachedPosition{0};
};

} // namespace Zelk
