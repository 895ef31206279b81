/*
 * Fills two columns with the mod libraries each time the screen is enabled and saves the list when
 * it is disabled. OnEnable takes a fresh GameMods, the entries' buttons edit it through ModClick,
 * and OnDisable saves and drops it, so it has a value only in between. Whether a path is in that
 * list decides which column its entry starts in and which way a tap moves it.
 */
#include "frontend/mods/GameModHUD.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/mods/ModLibrary.h"
#include "game/services/GameServices.h"
#include "game/ui/InfoMessage.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view ModLibraryExtension = ".dll";
constexpr std::string_view UnreadableTitleBegin = "<color=#FF0000>";
constexpr std::string_view UnreadableTitleEnd = "</color>";

} // namespace

void GameModHUD::Describe(engine::Type<GameModHUD>& type)
{
    type.Field("modItem", &GameModHUD::modItem)
        .Field("activate", &GameModHUD::activate)
        .Field("unactivate", &GameModHUD::unactivate)
        .Field("msg", &GameModHUD::msg)
        .Field("_folder", &GameModHUD::_folder);
}

GameModHUD::ModInfo GameModHUD::FetchModInfo(const std::string& fileName)
{
    // "mods/Better.dll" gives "Better", which serves both as the fallback title and as the red
    // one.
    const std::string stem = std::filesystem::path(fileName).stem().string();
    // Caught for each library, so one bad file costs only its own title and the columns go on
    // filling.
    try {
        std::string title = ModLibraryInfo::Read(fileName).title;
        if (title.empty())
            return {stem};
        return {std::move(title)};
    } catch (const ModLibraryError& error) {
        Log::Error("Failed to load assembly {0}. Error: {1}", fileName, error.what());
        return {fmt::format("{}{}{}", UnreadableTitleBegin, stem, UnreadableTitleEnd)};
    }
}

void GameModHUD::OnEnable()
{
    // Entries of an earlier showing are still in the columns, and would stand there twice without
    // this.
    ClearColumn(activate);
    ClearColumn(unactivate);
    gameMods = GameMods::Lookup();
    // A library that is enabled but gone keeps its entry, in red, so that it can still be switched off.
    for (const std::string& path : gameMods->dlls)
        AddEntry(activate, path);
    const std::vector<std::filesystem::path> folders = GameServices::GetModFolders();
    // Only the first folder is named to the player, though all of them are searched below.
    if (_folder && !folders.empty())
        _folder->SetText(engine::Text::Format(Localization::Localize("mods.folder"), folders.front().string()));
    for (const std::filesystem::path& folder : folders) {
        if (engine::Files::DirectoryExists(folder))
            AddAvailable(folder);
    }
}

void GameModHUD::AddAvailable(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    // A search that fails gives up this folder alone; OnEnable goes on to the next.
    try {
        files = engine::Files::ListRecursively(folder);
    } catch (const std::exception& error) {
        Log::Error("The mod folder {} cannot be searched: {}", folder.string(), error.what());
        return;
    }
    for (const std::filesystem::path& file : files) {
        const std::string path = file.string();
        // A folder may itself be called "Something.dll", hence the directory test. Libraries
        // already in the list are left out, as OnEnable has put them in the other column.
        if (file.extension() == ModLibraryExtension && !engine::Files::DirectoryExists(file) &&
            !gameMods->Contains(path)) // NOLINT(bugprone-unchecked-optional-access): OnEnable sets it first
            AddEntry(unactivate, path);
    }
}

void GameModHUD::OnDisable()
{
    // Reads and clears the flag in one step, so a visit with changes gives one message. A mod
    // switched on and off again still counts as a change.
    if (std::exchange(_changed, false) && msg) {
        msg->Show(InfoMessage::MessageType::Info, Localization::Localize("mainmenu.mods"),
                  Localization::Localize("mainmenu.mods_restart"), nullptr);
    }
    if (gameMods)
        gameMods->Save();
    // From here on ModClick ignores taps, since it needs a list to edit.
    gameMods.reset();
}

void GameModHUD::ModClick(const Ref<SceneObject>& sender, const std::string& fileName)
{
    if (!gameMods || !sender)
        return;
    _changed = true;
    // The list is asked before it is edited, and the entry moves together with the edit, so
    // columns and list stay in step.
    if (gameMods->Contains(fileName)) {
        sender->SetParent(unactivate, engine::Keep::LocalPlacement);
        gameMods->Unactive(fileName);
    } else {
        sender->SetParent(activate, engine::Keep::LocalPlacement);
        gameMods->Active(fileName);
    }
}

void GameModHUD::AddEntry(const Ref<SceneObject>& column, const std::string& fileName)
{
    if (!modItem || !column)
        return;
    const Ref<SceneObject> entry = engine::Instantiate(*modItem, column);
    entry->SetName(std::filesystem::path(fileName).stem().string());
    // modItem may be an inactive pattern, whose copy would otherwise stay hidden.
    entry->SetActive(true);
    if (const Ref<engine::Label> label = entry->GetComponentInChildren<engine::Label>())
        label->SetText(FetchModInfo(fileName).Title);
    if (const Ref<engine::Button> button = entry->GetComponent<engine::Button>()) {
        // The path is captured by copy, because fileName refers to the caller's string, which in
        // AddAvailable lasts for one turn of the loop.
        button->onClick.Add(this, [this, sender = entry, fileName] { ModClick(sender, fileName); });
    }
}

void GameModHUD::ClearColumn(const Ref<SceneObject>& column) const
{
    if (!column)
        return;
    for (const Ref<SceneObject>& child : column->Children()) {
        // Hidden first, so an old entry is not seen among the new ones should its destruction come
        // later than this call.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

} // namespace Zelk
