/*
 * Holds all preferences in memory as one JSON object, which Loaded fills when a key is first used.
 * Getters read from that object, and setters go through Put, which marks the store as changed only
 * when a value differs. Save writes the whole object back if it is marked, and Reset drops the
 * store so that loading starts over.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <optional>

namespace engine {
namespace {

// The file is an object with a member {"<type>": value} for each key.
constexpr std::string_view IntType = "int";
constexpr std::string_view FloatType = "float";
constexpr std::string_view StringType = "string";

struct Store {
    Files::Path file;
    Json entries = Json::Object();
    bool changed = false;
    /// False while a damaged file is in the way that could not be moved.
    bool writable = true;
};

// Empty until first use and after Reset, which also ends the life of references that Loaded has
// returned.
std::optional<Store> loaded;

bool IsEntry(const Json& entry)
{
    // Exactly one member is allowed: {"int": 3} passes, while {"int": 3, "float": 3} does not, as
    // the key's type would be ambiguous.
    return entry.Size() == 1 && (Text::ParseInt(entry[IntType].AsString()) ||
                                 Text::ParseFloat(entry[FloatType].AsString()) || entry[StringType].IsString());
}

// One bad entry rejects the whole file; the caller's store then keeps its empty object.
Json ReadEntries(const Files::Path& file)
{
    Json entries = Json::Parse(Files::Read(file));
    if (!entries.IsObject())
        throw JsonError("it is not an object");
    for (const auto& [key, entry] : entries.Members()) {
        if (!IsEntry(entry))
            throw JsonError(fmt::format("\"{}\" holds no int, float or string", key));
    }
    return entries;
}

void SetAside(Store& store, std::string_view problem)
{
    Files::Path aside = Files::Path(store.file) += ".damaged";
    // Earlier damaged files are not overwritten: after preferences.json.damaged come .damaged2,
    // .damaged3 and so on, as each round replaces the last extension.
    for (int number = 2; Files::Exists(aside); ++number)
        aside.replace_extension(fmt::format(".damaged{}", number));
    try {
        Files::Move(store.file, aside);
        Log::Error("{}: {}. It is kept as {}, and defaults are used.", store.file.string(), problem, aside.string());
    } catch (const FileError& error) {
        // Keeps Save from writing over the damaged file, which is still in its old place.
        store.writable = false;
        Log::Error("{}: {}. Defaults are used and will not be saved. {}", store.file.string(), problem, error.what());
    }
}

Store& Loaded()
{
    if (loaded)
        return *loaded;
    // The store is put in place before the file is read, so a failed read still leaves a usable,
    // empty one.
    Store& store = loaded.emplace(Store{Files::PersistentDataPath() / "preferences.json"});
    try {
        if (Files::Exists(store.file))
            store.entries = ReadEntries(store.file);
    } catch (const std::runtime_error& error) {
        SetAside(store, error.what());
    }
    return store;
}

void Put(std::string_view key, std::string_view type, Json value)
{
    Json entry;
    entry.Set(type, std::move(value));
    Store& store = Loaded();
    if (store.entries[key] == entry)
        return;
    // Replaces the entry as a whole, so a key that held an int and is set as a float no longer has
    // the int.
    store.entries.Set(key, std::move(entry));
    store.changed = true;
}

} // namespace

bool Preferences::HasKey(std::string_view key)
{
    return Loaded().entries.Has(key);
}

int Preferences::GetInt(std::string_view key, int otherwise)
{
    return Loaded().entries[key][IntType].AsInt(otherwise);
}

float Preferences::GetFloat(std::string_view key, float otherwise)
{
    return Loaded().entries[key][FloatType].AsFloat(otherwise);
}

std::string Preferences::GetString(std::string_view key, std::string_view otherwise)
{
    // Looking for the member itself tells a stored empty text from a missing one.
    const Json* value = Loaded().entries[key].Find(StringType);
    return value ? value->AsString() : std::string(otherwise);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Put(key, IntType, Json::Number(value));
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Put(key, FloatType, Json::Number(value));
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Put(key, StringType, value);
}

void Preferences::DeleteKey(std::string_view key)
{
    if (Loaded().entries.Remove(key))
        Loaded().changed = true;
}

void Preferences::DeleteAll()
{
    Loaded().entries = Json::Object();
    Loaded().changed = true;
}

void Preferences::Save()
{
    if (!loaded || !loaded->changed || !loaded->writable)
        return;
    try {
        Files::Replace(loaded->file, loaded->entries.ToIndentedString() + '\n');
        // Reached only when the write succeeded; after a failure the mark stays and the next Save
        // tries again.
        loaded->changed = false;
    } catch (const FileError& error) {
        Log::ErrorOnce("The preferences were not saved. {}", error.what());
    }
}

void Preferences::Reset()
{
    loaded.reset();
}

} // namespace engine
