/*
 * Lets the user choose one of several texts from a list that exists only while it is open. `Show`
 * copies the template list, fills it with one toggle per option, places it and lays a backdrop
 * beneath it that closes it on a click. A toggled item goes through `Choose`, which closes the
 * list and then sets the value. `Hide` removes list and backdrop together, and the list counts as
 * open as long as `_openList` is set.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"

namespace engine {

namespace {

// The backdrop takes one less, 29999, and so lies right beneath the list.
constexpr int ListOrder = 30000;

template<class T>
T& Ensure(SceneObject& object)
{
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? *existing : *object.AddComponent<T>();
}

void Float(SceneObject& object, int order)
{
    Ensure<LayoutElement>(object).SetIgnoresLayout(true);
    Ensure<Canvas>(object).SetSortingOrder(order);
}

void LinkUpAndDown(const std::vector<Ref<Toggle>>& items)
{
    // Starts at 1 because each step links a pair. The first item gets no upper neighbour and the
    // last no lower one.
    for (std::size_t i = 1; i < items.size(); ++i) {
        items[i]->SetNeighbour(MoveDirection::Up, items[i - 1]);
        items[i - 1]->SetNeighbour(MoveDirection::Down, items[i]);
    }
}

// Mirrors the placement about the parent's horizontal middle. Anchors at y = 0, a pivot at y = 1
// and a position of y = -2, which hang below the parent, become 1, 0 and 2, which stand above it.
// The new minimum comes from the old maximum, so the two stay in order.
void FlipVertically(RectTransform& rect)
{
    const Vector2 min = rect.AnchorMin();
    const Vector2 max = rect.AnchorMax();
    rect.SetAnchors({min.x, 1 - max.y}, {max.x, 1 - min.y});
    rect.SetPivot({rect.Pivot().x, 1 - rect.Pivot().y});
    rect.SetAnchoredPosition(rect.AnchoredPosition() * Vector2(1, -1));
}

} // namespace

void Dropdown::Describe(Type<Dropdown>& type)
{
    type.Extends<Selectable>()
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("caption", &Dropdown::_caption)
        .Field("list", &Dropdown::_list)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Operation("SetValue", &Dropdown::SetValue)
        .Operation("Show", &Dropdown::Show)
        .Operation("Hide", &Dropdown::Hide);
}

void Dropdown::ClearOptions()
{
    // The items of an open list refer to options by index, so the list has to go before the
    // options do.
    Hide();
    _options.clear();
    _value = 0;
    ShowCaption();
}

void Dropdown::AddOption(std::string text)
{
    _options.push_back(std::move(text));
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        AddOption(text);
}

void Dropdown::Show()
{
    // The test for options also protects the lookup of the current item below, which needs at
    // least one.
    if (IsOpen() || !AcceptsInput() || _options.empty())
        return;
    if (!_list || !_list->GetComponentInChildren<Toggle>(Search::IncludeInactive)) {
        Log::Error("{}: a dropdown needs a \"list\" with a toggle in it", Whereabouts());
        return;
    }

    _openList = Instantiate(*_list, GetSceneObject());
    _openList->SetName(std::string(OpenListName));
    Float(*_openList, ListOrder);
    const Ref<Toggle> pattern = _openList->GetComponentInChildren<Toggle>(Search::IncludeInactive);
    const std::vector<Ref<Toggle>> items = AddItems(*pattern);
    LinkUpAndDown(items);
    _openList->SetActive(true);
    PlaceList(RectTransform::Of(*pattern->GetSceneObject().Parent()));
    AddBackdrop();

    // A value of -1, for no choice, is clamped to 0, so the first item gets the selection.
    const Ref<Toggle>& current = items[Clamp(_value, 0, static_cast<int>(items.size()) - 1)];
    if (const Ref<ScrollView> scroll = _openList->GetComponentInChildren<ScrollView>()) {
        scroll->SetFollowsSelection(true);
        scroll->Reveal(current->GetRectTransform());
    }
    current->Select();
}

void Dropdown::Hide()
{
    if (!IsOpen())
        return;
    // Both fields are emptied before anything is switched off, so a nested call to `Hide` finds
    // the list closed and returns.
    for (const Ref<SceneObject>& part : {std::exchange(_openList, nullptr), std::exchange(_backdrop, nullptr)}) {
        if (part)
            part->SetActive(false);
        Destroy(part);
    }
    // Takes the selection back from the closed list, unless the dropdown itself has stopped
    // running.
    if (IsActiveAndEnabled())
        Select();
}

void Dropdown::OnPointerClick(PointerEventData& event)
{
    if (event.button == PointerButton::Left)
        Show();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Set(int index, Notify notify)
{
    // With three options, 7 becomes 2 and -5 becomes -1.
    const int allowed = Clamp(index, -1, static_cast<int>(_options.size()) - 1);
    if (_options.empty() || std::exchange(_value, allowed) == allowed)
        return;
    ShowCaption();
    // Raised last, when value and caption already agree, and with the clamped index rather than
    // the requested one.
    if (notify == Notify::Yes)
        onValueChanged.Raise(allowed);
}

void Dropdown::ShowCaption() const
{
    if (_caption)
        _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

std::vector<Ref<Toggle>> Dropdown::AddItems(const Toggle& pattern)
{
    std::vector<Ref<Toggle>> items;
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Toggle> item = Instantiate(pattern, pattern.GetSceneObject().Parent());
        item->GetSceneObject().SetName(fmt::format("Item{}", index));
        item->GetSceneObject().SetActive(true);
        // Keeps moves inside the list: only the links that `LinkUpAndDown` sets lead on from an
        // item.
        item->SetNavigation(Navigation::Explicit);
        // Set silently and before the listener is added, so that filling the list chooses nothing.
        item->SetIsOnWithoutNotify(index == _value);
        // The listener ignores whether the toggle went on or off. Switching off the current item
        // therefore chooses it again, which closes the list while `Set` finds no change.
        item->onValueChanged.Add(this, [this, index] { Choose(index); });
        if (const Ref<Label> label = item->GetComponentInChildren<Label>(Search::IncludeInactive))
            label->SetText(_options[index]);
        items.push_back(item);
    }
    // The pattern is only a model and must not show up as an extra item.
    pattern.GetSceneObject().SetActive(false);
    return items;
}

void Dropdown::Choose(int index)
{
    // Closed first, so that listeners of `onValueChanged` find the dropdown shut and may refill or
    // reopen it.
    Hide();
    SetValue(index);
}

void Dropdown::PlaceList(RectTransform& items) const
{
    RectTransform& list = RectTransform::Of(*_openList);
    // The heights read below are right only once the new items have been laid out.
    Layout::Rebuild(items);
    if (const Ref<ScrollView> scroll = _openList->GetComponentInChildren<ScrollView>()) {
        // Shrinks a list that is taller than its items and never stretches one. With a viewport of
        // 300 and items of 120, 180 are spare, and a list of 320 becomes 140.
        const float spare = scroll->Viewport().Height() - items.Height();
        if (spare > 0)
            list.SetSize(Vertical, list.Height() - spare);
    }

    const Rect screen = RootCanvas()->PixelRect();
    const Rect control = GetRectTransform().ScreenRect();
    // Flips only if the list sticks out at the bottom and the control sits in the lower half,
    // where there is more room above it than below.
    if (list.ScreenRect().y < screen.y && control.Center().y < screen.Center().y)
        FlipVertically(list);
}

void Dropdown::AddBackdrop()
{
    // Created under the root canvas and not under the dropdown, so `Hide` has to destroy it
    // separately from the list.
    _backdrop = Scene::Create("Dropdown Backdrop", RootCanvas()->GetSceneObject());
    _backdrop->AddComponent<HitArea>();
    Float(*_backdrop, ListOrder - 1);
    _backdrop->AddComponent<EventTrigger>()->On(EventKind::PointerClick).Add(this, &Dropdown::Hide);
}

} // namespace engine
