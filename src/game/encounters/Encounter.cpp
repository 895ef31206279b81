/*
 * Runs the dialog of an encounter on the map: it picks one, fills in the text and the answer
 * buttons, and acts on the answer clicked. Show keeps the encounter in _shown and the level in
 * _level, because the enter and skip answers read them later, at the click. A skill answer rolls
 * against a percentage and leads to a second page with a single button, which either closes the
 * dialog or enters the level. While the dialog is open the game canvas is off and the player is
 * held; Close undoes both, and EnterLevel begins with it.
 */
#include "game/encounters/Encounter.h"

#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "hud/hub/CanvasesSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/results/CharacterResults.h"
#include "rules/results/ExperienceDataHolder.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

constexpr int RollSides = 100;

Shared<Character> PlayersCharacter()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    return player ? player->GetCharacter() : nullptr;
}

/// The game's money as one stack of that many coins; none without a money prototype.
Shared<Item> MoneyStack(int count)
{
    const Ref<Game>& game = Game::World();
    const Shared<ItemProto> money = game ? game->m_MoneyProto.Get() : nullptr;
    if (!money)
        return nullptr;
    // The stack serves as a measure for HasItem and RemoveItem; it is not put into anyone's
    // inventory here.
    Shared<Item> stack = money->CreateEntity().As<Item>();
    if (stack)
        stack->SetCount(count);
    return stack;
}

void SetGameCanvasEnabled(bool enabled)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->GetCanvasesSwitcher())
        hud->GetCanvasesSwitcher()->SetCanvasesEnabled(CanvasKind::Game, enabled);
}

// The input lock sits on the control and the waiting flag on the character; each is set on its own
// if the other object is absent.
void SetPlayerHeld(bool held)
{
    const Ref<Game>& game = Game::World();
    if (const Ref<PlayerControl> player = game ? game->Player() : nullptr)
        player->LockInput = held;
    if (const Ref<CharacterComponent> character = Game::PlayerCharacter())
        character->InWaiting = held;
}

} // namespace

void EncounterAnswer::Describe(engine::Type<EncounterAnswer>& type)
{
    type.Field("text", &EncounterAnswer::text).Field("button", &EncounterAnswer::button);
}

void Encounter::Describe(engine::Type<Encounter>& type)
{
    type.Field("_icon", &Encounter::_icon)
        .Field("_description", &Encounter::_description)
        .Field("_answersContainer", &Encounter::_answersContainer)
        .Field("_answerTemplate", &Encounter::_answerTemplate)
        .Field("_answersCount", &Encounter::_answersCount)
        .Field("_showSound", &Encounter::_showSound)
        .Field("Prototype", &Encounter::Prototype)
        .Operation("Show", &Encounter::Show)
        .Operation("Camping", &Encounter::Camping)
        .Operation("Close", &Encounter::Close);
}

