/*
 * Reads the character's state afresh at each refresh and lays out the row of labels from the first
 * child on, reusing those already there and hiding the rest. One Pass carries the readings through
 * the Show methods, whose order sets the order of the labels. The previous levels kept between
 * refreshes tell when a condition has changed and calls for a popup, and the due times space out
 * the spoken remarks. All this runs every frame, so a step that should act once needs a flag, a
 * level or a due time to hold it back.
 */
#include "hud/overlays/StatusHUD.h"

#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/StatusItem.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/Effect.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

// Twelve hours: with 13 hours of blindness left the label is critical, with 12 or less it is a
// warning.
constexpr std::int64_t BlindCriticalMs = 43'200'000;
constexpr std::int64_t CommentSpreadMs = 60'000;
constexpr std::int64_t CoughBaseMs = 120'000;
constexpr std::int64_t HallucinationBaseMs = 240'000;
constexpr std::int64_t WithdrawalBaseMs = 360'000;
constexpr std::int64_t HangoverBaseMs = 300'000;
constexpr std::int64_t PossessedBaseMs = 300'000;
constexpr std::int64_t HeroBaseMs = 60'000;
constexpr int RadiationResistanceShown = 50;
constexpr int RadiationResistanceFull = 100;
constexpr float AddictionPopupWait = 1;
/// The icon that marks an effect that weakens.
constexpr std::string_view WeakIconName = "Weak";
const Vector2 BattleOffset{-150, 0};

// A condition that the character does not have counts as Normal, which spares the callers a null
// check.
ConditionLevel StatusLevelOf(const Condition* condition)
{
    return condition ? condition->Level() : ConditionLevel::Normal;
}

// "Icons/Weak" gives "Weak", and a path without a slash comes back whole. The result is a view
// into the same characters as `path`, so it must not outlive them.
std::string_view IconName(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Looks through all the hand slots, not just the active one, so the gauge also shows while the
// counter is in the other hand. ShowScanner is stricter.
bool HoldsGaugeInHand(const Character& character, const Shared<ItemProto>& proto)
{
    if (!proto)
        return false;
    for (const Shared<Item>& item : character.MainItem) {
        if (item && item->Count() >= 0 && item->Prototype() == proto)
            return true;
    }
    return false;
}

// Touches the object only on a change, since the refresh asks for the same state frame after
// frame; a null object is ignored.
void SetGaugeActive(const Ref<SceneObject>& object, bool active)
{
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

// Cuts the width down to whole units, so 120.7 gives 120; a missing object gives 0.
float GaugeWidth(const Ref<SceneObject>& object)
{
    if (!object)
        return 0;
    return static_cast<float>(static_cast<int>(engine::RectTransform::Of(*object).Width()));
}

} // namespace

// Lives for one refresh and holds references, so nothing may keep it afterwards. The braces in
// Invalidate fill the first five members by position, so their order must match. ShowEffects fills
// the tallies and ShowAddictions the drug level.
struct StatusHUD::Pass {
    CharacterComponent& player;
    Character& character;
    std::int64_t now;
    bool worldView;
    bool inBattle;
    bool drunk = false;
    bool cure = false;
    int weak = 0;
    ConditionLevel drugLevel = ConditionLevel::Normal;
};

void StatusHUD::Describe(engine::Type<StatusHUD>& type)
{
    type.Field("_itemTemplate", &StatusHUD::_itemTemplate)
        .Field("_items", &StatusHUD::_items)
        .Field("_radLevel", &StatusHUD::_radLevel)
        .Field("_radLevelVehicle", &StatusHUD::_radLevelVehicle)
        .Field("_geiger", &StatusHUD::_geiger)
        .Field("_scanner", &StatusHUD::_scanner);
}

void StatusHUD::Update()
{
    Invalidate();
}

void StatusHUD::Invalidate()
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    // Without a valid character the row stays as the last refresh left it.
    if (!character || !character->IsValid())
        return;
    const Ref<CameraControl>& camera = game->cameraControl();
    Pass pass{*player, *character, game->worldTime().Time(), camera && camera->WorldViewMode(),
              game->battle().InBattle()};

    // While the id is -1, ShowConditionPopup stays silent, so conditions that a new character
    // already has are recorded but not announced. The real id goes in only at the end, once every
    // step has run.
    if (player->GetPathId() != _lastPlayerID) {
        _lastPlayerID = -1;
        ResetLevels();
    }
    _childIndex = 0;

    ShowSenses(pass);
    const bool poisoned = ShowPoisons(pass);
    ShowBody(pass);
    ShowEffects(pass);
    ShowAddictions(pass, poisoned);
    ShowPerks(pass);
    ShowGauge(pass);
    ShowScanner(pass);
    FollowBattle(pass);
    HideUnusedItems();
    _lastPlayerID = player->GetPathId();
}

