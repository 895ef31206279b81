#include "support/driver/Steps.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"
#include "support/driver/Driver.h"
#include "support/driver/Needles.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"
#include "support/driver/Words.h"

#include <functional>

namespace Zelk::test {

using namespace engine;

namespace {

/// How long a tap of `tap-until` is given to take effect before the next.
constexpr float TapUntilPause = 1;
/// How far, in world units, a person may stand from a place and still be at it: a little over a cell.
constexpr float NearUnits = 2.5f;

/// Takes the step's words, and waits until their test holds.
void WaitFor(Script& script, Words& words, bool (*holds)(std::string_view), std::string_view what)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    const std::string subject = words.Rest("What to wait for");
    script.GetDriver().WaitUntil([&] { return holds(subject); }, fmt::format("{} \"{}\"", what, subject), limit);
}

bool IsGone(std::string_view name)
{
    return !IsVisible(name);
}

void WaitStep(Script& script, Words& words)
{
    WaitFor(script, words, IsVisible, "a visible object named");
}

void WaitGoneStep(Script& script, Words& words)
{
    WaitFor(script, words, IsGone, "the disappearance of");
}

void WaitTextStep(Script& script, Words& words)
{
    WaitFor(script, words, ShowsNeedle, "the text");
}

void WaitQuitStep(Script& script, Words& words)
{
    script.GetDriver().WaitUntil(Application::IsQuitRequested, "the game to quit",
                                 words.Limit(Driver::DefaultWaitSeconds));
}

/// Taps the object whenever it shows uncovered, a second apart, until another object is visible: "tap-until EndTurn
/// DeathText" plays turn after turn until the player falls.
void TapUntilStep(Script& script, Words& words)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    const std::string name = words.Next("The object's name");
    const std::string until = words.Rest("The name of the object to wait for");
    Driver& driver = script.GetDriver();
    const int pauseFrames = RoundToInt(TapUntilPause / Driver::FrameSeconds);
    for (int framesLeft = RoundToInt(limit / Driver::FrameSeconds); !IsVisible(until);) {
        if (framesLeft <= 0)
            throw StepFailure("Tapped {} for {} seconds in vain for a visible object named \"{}\"", name, limit, until);
        if (IsVisible(name)) {
            const std::vector<std::string> traits = TraitsOf(name);
            if (std::ranges::find(traits, "covered") == traits.end())
                driver.Tap(name);
        }
        for (int frame = 0; frame < pauseFrames && !IsVisible(until); ++frame, --framesLeft)
            driver.Frames(1);
    }
}

/// The text of the action-point label of a battle, "AP: 7"; "" when none shows.
std::string ActionPointsText()
{
    constexpr std::string_view Label = "Battle/Points/APLabel";
    constexpr std::string_view TextTrait = "text=";
    if (!IsVisible(Label))
        return {};
    for (const std::string& trait : TraitsOf(Label)) {
        if (trait.starts_with(TextTrait))
            return trait.substr(TextTrait.size());
    }
    return {};
}

/// The number at the end of the label, in any language: 7 of "AP: 7".
int PointsIn(std::string_view text)
{
    const std::size_t digits = text.find_last_not_of("0123456789") + 1;
    return Text::ParseInt(text.substr(digits)).value_or(0);
}

/// Whether the foe shows on the screen, alive.
bool Standing(const std::string& foe)
{
    if (!IsVisible(foe))
        return false;
    const std::vector<std::string> traits = TraitsOf(foe);
    return std::ranges::find(traits, "dead") == traits.end();
}

/// Taps the object where a tap reaches it; false when no part of it can be reached.
bool TapIfReached(Driver& driver, std::string_view name)
{
    try {
        driver.Tap(name);
        return true;
    } catch (const StepFailure&) {
        return false;
    }
}

/// The player's side of one battle, as the fight step plays it.
class PlayedFight {
public:
    PlayedFight(Driver& driver, std::vector<std::string> foes, float limit)
        : _driver(driver), _foes(std::move(foes)), _limit(limit), _lastFrame(RoundToInt(limit / Driver::FrameSeconds))
    {}