// Returns true once the dialog is open. The reasons to refuse are all checked before the HUD or
// the player is touched, so a false leaves nobody held and no canvas hidden.
bool Encounter::Show()
{
    if (!_answerTemplate || !_answersContainer) {
        Log::ErrorOnce("{}: the encounter dialog has no answer template or container; no encounter is shown",
                       GetSceneObject().Path());
        return false;
    }
    const std::vector<EncounterData> available = GetAvailableEncounters();
    const int index = ChooseEncounter(available);
    // A negative index means that no encounter was chosen, so it is tested before it is used to
    // index the list.
    if (index < 0 || !OffersAnAnswer(available[static_cast<std::size_t>(index)]))
        return false;
    const Ref<Game>& game = Game::World();
    // Kept in a member because the list is gone when Show returns, while the buttons still need
    // the data.
    _shown = available[static_cast<std::size_t>(index)];
    const EncounterData& data = *_shown;

    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        hud->DeactivatePDA();
        hud->DeactivateQuests();
        hud->DeactivateInventory();
    }
    SetGameCanvasEnabled(false);
    // Noted when the dialog is shown, not when it is resolved, so an encounter that the player
    // skips is noted as well.
    if (data._once)
        game->GetNotebook().AddNote(std::string(ShownOnceNote) + data._type);

    // Has to come before the first new answer: buttons of an earlier showing would otherwise stay
    // beside the new ones, and the numbering would run on.
    Clear();
    GetSceneObject().SetActive(true);
    // Range leaves out its upper bound, so three levels give an index from 0 to 2. The list must
    // hold at least one level. The draw is made once, so all answers of this dialog lead to the
    // same level.
    _level = data._levels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(data._levels.size())))];
    SetDescription(Localization::Localize(data._desc));
    if (_icon)
        _icon->SetSprite(data._icon.Get());

    int id = 0;
    for (const EncounterChance& chance : data.chances) {
        // An answer whose condition is not met is left out, not greyed out, and the id counts only
        // the answers shown.
        if (IsPlayableAnswer(chance, data) && HasCondition(chance._condition)) {
            InitChance(id, GetAnswer(id), chance, _level, data._showIntro);
            ++id;
        }
    }
    if (!data._enter.empty())
        AddEnterAnswer(id++);
    if (data._canSkip)
        AddSkipAnswer(id++);

    // This is the default type; EnterFromChance may replace it with the chance's own.
    game->LastEncounterType = data._type;
    SetPlayerHeld(true);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_showSound);
    if (const Shared<Character> character = PlayersCharacter())
        character->results().AddData(CharacterResults::Data::Encounters, 1);
    return true;
}

void Encounter::AddEnterAnswer(int id)
{
    if (!_shown)
        return;
    // The action reads _level and _shown when it is clicked, and the entry point is drawn only
    // then. Both members keep their values until the next Show.
    InitAnswer(GetAnswer(id), Localization::Localize(_shown->_enter), engine::Action<>(this, [this] {
                   EnterLevel(_level, EntryPoint(_shown->_canAttack), _shown->_showIntro);
               }));
}

void Encounter::AddSkipAnswer(int id)
{
    InitAnswer(GetAnswer(id), Localization::Localize(SkipAnswer), engine::Action<>(this, [this] {
                   // The local copy makes the steps after Close independent of _shown.
                   const EncounterData data = *_shown;
                   Close();
                   if (data._triggerReset && !data._trigger.empty())
                       Game::World()->GetNotebook().RemoveNote(data._trigger);
               }));
}

// Goes straight into a random camping level, with no dialog and no intro. If the table is absent
// or has no playable level, only a warning is logged and the party stays where it is.
void Encounter::Camping()
{
    const Shared<EncountersProto> table = Prototype.Get();
    const std::vector<std::string> levels =
        table ? PlayableLevels(table->camping._levels, CampingType) : std::vector<std::string>{};
    if (levels.empty()) {
        Log::Warning("The encounter table {} has no camping level; the party stays on the map", Prototype.path);
        return;
    }
    Game::World()->LastEncounterType = std::string(CampingType);
    const std::string& level =
        levels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(levels.size())))];
    EnterLevel(level, std::string(CampPoint), false);
}

// Leaves _shown and the answer buttons as they are; the next Show replaces them. An action that
// calls Close can therefore still finish its work.
void Encounter::Close()
{
    SetGameCanvasEnabled(true);
    GetSceneObject().SetActive(false);
    SetPlayerHeld(false);
}

// A dialog without an answer would hold the party on the map for good.
bool Encounter::OffersAnAnswer(const EncounterData& data) const
{
    // Having no answers at all is a mistake in the data and is logged. Answers that merely fail
    // their condition are turned down silently below, since the player may be able to pay another
    // time.
    if (data._enter.empty() && !data._canSkip && data.chances.empty()) {
        Log::WarningOnce("The encounter \"{}\" of {} has no answer; it is never shown", data._type, Prototype.path);
        return false;
    }
    return !data._enter.empty() || data._canSkip ||
           std::any_of(data.chances.begin(), data.chances.end(), [this](const EncounterChance& chance) {
               return IsKnownAnswer(chance) && HasCondition(chance._condition);
           });
}