// Labels that this refresh did not use go out; those it used stay on, rather than going off and on each frame.
void StatusHUD::HideUnusedItems()
{
    if (!_items)
        return;
    SceneObject& row = _items->GetSceneObject();
    // `_childIndex` is now the number of labels asked for: with 3 used out of 5, children 3 and 4
    // go off.
    for (int index = _childIndex; index < row.ChildCount(); ++index)
        row.Child(index).SetActive(false);
}

void StatusHUD::ResetLevels()
{
    _prevHungerLevel = ConditionLevel::Normal;
    _prevWeightPenaltyLevel = ConditionLevel::Normal;
    _prevWeakLevel = ConditionLevel::Normal;
    // Critical stands for "no resistance label" here, because ShowEffects gives this condition
    // only Normal or Warning. Starting at Normal would swallow the popup for full resistance.
    _prevRadLevel = ConditionLevel::Critical;
    _prevDrunkLevel = ConditionLevel::Normal;
    _prevCureLevel = ConditionLevel::Normal;
    _prevAlcoLevel = ConditionLevel::Normal;
    _prevDrugLevel = ConditionLevel::Normal;
}

// Fills the next place in the row with the child that is already there, or with a new copy of the
// template when the children run out. The row so grows to the most labels it has needed, and later
// refreshes reuse them.
void StatusHUD::AddItem(ConditionLevel level, const std::string& text, float width)
{
    Ref<StatusItem> item;
    if (_items && _childIndex < _items->GetSceneObject().ChildCount()) {
        SceneObject& child = _items->GetSceneObject().Child(_childIndex);
        if (!child.ActiveSelf())
            child.SetActive(true);
        item = child.GetComponent<StatusItem>();
    } else if (_itemTemplate && _items) {
        const Ref<SceneObject> made = engine::Instantiate(_itemTemplate->GetSceneObject());
        made->SetParent(&_items->GetSceneObject(), engine::Keep::WorldPlacement);
        // Set after the parent, so the label ends at a local scale of 1 whatever the change of
        // parent did to it.
        made->GetTransform().SetLocalScale(Vector3(1));
        made->SetActive(true);
        item = made->GetComponent<StatusItem>();
    }
    if (item) {
        item->SetLevel(level);
        item->SetWidth(width);
        item->SetText(text);
    }
    // Moves on even when no label could be made, so the count is of requests.
    ++_childIndex;
}

void StatusHUD::AddLabel(ConditionLevel level, std::string_view key)
{
    AddItem(level, Localization::Localize(key), 0);
}

void StatusHUD::ShowConditionPopup(CharacterComponent& character, ConditionLevel prev, ConditionLevel next,
                                   const std::string& key, float wait)
{
    if (prev == next || _lastPlayerID == -1)
        return;
    // The success colour stays for Normal. In this class only full radiation resistance pops up
    // with that level, as the other conditions ask for a popup only at Warning or Critical.
    Color color = PlayerHUD::SuccessWhoopColor;
    if (next == ConditionLevel::Critical)
        color = PlayerHUD::RedWhoopColor;
    else if (next == ConditionLevel::Warning)
        color = PlayerHUD::DefaultWhoopColor;
    character.WhoopPopup(Localization::Localize(key), color, wait, 1);
}