    void Play()
    {
        bool playersTurn = false;
        bool walked = false;
        while (!Over()) {
            if (_frame > _lastFrame)
                throw StepFailure("The battle went on for {} seconds", _limit);
            std::string points = ActionPointsText();
            // A turn whose last point has been spent shows none left, as the foes' turns do: it is ended here, or the
            // battle would wait for ever on a turn that nobody ends.
            if (playersTurn && PointsIn(points) == 0) {
                TapIfReached(_driver, EndTurn);
                playersTurn = false;
                Pass(SettlePause);
                continue;
            }
            // Between the player's turns the label shows no points.
            if (points.empty() || PointsIn(points) == 0) {
                Pass(Driver::FrameSeconds);
                continue;
            }
            // A turn begins with the camera flying to the player: the foes are tapped once it has come to rest.
            if (!playersTurn) {
                playersTurn = true;
                walked = false;
                Pass(SettlePause);
                continue;
            }
            switch (Rearm(points)) {
            case Arms::Ready:
                break;
            case Arms::Changed:
                Pass(SettlePause);
                continue;
            case Arms::NextTurn:
                TapIfReached(_driver, EndTurn);
                playersTurn = false;
                PointsChange(points);
                continue;
            }
            if (Strike(points)) {
                Pass(SettlePause);
                continue;
            }
            if (!walked) {
                walked = true;
                if (Approach(points)) {
                    Pass(SettlePause);
                    continue;
                }
            }
            // Nobody in reach, or the points left buy no blow: the turn ends, and the foes take theirs.
            TapIfReached(_driver, EndTurn);
            playersTurn = false;
            PointsChange(points);
        }
    }

private:
    /// What the player's hands are fit for at the start of a blow.
    enum class Arms {
        /// The weapon in hand can strike.
        Ready,
        /// The weapon was reloaded or changed: the turn goes on with it.
        Changed,
        /// The weapon is empty and this turn's points buy no remedy.
        NextTurn,
    };

    static constexpr std::string_view EndTurn = "EndTurn";
    /// The board's button of the weapon in hand, which reloads it while its mode is the reload.
    static constexpr std::string_view WeaponButton = "Hand/Item";
    static constexpr std::string_view ShotModeButton = "Switches/ShotMode";
    static constexpr std::string_view SwapHandsButton = "Switches/SwapHands";
    static constexpr std::string_view InventoryButton = "InventoryButton";
    static constexpr std::string_view MainHand = "Hands/Main";
    static constexpr std::string_view Backpack = "Left/Backpack";
    static constexpr std::string_view CloseInventory = "CloseRoom";
    static constexpr float DragSeconds = 0.6f;
    static constexpr float ArmsWait = 4;
    static constexpr float AimPause = 0.5f;
    static constexpr float BlowWait = 4;
    static constexpr float SettlePause = 1.5f;

    static bool Over() { return !IsVisible(EndTurn); }

    void Pass(float seconds)
    {
        const int frames = std::max(1, RoundToInt(seconds / Driver::FrameSeconds));
        _driver.Frames(frames);
        _frame += frames;
    }

    /// Lets time pass until the points change or the battle ends; false when they stayed as they were.
    bool PointsChange(const std::string& before)
    {
        for (float waited = 0; waited < BlowWait && !Over(); waited += Driver::FrameSeconds) {
            if (ActionPointsText() != before)
                return true;
            Pass(Driver::FrameSeconds);
        }
        return Over() || ActionPointsText() != before;
    }

    /// Lets time pass until the test holds; false when it never held. The end-turn button is not asked after, as the
    /// inventory may lie over it.
    bool PassUntil(const std::function<bool()>& holds, float seconds)
    {
        for (float waited = 0; waited < seconds; waited += Driver::FrameSeconds) {
            if (holds())
                return true;
            Pass(Driver::FrameSeconds);
        }
        return holds();
    }

