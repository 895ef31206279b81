#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class Label;
class Toggle;

/// One choice among texts. While it is open, a copy of its list is its child, in front of everything else.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    static constexpr std::string_view OpenListName = "Dropdown List";

    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    /// Also goes back to the first option, silently.
    void ClearOptions();
    void AddOption(std::string text);
    void AddOptions(const std::vector<std::string>& texts);

    /// The index of the chosen option, or -1 for none.
    int Value() const { return _value; }
    void SetValue(int index) { Set(index, Notify::Yes); }
    void SetValueWithoutNotify(int index) { Set(index, Notify::No); }

    bool IsOpen() const { return static_cast<bool>(_openList); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData&) override { Show(); }
    void OnCancel(EventData&) override { Hide(); }

    BoundEvent<int> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int index, Notify notify);
    void ShowCaption() const;
    std::vector<Ref<Toggle>> AddItems(const Toggle& pattern);
    void Choose(int index);
    void PlaceList(RectTransform& items) const;
    void AddBackdrop();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<SceneObject> _list;

    Ref<SceneObject> _openList;
    Ref<SceneObject> _backdrop;
};

} // namespace engine