// Condition types other than Money count as met. A value of 50 asks whether the player has a stack
// of 50 coins; without a character or a money prototype the answer is no.
bool Encounter::HasCondition(const EncounterCondition& condition) const
{
    if (condition._type != EncounterCondition::Condition::Money)
        return true;
    const Shared<Character> character = PlayersCharacter();
    const Shared<Item> money = MoneyStack(condition._value);
    return character && money && character->HasItem(*money);
}

// Takes the money when the button of the success page is pressed, not when the answer is picked.
// ShowFail does not call this, so a failed roll costs nothing.
void Encounter::ApplyCondition(const EncounterCondition& condition)
{
    if (condition._type != EncounterCondition::Condition::Money)
        return;
    const Shared<Character> character = PlayersCharacter();
    const Shared<Item> money = MoneyStack(condition._value);
    if (!character || !money)
        return;
    const Ref<Game>& game = Game::World();
    const Shared<ItemProto> prototype = money->Prototype();
    const std::string caption = prototype ? prototype->Caption() : "";
    // Only the message for several coins carries the count; for a single coin the caption is
    // enough.
    if (condition._value > 1)
        game->Msg(true, "notification.you.item.removes", caption, std::to_string(condition._value));
    else
        game->Msg(true, "notification.you.item.remove", caption);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(hud->m_Sounds.removeItem);
    character->RemoveItem(money);
}

void Encounter::InitChance(int, const Ref<EncounterAnswer>& answer, const EncounterChance& chance,
                           const std::string& level, bool showIntro)
{
    // Max here marks an answer without a skill check: it succeeds without a roll, shows no
    // percentage and earns no experience.
    if (chance._skill == CharacterStats::Skill::Max) {
        InitAnswer(answer, Localization::Localize(chance._description),
                   engine::Action<>(this, [this, chance, level, showIntro] { ShowSuccess(chance, level, showIntro); }));
        return;
    }
    const Ref<Game>& game = Game::World();
    const Shared<Character> character = PlayersCharacter();
    if (!character)
        return;
    CharacterFinalStats& stats = character->Stats();
    // The vehicle matters for Outdoorsman alone; with another skill this is false even while the
    // party drives.
    const bool driving = chance._skill == CharacterStats::Skill::Outdoorsman && game && game->IsDriveVehicle();
    const int percent = EncounterSkillChance(stats.GetSkill(chance._skill) + chance._skillModify,
                                             stats.GetPrimaryValue(CharacterStats::Primary::Luck),
                                             static_cast<int>(game->GetGameDifficult()), driving);
    const std::string text = Localization::Localize(chance._description) +
                             engine::Text::Format(" ({0}: {1}%)", Localization::Localize("encounter.chance"), percent);
    // The percentage is captured, so the roll uses the very number shown on the button, even if
    // the character's skill changes before the click. The chance and the level are copied too, as
    // the references passed in may no longer be valid by then.
    InitAnswer(answer, text, engine::Action<>(this, [this, chance, level, showIntro, percent] {
                   if (percent < engine::Random::Range(0, RollSides)) {
                       ShowFail(chance, level, showIntro);
                       return;
                   }
                   // The harder the check, the larger the reward: success at 30 percent gives a
                   // bonus of 70 and asks for 35 points, while 99 percent leaves a bonus of 1 and
                   // gives nothing. The message shows what AddExp returned, not what was asked
                   // for.
                   const int bonus = engine::Clamp(RollSides - percent, 0, RollSides);
                   if (bonus > 1) {
                       const int given = Game::World()->AddExp(bonus / 2, false);
                       Game::World()->Msg(true, "notification.you.exp", std::to_string(given));
                   }
                   ShowSuccess(chance, level, showIntro);
               }));
}

void Encounter::ShowSuccess(const EncounterChance& chance, const std::string& level, bool showIntro)
{
    // The first page's answers have to go, or the player could pick another one after the roll.
    Clear();
    SetDescription(GameUtils::ToStyleText(Localization::Localize("encounter.success") + " " +
                                          Localization::Localize(chance._success)));
    InitAnswer(GetAnswer(0), Localization::Localize(chance._successButton),
               engine::Action<>(this, [this, chance, level, showIntro] {
                   ApplyCondition(chance._condition);
                   // Normally success ends the encounter on the map. With _invert it is the other
                   // way round and success is what lets the party into the level.
                   if (chance._invert)
                       EnterFromChance(chance, level, showIntro);
                   else
                       Close();
               }));
}

