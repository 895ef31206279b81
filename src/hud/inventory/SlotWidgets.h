#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"

namespace engine {
class Button;
class Image;
class Slider;
} // namespace engine

namespace Zelk {

class Character;
class CharacterComponent;
class CharacterComponetStorage;
class InventorySlot;
class Item;
class LocText;

/// Held, it moves its cell's item across the barter screen: one piece at once, then one each delay, and five more
/// at a time for every five seconds that it stays held.
class InventoryButton : public engine::Component, public engine::IPointerUpHandler, public engine::IPointerDownHandler {
public:
    static constexpr float GrowthSeconds = 5;
    static constexpr int GrowthStep = 5;

    static void Describe(engine::Type<InventoryButton>& type);

    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;

    int ItemsCount() const { return _itemsCount; }

private:
    void OnDisable() override;
    Routine Repeat(float delay);
    Routine CountUp();
    void MoveItems() const;
    void StopRoutines();

    Ref<InventorySlot> _inventorySlot;
    bool _buttonPressed = false;
    int _itemsCount = 1;
    float _delayTime = 0.5f;
    float _pressTime = GrowthSeconds;
    engine::RoutineHandle _itemClick;
    engine::RoutineHandle _updateTime;
};

/// Lights its image while the hand it marks is the one in use of the character that the team screens show.
class ActiveSlotHUD : public engine::Component {
public:
    NESTED_NAMED_ENUM(ActiveSlot, Slot0 = 0, Slot1 = 1);

    static void Describe(engine::Type<ActiveSlotHUD>& type);

    ActiveSlot activeSlot = ActiveSlot::Slot0;

private:
    void OnEnable() override;
    void Update() override;

    Ref<engine::Image> _image;
};

/// What a character carries against what it can carry, as a text in whole kilograms and a bar. It follows the
/// character that its storage holds, and refreshes when items come into or leave that character's inventory.
class WeightView : public engine::Component {
public:
    static void Describe(engine::Type<WeightView>& type);

    void SubscribeOnCharacter(const Ref<CharacterComponent>& character);
    void Setup();
    void HandleItemsChanged(const Shared<Item>& item);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<CharacterComponetStorage> _storage;
    Ref<engine::Slider> _progress;
    Ref<LocText> _text;
    Subscription _characterSubscription;
    Shared<Character> _prevCharacter;
};

/// Re-applies the first of the filter buttons below it, so that a list shown anew is filtered as its bar says.
class FilterToggle : public engine::Component {
public:
    static void Describe(engine::Type<FilterToggle>& type);

    void InvalidateSelection();

private:
    void Start() override;

    std::vector<Ref<engine::Button>> mButtons;
    int selectedIdx = 0;
};

} // namespace Zelk
