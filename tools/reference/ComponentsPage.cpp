#include "Markdown.h"

#include "engine/core/Type.h"

#include <set>

namespace Zelk::Reference {

namespace {

using engine::TypeInfo;

std::string Linked(const TypeInfo& type)
{
    return "[" + Code(type.Name()) + "](#" + Anchor(type.Name()) + ")";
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

/// What the classes of a section lead to that is not listed yet: the bases that content never names by themselves,
/// and the structures that fields hold.
struct LeadsTo {
    std::vector<const TypeInfo*> bases;
    std::vector<const TypeInfo*> records;
};

/// Its own fields with their defaults, and what they lead to.
void WriteClass(const TypeInfo& type, LeadsTo& leads, Choices& choices, std::string& page)
{
    page += "### " + Code(type.Name()) + "\n\n";
    if (const TypeInfo* const base = type.Base()) {
        leads.bases.push_back(base);
        if (base->Name() != "Component")
            page += "Extends " + Linked(*base) + ".\n\n";
    }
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
                leads.records.push_back(record);
                kind += " (see " + Linked(*record) + ")";
            }
            choices.Add(field->Choices());
            page += "| " + Code(field->Name()) + " | " + Cell(kind) + " | " +
                    Cell(Code(sample ? field->ValueText(sample.get()) : "")) + " |\n";
        }
        page += "\n";
    }
    WriteOperations(type, page);
}

using Section = std::map<std::string, const TypeInfo*>;

void Follow(const TypeInfo& type, LeadsTo& leads)
{
    if (type.Base())
        leads.bases.push_back(type.Base());
    for (const auto& field : type.OwnFields()) {
        if (const TypeInfo* record = field->Record())
            leads.records.push_back(record);
    }
}

/// Bases and structures that no section holds yet, each once, with all that they lead to in turn.
void Collect(LeadsTo pending, std::set<std::string>& written, Section& bases, Section& records)
{
    while (!pending.bases.empty() || !pending.records.empty()) {
        LeadsTo next;
        for (const auto& [wanted, section] : {std::pair{&pending.bases, &bases}, {&pending.records, &records}}) {
            for (const TypeInfo* type : *wanted) {
                if (written.insert(type->Name()).second) {
                    section->emplace(type->Name(), type);
                    Follow(*type, next);
                }
            }
        }
        pending = std::move(next);
    }
}

void WriteSection(std::string_view heading, std::string_view about, const Section& section, Choices& choices,
                  std::string& page)
{
    if (section.empty())
        return;
    page += "## " + std::string(heading) + "\n\n" + std::string(about) + "\n\n";
    LeadsTo collected;
    for (const auto& [name, type] : section)
        WriteClass(*type, collected, choices, page);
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
                       "[`Component`](#component) unless it says otherwise. How scenes, templates and "
                       "assets are written is in [scenes.md](../content/scenes.md).\n\n";
    for (const auto& [folder, types] : byFolder)
        page += "- [src/" + folder + "](#" + Anchor("src/" + folder) + "): " + std::to_string(types.size()) + "\n";
    page += "\n";

    LeadsTo leads;
    Choices choices;
    for (const auto& [folder, types] : byFolder) {
        page += "## src/" + folder + "\n\n";
        for (const TypeInfo* type : types)
            WriteClass(*type, leads, choices, page);
    }

    Section bases;
    Section records;
    Collect(std::move(leads), listed, bases, records);
    WriteSection("Base classes", "Classes that content names only through those that extend them.", bases, choices,
                 page);
    WriteSection("Structures", "Values that fields hold, written as a JSON object of their own fields.", records,
                 choices, page);
    choices.Write(page);
    page.pop_back();
    return page;
}

} // namespace Zelk::Reference
