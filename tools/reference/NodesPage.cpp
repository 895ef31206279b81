#include "Markdown.h"

#include "engine/core/Json.h"
#include "foundation/entities/ClassCreator.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk::Reference {

namespace {

using Absence = NodeKeys::KeyDetails::Absence;

std::string WhenAbsent(const NodeKeys::KeyDetails& key)
{
    switch (key.absence) {
    case Absence::Required:
        return "must be given";
    case Absence::OtherMode:
        return "another mode";
    case Absence::Value:
        break;
    }
    return Code(key.whenAbsent);
}

void WriteNode(const std::string& name, StateNode& node, Choices& choices, std::string& page)
{
    Json written = Json::Object();
    NodeKeys keys = NodeKeys::Describing(written);
    node.DescribeKeys(keys);

    page += "### " + Code(name) + "\n\n";
    page += "Outputs: " + std::string(node.OutputsText()) + ".\n\n";
    if (keys.Details().empty())
        return;
    page += "| Key | Type | When absent |\n|---|---|---|\n";
    for (const NodeKeys::KeyDetails& key : keys.Details()) {
        choices.Add(key.choices);
        page += "| " + Code(key.name) + " | " + Cell(key.kind.empty() ? "its own shape" : key.kind) + " | " +
                Cell(WhenAbsent(key)) + " |\n";
    }
    page += "\n";
}

} // namespace

std::string NodesPage()
{
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& name : ClassCreator::ClassNames()) {
        if (ClassCreator::Create<StateNode>(name))
            byFolder[FolderOf(ClassCreator::TypeGetType(name)->file)].push_back(name);
    }

    std::string page = "# Script nodes\n\n"
                       "<!-- Written by zelk-reference from the nodes' own declarations; do not edit. -->\n\n"
                       "Every node class that a graph can name, with its keys, grouped by the folder of `src/` that "
                       "registers it. \"When absent\" is what a missing key counts as: a choice must be given, and a "
                       "key marked \"another mode\" changes what the node does by being there at all. Outputs say "
                       "which children a node starts when it ends (\"all\", or the output by number). What the nodes "
                       "do, and how graphs are written, is in [graphs.md](../content/graphs.md).\n\n";
    for (const auto& [folder, names] : byFolder)
        page += "- [src/" + folder + "](#" + Anchor("src/" + folder) + "): " + std::to_string(names.size()) + "\n";
    page += "\n";

    Choices choices;
    for (const auto& [folder, names] : byFolder) {
        page += "## src/" + folder + "\n\n";
        for (const std::string& name : names)
            WriteNode(name, *ClassCreator::Create<StateNode>(name), choices, page);
    }
    choices.Write(page);
    page.pop_back();
    return page;
}

} // namespace Zelk::Reference
