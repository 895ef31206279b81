/*
 * Unpacks a tar archive into memory and serves assets from it by name. Open reads the files and
 * the manifest, and the constructor sets up a store of its own whose source is _files instead of
 * the disk. Load goes from the asset's name to its file name, cuts off the suffix and hands the
 * rest to that store, which does the caching.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

constexpr std::string_view ManifestName = "bundle.json";

/// The header of one file in a ustar archive.
class TarHeader {
public:
    static constexpr std::size_t BlockSize = 512;

    // Keeps a view, so the archive's bytes must outlive the header. The block must be a full
    // BlockSize long, which Unpack checks first.
    explicit TarHeader(std::string_view block) : _block(block) {}

    // An archive ends in blocks of zeros, while the header of a file starts with its name.
    bool EndsArchive() const { return _block.front() == '\0'; }
    // Older archives mark a plain file with a zero byte instead of the digit.
    bool IsFile() const { return _block[KindOffset] == '0' || _block[KindOffset] == '\0'; }

    std::string Name() const
    {
        // Long paths are split over two fields. Normalising turns "./bundle.json" into
        // "bundle.json", so that the manifest is found either way.
        const std::filesystem::path name = std::filesystem::path(TextAt(FolderOffset, FolderLength)) / TextAt(0, 100);
        return name.lexically_normal().generic_string();
    }

    std::size_t Size() const
    {
        // The size is written in octal: "00000001750" means 1000 bytes. A field that does not
        // start with an octal digit is refused.
        const std::string_view digits = TextAt(SizeOffset, SizeLength);
        std::size_t size = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), size, 8).ec != std::errc())
            throw std::runtime_error("it is no tar archive");
        return size;
    }

private:
    static constexpr std::size_t SizeOffset = 124;
    static constexpr std::size_t SizeLength = 12;
    static constexpr std::size_t KindOffset = 156;
    static constexpr std::size_t FolderOffset = 345;
    static constexpr std::size_t FolderLength = 155;

    std::string_view TextAt(std::size_t offset, std::size_t length) const
    {
        const std::string_view field = _block.substr(offset, length);
        // A field that is filled to the end has no zero byte; find then gives npos and the whole
        // field is taken.
        return field.substr(0, field.find('\0'));
    }

    std::string_view _block;
};

std::map<std::string, std::string> Unpack(std::string_view archive)
{
    constexpr std::size_t Block = TarHeader::BlockSize;
    std::map<std::string, std::string> files;
    while (archive.size() >= Block) {
        const TarHeader header(archive.substr(0, Block));
        if (header.EndsArchive())
            break;
        archive.remove_prefix(Block);

        const std::size_t size = header.Size();
        if (size > archive.size())
            throw std::runtime_error("it is cut off inside " + header.Name());
        // Folders and links are not kept, but their data is still stepped over below. If a name
        // comes twice, the later file wins.
        if (header.IsFile())
            files[header.Name()] = archive.substr(0, size);
        // Data is padded to whole blocks: 1000 bytes take up 1024. The minimum guards against an
        // archive that ends without its last padding.
        archive.remove_prefix(std::min(archive.size(), (size + Block - 1) / Block * Block));
    }
    return files;
}

} // namespace

Shared<AssetBundle> AssetBundle::Open(const std::filesystem::path& file)
{
    try {
        std::map<std::string, std::string> files = Unpack(Files::Read(file));
        const auto listing = files.find(std::string(ManifestName));
        if (listing == files.end())
            throw std::runtime_error(fmt::format("it holds no {}", ManifestName));

        const Json document = Json::Parse(listing->second);
        std::vector<std::pair<std::string, std::string>> manifest;
        for (const auto& [name, fileName] : document.Members())
            manifest.emplace_back(name, fileName.AsString());
        return MakeShared<AssetBundle>(std::move(files), std::move(manifest));
    } catch (const std::exception& error) {
        Log::Error("The bundle {} cannot be read: {}", file.string(), error.what());
        return nullptr;
    }
}

AssetBundle::AssetBundle(std::map<std::string, std::string> files,
                         std::vector<std::pair<std::string, std::string>> manifest)
    : _files(std::move(files)), _manifest(std::move(manifest))
{
    // The source looks into _files at each call, so after Unload it finds nothing. It holds this
    // bundle's address, which is why the store must not outlive the bundle.
    _store = std::make_unique<AssetStore>([this](const std::string& fileName) -> std::optional<std::string> {
        const auto file = _files.find(fileName);
        return file == _files.end() ? std::nullopt : std::optional(file->second);
    });
}

// Defined here because the header only declares AssetStore, and deleting the store needs the full
// type.
AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(std::string_view name) const
{
    return std::ranges::any_of(_manifest, [name](const auto& entry) { return entry.first == name; });
}

std::vector<std::string> AssetBundle::AssetNames() const
{
    std::vector<std::string> names;
    names.reserve(_manifest.size());
    for (const auto& [name, fileName] : _manifest)
        names.push_back(name);
    return names;
}

Shared<Asset> AssetBundle::Load(std::string_view name, Wanted wanted)
{
    const auto entry = std::ranges::find_if(_manifest, [name](const auto& listed) { return listed.first == name; });
    if (entry == _manifest.end())
        return nullptr;

    const std::string_view fileName = entry->second;
    const std::vector<const LoaderEntry*> loaders = AssetStore::LoadersForFile(fileName);
    if (loaders.empty())
        return nullptr;
    // The store adds suffixes itself, so "Hero.png" with the suffix ".png" is asked for as "Hero".
    // The loaders found all share one suffix, so the first will do.
    return _store->Load(fileName.substr(0, fileName.size() - loaders.front()->suffix.size()), wanted);
}

void AssetBundle::Unload()
{
    _files.clear();
    _manifest.clear();
    // Lets go of the store's own holds; assets that others hold stay alive.
    _store->ReleaseAll();
}

} // namespace engine