void StatusHUD::Comment(std::string_view key)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (hud && player)
        hud->WhoopPlayer(Localization::Localize(key), player->GetWhoopPosition(), PlayerHUD::DefaultWhoopColor);
}

// Returns true only when a due time set earlier has come; the first call just schedules. With the
// cough's base, a call at 1,000,000 puts the next remark between 1,120,000 and about 1,180,000.
// Callers skip this while the condition is absent and the due time stays as it was, so if it has
// passed when the condition returns, the remark comes at once.
bool StatusHUD::TimedComment(std::int64_t& due, std::int64_t baseMs, const CommentKey& key, const Pass& pass)
{
    if (pass.now < due)
        return false;
    const bool shown = due != -1;
    if (shown)
        Comment(key.count > 0 ? fmt::format("{}{}", key.stem, key.first + engine::Random::Range(0, key.count))
                              : std::string(key.stem));
    due = pass.now + engine::Random::Range(0, static_cast<int>(CommentSpreadMs)) + baseMs;
    return shown;
}

void StatusHUD::ShowSenses(const Pass& pass)
{
    const std::int64_t blindEnd = pass.character.BlindLeft().Value();
    if (pass.now < blindEnd) {
        const bool lasting = pass.now < blindEnd - BlindCriticalMs;
        AddLabel(lasting ? ConditionLevel::Critical : ConditionLevel::Warning, "condition.blind");
    }
    if (const ConditionLevel level = StatusLevelOf(pass.character.Hallucinating()); level != ConditionLevel::Normal)
        AddLabel(level, "condition.hallucinating");
    if (const ConditionLevel level = StatusLevelOf(pass.character.ZooMan()); level != ConditionLevel::Normal)
        AddLabel(level, "condition.zooman");
}

// Poison and radiation each remark once when they take hold, and either may bring a cough later.
bool StatusHUD::ShowPoisons(const Pass& pass)
{
    bool found = false;
    if (Toxic* toxic = pass.character.Toxic(); toxic && toxic->Level() != ConditionLevel::Normal) {
        if (toxic->Got()) {
            // Cleared before the next refresh, or the remark would come again every frame.
            toxic->SetGot(false);
            Comment("condition.toxic_whoop1");
        }
        AddLabel(toxic->Level(), "condition.toxic");
        found = true;
    }
    if (Radiation* radiation = pass.character.Radiation(); radiation && radiation->Level() != ConditionLevel::Normal) {
        if (radiation->Got()) {
            radiation->SetGot(false);
            Comment("condition.radiation_whoop1");
        }
        AddLabel(radiation->Level(), "condition.radiation");
        found = true;
    }
    return found;
}

void StatusHUD::ShowBody(Pass& pass)
{
    const ConditionLevel weight = StatusLevelOf(pass.character.WeightPenalty());
    if (weight != ConditionLevel::Normal) {
        // Tested at each refresh, so a walk begun under a critical load is cut short at the next
        // one.
        if (weight == ConditionLevel::Critical && pass.player.HasPath())
            pass.player.Stop(false);
        AddLabel(weight, "condition.weightpenalty");
        ShowConditionPopup(pass.player, _prevWeightPenaltyLevel, weight, "condition.weightpenalty", 0);
    }
    // Recorded even when Normal, so that the same level counts as a change if the condition comes
    // back.
    _prevWeightPenaltyLevel = weight;

    const ConditionLevel hunger = StatusLevelOf(pass.character.HungerAddiction());
    if (hunger != ConditionLevel::Normal) {
        AddLabel(hunger, "condition.hungeraddiction");
        ShowConditionPopup(pass.player, _prevHungerLevel, hunger, "condition.hungeraddiction", 0);
    }
    _prevHungerLevel = hunger;

    if (const ConditionLevel rolling = StatusLevelOf(pass.character.Rolling()); rolling != ConditionLevel::Normal)
        AddLabel(rolling, "condition.rolling");
}

