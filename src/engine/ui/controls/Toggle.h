#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// A group may refuse to let its last toggle go off.
    void SetIsOn(bool on) { Set(on, Notify::Yes); }
    void SetIsOnWithoutNotify(bool on) { Set(on, Notify::No); }

    const Ref<ToggleGroup>& Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData& event) override;

    BoundEvent<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, Notify notify);
    void SwitchOff(Notify notify);
    void Flip();
    void JoinGroup();
    void LeaveGroup();
    void ShowCheckmark(float seconds) const;

    bool _isOn = false;
    Ref<Graphic> _checkmark;
    Ref<ToggleGroup> _group;
};

/// Lets at most one of its running toggles be on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    void SetAllowsSwitchOff(bool allows) { _allowSwitchOff = allows; }

    /// Those that are on, in the order in which they joined.
    std::vector<Ref<Toggle>> ActiveToggles() const;
    bool AnyOn() const { return !ActiveToggles().empty(); }
    /// Also where the group does not allow switching off.
    void SetAllOff() { SwitchOffAllBut(nullptr, Notify::Yes); }

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, Notify notify) const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
