#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/DataError.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/prototypes/RefResource.h"
#include "foundation/text/Localization.h"
#include "foundation/text/LocalizationBindings.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "scenario/runtime/StateNode.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Zelk::test {
namespace {

/// Loads every file below a folder of the content ("" for all of it) as the game would, and answers what is wrong:
/// what the loaders refuse, records and graph nodes of classes that do not exist, and references that lead nowhere.
class ContentCheck : public engine::Object {
public:
    explicit ContentCheck(engine::test::FreshEngine& engine) : _engine(engine)
    {
        ResourceReference::OnRead().Add(_onRead);
    }

    ~ContentCheck() override { ResourceReference::OnRead().Remove(_onRead); }

    std::vector<std::string> Run(std::string_view folder)
    {
        if (folder.empty()) {
            for (const std::string& file : engine::Assets::CheckAll())
                _problems.push_back(file + ": no loader takes this file");
        } else {
            engine::Assets::LoadAll<engine::Asset>(folder);
        }
        for (const Shared<engine::Template>& tree : engine::Assets::LoadAll<engine::Template>(folder))
            CheckRecordsIn(*tree);
        for (const Shared<engine::TextAsset>& text : engine::Assets::LoadAll<engine::TextAsset>(folder))
            CheckDocument(*text);
        CheckReferences();
        for (const std::string& error : _engine.TakeErrors())
            _problems.push_back(error);
        return _problems;
    }

private:
    void CheckRecordsIn(const engine::Template& tree)
    {
        for (const Ref<EntityComponent>& component :
             tree.Root().GetComponentsInChildren<EntityComponent>(engine::Search::IncludeInactive)) {
            try {
                if (const Shared<Behavior> behavior = component->GetEntity().As<Behavior>())
                    CheckBehavior(tree.ResourcePath(), behavior->BehaviorID.value_or(""));
            } catch (const std::exception& error) {
                _problems.push_back(
                    fmt::format("{}: {}: {}", tree.ResourcePath(), component->Whereabouts(), error.what()));
            }
        }
    }

    void CheckDocument(const engine::TextAsset& text)
    {
        const std::string& path = text.ResourcePath();
        // Plain texts, such as the credits, are no documents; a document that does not parse is refused by its loader.
        if (path.starts_with("Localization/") || !engine::Assets::Load<engine::JsonAsset>(path))
            return;
        Json document;
        try {
            document = Json::Parse(text.Text());
        } catch (const engine::JsonError& error) {
            _problems.push_back(fmt::format("{}.json: {}", path, error.what()));
            return;
        }
        if (document.Has("states"))
            StateNode::LoadSequenceFromString(text.Text(), path);
        else
            CheckClassesIn(path, document);
    }

    /// Entity lists and other records name their classes.
    void CheckClassesIn(const std::string& path, const Json& node)
    {
        if (const Json* className = node.Find("class"); className && !ClassCreator::TypeGetType(className->AsString()))
            _problems.push_back(fmt::format("{}.json: there is no class \"{}\"", path, className->AsString()));
        if (node.Has("class") && node.Has("behavior"))
            CheckBehavior(path, node["behavior"].AsString());
        for (const auto& [name, member] : node.Members())
            CheckClassesIn(path, member);
        for (const Json& item : node.Items())
            CheckClassesIn(path, item);
    }

    void CheckBehavior(const std::string& path, const std::string& id)
    {
        if (!id.empty() && !engine::Assets::Load<engine::TextAsset>(Behavior::PathOf(id)))
            _problems.push_back(fmt::format("{}: there is no behaviour \"{}\"", path, id));
    }

    void CheckReferences()
    {
        for (const auto& [pathAndType, wanted] : _references) {
            if (!engine::Assets::Load(pathAndType.first, wanted))
                _problems.push_back(fmt::format("\"{}\" is referred to, but there is no such {}", pathAndType.first,
                                                pathAndType.second));
        }
    }

    void Note(const std::string& path, engine::Wanted wanted)
    {
        _references.try_emplace({path, engine::PlainTypeName(*wanted.type)}, wanted);
    }

    engine::test::FreshEngine& _engine;
    Callback<void(const std::string&, engine::Wanted)> _onRead{this, &ContentCheck::Note};
    std::map<std::pair<std::string, std::string>, engine::Wanted> _references;
    std::vector<std::string> _problems;
};

class ContentTest : public GameTest {};

// Grows with the content: every file that anyone adds is loaded here.
TEST_F(ContentTest, EveryFileLoadsAndEveryNameLeadsSomewhere)
{
    EXPECT_THAT(ContentCheck(*this).Run(""), testing::IsEmpty());
}

TEST_F(ContentTest, TheCheckFindsEachKindOfMistake)
{
    WriteContent("Broken/UnknownField.asset.json", R"({"class": "ChestProto", "Colour": "red"})");
    WriteContent("Broken/UnknownClass.asset.json", R"({"class": "Treasure"})");
    WriteContent("Broken/Nowhere.asset.json", R"({"class": "DoorProto", "soundOpen": "Sounds/Nothing"})");
    WriteContent("Broken/Record.template.json",
                 R"({"components": {"EntityComponent": {"mEntityData": {"class": "Treasure"}}}})");
    WriteContent("Broken/Graph.json", R"({"states": {"A": {"class": "NoSuchNode"}}})");
    WriteContent("Broken/Entities.json", R"([{"name": "Box", "entity": {"class": "Trinket"}},
        {"name": "Guard", "entity": {"class": "Behavior", "behavior": "Patrol"}}])");

