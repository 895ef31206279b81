/*
 * After a script's step, saves the game, loads it, saves it again and fails when the two saves
 * wrote different working files. AfterStep decides whether a round may run, SaveAndLoad carries it
 * out, and Difference compares the two snapshots that WorkingFiles took. Both saves write to the
 * same working directory, so the first snapshot must be read before the load and the second save
 * begin. The game and its camera are fetched anew at each use, not held across the load.
 */
#include "support/driver/SaveEachStep.h"

#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/pda/PdaHUD.h"
#include "support/driver/Driver.h"
#include "support/driver/StepFailure.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace Zelk::test {

namespace {

using SaveLoad::LoadGameLogic;
using SaveLoad::SaveGameLogic;

constexpr std::string_view ScreenshotName = "Screenshot.png";
// Compared apart from the other ".dat" files: its clock gets an allowance, and its numbers are not
// rounded.
constexpr std::string_view HeaderName = "save.dat";
constexpr std::string_view ClockKey = "worldTime";
// Limits only the wait for the load to begin; the load itself has the longer limit below.
constexpr float LoadStartSeconds = 5;
constexpr float LoadSeconds = 60;
/// Longer than the loading picture takes to fade.
constexpr float SettleSeconds = 10;
/// A screen that has just closed may still be fading out, and its end may still change the game: a save waits so long
/// first, as a player's tap on the menu would.
constexpr float CalmSeconds = 0.5f;
/// Enough for the camera to glide to a view put back.
constexpr float CameraGlideSeconds = 1;

/// The view is no part of a save: a loaded game looks at the player from nearby. The player had chosen the view
/// that the script's next taps expect, so it is put back.
struct View {
    Vector3 pivot;
    float yaw = 0;
    float distance = 0;

    // Without a camera there is no view, and SaveAndLoad then neither puts one back nor waits for
    // the glide.
    static std::optional<View> Of(const Ref<CameraControl>& camera)
    {
        if (!camera)
            return std::nullopt;
        return View{camera->Position(), camera->Rotation(), camera->Distance()};
    }

    void PutBack(const Ref<CameraControl>& camera) const
    {
        if (!camera)
            return;
        camera->SetRotation(yaw);
        camera->SetDistance(distance);
        camera->SetPosition(pivot);
    }
};

bool PlayerIsAtRest(const Game& game)
{
    const Ref<PlayerControl> player = game.Player();
    // A missing player leaves the character null as well, so the one check below covers both, and
    // the player is not at rest.
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    return character && !player->LockInput && !character->IsDead() && !character->IsMoving() &&
           !character->HasAction() && !character->InDialog;
}

// Asked before a save and again after the load, where it tells when the script may go on. Without
// a HUD the screen does not count as free, but without a camera it can.
bool ScreenIsFree(const Game& game)
{
    const Ref<PlayerHUD>& hud = game.HUD();
    if (!hud || hud->HasModal() || hud->HasWaitState())
        return false;
    if (const Ref<DialogHUD>& dialog = hud->Dialog(); dialog && dialog->IsOpen())
        return false;
    // The device is no modal window, but a load closes it.
    if (hud->Pda && hud->Pda->GetSceneObject().ActiveInHierarchy())
        return false;
    const Ref<CameraControl>& camera = game.cameraControl();
    return !(camera && camera->cinematicMode);
}

/// Where the menu's save would work and would keep all that goes on.
bool CanSaveNow(const Game& game)
{
    // A next level that differs from the current one means a switch is already asked for, even if
    // loading has not begun. The level checks come first, so the battle, the player and the screen
    // are looked at only when a level is in place.
    return !game.IsMainMenuMode() && !game.LevelName().empty() && !game.IsLevelLoading() &&
           game.NextLevelName() == game.LevelName() && !game.battle().mInBattle && game.WaitInput(true) &&
           PlayerIsAtRest(game) && ScreenIsFree(game);
}

// Throws instead of giving null, so that a game that goes away during a wait fails the step with a
// message.
Game& RunningGame()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        throw StepFailure("No game is running");
    return *game;
}

std::string Shorten(const std::string& text)
{
    constexpr std::size_t Most = 300;
    return text.size() <= Most ? text : text.substr(0, Most) + "…";
}

// The place is always part of the name, as records may have no name or share one.
std::string RecordName(const Json& record, std::size_t index)
{
    const std::string& name = record["name"].AsString();
    return name.empty() ? fmt::format("record {}", index) : fmt::format("record {} ({})", index, name);
}

