/*
 * Reads a mod library's title from a section of its ELF file, without loading the library. The
 * bytes are read whole, the section is found by name through the section table, and the title is
 * picked from its zero-separated "key=value" entries. A damaged file throws ModLibraryError, while
 * a missing section or key just leaves the title empty. The views passed between the steps point
 * into the caller's bytes, so these must outlive the search; the title itself is a copy.
 */
#include "frontend/mods/ModLibrary.h"

#include "engine/core/Files.h"

#include <elf.h>

#include <cstring>
#include <optional>
#include <string_view>

namespace Zelk {

namespace {

/// The parts of an ELF file that the metadata is found through, whether it is of 32 or 64 bits.
struct SectionTable {
    std::uint64_t offset = 0;
    std::uint64_t entrySize = 0;
    std::uint64_t count = 0;
    // The index of the section that holds the names of the sections.
    std::uint64_t namesIndex = 0;
};

struct Section {
    // An offset into the section of names, not the name itself.
    std::uint32_t name = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t type = 0;
};

/// Reads a header of a file whose every offset may lie: each read is checked against the bytes there are.
class ElfReader {
public:
    explicit ElfReader(std::string_view bytes) : _bytes(bytes)
    {
        // The length is checked first, since the marks read below all lie within the first
        // EI_NIDENT bytes.
        if (bytes.size() < EI_NIDENT || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0)
            throw ModLibraryError("it is no library: it lacks the ELF mark");
        // Headers are copied out as they stand, with no swapping of bytes, so another order would
        // give wrong numbers.
        if (static_cast<unsigned char>(bytes[EI_DATA]) != ELFDATA2LSB)
            throw ModLibraryError("its bytes are not in little-endian order");
        const auto wordClass = static_cast<unsigned char>(bytes[EI_CLASS]);
        if (wordClass != ELFCLASS32 && wordClass != ELFCLASS64)
            throw ModLibraryError("it is of an unknown ELF class");
        _wide = wordClass == ELFCLASS64;
    }

    SectionTable Table() const
    {
        if (_wide) {
            const auto header = At<Elf64_Ehdr>(0);
            return {header.e_shoff, header.e_shentsize, header.e_shnum, header.e_shstrndx};
        }
        const auto header = At<Elf32_Ehdr>(0);
        return {header.e_shoff, header.e_shentsize, header.e_shnum, header.e_shstrndx};
    }

    Section SectionAt(const SectionTable& table, std::uint64_t index) const
    {
        // The step is the entry size the file states, which may exceed the struct: a table at 4096
        // with entries of 64 puts index 3 at 4288. A huge table offset could wrap the sum, but At
        // checks the result against the bytes.
        const std::uint64_t offset = table.offset + index * table.entrySize;
        if (_wide) {
            const auto entry = At<Elf64_Shdr>(offset);
            return {entry.sh_name, entry.sh_offset, entry.sh_size, entry.sh_type};
        }
        const auto entry = At<Elf32_Shdr>(offset);
        return {entry.sh_name, entry.sh_offset, entry.sh_size, entry.sh_type};
    }

    std::uint64_t HeaderSize() const { return _wide ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr); }

    std::string_view Bytes(std::uint64_t offset, std::uint64_t size) const
    {
        // The offset is tested first, so the subtraction cannot go below zero, and offset + size
        // is never formed, as it could wrap. Of 100 bytes, offset 90 with size 20 fails, since 20
        // > 10.
        if (offset > _bytes.size() || size > _bytes.size() - offset)
            throw ModLibraryError("a section lies beyond the end of the file");
        return _bytes.substr(offset, size);
    }

private:
    template<class T>
    T At(std::uint64_t offset) const
    {
        T value;
        // Copied rather than cast, because an offset from the file need not be aligned for T.
        std::memcpy(&value, Bytes(offset, sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::string_view _bytes;
    bool _wide = false;
};

std::string_view NameIn(std::string_view names, std::uint32_t offset)
{
    // An offset outside the names gives an empty name instead of an error, so one odd section does
    // not end the search.
    if (offset >= names.size())
        return {};
    const std::string_view rest = names.substr(offset);
    // A last name without its closing zero runs to the end of the names, since substr cuts an npos
    // length there.
    return rest.substr(0, rest.find('\0'));
}

std::optional<std::string_view> FindSection(const ElfReader& elf, std::string_view wanted)
{
    const SectionTable table = elf.Table();
    if (table.count == 0)
        return std::nullopt;
    // Smaller entries could not hold a whole header, and the names must come from a section that
    // the table has.
    if (table.entrySize < elf.HeaderSize() || table.namesIndex >= table.count)
        throw ModLibraryError("its table of sections is damaged");
    const Section namesSection = elf.SectionAt(table, table.namesIndex);
    const std::string_view names = elf.Bytes(namesSection.offset, namesSection.size);
    for (std::uint64_t index = 0; index < table.count; ++index) {
        const Section section = elf.SectionAt(table, index);
        // A SHT_NOBITS section takes up no bytes in the file, so its offset and size must not be
        // used to read from it. The first section that matches wins.
        if (section.type != SHT_NOBITS && NameIn(names, section.name) == wanted)
            return elf.Bytes(section.offset, section.size);
    }
    return std::nullopt;
}

std::string ValueOf(std::string_view entries, std::string_view key)
{
    while (!entries.empty()) {
        const std::size_t end = entries.find('\0');
        const std::string_view entry = entries.substr(0, end);
        // With the key "name", "name=Big Map" gives "Big Map", while "names=x" is passed over
        // because '=' must follow the key directly. The size test comes first so that the
        // character after the key exists.
        if (entry.size() > key.size() && entry.starts_with(key) && entry[key.size()] == '=')
            return std::string(entry.substr(key.size() + 1));
        if (end == std::string_view::npos)
            break;
        // Steps over the closing zero as well; zeros used as padding become empty entries that
        // match no key.
        entries.remove_prefix(end + 1);
    }
    return {};
}

} // namespace

ModLibraryInfo ModLibraryInfo::FromBytes(std::string_view bytes)
{
    const ElfReader elf(bytes);
    ModLibraryInfo info;
    if (const std::optional<std::string_view> entries = FindSection(elf, ModInfoSection))
        info.title = ValueOf(*entries, TitleKey);
    return info;
}

ModLibraryInfo ModLibraryInfo::Read(const std::filesystem::path& file)
{
    // A pipe or a device would never end.
    std::error_code error;
    // The overload with an error code does not throw, so a failed query ends in a ModLibraryError
    // like the other failures.
    if (!std::filesystem::is_regular_file(file, error))
        throw ModLibraryError(engine::Files::Exists(file) ? "it is no file" : "there is no such file");
    const std::optional<std::string> bytes = engine::Files::TryRead(file);
    if (!bytes)
        throw ModLibraryError("the file cannot be read");
    // The bytes live until this returns, which is long enough, as the result holds its own copy of
    // the title.
    return FromBytes(*bytes);
}

} // namespace Zelk
