/*
 * Packs a folder into one gzip stream of records and unpacks it again, whole or a single record at
 * a time. Packing joins all records in memory and compresses them in one go. Both ways of
 * unpacking take a record's head from `ReadHead` and must then read or skip exactly the size it
 * gives, because nothing else marks where the next record begins.
 */
#include "game/save/ZIPHelper.h"

#include "engine/core/Binary.h"
#include "engine/core/Files.h"
#include "engine/core/Gzip.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Zelk::SaveLoad {

namespace {

constexpr std::size_t LengthBytes = 4;
constexpr std::string_view HeaderFileName = "save.dat";
/// Saves are written while the player waits, at every level entered. On a game's records this level packs twice as
/// fast as the usual one, for a slot some 10% larger.
constexpr int SlotCompressionLevel = 2;

std::int32_t ReadInt32(std::string_view bytes)
{
    return engine::BinaryReader(bytes).ReadInt32();
}

/// A path from another platform may use its own separator.
std::string PortablePath(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    return path;
}

} // namespace

bool ZIPHelper::CompressDirectory(const Path& inDir, const Path& outFile)
{
    try {
        // The archive is built in memory before the write begins, so a source file that cannot be
        // read leaves `outFile` untouched.
        engine::Files::WriteDurably(outFile, CompressDirectory(inDir));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string ZIPHelper::CompressDirectory(const Path& inDir)
{
    std::vector<Path> files;
    for (const Path& file : engine::Files::ListRecursively(inDir))
        files.push_back(file.lexically_relative(inDir));
    // The header goes first, so that a slot's summary is read without unpacking its levels.
    std::ranges::stable_partition(files, [](const Path& file) { return file == HeaderFileName; });

    std::string records;
    for (const Path& file : files)
        CompressFile(inDir, file, records);
    return engine::Gzip::Compress(records, SlotCompressionLevel);
}

void ZIPHelper::CompressFile(const Path& dir, const Path& relativePath, std::string& records)
{
    // `generic_string` puts "/" between folders on every platform, so the stored path does not
    // depend on where the save was made.
    const std::u16string path = engine::Text::ToUtf16(relativePath.generic_string());
    const std::string body = engine::Files::Read(dir / relativePath);
    // The path limit is the one that `ReadHead` enforces. The body limit keeps the cast below from
    // turning a large size into a negative one, which `ReadHead` refuses.
    if (path.size() > MaxPathLength || body.size() > std::numeric_limits<std::int32_t>::max())
        throw engine::FileError(fmt::format("\"{}\" is too long for a save", relativePath.string()));
    engine::BinaryWriter head;
    // The length counts UTF-16 units, not bytes: "save.dat" is written as 8, and its head takes 4
    // + 16 + 4 = 24 bytes before the body.
    head.WriteInt32(static_cast<std::int32_t>(path.size()));
    head.WriteUtf16(path);
    head.WriteInt32(static_cast<std::int32_t>(body.size()));
    records += head.Bytes();
    records += body;
}

void ZIPHelper::DecompressToDirectory(const Path& compressedFile, const Path& dir)
{
    const std::string archive = engine::Files::Read(compressedFile);
    engine::GzipReader stream(archive, MaxUnpackedSize);
    engine::Files::CreateDirectory(dir);
    // A skipped record also answers true, so only the end of the stream or an exception ends the
    // loop.
    while (DecompressFile(dir, stream)) {
    }
}

std::optional<std::string> ZIPHelper::DecompressToFileBytes(const Path& archive, std::string_view filename)
{
    return FileBytesOf(engine::Files::Read(archive), filename);
}

std::optional<std::string> ZIPHelper::FileBytesOf(std::string_view archive, std::string_view filename)
{
    engine::GzipReader stream(archive, MaxUnpackedSize);
    return DecompressFileToBytes(filename, stream);
}

std::optional<ZIPHelper::RecordHead> ZIPHelper::ReadHead(engine::GzipReader& stream)
{
    const std::string length = stream.Read(LengthBytes);
    // Only this first read may come up short. The rest of the head is demanded with `ReadExactly`,
    // so a stream cut inside a head is not taken for its end.
    if (length.size() < LengthBytes)
        return std::nullopt;
    const std::int32_t units = ReadInt32(length);
    // This must come before the cast below, where a negative count would become a huge one. At the
    // limit of 4096 units the path takes 8192 bytes.
    if (units < 0 || units > MaxPathLength)
        throw engine::DataError(fmt::format("A record's path is {} units long", units));

    const std::string pathBytes = stream.ReadExactly(2 * static_cast<std::size_t>(units));
    RecordHead head;
    head.path = engine::Text::FromUtf16(engine::BinaryReader(pathBytes).ReadUtf16(units));

    const std::int32_t size = ReadInt32(stream.ReadExactly(LengthBytes));
    // Zero is valid and stands for an empty file.
    if (size < 0)
        throw engine::DataError(fmt::format("The record \"{}\" is {} bytes long", head.path, size));
    head.size = static_cast<std::size_t>(size);
    return head;
}

bool ZIPHelper::DecompressFile(const Path& dir, engine::GzipReader& stream)
{
    const std::optional<RecordHead> head = ReadHead(stream);
    if (!head)
        return false;

    // The separators are changed before the check, so that "..\x" is judged as "../x", the path
    // that would be written.
    const std::string path = PortablePath(head->path);
    if (!engine::Files::IsSafeRelativePath(path)) {
        engine::Log::Warning("The archive's record \"{}\" would leave its folder; it is skipped", head->path);
        // The body still has to be passed over, or the next head would be read from the middle of
        // it.
        stream.Skip(head->size);
        return true;
    }
    engine::Files::Write(dir / path, stream.ReadExactly(head->size));
    return true;
}

std::optional<std::string> ZIPHelper::DecompressFileToBytes(std::string_view file, engine::GzipReader& stream)
{
    while (const std::optional<RecordHead> head = ReadHead(stream)) {
        const RecordHead& record = *head; // NOLINT(bugprone-unchecked-optional-access): the loop's condition
        // The stored path is compared without `PortablePath`, so `file` needs the separators of
        // the record, which are "/" in archives packed by `CompressFile`.
        if (engine::Text::EqualsIgnoreCase(record.path, file))
            return stream.ReadExactly(record.size);
        stream.Skip(record.size);
    }
    return std::nullopt;
}

} // namespace Zelk::SaveLoad
