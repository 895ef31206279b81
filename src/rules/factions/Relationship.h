#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// The default relations between factions, as content sets them.
class RelationshipSettings : public engine::Asset {
public:
    static constexpr int DefaultRelation = 100;
    static constexpr std::string_view SettingsAssetName = "RelationshipEditorSettings";

    /// One pair, in either order.
    struct FractionRelationKey {
        std::string _fractionA;
        std::string _fractionB;
        int _relation = DefaultRelation;

        static void Describe(engine::Type<FractionRelationKey>& type);
        bool Equals(std::string_view a, std::string_view b) const;
    };

    static void Describe(engine::Type<RelationshipSettings>& type);

    /// Null while the asset is missing.
    static const Shared<RelationshipSettings>& Instance();
    static void Reset();

    const std::vector<FractionRelationKey>& Relations() const { return _relationMap; }
    int Get(std::string_view a, std::string_view b) const;
    void Set(std::string_view a, std::string_view b, int relation);

private:
    std::vector<FractionRelationKey> _relationMap;
};

/// The game world's table of relations between factions: one number for each pair, and enmity at 0 or below.
class Relationship {
public:
    static constexpr int PlayerFractionIdx = 0;
    static constexpr std::string_view _playerFraction = "player";

    /// One stored pair, with its factions in the order of the last setting.
    struct FractionRelationData {
        int relation = 0;
        int fractionA = 0;
        int fractionB = 0;
    };

    Relationship();

    /// The same for both orders of a pair.
    static int FractionsHash(int a, int b);

    /// -1 for no name; a name it has not met yet is numbered now.
    int GetFractionIndex(std::string_view name);
    int Get(int fr1, int fr2) const;
    int Get(std::string_view fr1, std::string_view fr2);
    void Set(int fr1, int fr2, int relation);
    void Set(std::string_view fr1, std::string_view fr2, int relation);
    void Set(const CharacterComponent& cc1, const CharacterComponent& cc2, int relation);

    /// Back to the player's faction alone and the defaults of the settings.
    void Reset();
    void Serialize(Json& node) const;
    void Deserialize(const Json& node);

    const std::vector<std::string>& Fractions() const { return _fractions; }

private:
    std::vector<std::string> _fractions;
    /// In the order in which the pairs were first stored.
    engine::OrderedMap<int, FractionRelationData> _relationMap;
};

} // namespace Zelk