// Names one difference only: first a saved key that is gone or changed, then a new one. The order
// of the keys is what remains when all keys and values agree.
std::string MemberDifference(const Json& saved, const Json& reloaded)
{
    for (const auto& [key, value] : saved.Members()) {
        const Json* other = reloaded.Find(key);
        if (!other)
            return fmt::format("\"{}\" is gone", key);
        if (!(*other == value))
            return fmt::format("\"{}\" was {} and is {}", key, Shorten(value.ToString()), Shorten(other->ToString()));
    }
    for (const auto& [key, value] : reloaded.Members()) {
        if (!saved.Find(key))
            return fmt::format("\"{}\" is new: {}", key, Shorten(value.ToString()));
    }
    return "the order of the keys changed";
}

std::string JsonDifference(const Json& saved, const Json& reloaded)
{
    if (saved.IsObject() && reloaded.IsObject())
        return MemberDifference(saved, reloaded);
    if (!saved.IsArray() || !reloaded.IsArray())
        return "it is no longer the same kind of JSON";
    const std::size_t common = std::min(saved.Size(), reloaded.Size());
    for (std::size_t index = 0; index < common; ++index) {
        const Json& before = saved[index];
        const Json& after = reloaded[index];
        if (before == after)
            continue;
        const std::string beforeName = RecordName(before, index);
        // When a record was dropped, all later ones move up, and comparing their members would set
        // two unrelated records side by side. With A and B saved and only B reloaded, the report
        // is that record 0 (A) became record 0 (B).
        if (beforeName != RecordName(after, index))
            return fmt::format("{} became {}", beforeName, RecordName(after, index));
        return fmt::format("{}: {}", beforeName,
                           before.IsObject() && after.IsObject() ? MemberDifference(before, after) : "differs");
    }
    // Reached when the records both lists have are equal, so a difference can only lie in their
    // number.
    return fmt::format("it held {} records and holds {}", saved.Size(), reloaded.Size());
}

std::string FileDifference(const std::string& saved, const std::string& reloaded)
{
    try {
        return JsonDifference(Json::Parse(saved), Json::Parse(reloaded));
    } catch (const std::exception&) {
        // Files that are not JSON can still be told apart, but only their sizes are reported.
        return fmt::format("its {} bytes became {} other bytes", saved.size(), reloaded.size());
    }
}

/// The reloaded header with the saved clock when the clock only ran on while the level loaded.
std::string HeaderWithSavedClock(const std::string& saved, const std::string& reloaded, std::int64_t loadMilliseconds)
{
    try {
        const Json before = Json::Parse(saved);
        Json after = Json::Parse(reloaded);
        const std::int64_t ranOn = after[ClockKey].AsLong() - before[ClockKey].AsLong();
        // A clock that went back, or ran further than the load took, stays as it is and shows up
        // as a difference. Saved at 1000 and reloaded at 1800, it ran on by 800, which a load of
        // 2000 milliseconds allows.
        if (ranOn < 0 || ranOn > loadMilliseconds)
            return reloaded;
        after.Set(ClockKey, before[ClockKey]);
        // When nothing else differs, the saved bytes themselves are returned, so the byte
        // comparison in Difference passes. Otherwise the saved clock stays in, and the report
        // names the key that really changed.
        return after == before ? saved : after.ToString();
    } catch (const std::exception&) {
        return reloaded;
    }
}

/// A rotation is written in Euler degrees that a load turns into a quaternion and a save back, which may move its
/// last digit; places and turns are compared to a ten-thousandth.
std::string WithRoundedTransforms(const std::string& file)
{
    constexpr double Steps = 10000;
    try {
        Json records = Json::Parse(file);
        // Only lists of records are rounded; any other file is compared byte for byte as it was
        // written.
        if (!records.IsArray())
            return file;
        for (Json& record : records.EditItems()) {
            Json* transform = record.IsObject() ? record.Find("transform") : nullptr;
            if (!transform)
                continue;
            for (auto& [key, axes] : transform->EditMembers()) {
                // 89.99996 becomes 899999.6, rounds to 900000 and ends as 90. Adding 0.0 turns -0
                // into 0, as the two would be written differently.
                for (Json& axis : axes.EditItems())
                    axis = Json(fmt::format("{}", std::round(axis.AsDouble() * Steps) / Steps + 0.0));
            }
        }
        return records.ToString();
    } catch (const std::exception&) {
        return file;
    }
}

} // namespace

void SaveEachStep::AfterStep()
{
    const std::int64_t frames = _driver.FramesRun();
    // A step that ran no frames cannot have let the game move on, so it gets no round.
    if (frames == _framesSeen)
        return;
    _framesSeen = frames;
    if (!Game::World() || !CanSaveNow(*Game::World()))
        return;
    _driver.Seconds(CalmSeconds);
    // The wait runs the game, which may start a talk, a walk or a level switch, so everything is
    // asked again. If the answer is now no, the frames of the wait remain uncounted, and the next
    // step gets a try even if it runs none itself.
    if (!Game::World() || !CanSaveNow(*Game::World()))
        return;
    SaveAndLoad();
    // Counts the round's own frames as seen, or the next step would get a round for them even if
    // it let no time pass.
    _framesSeen = _driver.FramesRun();
    ++_rounds;
}

