#include "game/quests/Quest.h"

#include "combat/battle/Battle.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "game/services/Analytics.h"
#include "hud/hub/PlayerHUD.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

namespace {

/// Keys are stored in upper case, as a saved header gives them back, so that a key in any case finds its quest
/// before and after a load alike.
std::string QuestKey(std::string_view key)
{
    return engine::Text::ToUpper(key);
}

void SendQuestEvent(std::string_view key, std::string_view change)
{
    if (const Ref<Game>& game = Game::World())
        game->analytics().CustomEvent("Quest", key, change);
}

bool IsBattleRunning(const Game& game)
{
    return game.battle().mInBattle;
}

bool IsDialogOpen(const Game& game)
{
    const Ref<PlayerHUD>& hud = game.HUD();
    return hud && hud->Dialog() && hud->Dialog()->IsOpen();
}

/// On Survive difficulty the game keeps one save, written at every milestone outside a battle or a dialog.
void SaveSurviveProgress()
{
    const Ref<Game> game = Game::World();
    if (game && game->GetGameDifficult() == Game::GameDifficult::Survive && !IsBattleRunning(*game) &&
        !IsDialogOpen(*game))
        SaveLoad::SaveGameLogic::SaveGame(*game, SaveLoad::SaveGameLogic::SurviveSlot, false);
}

} // namespace

Quest::Status Quest::GetStatus(std::string_view key) const
{
    if (key.empty())
        return Status::Absent;
    return Quests.TryGetValue(QuestKey(key)).value_or(Status::Absent);
}

void Quest::StartQuest(std::string_view key)
{
    if (key.empty() || GetStatus(key) != Status::Absent)
        return;
    const std::string stored = QuestKey(key);
    SendQuestEvent(stored, "Start");
    Quests.Set(stored, Status::Active);
}

bool Quest::TryCompleteQuest(std::string_view key)
{
    if (key.empty() || GetStatus(key) != Status::Active)
        return false;
    const std::string stored = QuestKey(key);
    Quests.Set(stored, Status::Done);
    SendQuestEvent(stored, "Done");
    SaveSurviveProgress();
    return true;
}

void Quest::ResetQuest(std::string_view key)
{
    if (GetStatus(key) != Status::Absent)
        Quests.Remove(QuestKey(key));
}

int Quest::GetDoneCount() const
{
    int count = 0;
    for (const auto& [key, status] : Quests)
        count += status == Status::Done ? 1 : 0;
    return count;
}

bool Quest::SeparateGroup(std::string_view key, std::string& group, std::string& description)
{
    description = Localization::Localize("quests." + std::string(key));
    const std::size_t open = description.find('[');
    const std::size_t close = description.find(']');
    if (close == std::string::npos || close == 0)
        return false;
    const std::size_t first = open == std::string::npos ? 0 : open + 1;
    const std::size_t last = close - 1;
    // The group needs two characters at least, counted in UTF-16 units as every text length is, and a "[" after the
    // "]" opens none.
    if (first >= last || engine::Text::Length(std::string_view(description).substr(first, last - first + 1)) < 2)
        return false;
    group = description.substr(first, last - first + 1);
    description = description.substr(close + 1);
    return true;
}

void Quest::Serialize(Json& node) const
{
    node = Json::Object();
    for (const auto& [key, status] : Quests)
        node.Set(key, static_cast<int>(status));
}

void Quest::Deserialize(const Json& node)
{
    Quests.Clear();
    for (const auto& [key, value] : node.Members()) {
        const int status = value.AsInt();
        if (status != static_cast<int>(Status::Active) && status != static_cast<int>(Status::Done)) {
            engine::Log::Warning(R"("quest": the quest "{}" has no status "{}"; it is left out)", key,
                                 value.AsString());
            continue;
        }
        Quests.Set(QuestKey(key), static_cast<Status>(status));
    }
}

} // namespace Zelk