// Goes through all the effects before adding labels, so several effects of one kind share a single
// label. Drunk and cure need an effect that is not done yet; the weak tally goes by the icon
// alone.
void StatusHUD::ShowEffects(Pass& pass)
{
    for (const Shared<Effect>& effect : pass.character.Effects) {
        const Shared<EffectProto>& proto = effect ? effect->Proto() : nullptr;
        if (!proto)
            continue;
        if (proto->_addiction == EffectProto::AddictionEffect::Alcoholic && !effect->Done())
            pass.drunk = true;
        if (proto->_addiction == EffectProto::AddictionEffect::Drug && !effect->Done())
            pass.cure = true;
        if (proto->Icon.IsValid() && IconName(proto->Icon.path) == WeakIconName)
            ++pass.weak;
    }

    if (pass.weak >= 1) {
        // One weakening effect is a warning, and two or more are critical, so a second one brings
        // a new popup.
        const ConditionLevel level = pass.weak == 1 ? ConditionLevel::Warning : ConditionLevel::Critical;
        AddLabel(level, "condition.weak");
        ShowConditionPopup(pass.player, _prevWeakLevel, level, "condition.weak", 0);
        _prevWeakLevel = level;
    } else {
        _prevWeakLevel = ConditionLevel::Normal;
    }

    const int resistance = pass.character.Stats().RadiationResistance();
    // Resistance of 50 to 99 shows as Warning and 100 or more as Normal, the better level here.
    // Below 50 there is no label.
    if (resistance >= RadiationResistanceShown) {
        const ConditionLevel level =
            resistance >= RadiationResistanceFull ? ConditionLevel::Normal : ConditionLevel::Warning;
        AddLabel(level, "condition.radx");
        ShowConditionPopup(pass.player, _prevRadLevel, level, "condition.radx", 0);
        _prevRadLevel = level;
    } else {
        _prevRadLevel = ConditionLevel::Critical;
    }

    if (pass.drunk) {
        AddLabel(ConditionLevel::Warning, "condition.drunk");
        ShowConditionPopup(pass.player, _prevDrunkLevel, ConditionLevel::Warning, "condition.drunk", 0);
        _prevDrunkLevel = ConditionLevel::Warning;
    } else {
        _prevDrunkLevel = ConditionLevel::Normal;
    }
    if (pass.cure) {
        AddLabel(ConditionLevel::Warning, "condition.cure");
        ShowConditionPopup(pass.player, _prevCureLevel, ConditionLevel::Warning, "condition.cure", 0);
        _prevCureLevel = ConditionLevel::Warning;
    } else {
        _prevCureLevel = ConditionLevel::Normal;
    }
}

void StatusHUD::ShowAddictions(Pass& pass, bool poisoned)
{
    // The order of the tests matters. TimedComment makes the remark and sets the next due time
    // even in battle or away from idle, where only the animation is dropped. In the world view it
    // is not called at all, so the due time stays put.
    if (poisoned && !pass.worldView && TimedComment(_lastCoughTime, CoughBaseMs, {"condition.cough_whoop1"}, pass) &&
        !pass.player.InBattle() && pass.player.InIdleState())
        pass.player.PlayAnim("Idle_Cough");

    pass.drugLevel = StatusLevelOf(pass.character.DrugAddiction());
    if (pass.drugLevel != ConditionLevel::Normal) {
        // One key serves both the label and the popup, so the two cannot disagree on whether this
        // is addiction or withdrawal.
        const std::string key =
            pass.drugLevel == ConditionLevel::Warning ? "condition.drugaddiction" : "condition.withdrawal";
        AddLabel(pass.drugLevel, key);
        ShowConditionPopup(pass.player, _prevDrugLevel, pass.drugLevel, key, AddictionPopupWait);
    }
    _prevDrugLevel = pass.drugLevel;

    // Unlike the other remarks in this method, this one is also made in the world view. Its keys
    // end in 0 to 12.
    if (StatusLevelOf(pass.character.Hallucinating()) != ConditionLevel::Normal)
        TimedComment(_lastHallucinatingTime, HallucinationBaseMs, {"whoop.hallucinating.", 0, 13}, pass);
    if (pass.drugLevel != ConditionLevel::Normal && !pass.worldView)
        TimedComment(_lastWithdrawalTime, WithdrawalBaseMs, {"condition.withdrawal_msg", 1, 3}, pass);

    const ConditionLevel alcohol = StatusLevelOf(pass.character.AlcoholAddiction());
    if (alcohol == ConditionLevel::Critical) {
        AddLabel(ConditionLevel::Critical, "condition.hangover");
        ShowConditionPopup(pass.player, _prevAlcoLevel, alcohol, "condition.hangover", AddictionPopupWait);
    } else if (alcohol == ConditionLevel::Warning) {
        // This level gets a label but no popup. It is still recorded below, so a later step from
        // Warning to Critical announces the hangover.
        AddLabel(ConditionLevel::Warning, "condition.alcoholaddiction");
    }
    _prevAlcoLevel = alcohol;
    if (alcohol != ConditionLevel::Normal && !pass.worldView)
        TimedComment(_lastHangoverTime, HangoverBaseMs, {"condition.hangover_msg", 1, 3}, pass);
}

