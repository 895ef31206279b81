#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
} // namespace engine

namespace Zelk {

class BackpackHUD;
class InventorySlot;

/// Opens and closes the list of what lies on the ground below the player's item list, by shrinking that list. It also
/// opens by itself when the first item lands on the ground while it is closed.
class GroundToggleBase : public engine::Component {
public:
    void ActiveitGround();
    virtual void Open() = 0;
    virtual void Close() = 0;
    void SetToggle(bool on);
    void OnBackpackItemAdded(const Ref<InventorySlot>& slot, const Ref<BackpackHUD>& list);
    virtual void ChangeBgHeight();

    bool IsOn() const;

protected:
    template<class T>
    static void DescribeCommon(engine::Type<T>& type);

    void OnEnable() override;
    void OnDisable() override;
    void SetDefaultSize(Vector2 size);
    void ShowCheckImage();

    Ref<engine::Toggle> _groundToggle;
    Ref<engine::Image> _checImage;
    Ref<BackpackHUD> _backpackGround;
    Ref<BackpackHUD> _backpack;
    Ref<engine::RectTransform> _backpackRect;
    Ref<engine::RectTransform> _ground;
    Ref<engine::RectTransform> _graundTabBg;
    float _heightCoeff = 0;
    float _graundTabBgActiv = 0;
    float _graundTabBgNotActiv = 0;
    Vector2 _defaultSize{0};
    Vector2 _defaultGroundPos{0};
};

/// The tablet's toggle; `isPhone` gives the arrangement in which the ground list slides up by its own height.
class GroundToggle : public GroundToggleBase {
public:
    static constexpr float DefaultHeightCoeff = 0.65f;

    static void Describe(engine::Type<GroundToggle>& type);

    GroundToggle() { _heightCoeff = DefaultHeightCoeff; }

    void Open() override;
    void Close() override;
    void ChangeBgHeight() override;

private:
    void OnCreate() override;

    bool isPhone = false;
};

/// The phone's toggle: both lists share the height by the coefficient.
class GroundTogglePhone : public GroundToggleBase {
public:
    static constexpr float DefaultHeightCoeff = 0.5f;

    static void Describe(engine::Type<GroundTogglePhone>& type);

    GroundTogglePhone() { _heightCoeff = DefaultHeightCoeff; }

    void Open() override;
    void Close() override;

private:
    void OnCreate() override;

    Ref<engine::RectTransform> _panelRect;
};

} // namespace Zelk
