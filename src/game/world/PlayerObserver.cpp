/*
 * Copies the player's character into a storage, once on enabling and again whenever the game
 * announces a player; disabling ends the subscription.
 */
#include "game/world/PlayerObserver.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Type.h"
#include "game/Game.h"
#include "rules/character/CharacterComponetStorage.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void PlayerObserver::Describe(engine::Type<PlayerObserver>& type)
{
    type.Field("_storage", &PlayerObserver::_storage);
}

void PlayerObserver::OnEnable()
{
    _playerSubscription.Dispose();
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    _playerSubscription = game->PlayerObservable.Subscribe(this, &PlayerObserver::ApplyPlayer);
    // Takes the present player at once, so the storage need not wait for the next announcement.
    ApplyPlayer(game->Player());
}

void PlayerObserver::OnDisable()
{
    _playerSubscription.Dispose();
}

void PlayerObserver::ApplyPlayer(const Ref<PlayerControl>& player)
{
    // With no player, or a player without a character, the storage keeps what it last held.
    if (!player || !_storage)
        return;
    if (const Ref<CharacterComponent> character = player->GetCharacterComponent())
        _storage->CharacterComponent.Set(character);
}

} // namespace Zelk