// The possessed label stays up in the world view, where just the remark is held back. The hero
// perk has a remark in battle but no label.
void StatusHUD::ShowPerks(const Pass& pass)
{
    if (pass.character.HasPerk(Perk::Possessed)) {
        if (!pass.worldView)
            TimedComment(_lastPossessedTime, PossessedBaseMs, {"condition.possessed_msg", 1, 7}, pass);
        AddLabel(ConditionLevel::Critical, "condition.possessed");
    }
    if (pass.inBattle && pass.character.HasPerk(Perk::Hero) && !pass.worldView)
        TimedComment(_lastHeroTime, HeroBaseMs, {"condition.hero_msg", 1, 7}, pass);
}

// The gauges are objects of their own, so an empty label as wide as the gauge keeps room for it in
// the row. This runs after the steps that add the other labels, which puts that room last. Driving
// in the world view comes before a counter in hand, and at most one gauge is on.
void StatusHUD::ShowGauge(const Pass& pass)
{
    const Ref<Game>& game = Game::World();
    if (pass.worldView && game->IsDriveVehicle()) {
        SetGaugeActive(_radLevel, false);
        SetGaugeActive(_radLevelVehicle, true);
        AddItem(ConditionLevel::Normal, "", GaugeWidth(_radLevelVehicle));
    } else if (HoldsGaugeInHand(pass.character, _geiger.Get())) {
        SetGaugeActive(_radLevel, true);
        SetGaugeActive(_radLevelVehicle, false);
        AddItem(ConditionLevel::Normal, "", GaugeWidth(_radLevel));
    } else {
        SetGaugeActive(_radLevel, false);
        SetGaugeActive(_radLevelVehicle, false);
    }
}

// Only the active hand counts, and an index other than 0 or 1 means no item. In every other case
// the scanner is switched off, so putting it away or going to the world view ends it at the next
// refresh.
void StatusHUD::ShowScanner(const Pass& pass)
{
    const Ref<PlayerControl> control = Game::World()->Player();
    const Shared<PlayerSelection> selection = control ? control->Selection() : nullptr;
    if (!selection)
        return;
    const int hand = pass.character.MainItemIndex;
    const Shared<Item> item =
        hand == 0 || hand == 1 ? pass.character.MainItem[static_cast<std::size_t>(hand)] : nullptr;
    const Shared<ScannerProto> scanner = _scanner.Get();
    if (item && scanner && item->Prototype().Get() == scanner.Get() && !pass.worldView)
        selection->SetScanner(true, scanner->Radius());
    else
        selection->SetScanner(false, 0);
}

void StatusHUD::FollowBattle(const Pass& pass)
{
    // The position is set outright at each refresh, so an offset given to the panel elsewhere is
    // overwritten; out of battle it goes back to zero.
    if (const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(pass.inBattle ? BattleOffset : Vector2(0));
}

} // namespace Zelk
