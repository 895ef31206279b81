// Any bytes, as a slot file or as the records inside one, are refused or unpacked inside the target folder only.

#include "engine/core/DataError.h"
#include "engine/core/Files.h"
#include "engine/core/Gzip.h"
#include "game/save/ZIPHelper.h"
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <cstdlib>

using Zelk::SaveLoad::ZIPHelper;

namespace {

void Unpack(const engine::test::TemporaryFolder& box, std::string_view archive)
{
    const std::filesystem::path slot = box.Write("slot.as", archive);
    const std::filesystem::path out = box.Path() / "out";
    try {
        ZIPHelper::DecompressToDirectory(slot, out);
    } catch (const engine::DataError&) {
    } catch (const engine::FileError&) {
        // Two records may name one path as a file and as a folder.
    }
    for (const std::filesystem::path& entry : engine::Files::List(box.Path())) {
        if (entry != slot)
            std::abort();
    }
    for (const std::filesystem::path& entry : engine::Files::ListDirectories(box.Path())) {
        if (entry != out)
            std::abort();
    }
    engine::Files::Remove(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const engine::test::TemporaryFolder box;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        ZIPHelper::FileBytesOf(bytes, "save.dat");
    } catch (const engine::DataError&) {
    }
    Unpack(box, bytes);
    Unpack(box, engine::Gzip::Compress(bytes));
    return 0;
}
