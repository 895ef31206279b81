/*
 * Puts short lines of text above scene objects for two scenario nodes, through the HUD's Whoop
 * call. WhoopNode finds its target, cancels if the target is unfit or the battle rule forbids the
 * text, then translates the line and shows it. If it has to wait, a callback from the HUD ends the
 * node, and a run counter ties that callback to the start it belongs to. WhoopRedhandedNode picks
 * a random line for one character and never waits.
 */
#include "scenario/nodes/presentation/FloatingTextNodes.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

/// Over an object that is no character.
constexpr Vector3 ObjectWhoopOffset{0, 5, 0};
constexpr std::string_view RedhandedKey = "whoop._redhanded_attack.redhanded";
// Line numbers start at 1 and are appended to RedhandedKey, so raising this count needs a text
// under the next number.
constexpr int RedhandedLines = 4;

// False while there is no game world, so the battle rules built on it then forbid nothing.
bool InBattle()
{
    const Ref<Game>& game = Game::World();
    return game && game->battle().InBattle();
}

Ref<CharacterComponent> PlayerCharacter()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> control = game ? game->Player() : nullptr;
    return control ? control->GetCharacterComponent() : nullptr;
}

/// A remark over a character or an object, which may wait until the text has gone.
class WhoopNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(WhoopMode, CancelIfBattle, CancelIfCharacterInBattle, CancelIfCharacterFractionInBattleWithPlayer,
                      IgnoreBattle);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("text", text)
            .WhenPresent("customObject", customObject)
            .WhenPresent("waitEnd", waitEnd)
            .WhenPresent("customColor", customColor)
            .WhenPresent("onlyActiveAndAlive", onlyActiveAndAlive)
            // The older flag, where it is written, decides alone.
            .Selects("outofbattle", outofbattle, _ruleKey, RuleKey::Mode, RuleKey::OutOfBattle);
        // Tested after Selects, which is handed _ruleKey and settles which of the two keys counts.
        if (_ruleKey == RuleKey::Mode)
            keys.WhenPresent("mode", mode);
        else
            keys.Note("mode");
        // Start and BattleForbids look at mode alone, so the older flag is turned into one here:
        // true gives CancelIfBattle, false gives IgnoreBattle.
        if (keys.Source() && _ruleKey == RuleKey::OutOfBattle)
            mode = outofbattle ? WhoopMode::CancelIfBattle : WhoopMode::IgnoreBattle;
    }