    const std::vector<std::string> problems = ContentCheck(*this).Run("Broken");

    for (const char* mistake :
         {"Colour", "Treasure\"", "Sounds/Nothing", "Broken/Record", "NoSuchNode", "Trinket", "Patrol"})
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(mistake))) << mistake;
}

template<class T>
void ExpectFallbackFor(bool hasTemplate)
{
    const std::string folder = EntityProto::KindPath(T::KindFolder);
    SCOPED_TRACE(folder);
    const Shared<T> standIn = LoadPrototype<T>(folder, "Lost");
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Name(), "Lost");
    EXPECT_EQ(standIn->Template() != nullptr, hasTemplate);
}

// A save from a build with more things in it loads here too: whatever is missing has a stand-in of its kind.
TEST_F(ContentTest, EveryKindOfPrototypeHasItsFallback)
{
    ExpectFallbackFor<ItemProto>(true);
    ExpectFallbackFor<WeaponProto>(true);
    ExpectFallbackFor<AmmoProto>(true);
    ExpectFallbackFor<ExplosiveProto>(true);
    ExpectFallbackFor<ConsumableProto>(true);
    ExpectFallbackFor<UniformProto>(true);
    ExpectFallbackFor<MemoProto>(true);
    ExpectFallbackFor<CreatureProto>(true);
    ExpectFallbackFor<CharacterProto>(false);
    ExpectFallbackFor<ChestProto>(true);
    ExpectFallbackFor<DoorProto>(true);
    ExpectFallbackFor<InteractiveProto>(true);
    TakeErrors();
}

// A stray brace would show as it is, or cut the text short, in every message that uses it.
TEST_F(ContentTest, TextsOfEveryLanguageHaveOnlyPlacesInBraces)
{
    const std::vector<engine::FormatArgument> arguments(10, engine::FormatArgument("x"));
    for (const Shared<engine::JsonAsset>& table : engine::Assets::LoadAll<engine::JsonAsset>("Localization")) {
        for (const auto& [key, text] : table->Document().Members()) {
            EXPECT_TRUE(engine::Text::TryFormatList(text.AsString(), arguments))
                << table->ResourcePath() << ": " << key << ": " << text.AsString();
        }
    }
}

TEST_F(ContentTest, EveryPrototypeHasANameInEnglish)
{
    Localization::Setup("en", true);
    for (const Shared<EntityProto>& prototype : engine::Assets::LoadAll<EntityProto>("Entities")) {
        if (!prototype->m_Localization.empty()) {
            EXPECT_TRUE(Localization::HasKey(prototype->m_Localization + ".short")) << prototype->ResourcePath();
        }
    }
}

// A role's full text is the name a dialog reveals and the game log uses for a team mate, so it must read as a name
// and not as a description. The player's role is left out: its full text is the default biography.
TEST_F(ContentTest, EveryRoleHasATrueNameAndNotADescription)
{
    constexpr std::size_t MostWordsOfAName = 4;
    Localization::Setup("en", true);
    for (const Shared<CharacterProto>& role : engine::Assets::LoadAll<CharacterProto>("Entities/Character")) {
        if (!role->m_Localization.starts_with("character.") || role->m_Localization == "character.player")
            continue;
        const std::string name = role->Description();
        const auto words = static_cast<std::size_t>(std::count(name.begin(), name.end(), ' ')) + 1;
        EXPECT_FALSE(name.empty()) << role->ResourcePath();
        EXPECT_LE(words, MostWordsOfAName) << role->ResourcePath() << ": " << name;
        EXPECT_EQ(name.find_first_of(".:;"), std::string::npos) << role->ResourcePath() << ": " << name;
    }
}

// No screen may show a raw key in place of a stat's name or a unit.
TEST_F(ContentTest, EnglishNamesEveryModifierKindAndUnit)
{
    Localization::Setup("en", true);
    for (const char* key : {"playerinfo.weight", "playerinfo.percent", "playerinfo.value", "proto.fallback.short"})
        EXPECT_TRUE(Localization::HasKey(key)) << key;
    for (const auto& member : DescribeEnum(ModifyType{}).Members()) {
        const auto type = static_cast<ModifyType>(member.value);
        const std::string key = LocalizationBindings::GetModifierKey(type);
        if (key.find('.') != std::string::npos && type != ModifyType::Unused2) {
            EXPECT_TRUE(Localization::HasKey(key)) << key;
        }
    }
}

} // namespace
} // namespace Zelk::test