    /// Whether a weapon takes rounds and holds none.
    static bool Empty(const Weapon& weapon)
    {
        const Shared<WeaponProto> proto = weapon.Prototype();
        return proto && proto->Ammo.IsValid() && (!weapon.Ammo || weapon.Ammo->Count() <= 0);
    }

    /// Whether the item in a hand can strike: bare hands, a weapon that takes no rounds, one loaded, or one whose
    /// rounds the pack holds.
    static bool CanStrike(const CharacterComponent& player, const Character& character, int hand)
    {
        const Shared<Item>& held = character.MainItem[static_cast<std::size_t>(hand)];
        const Shared<Weapon> weapon = character.GetWeapon(hand);
        if ((held && !held.As<Weapon>()) || !weapon)
            return false;
        return !Empty(*weapon) || player.FindAmmo(*weapon);
    }

    /// An empty weapon is reloaded by the board's weapon button when the pack holds its rounds; otherwise the hands
    /// are swapped for a weapon that can strike, or, with none, the weapon goes back into the pack for the fists.
    Arms Rearm(const std::string& points)
    {
        const Ref<CharacterComponent> player = Game::PlayerCharacter();
        const Shared<Character> character = player ? player->GetCharacter() : nullptr;
        const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
        if (!weapon || !Empty(*weapon))
            return Arms::Ready;
        if (player->FindAmmo(*weapon))
            return Reload(*character, points) ? Arms::Changed : Arms::NextTurn;
        const int other = 1 - character->MainItemIndex;
        if (CanStrike(*player, *character, other)) {
            TapIfReached(_driver, SwapHandsButton);
            return PassUntil([&] { return character->MainItemIndex == other; }, ArmsWait) ? Arms::Changed
                                                                                          : Arms::NextTurn;
        }
        return PutAway(*character) ? Arms::Changed : Arms::NextTurn;
    }

    /// The weapon button reloads once the mode is the reload, which the mode button reaches when nothing else is
    /// left; false when the points did not pay for it.
    bool Reload(const Character& character, const std::string& points)
    {
        if (character.GetShotMode() != ShotMode::Reload) {
            TapIfReached(_driver, ShotModeButton);
            Pass(AimPause);
        }
        return character.GetShotMode() == ShotMode::Reload && TapIfReached(_driver, WeaponButton) &&
               PointsChange(points);
    }

    /// The empty weapon is dragged from the hand into the pack, which leaves the fists.
    bool PutAway(const Character& character)
    {
        const std::size_t hand = static_cast<std::size_t>(character.MainItemIndex);
        if (!TapIfReached(_driver, InventoryButton) || !PassUntil([] { return IsVisible(MainHand); }, ArmsWait))
            return false;
        _driver.Drag(TapPoint(MainHand), TapPoint(Backpack), DragSeconds);
        const bool emptied = PassUntil([&] { return !character.MainItem[hand]; }, ArmsWait);
        TapIfReached(_driver, CloseInventory);
        PassUntil([] { return !IsVisible(CloseInventory); }, ArmsWait);
        return emptied;
    }

    /// One blow at the first foe that takes it; false when none does.
    bool Strike(const std::string& points)
    {
        for (const std::string& foe : _foes) {
            if (Over())
                return true;
            if (!Standing(foe) || !TapIfReached(_driver, foe))
                continue;
            Pass(AimPause);
            if (Standing(foe) && TapIfReached(_driver, foe) && PointsChange(points))
                return true;
        }
        return false;
    }

    /// Two taps on the ground just in front of the first foe still standing walk the player up to it; false when
    /// none stands or the walk spent nothing.
    bool Approach(const std::string& points)
    {
        constexpr Vector2 InFront(0.5f, -0.35f);
        for (const std::string& foe : _foes) {
            if (!Standing(foe))
                continue;
            const Rect area = AreaOf(foe);
            const Vector2 ground = area.Min() + area.Size() * InFront;
            _driver.Tap(ground);
            Pass(AimPause);
            _driver.Tap(ground);
            if (!PointsChange(points))
                return false;
            // The walk goes on after its first step has spent a point; a battle that ends on the way ends the walk,
            // where asking for the points again would spin without a frame.
            for (std::string last = ActionPointsText(); !Over() && PointsChange(last);)
                last = ActionPointsText();
            return true;
        }
        return false;
    }