private:
    enum class RuleKey { Mode, OutOfBattle };

    void Start() override
    {
        const Ref<SceneObject> target = GetObjectOverride();
        const Ref<CharacterComponent> character = target ? target->GetComponent<CharacterComponent>() : nullptr;
        if (!target && mode == WhoopMode::CancelIfCharacterInBattle)
            Log::Error("WhoopNode: CancelIfCharacterInBattle mode but CharacterComponent is null");
        // With the flag on, a missing target ends the node quietly here, and the failure below is
        // met only with the flag off. An active object without a character passes.
        if (onlyActiveAndAlive && (!target || !target->ActiveInHierarchy() || (character && character->IsDead()))) {
            Cancel();
            return;
        }
        if (!target)
            Fail("there is no object \"" + (customObject.empty() ? objectName : customObject) + "\"");
        if (BattleForbids(character)) {
            Cancel();
            return;
        }
        Say(*target, character);
    }

    // An empty customObject leaves the choice to the base class. A plain name is looked up as it
    // stands, while one starting with '$' is first resolved through ParseValue with the
    // EntityComponent of sceneObject, and the result is looked up.
    Ref<SceneObject> GetObjectOverride() const
    {
        if (customObject.empty())
            return GetObject();
        if (!customObject.starts_with('$'))
            return GameUtils::FindHierarchicalSceneObject(customObject);
        const Ref<EntityComponent> storage = sceneObject ? sceneObject->GetComponent<EntityComponent>() : nullptr;
        return GameUtils::FindHierarchicalSceneObject(GameUtils::ParseValue(storage, customObject));
    }

    bool BattleForbids(const Ref<CharacterComponent>& character) const
    {
        switch (mode) {
        case WhoopMode::CancelIfBattle:
            return InBattle();
        case WhoopMode::CancelIfCharacterInBattle:
            return RequireCharacter(character).InBattle();
        case WhoopMode::CancelIfCharacterFractionInBattleWithPlayer: {
            const Ref<CharacterComponent> player = PlayerCharacter();
            // The order matters: a target without a character fails the node only during a battle
            // with a player present. CancelIfCharacterInBattle demands the character at every
            // start.
            return InBattle() && player && RequireCharacter(character).IsEnemy(*player);
        }
        case WhoopMode::IgnoreBattle:
            return false;
        }
        return false;
    }

    CharacterComponent& RequireCharacter(const Ref<CharacterComponent>& character) const
    {
        if (!character)
            Fail(fmt::format("mode {} needs a character", engine::EnumName(mode)));
        return *character;
    }

    Color TextColor() const
    {
        if (customColor.empty())
            return PlayerHUD::DefaultWhoopColor;
        // The key holds the digits without the '#': "FF0000" is parsed as "#FF0000".
        if (const std::optional<Color> color = Color::Parse("#" + customColor))
            return *color;
        Log::Warning("{}: \"{}\" is no colour; the text takes the usual one", Whereabouts(), customColor);
        return PlayerHUD::DefaultWhoopColor;
    }

    void Say(SceneObject& target, const Ref<CharacterComponent>& character)
    {
        // Translation comes first, so that values are filled into the translated line. Over a
        // plain object that step is skipped.
        std::string line = Localization::Translate(text);
        if (character)
            line = GameUtils::ParseValue(character, line);
        const Vector3 offset = character ? character->GetWhoopPosition() : ObjectWhoopOffset;
        const Ref<PlayerHUD> hud = Game::WorldHUD();
        // Both are set before Whoop, which may call back before it returns. Clearing _ended
        // afterwards would lose that early end and leave the node waiting for a callback already
        // spent.
        ++_run;
        _ended = false;
        if (hud) {
            Action<> onEnd;
            if (waitEnd)
                onEnd = Action<>(SharedFrom(this), [this, run = _run] { OnWhoopEnd(run); });
            hud->Whoop(line, offset, Ref<Transform>(&target.GetTransform()), TextColor(), onEnd);
        }
        // Without a HUD, or with no room for the text, it has ended already, and the node finishes at its first poll.
        if (waitEnd && hud && !_ended)
            Wait();
    }

    // An end that comes inside Whoop, before the node waits, only sets _ended, and Say then skips
    // Wait. A later one finds the node waiting and finishes it. If the node has started twice, the
    // end of run 1 no longer matches _run, now 2, and is dropped.
    void OnWhoopEnd(int run)
    {
        // A text of an earlier start of this node ends nothing.
        if (run != _run)
            return;
        _ended = true;
        if (Result == Waiting)
            DoneAll(false);
    }

    std::string text;
    std::string customObject;
    bool waitEnd = true;
    std::string customColor;
    bool onlyActiveAndAlive = true;
    WhoopMode mode = WhoopMode::IgnoreBattle;
    bool outofbattle = false;
    RuleKey _ruleKey = RuleKey::Mode;
    // Number of the latest text; each callback carries a copy of the value it was made with.
    int _run = 0;
    bool _ended = false;
};

/// Shouts one of the lines of a thief caught in the act.
class WhoopRedhandedNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("customObject", customObject);
    }

private:
    void Start() override
    {
        // The name goes to the look-up as written, without WhoopNode's '$' step.
        const Ref<SceneObject> target = GameUtils::FindHierarchicalSceneObject(customObject);
        const Ref<CharacterComponent> character = RequireComponent<CharacterComponent>(target);
        if (!target->ActiveInHierarchy() || character->IsDead()) {
            Cancel();
            return;
        }
        // A draw of 3 gives the key "whoop._redhanded_attack.redhanded3".
        const int line = Random::Range(1, RedhandedLines + 1);
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->Whoop(Localization::Localize(fmt::format("{}{}", RedhandedKey, line)), character->GetWhoopPosition(),
                       Ref<Transform>(&character->GetTransform()), PlayerHUD::RedWhoopColor, nullptr);
    }

    std::string customObject;
};

} // namespace

// Both classes are local to this file, so this call is what makes them known outside it.
void RegisterFloatingTextNodes()
{
    ClassCreator::Register<WhoopNode, WhoopRedhandedNode>();
}

} // namespace Zelk
