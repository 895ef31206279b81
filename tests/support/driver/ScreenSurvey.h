#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>

namespace engine {
class Label;
}

#include <string>
#include <string_view>
#include <vector>

// What a player would see. A `name` is an object's name or the end of its path, in the UI or in the world. Where one
// object is needed and none or several are visible, `StepFailure` is thrown.
namespace Zelk::test {

bool IsVisible(std::string_view name);
/// Whether a visible label contains the text, tags left out.
bool ShowsText(std::string_view text);
/// Whether the text of a visible label, tags left out, passes the test.
bool ShowsLabel(const std::function<bool(std::string_view)>& holds);

/// A point at which a tap reaches the object. Objects of that name that are covered do not count.
engine::Vector2 TapPoint(std::string_view name);
/// The box around the object on the screen.
engine::Rect AreaOf(std::string_view name);
/// Its kind, state and texts, such as "Toggle", "on", "selected".
std::vector<std::string> TraitsOf(std::string_view name);

/// One line for each visible control and label.
std::string DumpScreen();

/// A visible label whose text is not empty, and where it shows.
struct ShownLabel {
    engine::Ref<engine::Label> label;
    engine::Rect area;
};

/// In scene order.
std::vector<ShownLabel> VisibleLabels();

/// A visible object that takes taps: a control, a person, a door or a lid. Covered ones count; see `ReachOf`.
struct Tappable {
    engine::Ref<engine::SceneObject> object;
    engine::Rect area;
};

/// In scene order, which a fixed step keeps from run to run.
std::vector<Tappable> TappableObjects();
/// Where a tap reaches it, if anywhere.
std::optional<engine::Vector2> ReachOf(const Tappable& tappable);

} // namespace Zelk::test
