/*
 * Keeps a chosen entry within lists of toggles or buttons. The recipe selector rebuilds its list
 * from the objects below it, compares the toggle that is on with its own index in Update, and
 * answers a change by recolouring and scrolling; between rebuilds the index carries the choice.
 * The two smaller selectors work on lists held in registered fields and apply their index at the
 * start or when InvalidateSelection is called, one by switching a toggle on, the other by moving
 * the UI focus.
 */
#include "frontend/gamepad/ConsoleSelectors.h"

#include "combat/input/InputManager.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "frontend/gamepad/GamepadHelp.h"
#include "hud/inventory/craft/CraftWidgets.h"

#include <algorithm>

namespace Zelk {

namespace {

// The sign is tested first, since a negative index cast to size_t would turn into a huge number.
bool IsValidIndex(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// The toggle must not be null; one without a label below it is left as it is.
void Colour(const Ref<engine::Toggle>& toggle, Color color)
{
    if (const Ref<engine::Label> label = toggle->GetSceneObject().GetComponentInChildren<engine::Label>())
        label->SetColor(color);
}

} // namespace

// The theme's amber for the recipe under the pad, its plain text for the rest.
const Color ConsoleToggleSelector::Selected{1.0f, 0.769f, 0.349f, 1};
const Color ConsoleToggleSelector::Deselected{0.945f, 0.914f, 0.839f, 1};

void ConsoleToggleSelector::Describe(engine::Type<ConsoleToggleSelector>& type)
{
    type.Field("_selectedIdx", &ConsoleToggleSelector::_selectedIdx)
        .Operation("InvalidateSelection", &ConsoleToggleSelector::InvalidateSelection)
        .Operation("Select", &ConsoleToggleSelector::Select)
        .Operation("Clear", &ConsoleToggleSelector::Clear);
}

void ConsoleToggleSelector::OnEnable()
{
    // Each showing begins at the top; the next Update moves the index on if another recipe is
    // switched on.
    _selectedIdx = 0;
    InvalidateSelection();
}

void ConsoleToggleSelector::OnDisable()
{
    Clear();
}

void ConsoleToggleSelector::Update()
{
    if (InputManager::GetInputType() == InputType::KeyMouse || !engine::Canvas::Shows(GetSceneObject()) ||
        GamepadHelpController::UIMenuCovers(GetSceneObject())) {
        // The stick is remembered as centred, so a push still held when the list is free again
        // counts as a new step.
        _lastStick = 0;
        return;
    }
    // The recipes are made anew whenever the page opens or its filter changes, and one may be chosen by a touch.
    GatherButtons();
    if (_buttons.empty())
        return;
    const int step = StickStepThisFrame();
    const int origin = StepOrigin();
    // With no step made, the index follows a recipe switched on by other means, and the repaint
    // runs only when the two differ.
    if (step == 0) {
        if (origin != _selectedIdx) {
            _selectedIdx = origin;
            InvalidateSelection();
        }
        return;
    }
    const int last = static_cast<int>(_buttons.size()) - 1;
    // The ends do not wrap: with five recipes, a step down from index 4 stays at 4.
    _selectedIdx = engine::Clamp(origin + step, 0, last);
    // StepOrigin trusts the toggle that is on over the index, so moving the index alone would be
    // undone in the next frame by a recipe still on.
    _buttons[_selectedIdx]->SetIsOn(true);
    InvalidateSelection();
}

int ConsoleToggleSelector::StickStepThisFrame()
{
    const float stick = InputManager::GetAxis(InputManager::GamepadAxis::RightStickY);
    const float before = std::exchange(_lastStick, stick);
    // Only the crossing counts: from 0.3 to 0.7 gives -1, from 0.7 to 0.9 gives 0, and the stick
    // must fall back to 0.5 or less before it can step up again. A positive stick means a lower
    // index.
    if (stick > StickStep && before <= StickStep)
        return -1;
    if (stick < -StickStep && before >= -StickStep)
        return 1;
    return 0;
}

// If several toggles are on, the first in the list wins.
int ConsoleToggleSelector::StepOrigin() const
{
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        if (_buttons[index] && _buttons[index]->IsOn())
            return static_cast<int>(index);
    }
    return _selectedIdx;
}

void ConsoleToggleSelector::GatherButtons()
{
    _buttons.clear();
    for (const Ref<engine::Toggle>& toggle : GetSceneObject().GetComponentsInChildren<engine::Toggle>()) {
        // Only toggles that carry a CraftItemBtnHUD on the same object count as recipes; other
        // toggles below would shift the indices.
        if (toggle->GetSceneObject().GetComponent<CraftItemBtnHUD>())
            _buttons.push_back(toggle);
    }
}

void ConsoleToggleSelector::InvalidateSelection()
{
    GatherButtons();
    // All names are dimmed first, so that the one lit next is the only one.
    for (const Ref<engine::Toggle>& toggle : _buttons)
        Colour(toggle, Deselected);
    if (IsValidIndex(_selectedIdx, _buttons.size())) {
        // Without a pad the list's own mark shows the choice; a lit name would only repeat it, or contradict it.
        Colour(_buttons[_selectedIdx], InputManager::GetInputType() == InputType::KeyMouse ? Deselected : Selected);
        Select(_selectedIdx);
        return;
    }
    // An index left over from a longer list starts again at the top.
    _selectedIdx = 0;
    // Index 0 is valid in a list that is not empty, so the second call takes the branch above and
    // the recursion ends there.
    if (!_buttons.empty())
        InvalidateSelection();
}

void ConsoleToggleSelector::Select(int index)
{
    // The scroll view is looked for on this object itself, and the index refers to the list as
    // last gathered, so GatherButtons has to run first. If any part is missing, the list stays
    // where it is.
    const Ref<engine::ScrollView> scroll = GetSceneObject().GetComponent<engine::ScrollView>();
    if (!scroll || !scroll->Content() || !IsValidIndex(index, _buttons.size()) || !_buttons[index])
        return;
    engine::RectTransform& view = engine::RectTransform::Of(scroll->GetSceneObject());
    engine::RectTransform& toggle = engine::RectTransform::Of(_buttons[index]->GetSceneObject());
    // The toggle's position is brought into the view's own space, so it can be compared with the
    // view's height.
    const float at = view.GetTransform().InverseTransformPoint(toggle.GetTransform().Position()).y;
    const float halfView = view.Height() / 2;
    const float halfToggle = toggle.Height() / 2;
    Transform& content = scroll->Content()->GetTransform();
    Vector3 position = content.LocalPosition();
    if (at > halfView)
        position.y -= at - halfView + halfToggle;
    else if (at < halfView)
        position.y += halfToggle / 2 - at;
    else
        return;
    content.SetLocalPosition(position);
}

// The next GatherButtons empties the list, so an added toggle stays only if it is also found below
// this object.
void ConsoleToggleSelector::AddButon(const Ref<engine::Toggle>& toggle)
{
    _buttons.push_back(toggle);
}

// Lets go of the toggles along with the index, so a disabled list holds no references to them.
void ConsoleToggleSelector::Clear()
{
    _buttons.clear();
    _selectedIdx = 0;
}

void ConsoleToggleSelector2::Describe(engine::Type<ConsoleToggleSelector2>& type)
{
    type.Field("mButtons", &ConsoleToggleSelector2::mButtons)
        .Field("selectedIdx", &ConsoleToggleSelector2::selectedIdx)
        .Operation("InvalidateSelection", &ConsoleToggleSelector2::InvalidateSelection);
}

void ConsoleToggleSelector2::Start()
{
    selectedIdx = 0;
    InvalidateSelection();
}

void ConsoleToggleSelector2::InvalidateSelection()
{
    // An empty list or an empty entry changes nothing.
    if (IsValidIndex(selectedIdx, mButtons.size()) && mButtons[selectedIdx])
        mButtons[selectedIdx]->SetIsOn(true);
}

void ConsoleButtonSelector::Describe(engine::Type<ConsoleButtonSelector>& type)
{
    type.Field("mButtons", &ConsoleButtonSelector::mButtons)
        .Field("selectedIdx", &ConsoleButtonSelector::selectedIdx)
        .Operation("InvalidateSelection", &ConsoleButtonSelector::InvalidateSelection);
}

void ConsoleButtonSelector::Start()
{
    selectedIdx = 0;
    InvalidateSelection();
}

void ConsoleButtonSelector::InvalidateSelection()
{
    // EventSystem holds the focus, not this component: when something else is selected later,
    // selectedIdx does not follow.
    if (IsValidIndex(selectedIdx, mButtons.size()) && mButtons[selectedIdx])
        engine::EventSystem::SetSelected(&mButtons[selectedIdx]->GetSceneObject());
}

} // namespace Zelk
