/*
 * Tells what is on the screen now, by object name, by label text or as a list of all that shows.
 * Each question walks the scene anew through FindVisible, so nothing is kept between calls and an
 * answer holds only for the moment it was asked. Questions about one named object go through
 * FindOne, which throws when the name fits none or several. Being visible and being open to a tap
 * are separate matters: VisibleArea settles the first, FindReach the second.
 */
#include "support/driver/ScreenSurvey.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "rules/containers/DoorComponent.h"
#include "scene/character/CharacterComponent.h"
#include "support/driver/Sight.h"
#include "support/driver/StepFailure.h"

#include <algorithm>
#include <functional>

namespace Zelk::test {

using namespace engine;

namespace {

// The area is the one measured during the walk and does not follow the object when it moves.
struct Seen {
    Ref<SceneObject> object;
    Rect area;
};

using Filter = std::function<bool(const SceneObject&)>;

void Collect(SceneObject& object, const Filter& wanted, std::vector<Seen>& seen)
{
    // An inactive object hides all that is below it, so the whole branch is skipped.
    if (!object.ActiveSelf())
        return;
    // The filter comes first, so an area is worked out only for wanted objects. The children are
    // visited even when this object is not wanted or has no visible area.
    if (const auto area = wanted(object) ? VisibleArea(object) : std::nullopt)
        seen.push_back({object, *area});
    for (int index = 0; index < object.ChildCount(); ++index)
        Collect(object.Child(index), wanted, seen);
}

std::vector<Seen> FindVisible(const Filter& wanted)
{
    std::vector<Seen> seen;
    for (const Ref<SceneObject>& root : Scene::AllRoots())
        Collect(*root, wanted, seen);
    return seen;
}

std::vector<Seen> FindNamed(std::string_view name)
{
    // The added slash makes the match start at a whole name: "Menu/Save" finds "/HUD/Menu/Save"
    // but not "/HUD/SubMenu/Save". A name that begins with a slash must be the full path.
    const std::string ending = name.starts_with('/') ? std::string(name) : fmt::format("/{}", name);
    return FindVisible([&](const SceneObject& object) {
        // A cheap test on the last name, which spares building the path of most objects.
        if (!ending.ends_with(object.Name()))
            return false;
        const std::string path = '/' + object.Path();
        return name.starts_with('/') ? path == ending : path.ends_with(ending);
    });
}

bool IsReachable(const Seen& seen)
{
    return FindReach(*seen.object, seen.area).point.has_value();
}

/// Of several, the one that is not covered.
Seen FindOne(std::string_view name)
{
    std::vector<Seen> found = FindNamed(name);
    if (found.empty())
        throw StepFailure("No visible object is named {}", name);
    // Covered objects are dropped only if a reachable one remains; otherwise all stay, so that the
    // failure can list them. A single match is returned even when it is covered, and TapPoint then
    // says by what.
    if (found.size() > 1 && std::ranges::any_of(found, IsReachable))
        std::erase_if(found, std::not_fn(IsReachable));
    if (found.size() == 1)
        return found.front();

    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (const Seen& seen : found)
        paths.push_back(seen.object->Path());
    throw StepFailure("{} is ambiguous: {}", name, Text::Join(paths, ", "));
}

// Empty for an object without a label and for a disabled label alike, so callers can treat empty
// as showing no text.
std::string ShownText(const SceneObject& object)
{
    const Ref<Label> label = object.GetComponent<Label>();
    return label && label->Enabled() ? label->ShownText() : "";
}

void AddControlTraits(const Ref<Selectable>& control, std::vector<std::string>& traits)
{
    traits.emplace_back(control->ClassName());
    if (const auto toggle = control.As<Toggle>())
        traits.emplace_back(toggle->IsOn() ? "on" : "off");
    // Rounded to hundredths, so 0.3333 reads as 0.33 and a script need not match the last digits.
    if (const auto slider = control.As<Slider>())
        traits.emplace_back(fmt::format("value={:g}", Round(slider->Value() * 100) / 100));
    if (const auto dropdown = control.As<Dropdown>())
        traits.emplace_back(fmt::format("value={}", dropdown->Value()));
    if (const auto field = control.As<InputField>()) {
        traits.emplace_back("text=" + field->Text());
        if (field->IsFocused())
            traits.emplace_back("editing");
    }
    if (!control->IsInteractable())
        traits.emplace_back("disabled");
}

std::vector<std::string> Traits(const Seen& seen)
{
    std::vector<std::string> traits;
    if (const auto control = seen.object->GetComponent<Selectable>()) {
        AddControlTraits(control, traits);
        // Only controls are marked as covered; a plain label or an object in the world is not
        // tested.
        if (!IsReachable(seen))
            traits.emplace_back("covered");
    }
    if (const auto joystick = seen.object->GetComponent<Joystick>()) {
        const Vector2 direction = glm::round(joystick->Direction() * 100.0f) / 100.0f;
        traits.emplace_back("Joystick");
        // Adding 0 turns -0 into 0.
        traits.emplace_back(fmt::format("direction={:g},{:g}", direction.x + 0.0f, direction.y + 0.0f));
    }
    // A door or a lid in the world, as it is drawn, and a body.
    if (const auto openable = seen.object->GetComponent<Openable>())
        traits.emplace_back(openable->IsOpen() ? "open" : "closed");
    if (const auto character = seen.object->GetComponent<CharacterComponent>(); character && character->IsDead())
        traits.emplace_back("dead");
    // A mesh in the world that only throws its shadow, like the roof of a building the party is in, is not seen.
    if (const auto mesh = seen.object->GetComponent<MeshRenderer>()) {
        const bool shown = mesh->Enabled() && mesh->ShadowCasting() != ShadowCastingMode::ShadowsOnly;
        traits.emplace_back(shown ? "shown" : "hidden");
    }
    // A lamp, whether it shines now.
    if (const auto light = seen.object->GetComponent<Light>())
        traits.emplace_back(light->IsActiveAndEnabled() ? "lit" : "unlit");
    if (EventSystem::Selected() == seen.object)
        traits.emplace_back("selected");
    // Line breaks become spaces, which keeps each object on one line in DumpScreen.
    if (const std::string text = ShownText(*seen.object); !text.empty())
        traits.emplace_back("text=" + Text::Replace(text, "\n", " "));
    return traits;
}

bool TakesPresses(const SceneObject& object)
{
    return object.GetComponent<IPointerDownHandler>() || object.GetComponent<IPointerClickHandler>();
}

// People, doors and lids count as tappable here even when they have no press handler of their own.
bool IsTappableInWorld(const SceneObject& object)
{
    return object.GetComponent<CharacterComponent>() || object.GetComponent<Openable>();
}

} // namespace

bool IsVisible(std::string_view name)
{
    return !FindNamed(name).empty();
}

bool ShowsText(std::string_view text)
{
    // The text must match as written, upper and lower case included.
    return !FindVisible([text](const SceneObject& object) { return Text::Contains(ShownText(object), text); }).empty();
}

bool ShowsAnyText(std::string_view text, const std::vector<std::string>& inAnyCase)
{
    // Put in upper case once before the walk, not again for each label.
    std::vector<std::string> upper;
    upper.reserve(inAnyCase.size());
    for (const std::string& other : inAnyCase)
        upper.push_back(Text::ToUpper(other));
    return !FindVisible([&](const SceneObject& object) {
                const std::string shown = ShownText(object);
                if (shown.empty())
                    return false;
                // The text itself is tried as written; only the other texts are compared in upper
                // case.
                if (Text::Contains(shown, text))
                    return true;
                const std::string shownUpper = Text::ToUpper(shown);
                return std::ranges::any_of(upper,
                                           [&](const std::string& piece) { return Text::Contains(shownUpper, piece); });
            }).empty();
}

// Gives a point where a tap really reaches the object, which need not be its middle. The two
// failures differ: something lies over the object, or the object takes no taps at all.
Vector2 TapPoint(std::string_view name)
{
    const Seen seen = FindOne(name);
    const Reach reach = FindReach(*seen.object, seen.area);
    if (reach.point)
        return *reach.point;
    if (reach.cover)
        throw StepFailure("{} is covered by {}", seen.object->Path(), reach.cover->Path());
    throw StepFailure("{} takes no taps; {}@0.5,0.5 names its middle all the same", seen.object->Path(), name);
}

Rect AreaOf(std::string_view name)
{
    return FindOne(name).area;
}

std::vector<std::string> TraitsOf(std::string_view name)
{
    return Traits(FindOne(name));
}

std::string DumpScreen()
{
    std::string lines;
    for (const Seen& seen :
         FindVisible([](const SceneObject& object) { return TakesPresses(object) || !ShownText(object).empty(); })) {
        // The vertical place is counted from the other edge in the output: on a screen 720 high, a
        // middle at 100 is printed as 619.
        const Vector2 middle = seen.area.Center();
        lines += fmt::format("{}  ({:.0f} {:.0f})  {}\n", seen.object->Path(), middle.x,
                             Screen::Height() - 1 - middle.y, Text::Join(Traits(seen), "  "));
    }
    return lines;
}

std::vector<ShownLabel> VisibleLabels()
{
    std::vector<ShownLabel> labels;
    // The filter has already found an enabled label with text on each object, so the component
    // fetched here is not null.
    for (Seen& seen : FindVisible([](const SceneObject& object) { return !ShownText(object).empty(); }))
        labels.push_back({seen.object->GetComponent<Label>(), seen.area});
    return labels;
}

std::vector<Tappable> TappableObjects()
{
    std::vector<Tappable> tappables;
    for (Seen& seen : FindVisible([](const SceneObject& object) {
             const Ref<Selectable> control = object.GetComponent<Selectable>();
             // A control must be active and interactable. The second case asks for no control, or
             // a disabled button would come back in through its press handler.
             return (control && control->IsActiveAndEnabled() && control->IsInteractable()) ||
                    (!control && TakesPresses(object)) || IsTappableInWorld(object);
         }))
        tappables.push_back({std::move(seen.object), seen.area});
    return tappables;
}

std::optional<Vector2> ReachOf(const Tappable& tappable)
{
    // The object may have gone since the list was made, which counts as out of reach. The reach is
    // worked out now, but from the area noted then.
    if (!tappable.object)
        return std::nullopt;
    return FindReach(*tappable.object, tappable.area).point;
}

} // namespace Zelk::test
