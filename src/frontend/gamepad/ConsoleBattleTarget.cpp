/*
 * Turns pad presses into target choices during the player's own turn. Update passes a chain of
 * gates (input type, screen, turn, input wait) before it reads a button. Left and right step
 * through a list of foes that is gathered and sorted anew for each press, and both stepping and A
 * end in PlayerControl::ProcessTarget. The mark is what links the frames: it decides whether A
 * picks a first foe or acts on the one already picked.
 */
#include "frontend/gamepad/ConsoleBattleTarget.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "frontend/gamepad/GamepadHelp.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

/// The player's character while it is its own turn of a battle.
Ref<CharacterComponent> FighterInTurn(const Game& game)
{
    // Each test guards the next, so the battle is not asked about a missing character; the caller
    // gets null whichever test fails.
    const Ref<PlayerControl> control = game.Player();
    const Ref<CharacterComponent> player = control ? control->GetCharacterComponent() : nullptr;
    if (!player || player->IsDead() || !game.battle().InBattle() || !game.battle().IsOwnTurn(*player))
        return nullptr;
    return player;
}

} // namespace

void ConsoleBattleTarget::Describe(engine::Type<ConsoleBattleTarget>&) {}

std::vector<Ref<CharacterComponent>> ConsoleBattleTarget::FoesInSight(const CharacterComponent& player)
{
    std::vector<Ref<CharacterComponent>> foes;
    const Ref<Game>& game = Game::World();
    if (!game)
        return foes;
    for (const Ref<CharacterComponent>& fighter : game->battle().Queue()) {
        if (fighter && fighter.Get() != &player && !fighter->IsDead() && player.IsEnemy(*fighter) &&
            player.CheckVisibility(*fighter))
            foes.push_back(fighter);
    }
    const Vector3 from = player.GetTransform().Position();
    // Foes at equal distance keep their queue order, so repeated presses walk them in a steady
    // order.
    std::ranges::stable_sort(foes, {}, [&from](const Ref<CharacterComponent>& foe) {
        return CharacterComponent::GetTargetDistance(from, foe->GetTransform().Position());
    });
    return foes;
}

std::optional<int> ConsoleBattleTarget::StepThisFrame()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::GamepadLeft))
        return -1;
    if (engine::Input::GetKeyDown(engine::KeyCode::GamepadRight))
        return 1;
    return std::nullopt;
}

void ConsoleBattleTarget::Update()
{
    const Ref<Game>& game = Game::World();
    if (!game || InputManager::GetInputType() == InputType::KeyMouse || !engine::Canvas::Shows(GetSceneObject()) ||
        GamepadHelpController::UIMenuCovers(GetSceneObject()))
        return;
    const Ref<CharacterComponent> player = FighterInTurn(*game);
    // Losing the turn drops the mark, so the next turn starts without one; the gates above and
    // below return without touching it.
    if (!player) {
        _marked = nullptr;
        return;
    }
    // A blow under way, or a screen over the fight, holds the pad; the mark stays for the next press.
    if (!game->WaitInput(true))
        return;
    if (_marked && _marked->IsDead())
        _marked = nullptr;
    // A step wins over A when both go down in the same frame.
    if (const std::optional<int> step = StepThisFrame()) {
        MarkNext(*player, *step);
        return;
    }
    if (!InputManager::GetKeyDown(InputManager::GamepadAction::A))
        return;
    // Without a mark, A does what a press to the right would do: it marks the nearest foe.
    if (!_marked) {
        MarkNext(*player, 1);
        return;
    }
    // The player's control strikes a foe that it has marked, and marks one that it has not.
    if (const Ref<PlayerControl> control = game->Player())
        control->ProcessTarget(*_marked, false);
}

void ConsoleBattleTarget::MarkNext(const CharacterComponent& player, int step)
{
    const std::vector<Ref<CharacterComponent>> foes = FoesInSight(player);
    if (foes.empty())
        return;
    const auto count = static_cast<int>(foes.size());
    const auto at = std::ranges::find(foes, _marked);
    // The list wraps round. With three foes, -1 from index 0 gives (-1 % 3 + 3) % 3 = 2; the added
    // count is needed because a C++ remainder keeps the minus sign. A mark that is empty or no
    // longer listed enters at the nearest foe for a step right and at the farthest for a step
    // left.
    const int next = at == foes.end() ? (step > 0 ? 0 : count - 1)
                                      : ((static_cast<int>(at - foes.begin()) + step) % count + count) % count;
    // Marking the one already marked would strike it.
    if (foes[static_cast<std::size_t>(next)] == _marked)
        return;
    _marked = foes[static_cast<std::size_t>(next)];
    if (const Ref<PlayerControl> control = Game::World()->Player())
        control->ProcessTarget(*_marked, false);
}

} // namespace Zelk