void Encounter::ShowFail(const EncounterChance& chance, const std::string& level, bool showIntro)
{
    Clear();
    SetDescription(
        GameUtils::ToStyleText(Localization::Localize("encounter.fail") + " " + Localization::Localize(chance._fail)));
    InitAnswer(GetAnswer(0), Localization::Localize(chance._failButton),
               engine::Action<>(this, [this, chance, level, showIntro] {
                   // The mirror of ShowSuccess: failure leads into the level unless _invert is
                   // set, in which case the party simply stays on the map.
                   if (chance._invert)
                       Close();
                   else
                       EnterFromChance(chance, level, showIntro);
               }));
}

void Encounter::EnterFromChance(const EncounterChance& chance, const std::string& level, bool showIntro)
{
    // Set before the level is entered, so that the new type is in force during the change. An
    // empty override keeps the type that Show stored.
    if (!chance._overrideEncounterType.empty())
        Game::World()->LastEncounterType = chance._overrideEncounterType;
    EnterLevel(level, EntryPoint(chance._canAttack), showIntro);
}

std::string Encounter::EntryPoint(bool canAttack)
{
    if (!canAttack)
        return std::string(EnterPoint);
    // The upper bound is exclusive, so the + 1 lets the last point be drawn: with three attack
    // points the suffix is 1, 2 or 3.
    return std::string(AttackPoint) + std::to_string(engine::Random::Range(1, AttackPoints + 1));
}

void Encounter::EnterLevel(const std::string& levelName, const std::string& enterPoint, bool showIntro)
{
    Close();
    const Ref<Game>& game = Game::World();
    if (const Ref<CharacterComponent> character = Game::PlayerCharacter())
        character->Stop(false);
    // Stored while the player still stands on the map; PlaceParty reads it to put the player back
    // at this place on return.
    game->UpdateWorldPos();
    // An encounter's level always starts afresh.
    game->ResetLevel(levelName);
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // With an intro the level and the entrance are handed to the video, and NextLevel is not
    // called here. Without a HUD to play it, the intro is skipped and the level is entered at
    // once.
    if (showIntro && hud)
        hud->ShowVideo(levelName, levelName, enterPoint, true, false);
    else
        game->NextLevel(levelName, enterPoint, true, false);
}

// Makes a new button on each call; the id has no influence on it. The result is null without a
// template or container, or if the copy lacks the component, and InitAnswer accepts that.
Ref<EncounterAnswer> Encounter::GetAnswer(int)
{
    if (!_answerTemplate || !_answersContainer)
        return nullptr;
    const Ref<SceneObject> copy = engine::Instantiate(_answerTemplate->GetSceneObject(), _answersContainer);
    copy->GetTransform().SetLocalScale(Vector3(1, 1, 1));
    // Switched on explicitly, so that the template itself can be kept inactive in the scene.
    copy->SetActive(true);
    return copy->GetComponent<EncounterAnswer>();
}

void Encounter::InitAnswer(const Ref<EncounterAnswer>& answer, const std::string& text, const engine::Action<>& action)
{
    if (!answer)
        return;
    // Clear resets the count, so the names on each page start again at "Answer1".
    ++_answersCount;
    answer->GetSceneObject().SetName("Answer" + std::to_string(_answersCount));
    if (answer->text)
        answer->text->SetText(text);
    if (answer->button) {
        // Handlers that came with the template are dropped, so a click runs this action alone.
        answer->button->onClick.Clear();
        answer->button->onClick.Add(this, [action] { action(); });
    }
}

void Encounter::Clear()
{
    if (_answersContainer) {
        // Works on its own list of the children, so that destroying them cannot disturb the loop.
        const std::vector<Ref<SceneObject>> children = _answersContainer->Children();
        for (const Ref<SceneObject>& child : std::ranges::reverse_view(children))
            engine::Destroy(child);
    }
    _answersCount = 0;
}

void Encounter::SetDescription(const std::string& text)
{
    if (_description)
        _description->SetText(text);
}

} // namespace Zelk