    Driver& _driver;
    std::vector<std::string> _foes;
    float _limit;
    int _lastFrame;
    int _frame = 0;
};

/// Plays the player's side of a battle until it is over: in each of the player's turns the named foes still standing
/// are tapped twice each (the chance, then the blow), in their order, for as long as that spends points; when none is
/// in reach the player walks up to the first once, and then the turn ends. An empty weapon is first reloaded from the
/// pack by the board's weapon button, or else given up for the other hand's or for the fists. "fight Grell Tollhand1
/// Tollhand2 within 300". The battle is over once the end-turn button has gone.
void FightStep(Script& script, Words& words)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    std::vector<std::string> foes;
    while (!words.Empty())
        foes.push_back(words.Next("A foe's name"));
    if (foes.empty())
        throw StepFailure("fight needs the name of at least one foe");
    PlayedFight(script.GetDriver(), std::move(foes), limit).Play();
}

/// In another language than English, a trait "text=…" holds when the text shows the same key's text.
bool HasTextInLanguage(const std::vector<std::string>& traits, std::string_view trait)
{
    constexpr std::string_view TextTrait = "text=";
    if (!trait.starts_with(TextTrait) || Needles::Language().empty())
        return false;
    const std::string_view needle = trait.substr(TextTrait.size());
    return std::ranges::any_of(traits, [&](const std::string& shown) {
        return shown.starts_with(TextTrait) &&
               Needles::Translates(needle, std::string_view(shown).substr(TextTrait.size()));
    });
}

void ExpectStep(Script&, Words& words)
{
    const std::string name = words.Next("The object's name");
    const std::vector<std::string> traits = TraitsOf(name);
    while (!words.Empty()) {
        const std::string trait = words.Next("A trait");
        if (std::ranges::find(traits, trait) == traits.end() && !HasTextInLanguage(traits, trait))
            throw StepFailure("{} is not \"{}\" but: {}", name, trait, Text::Join(traits, ", "));
    }
}

void ExpectNoStep(Script&, Words& words)
{
    if (const std::string name = words.Rest("The object's name"); IsVisible(name))
        throw StepFailure("{} is visible", name);
}

/// In another language than English, what stood for the text.
std::string InLanguage(const std::vector<std::string>& texts)
{
    if (texts.size() < 2)
        return {};
    return fmt::format(" (in {}: \"{}\")", Needles::Language(),
                       Text::Join(std::vector(std::next(texts.begin()), texts.end()), "\", \""));
}

void ExpectTextStep(Script&, Words& words)
{
    if (const std::string text = words.Rest("The text"); !ShowsNeedle(text))
        throw StepFailure("No label shows \"{}\"{}", text, InLanguage(Needles::Shown(text)));
}

void ExpectNoTextStep(Script&, Words& words)
{
    if (const std::string text = words.Rest("The text"); ShowsNeedleAtAll(text))
        throw StepFailure("A label shows \"{}\"{}", text, InLanguage(Needles::Gone(text)));
}

void ExpectErrorStep(Script& script, Words& words)
{
    script.GetDriver().ExpectError(words.Rest("A piece of the error's text"));
}

/// A person of the level, seen or not.
CharacterComponent& FindPerson(std::string_view name)
{
    const Ref<SceneObject> object = Scene::Find(name);
    const Ref<CharacterComponent> person = object ? object->GetComponent<CharacterComponent>() : nullptr;
    if (!person)
        throw StepFailure("There is no person named {}", name);
    return *person;
}

