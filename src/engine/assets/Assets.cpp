/*
 * Keeps one process-wide content tree: a root folder, an optional overlay that is searched first,
 * and the store that turns files into assets. Single loads go straight to the store, which gets
 * file contents through ReadContentFile. Folder-wide loads gather file names from both folders
 * first and then run the matching loaders on each name. Deferred loads wait in a queue until
 * DeliverLoads hands them out.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_set>

namespace engine {

namespace {

// Declared ahead because the store inside ContentTree takes it as its reader, while its body needs
// Tree().
std::optional<std::string> ReadContentFile(const std::string& fileName);

struct PendingLoad {
    std::string path;
    Wanted wanted;
    Action<const Shared<Asset>&> onLoaded;
};

struct ContentTree {
    std::filesystem::path root;
    std::filesystem::path overlay;
    AssetStore store{ReadContentFile};
    std::unordered_set<Shared<Asset>> pinned;
    std::vector<PendingLoad> pending;
};

/// Never destroyed: assets must not outlive the devices that the exit has already closed.
ContentTree& Tree()
{
    static ContentTree& tree = *new ContentTree();
    return tree;
}

std::optional<std::string> ReadContentFile(const std::string& fileName)
{
    // A file that exists in both folders is read from the overlay. If that read fails, the root's
    // copy is not tried.
    for (const std::filesystem::path* root : {&Tree().overlay, &Tree().root}) {
        if (!root->empty() && Files::Exists(*root / fileName))
            return Files::TryRead(*root / fileName);
    }
    return std::nullopt;
}

std::set<std::string> FileNamesBelow(std::string_view folder)
{
    // The set sorts the names and folds a file found in both folders into one entry.
    std::set<std::string> names;
    for (const std::filesystem::path* root : {&Tree().overlay, &Tree().root}) {
        if (root->empty())
            continue;
        // Names are relative to the root and not to the folder asked for: listing "Sounds" gives
        // "Sounds/Hit.ogg".
        for (const std::filesystem::path& file : Files::ListRecursively(*root / folder))
            names.insert(file.lexically_relative(*root).generic_string());
    }
    return names;
}

Shared<Asset> LoadFile(const LoaderEntry& loader, std::string_view fileName)
{
    // The name must end with the loader's suffix. "Scenes/Camp.scene.json" with the suffix
    // ".scene.json" becomes the path "Scenes/Camp".
    fileName.remove_suffix(loader.suffix.size());
    return Tree().store.LoadWith(loader, fileName);
}

} // namespace

const std::filesystem::path& Assets::Root()
{
    return Tree().root;
}

void Assets::SetRoot(std::filesystem::path root)
{
    Tree().root = std::move(root);
}

void Assets::SetOverlay(std::filesystem::path overlay)
{
    Tree().overlay = std::move(overlay);
}

Shared<Asset> Assets::Load(std::string_view path, Wanted wanted)
{
    return Tree().store.Load(path, wanted);
}

std::vector<Shared<Asset>> Assets::LoadAll(std::string_view folder, Wanted wanted)
{
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    // An empty folder means the whole tree and skips the path check.
    if (!folder.empty() && !Files::IsSafeRelativePath(folder))
        return {};

    std::vector<Shared<Asset>> assets;
    for (const std::string& fileName : FileNamesBelow(folder)) {
        // A file gives at most one asset, from the first loader whose result is accepted. The
        // loader is asked before the load, and the loaded object is checked after it.
        for (const LoaderEntry* loader : AssetStore::LoadersForFile(fileName)) {
            const Shared<Asset> asset = AssetStore::CanGive(*loader, wanted) ? LoadFile(*loader, fileName) : nullptr;
            if (asset && wanted.accepts(*asset)) {
                assets.push_back(asset);
                break;
            }
        }
    }
    return assets;
}

bool Assets::Exists(std::string_view fileName)
{
    if (!Files::IsSafeRelativePath(fileName))
        return false;
    return std::ranges::any_of(std::array{&Tree().overlay, &Tree().root}, [&](const std::filesystem::path* root) {
        return !root->empty() && Files::Exists(*root / fileName);
    });
}

void Assets::LoadLater(std::string_view path, Wanted wanted, Action<const Shared<Asset>&> onLoaded)
{
    Tree().pending.push_back({std::string(path), wanted, std::move(onLoaded)});
}

void Assets::DeliverLoads()
{
    // The queue is emptied before the loop, so a callback may call LoadLater again: its request
    // lands in the new queue and waits for the next delivery.
    for (const PendingLoad& load : std::exchange(Tree().pending, {}))
        Guarded(nullptr, "Delivering \"" + load.path + "\"", [&] { load.onLoaded(Load(load.path, load.wanted)); });
}

void Assets::Release(const Shared<Asset>& asset)
{
    if (asset)
        Tree().store.Release(*asset);
}

void Assets::ReleaseUnused()
{
    Tree().store.ReleaseAll();
}

void Assets::Pin(Shared<Asset> asset)
{
    Tree().pinned.insert(std::move(asset));
}

void Assets::RegisterLoader(const std::type_info& type, std::string_view suffix, AssetLoader loader)
{
    AssetStore::AddLoader({&type, std::string(suffix), std::move(loader)});
}

std::vector<std::string> Assets::CheckAll()
{
    std::vector<std::string> unclaimed;
    for (const std::string& fileName : FileNamesBelow("")) {
        const std::vector<const LoaderEntry*> loaders = AssetStore::LoadersForFile(fileName);
        if (loaders.empty())
            unclaimed.push_back(fileName);
        for (const LoaderEntry* loader : loaders)
            LoadFile(*loader, fileName);
    }
    return unclaimed;
}

void Assets::Reset()
{
    Tree().pending.clear();
    Tree().store.Reset();
    // Pins go last, so a pinned asset is still held while the store resets.
    Tree().pinned.clear();
}

} // namespace engine
