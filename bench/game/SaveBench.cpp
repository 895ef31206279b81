/*
 * Measures what saving a game costs and how the time to read a slot's summary grows with the
 * levels visited. SavedWorld builds a running game full of entities, whose working directory is
 * filled with record files and packed into a slot. The first goal unpacks such a slot to get its
 * raw records, then holds a whole save against plain zlib compression of those same bytes and
 * times its parts. The second builds one world with few level files and one with many, and
 * compares the two summary times.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "game/save/ZIPHelper.h"
#include "game/weather/Weather.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <stdexcept>

using namespace bench;
using Zelk::Game;
using Zelk::SaveLoad::SaveGameLogic;
using Zelk::SaveLoad::ZIPHelper;

namespace {

constexpr int EntityRecords = 2000;
constexpr int KeywordsPerRecord = 24;
/// Long enough for a level switch: its end of frame and the two loads of later frames.
constexpr int LevelSwitchFrames = 6;

/// A running game in the level "Beginning", with that many entities standing in it.
class SavedWorld : public engine::test::FreshEngine {
public:
    explicit SavedWorld(int entities)
    {
        Zelk::RegisterGameClasses();
        Zelk::ResetGame();
        Zelk::Localization::Setup("en", true);
        const engine::Ref<engine::SceneObject> object = engine::Scene::Create("Game");
        object->AddComponent<Zelk::Weather>();
        game = object->AddComponent<Game>().Get();
        RunFrames(1);
        game->NextLevel("Beginning", "EnterPoint", false, false);
        RunFrames(LevelSwitchFrames);
        for (int i = 0; i < entities; ++i)
            AddEntity(i);
        game->SetPlayerName("Ilse");
    }

    // Runs before the FreshEngine base is destroyed, so the game is reset while the engine still
    // exists.
    ~SavedWorld() override { Zelk::ResetGame(); }

    /// What a save does, short of the screenshot and of waiting for the disk.
    void SaveWithoutFlushing() const
    {
        const std::filesystem::path folder = SaveGameLogic::WorkingDirectory();
        const std::string& level = game->LevelName();
        SaveGameLogic::SaveHeader(*game, folder / "save.dat");
        SaveGameLogic::SaveItems(folder / "player.dat", Zelk::EntityComponent::SaveMask::Player, true);
        SaveGameLogic::SaveItems(folder / (level + ".dat"), Zelk::EntityComponent::SaveMask::Level, true);
        SaveGameLogic::SaveFogOfWar(level, game->FogOfWar());
        const std::filesystem::path slot = SaveGameLogic::GetSaveGamePath(1);
        // The files above must be in the folder before it is packed. The += works on a temporary
        // copy, so slot keeps its bare path and both suffixes go on the same name. The archive is
        // written as .progress first and takes the .as name only afterwards.
        engine::Files::Write(std::filesystem::path(slot) += ".progress", ZIPHelper::CompressDirectory(folder));
        engine::Files::Move(std::filesystem::path(slot) += ".progress", std::filesystem::path(slot) += ".as");
    }

    Game* game = nullptr;

private:
    void AddEntity(int index) const
    {
        const engine::Ref<engine::SceneObject> object = engine::Scene::Create("Salter " + std::to_string(index));
        object->GetTransform().SetPosition({index * 0.37f, 0, index * -1.13f});
        const auto entity = Zelk::MakeShared<Zelk::Behavior>();
        entity->BehaviorID = "Guard";
        // The keys are the same for every entity, while the values vary with the index: entity 100
        // gets 1000 % 977 = 23 for key 10.
        for (int key = 0; key < KeywordsPerRecord; ++key)
            entity->AddKeyValue("quest_flag_" + std::to_string(key), std::to_string(index * key % 977));
        object->AddComponent<Zelk::EntityComponent>()->SetEntity(entity);
    }
};

/// The records of a slot, as they stand before packing.
std::string ArchiveRecords(const std::string& slotFile)
{
    // zlib reads the allocator and input fields during initialisation, so they start at zero,
    // which also picks its default allocator. Adding 16 to the window bits of 15 selects the gzip
    // wrapper, as ZlibLevel6 does too.
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    const std::string packed = engine::Files::Read(slotFile);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string records;
    char block[1 << 16];
    int status = Z_OK;
    // Each pass offers 65,536 bytes and appends just the part that inflate filled, so 150,000
    // bytes of records arrive as 65,536, 65,536 and 18,928. Z_STREAM_END ends the loop, as does
    // any error status; the bytes unpacked until then are returned.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        records.append(block, sizeof block - stream.avail_out);
    }
    inflateEnd(&stream);
    return records;
}

std::string ZlibLevel6(const std::string& bytes)
{
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings of the stream, so it is asked for after deflateInit2. With
    // that much room a single Z_FINISH call can complete, and total_out then gives the length to
    // cut to.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// A slot whose working directory holds the header and that many visited levels of 200 records each.
double SummaryTime(int visitedLevels)
{
    const SavedWorld world(200);
    const std::filesystem::path folder = SaveGameLogic::WorkingDirectory();
    for (int level = 0; level < visitedLevels; ++level) {
        // The same entities are written under each level name, so 2 levels make 400 records and 40
        // make 8,000.
        SaveGameLogic::SaveItems(folder / ("Level" + std::to_string(level) + ".dat"),
                                 Zelk::EntityComponent::SaveMask::Level, true);
    }
    if (!SaveGameLogic::SaveGame(*world.game, 2, false))
        throw std::runtime_error("The slot to summarise could not be saved");
    // Only reading the summary is timed; building the world and saving the slot are done by now.
    return Measure([] { benchmark::DoNotOptimize(SaveGameLogic::GetSaveGameMetaInfo(2)); });
}

} // namespace

GOALS(SaveGame)
{
    const SavedWorld world(EntityRecords);
    // Makes the .as file of slot 1, which ArchiveRecords unpacks next, and fills the working
    // directory that is later packed on its own.
    world.SaveWithoutFlushing();
    const std::string records = ArchiveRecords(SaveGameLogic::GetSaveGamePath(1).string() + ".as");
    Goal("Bytes packed in a save of 2,000 entity records").Count(static_cast<double>(records.size()), "bytes").Show();
    Goal("A whole save of 2,000 entity records, less the screenshot and the flush")
        .Seconds(Measure([&] { world.SaveWithoutFlushing(); }))
        .AtMostTimes(1, "zlib level 6 on the same bytes",
                     Measure([&] { benchmark::DoNotOptimize(ZlibLevel6(records)); }));
    Goal("Of which packing the working directory")
        .Seconds(
            Measure([] { benchmark::DoNotOptimize(ZIPHelper::CompressDirectory(SaveGameLogic::WorkingDirectory())); }))
        .Show();
    Goal("Of which writing the entity records")
        .Seconds(Measure([&] {
            SaveGameLogic::SaveItems(SaveGameLogic::WorkingDirectory() / (world.game->LevelName() + ".dat"),
                                     Zelk::EntityComponent::SaveMask::Level, true);
        }))
        .Show();
    Goal("The same save, flushed to the disk")
        .Seconds(Measure([&] { SaveGameLogic::SaveGame(*world.game, 1, false); }))
        .Show();
}

GOALS(SaveSummary)
{
    // With 20 times the level records the summary may take 1.5 times as long, which leaves little
    // room for work that grows with the levels.
    const double few = SummaryTime(2);
    Goal("The summary of a slot with 40 visited levels").Seconds(SummaryTime(40)).AtMostTimes(1.5, "with 2", few);
}