bool IsNear(const Vector3& at, std::string_view place)
{
    const Ref<SceneObject> object = Scene::Find(place);
    if (!object)
        throw StepFailure("There is no place named {}", place);
    const Vector3 there = object->GetTransform().Position();
    const float dx = at.x - there.x;
    const float dz = at.z - there.z;
    return dx * dx + dz * dz <= NearUnits * NearUnits;
}

/// The state that the person's body plays, or fades into, on its first layer.
bool Plays(const CharacterComponent& person, std::string_view state)
{
    const Ref<Animator> animator = person.GetAnimator();
    if (!animator)
        return false;
    const std::optional<AnimatorStateInfo> next = animator->NextState();
    return animator->CurrentState().IsName(state) || (next && next->IsName(state));
}

/// Whether the person is `asleep` or `awake`, `walking` or `still`, `near=PLACE` or `bound=PLACE` (its walk ends
/// there), or `playing=STATE`.
bool PersonHas(const CharacterComponent& person, std::string_view trait)
{
    if (trait == "asleep" || trait == "awake")
        return person.InSleepState() == (trait == "asleep");
    if (trait == "walking" || trait == "still")
        return person.HasPath() == (trait == "walking");
    if (trait.starts_with("near="))
        return IsNear(person.GetTransform().Position(), trait.substr(5));
    if (trait.starts_with("bound="))
        return person.HasPath() && IsNear(person.Path().back().GetPosition(), trait.substr(6));
    if (trait.starts_with("playing="))
        return Plays(person, trait.substr(8));
    throw StepFailure("A person has no trait \"{}\"", trait);
}

std::string DescribePerson(const CharacterComponent& person)
{
    const Vector3 at = person.GetTransform().Position();
    std::string text = fmt::format("{} at {:.1f}, {:.1f}", person.InSleepState() ? "asleep" : "awake", at.x, at.z);
    if (person.HasPath()) {
        const Vector3 end = person.Path().back().GetPosition();
        text += fmt::format(", walking to {:.1f}, {:.1f}", end.x, end.z);
    }
    return text;
}

struct PersonCheck {
    std::string name;
    std::vector<std::string> traits;
};

PersonCheck ReadPersonCheck(Words& words)
{
    PersonCheck check{words.Next("The person's name"), {}};
    while (!words.Empty())
        check.traits.push_back(words.Next("A trait"));
    return check;
}

bool Holds(const PersonCheck& check)
{
    const CharacterComponent& person = FindPerson(check.name);
    return std::ranges::all_of(check.traits, [&](const std::string& trait) { return PersonHas(person, trait); });
}

void ExpectPersonStep(Script&, Words& words)
{
    const PersonCheck check = ReadPersonCheck(words);
    if (!Holds(check))
        throw StepFailure("{} is not {} but {}", check.name, Text::Join(check.traits, " "),
                          DescribePerson(FindPerson(check.name)));
}

void WaitPersonStep(Script& script, Words& words)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    const PersonCheck check = ReadPersonCheck(words);
    try {
        script.GetDriver().WaitUntil([&] { return Holds(check); },
                                     fmt::format("{} to be {}", check.name, Text::Join(check.traits, " ")), limit);
    } catch (const StepFailure& failure) {
        throw StepFailure("{}; {} is {}", failure.what(), check.name, DescribePerson(FindPerson(check.name)));
    }
}

} // namespace

std::span<const Step> CheckSteps()
{
    static constexpr Step Steps[] = {
        {"wait", WaitStep},
        {"wait-gone", WaitGoneStep},
        {"wait-text", WaitTextStep},
        {"wait-quit", WaitQuitStep},
        {"tap-until", TapUntilStep},
        {"fight", FightStep},
        {"expect", ExpectStep},
        {"expect-no", ExpectNoStep},
        {"expect-text", ExpectTextStep},
        {"expect-no-text", ExpectNoTextStep},
        {"expect-error", ExpectErrorStep},
        {"expect-person", ExpectPersonStep},
        {"wait-person", WaitPersonStep},
    };
    return Steps;
}

} // namespace Zelk::test