void SaveEachStep::SaveAndLoad()
{
    // Taken before the load, which moves the camera.
    const std::optional<View> view = View::Of(RunningGame().cameraControl());
    if (!SaveGameLogic::SaveGame(RunningGame(), SavedSlot, false))
        throw StepFailure("The game could not be saved");
    const std::map<std::string, std::string> saved = WorkingFiles();
    const std::int64_t framesBefore = _driver.FramesRun();
    if (!LoadGameLogic::LoadGame(RunningGame(), SavedSlot))
        throw StepFailure("The game just saved could not be loaded");
    // Without this wait the second save could be asked for before the load has begun, and would
    // then write the old game instead of the loaded one.
    _driver.WaitUntil([] { return RunningGame().IsLevelLoading(); }, "the saved game's level to begin loading",
                      LoadStartSeconds);
    // Asked for while the level loads, this save is written the moment the level is placed, before anything in it
    // has moved.
    SaveGameLogic::SaveGame(RunningGame(), ReloadedSlot, false);
    // Both must hold: the end of loading alone does not show that the second save has been
    // written.
    _driver.WaitUntil([] { return !RunningGame().IsLevelLoading() && SaveGameLogic::SaveExist(ReloadedSlot); },
                      "the saved game's level", LoadSeconds);
    const std::map<std::string, std::string> reloaded = WorkingFiles();
    // Both slots go before the comparison, so that a difference, which throws, does not leave them
    // behind.
    SaveGameLogic::RemoveSave(SavedSlot);
    SaveGameLogic::RemoveSave(ReloadedSlot);
    // The time the load took in game time, with one frame to spare and rounded up. If a frame were
    // 0.25 seconds, a load of 8 frames would allow 2250 milliseconds.
    const auto loadMilliseconds =
        static_cast<std::int64_t>(std::ceil((_driver.FramesRun() - framesBefore + 1) * Driver::FrameSeconds * 1000));
    if (const std::string difference = Difference(saved, reloaded, loadMilliseconds); !difference.empty())
        throw StepFailure("Saved and loaded again, the game wrote other working files: {}", difference);
    _driver.WaitUntil([] { return ScreenIsFree(RunningGame()); }, "the loaded game to be played", SettleSeconds);
    if (view) {
        view->PutBack(RunningGame().cameraControl());
        _driver.Seconds(CameraGlideSeconds);
    }
}

std::map<std::string, std::string> SaveEachStep::WorkingFiles()
{
    std::map<std::string, std::string> files;
    const std::filesystem::path folder = SaveGameLogic::WorkingDirectory();
    for (const std::filesystem::path& file : engine::Files::List(folder)) {
        const std::string name = file.filename().string();
        // Folders are passed over, as only regular files have bytes to compare.
        if (name != ScreenshotName && std::filesystem::is_regular_file(file))
            files[name] = engine::Files::Read(file);
    }
    return files;
}

// Takes the maps by value because it evens out their contents before comparing, and the caller's
// snapshots must stay as they were read.
std::string SaveEachStep::Difference(std::map<std::string, std::string> saved,
                                     std::map<std::string, std::string> reloaded, std::int64_t loadMilliseconds)
{
    for (auto* files : {&saved, &reloaded}) {
        for (auto& [name, bytes] : *files) {
            if (name.ends_with(".dat") && name != HeaderName)
                bytes = WithRoundedTransforms(bytes);
        }
    }
    // A header that only one side has is left alone here and reported below as missing or new.
    if (saved.contains(std::string(HeaderName)) && reloaded.contains(std::string(HeaderName))) {
        std::string& header = reloaded[std::string(HeaderName)];
        header = HeaderWithSavedClock(saved.at(std::string(HeaderName)), header, loadMilliseconds);
    }
    // The map is sorted by name, so the first difference is that of the first name. Files only the
    // reloaded game has are looked for last.
    for (const auto& [name, bytes] : saved) {
        const auto other = reloaded.find(name);
        if (other == reloaded.end())
            return fmt::format("{} is missing", name);
        if (other->second != bytes)
            return fmt::format("{}: {}", name, FileDifference(bytes, other->second));
    }
    for (const auto& [name, bytes] : reloaded) {
        if (!saved.contains(name))
            return fmt::format("{} is new", name);
    }
    return "";
}

} // namespace Zelk::test
