#include "game/Game.h"

#include "engine/core/Format.h"
#include "foundation/text/Localization.h"
#include "foundation/text/TextFormat.h"
#include "hud/hub/PlayerHUD.h"
#include "screens/dialog/GameLog.h"

namespace Zelk {

void Game::Msg(bool notification, std::string_view key)
{
    Log(Localization::Localize(key), notification);
}

void Game::Msg(bool notification, std::string_view key, const std::vector<std::string>& arguments)
{
    const std::vector<engine::FormatArgument> formatted(arguments.begin(), arguments.end());
    Log(FormatMessage(key, formatted), notification);
}

std::string Game::FormatMessage(std::string_view key, std::span<const engine::FormatArgument> arguments)
{
    return FormatText(Localization::Localize(key), arguments);
}

// Until the HUD is there, the game log is the engine's log.
void Game::Log(const std::string& text, bool notification)
{
    // The engine's log keeps every message too, for whoever reads the game's log after it.
    engine::Log::Info("{}", text);
    if (!_hud || !_hud->Log())
        return;
    _hud->Log()->Log(text);
    if (notification)
        _hud->PlayLogMessageSound();
}

} // namespace Zelk
