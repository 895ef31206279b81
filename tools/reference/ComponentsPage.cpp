#include "Markdown.h"

#include "engine/core/Type.h"

#include <set>

namespace Zelk::Reference {

namespace {

using engine::TypeInfo;

std::string Linked(const TypeInfo& type, const std::set<std::string>& listed)
{
    const std::string name = Code(type.Name());
    return listed.contains(type.Name()) ? "[" + name + "](#" + Anchor(type.Name()) + ")" : name;
}

void WriteOperations(const TypeInfo& type, std::string& page)
{
    if (type.OwnOperations().empty())
        return;
    std::string line;
    for (const auto& operation : type.OwnOperations()) {
        const std::string argument = operation->ArgumentText();
        line += (line.empty() ? "" : ", ") + Code(operation->Name()) + (argument.empty() ? "" : " with " + argument);
    }
    page += "Operations: " + line + ".\n\n";
}

/// Its own fields with their defaults, and the structures and choices that they lead to.
void WriteClass(const TypeInfo& type, const std::set<std::string>& listed, std::vector<const TypeInfo*>& records,
                Choices& choices, std::string& page)
{
    page += "### " + Code(type.Name()) + "\n\n";
    if (type.Base() && type.Base()->Name() != "Component")
        page += "Extends " + Linked(*type.Base(), listed) + ".\n\n";
    if (type.OwnFields().empty() && type.OwnOperations().empty()) {
        page += "No fields of its own.\n\n";
        return;
    }

    const std::shared_ptr<void> sample = type.Sample();
    if (!type.OwnFields().empty()) {
        page += "| Field | Type | Default |\n|---|---|---|\n";
        for (const auto& field : type.OwnFields()) {
            const TypeInfo* const record = field->Record();
            std::string kind = field->TypeText();
            if (record) {
                records.push_back(record);
                kind += " (see [" + Code(record->Name()) + "](#" + Anchor(record->Name()) + "))";
            }
            choices.Add(field->Choices());
            page += "| " + Code(field->Name()) + " | " + Cell(kind) + " | " +
                    Cell(Code(sample ? field->ValueText(sample.get()) : "")) + " |\n";
        }
        page += "\n";
    }
    WriteOperations(type, page);
}

/// Structures that fields hold, each once, with those that they hold in turn.
void WriteRecords(std::vector<const TypeInfo*> pending, const std::set<std::string>& listed, Choices& choices,
                  std::string& page)
{
    std::set<std::string> written;
    std::map<std::string, const TypeInfo*> byName;
    while (!pending.empty()) {
        std::vector<const TypeInfo*> found;
        for (const TypeInfo* record : pending) {
            if (!listed.contains(record->Name()) && byName.emplace(record->Name(), record).second)
                found.push_back(record);
        }
        pending.clear();
        for (const TypeInfo* record : found) {
            for (const auto& field : record->OwnFields()) {
                if (const TypeInfo* inner = field->Record())
                    pending.push_back(inner);
            }
        }
    }
    if (byName.empty())
        return;

    page += "## Structures\n\nValues that fields hold, written as a JSON object of their own fields.\n\n";
    std::vector<const TypeInfo*> unused;
    for (const auto& [name, record] : byName)
        WriteClass(*record, listed, unused, choices, page);
}

} // namespace

std::string ComponentsPage()
{
    std::map<std::string, std::vector<const TypeInfo*>> byFolder;
    std::set<std::string> listed;
    for (const TypeInfo* type : engine::Types::All()) {
        byFolder[FolderOf(engine::Types::RegisteredIn(*type))].push_back(type);
        listed.insert(type->Name());
    }

    std::string page = "# Components and assets\n\n"
                       "<!-- Written by zelk-reference from the classes' own declarations; do not edit. -->\n\n"
                       "Every class that content can name, with the fields it reads and the operations that layouts "
                       "may call, grouped by the folder of `src/` that registers it. A field's default is its value "
                       "in a new object; fields of a base class are listed with the base, and a class extends "
                       "`Component` unless it says otherwise. How scenes, templates and "
                       "assets are written is in [scenes.md](../content/scenes.md).\n\n";
    for (const auto& [folder, types] : byFolder)
        page += "- [src/" + folder + "](#" + Anchor("src/" + folder) + "): " + std::to_string(types.size()) + "\n";
    page += "\n";

    std::vector<const TypeInfo*> records;
    Choices choices;
    for (const auto& [folder, types] : byFolder) {
        page += "## src/" + folder + "\n\n";
        for (const TypeInfo* type : types)
            WriteClass(*type, listed, records, choices, page);
    }
    WriteRecords(records, listed, choices, page);
    choices.Write(page);
    page.pop_back();
    return page;
}

} // namespace Zelk::Reference
