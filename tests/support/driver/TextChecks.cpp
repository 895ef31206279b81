/*
 * Looks over the visible labels for texts that a player could not read properly. Each label is
 * first checked alone, for raw keys, characters missing from its font and lines that do not fit
 * its box, and leaves behind the rectangles that its lines fill on the screen. Once all are
 * gathered, these are compared in pairs to find texts drawn over each other. Every check adds its
 * lines to one shared list of faults, which stays empty when nothing is wrong.
 */
#include "support/driver/TextChecks.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/EditableLabel.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/overlays/HighlightedView.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "hud/overlays/WhoopText.h"
#include "support/driver/ScreenSurvey.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Zelk::test {

using namespace engine;

namespace {

/// A key is written in letters, digits, dots and underscores; one that stands in a longer word is another word.
bool IsKeyCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '.' || character == '_';
}

// Goes on to the next occurrence when one is part of a longer word: "ui.ok" is not found in
// "ui.okay", but is in "ui.okay ui.ok".
bool ContainsAsWord(std::string_view text, std::string_view word)
{
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsKeyCharacter(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool endsWord = end == text.size() || !IsKeyCharacter(text[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

/// Only misses with a letter in them could be keys; the rest are numbers and signs that code passed through.
bool MayBeKey(std::string_view miss)
{
    return std::ranges::any_of(miss, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Tells keys from ordinary text by the lookups that failed, not by their form. Returns the first
// that the text contains, or an empty string.
std::string RawKeyIn(std::string_view text)
{
    for (const std::string& miss : Localization::Misses()) {
        if (MayBeKey(miss) && ContainsAsWord(text, miss))
            return miss;
    }
    return {};
}

std::vector<char32_t> MissingCharacters(const Label& label, std::string_view text)
{
    const Shared<Font> font = label.GetFont();
    std::vector<char32_t> missing;
    for (std::size_t offset = 0; offset < text.size();) {
        // Moves `offset` on past the character; the loop has no other step.
        const char32_t character = Text::NextCharacter(text, offset);
        // Line breaks, tabs and the like are not drawn, so a font need not have them.
        const bool isControl = character < U' ' || (character >= 0x7f && character < 0xa0);
        if (!isControl && !font->HasCharacter(character) && std::ranges::find(missing, character) == missing.end())
            missing.push_back(character);
    }
    return missing;
}

std::string Describe(const std::vector<char32_t>& characters)
{
    std::vector<std::string> named;
    for (const char32_t character : characters) {
        std::string shown;
        Text::Append(shown, character);
        // The number is given beside the character, which may not be legible where the message is
        // read: "U+00E9" for an e with an acute accent.
        named.push_back(fmt::format("U+{:04X} \"{}\"", static_cast<std::uint32_t>(character), shown));
    }
    return Text::Join(named, ", ");
}

// Blank pieces are passed over, because a typed space would otherwise excuse nearly every text.
bool IsTyped(std::string_view text, const std::vector<std::string>& typed)
{
    const Ref<Game>& game = Game::World();
    if (game && !game->PlayerName().empty() && Text::Contains(text, game->PlayerName()))
        return true;
    return std::ranges::any_of(typed, [&](const std::string& piece) {
        return !Text::IsBlank(piece) && Text::Contains(text, Text::Trim(piece));
    });
}

std::string Quoted(const Label& label)
{
    // Line breaks are written out as \n, which keeps each fault on one line.
    return fmt::format("{}: \"{}\"", label.GetSceneObject().Path(), Text::Replace(label.ShownText(), "\n", "\\n"));
}

/// Where a label's lines are drawn on the screen, as far as it shows.
struct Ink {
    // Points into the list of labels that `FindTextFaults` holds, which must outlive the ink and
    // not change meanwhile.
    const ShownLabel* shown = nullptr;
    // The box around all bands, for a quick first test. It also spans the gaps between lines, so
    // it proves no overlap by itself.
    Rect all;
    std::vector<Rect> bands;
};

// Carries the bands of the fitted text from the label's own units over to the screen and clips
// them to the area in which the label shows. Bands that are clipped away entirely are dropped.
Ink InkOf(const ShownLabel& shown, const TextFit& fit)
{
    RectTransform& rect = shown.label->GetRectTransform();
    const Rect box = rect.ScreenRect();
    const Vector2 size = rect.Size();
    // Screen pixels per unit of the label: a box 400 wide for a label of 200 gives 2. A side of no
    // length gets 1, to avoid dividing by zero.
    const Vector2 scale(size.x > 0 ? box.width / size.x : 1, size.y > 0 ? box.height / size.y : 1);
    Ink ink{&shown};
    for (const Rect& band : fit.bands) {
        // Bands count down from the top of the box, the screen counts up. With the box's top at
        // 200 and a scale of 2, a band from 10 to 30 has its lower edge at 200 - 60 = 140 and its
        // upper at 180.
        const Vector2 min(box.x + band.x * scale.x, box.YMax() - band.YMax() * scale.y);
        const Rect onScreen = Rect(min.x, min.y, band.width * scale.x, band.height * scale.y).Intersection(shown.area);
        if (onScreen.width > 0 && onScreen.height > 0) {
            // The first band is taken as it is; joined with the empty rectangle, it would stretch
            // the box to the screen's corner.
            ink.all = ink.bands.empty() ? onScreen
                                        : Rect::FromMinMax(glm::min(ink.all.Min(), onScreen.Min()),
                                                           glm::max(ink.all.Max(), onScreen.Max()));
            ink.bands.push_back(onScreen);
        }
    }
    return ink;
}

/// What takes a tap there is the label's own panel, or nothing: no other panel lies over the label.
bool IsOnTop(const Label& label, const Ref<SceneObject>& hit)
{
    return !hit || label.GetSceneObject().IsWithin(*hit);
}

/// Whether a panel that `over` stands on, and `under` does not, hides `under` there: a tooltip's plate over the
/// screen that it explains. Which of two is drawn later is not known here, so a panel under either parts them.
bool IsHiddenBy(const Label& under, const Label& over, Vector2 point)
{
    constexpr float OpaqueEnough = 0.5f;
    // Climbs only as far as the first panel that holds both labels. From there on a panel is
    // behind both and cannot part them.
    for (SceneObject* panel = over.GetSceneObject().Parent(); panel && !under.GetSceneObject().IsWithin(*panel);
         panel = panel->Parent()) {
        const Ref<Image> image = panel->GetComponent<Image>();
        if (image && image->IsActiveAndEnabled() && image->GetColor().a >= OpaqueEnough &&
            RectTransform::Of(*panel).ScreenRect().Contains(point))
            return true;
    }
    return false;
}

/// Texts that float over people and things in the world meet others wherever the camera takes them.
bool FollowsTheWorld(const Label& label)
{
    const SceneObject& object = label.GetSceneObject();
    return object.GetComponentInParent<WhoopText>() || object.GetComponentInParent<TargetInfoHUD>() ||
           object.GetComponentInParent<HighlightedView>();
}

// Gives the common part of the first two bands that overlap, not of all of them; one point is
// enough to judge and report a pair.
std::optional<Rect> Meeting(const Ink& first, const Ink& second)
{
    if (!first.all.Overlaps(second.all))
        return std::nullopt;
    for (const Rect& a : first.bands) {
        for (const Rect& b : second.bands) {
            if (a.Overlaps(b))
                return a.Intersection(b);
        }
    }
    return std::nullopt;
}

void CheckOverlaps(const std::vector<Ink>& inks, std::vector<std::string>& faults)
{
    for (std::size_t i = 0; i < inks.size(); ++i) {
        // Starts after `i`, so each pair is looked at once and no label meets itself.
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const std::optional<Rect> meeting = Meeting(inks[i], inks[j]);
            if (!meeting)
                continue;
            const Ref<SceneObject> hit = EventSystem::Raycast(meeting->Center());
            const Label& first = *inks[i].shown->label;
            const Label& second = *inks[j].shown->label;
            const Vector2 point = meeting->Center();
            // Overlapping bands are a fault only if both texts can be seen there: no foreign panel
            // takes the tap, and neither label stands on a plate that hides the other. The
            // reported y is turned round to count from the top, as in scripts.
            if (IsOnTop(first, hit) && IsOnTop(second, hit) && !IsHiddenBy(first, second, point) &&
                !IsHiddenBy(second, first, point))
                faults.push_back(fmt::format("{}: is drawn over {} at {:.0f}, {:.0f}", Quoted(first), Quoted(second),
                                             meeting->Center().x, Screen::Height() - meeting->Center().y));
        }
    }
}

void CheckLabel(const ShownLabel& shown, const std::vector<std::string>& typed, std::vector<std::string>& faults,
                std::vector<Ink>& inks)
{
    const Label& label = *shown.label;
    const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("{}: {}", Quoted(label), what)); };
    const std::string text = label.ShownText();

    if (const std::string key = RawKeyIn(text); !key.empty())
        fault(fmt::format("shows the key \"{}\", which no table holds", key));
    if (const std::vector<char32_t> missing = MissingCharacters(label, text); !missing.empty())
        fault(fmt::format("no face of its font has {}", Describe(missing)));

    const TextFit fit = label.FitInBox();
    // Labels that float over the world are still checked for everything else, but leave no ink and
    // so take no part in the overlap test.
    if (!FollowsTheWorld(label))
        inks.push_back(InkOf(shown, fit));
    // The text of an input field scrolls in its box.
    if (dynamic_cast<const EditableLabel*>(&label))
        return;
    const Vector2 box = label.GetRectTransform().Size();
    // A shortened text that the player typed matches neither branch: the second asks for a cut
    // without an ellipsis, so it is not reported as cut instead.
    if (fit.elided && !IsTyped(label.Text(), typed))
        fault(fmt::format("an ellipsis hides the rest in its box of {:.0f} x {:.0f}", box.x, box.y));
    else if (fit.cut && !fit.elided)
        fault(fmt::format("is cut short by its box of {:.0f} x {:.0f}", box.x, box.y));
    // Separate from the branches above, so one label can be reported both as cut and as reaching
    // out.
    if (fit.beyondBox)
        fault(fmt::format(
            "reaches out of its box of {:.0f} x {:.0f}: its lines lie from {:.0f}, {:.0f} to {:.0f}, {:.0f}", box.x,
            box.y, fit.drawn.x, fit.drawn.y, fit.drawn.XMax(), fit.drawn.YMax()));
}

} // namespace

std::vector<std::string> FindTextFaults(const std::vector<std::string>& typed)
{
    std::vector<std::string> faults;
    const std::vector<ShownLabel> labels = VisibleLabels();
    std::vector<Ink> inks;
    for (const ShownLabel& shown : labels)
        CheckLabel(shown, typed, faults, inks);
    // Has to wait for the loop, as a pair can only be judged when both labels have left their ink.
    CheckOverlaps(inks, faults);
    return faults;
}

} // namespace Zelk::test
