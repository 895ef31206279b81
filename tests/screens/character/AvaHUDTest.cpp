/*
 * Checks the portrait picker against the game it writes to: the picture, preset and names behind
 * each face number, the steps through the faces, and the text of the name tip. The fixture builds
 * the picker on an inactive object, so a test can set up the player first and then let activation
 * do its work. What the picker did is read back from Game::World(), which the picker and the
 * checks share.
 */
#include "screens/character/AvaHUD.h"

#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/prototypes/AvaProto.h"
#include "scene/character/CharacterComponent.h"
#include "screens/character/AvaNameHUD.h"
#include "support/GameTest.h"

#include <set>

namespace Zelk::test {

namespace {

using Gender = CreatureProto::GenderType;

class AvaHUDTest : public GameTest {
protected:
    // The object starts inactive, so the caller decides when activation runs. In the format string
    // doubled braces give single ones, and canChange is written as true or false.
    Ref<AvaHUD> Portrait(bool canChange)
    {
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"active": false, "components": {{"Image": {{}}, "AvaHUD": {{"_avaImage": ".", "canChange": {}}}}}}})",
            canChange));
        return object->GetComponent<AvaHUD>();
    }

    /// Whether the player's name is one of the random names of that gender.
    static bool NameIsOf(Gender gender)
    {
        // The game holds the localized name and not its key, so each key is localized before it is
        // compared.
        const std::string& name = Game::World()->PlayerName();
        for (int n = 0; n < AvaHUD::MaxAva; ++n) {
            if (Localization::Localize(AvaHUD::NameKey(gender, n)) == name)
                return true;
        }
        return false;
    }
};

TEST_F(AvaHUDTest, EveryFaceHasAPictureAPresetAndEachGenderANameForEveryDraw)
{
    for (int face = 0; face < AvaHUD::MaxAva; ++face) {
        const std::string path = AvaHUD::PortraitPath(face);
        EXPECT_TRUE(ResourceManager::Load<AvaProto>(path, ResourceManager::EXT_ASSET)) << path;
        EXPECT_TRUE(ResourceManager::Load<engine::Sprite>(path, ResourceManager::EXT_TEXTURE)) << path;
    }
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        std::set<std::string> names;
        for (int n = 0; n < AvaHUD::MaxAva; ++n) {
            const std::string key = AvaHUD::NameKey(gender, n);
            // A lookup that gives back only the lowercased key counts as a missing text.
            EXPECT_NE(Localization::Localize(key), engine::Text::ToLower(key)) << key;
            names.insert(Localization::Localize(key));
        }
        // The set drops equal names, so two draws with the same text would leave it smaller than
        // MaxAva.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(AvaHUD::MaxAva)) << "the names differ";
    }
    // Faces are numbered from 0 to MaxAva - 1, so MaxAva is the first number that must find
    // nothing. A preset added without raising the count fails here.
    EXPECT_FALSE(ResourceManager::Load<AvaProto>(AvaHUD::PortraitPath(AvaHUD::MaxAva), ResourceManager::EXT_ASSET))
        << "no face lies beyond the count";
}

TEST_F(AvaHUDTest, StepsVisitEveryFaceOnceAndEachDrawsANameOfTheFacesGender)
{
    const Ref<AvaHUD> portrait = Portrait(true);
    portrait->GetSceneObject().SetActive(true);
    const Ref<Game>& game = Game::World();
    // Read after activation, so that whatever face activation leaves is the start of the round.
    const int first = game->PlayerAva();

    std::set<int> seen{first};
    // The first face is already in the set, so MaxAva - 1 steps must fill it. A face met twice
    // would leave it short.
    for (int step = 1; step < AvaHUD::MaxAva; ++step) {
        portrait->Next();
        seen.insert(game->PlayerAva());
        EXPECT_TRUE(NameIsOf(AvaHUD::GenderOf(game->PlayerAva()))) << game->PlayerAva();
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(AvaHUD::MaxAva));
    portrait->Next();
    EXPECT_EQ(game->PlayerAva(), first) << "round to where it began";

    const int firstInOrder = portrait->AvaIndices().front();
    const int lastInOrder = portrait->AvaIndices().back();
    // With the game's face set to the first in the order, Prev has to wrap round to the last.
    game->SetPlayerAva(firstInOrder);
    portrait->Prev();
    EXPECT_EQ(game->PlayerAva(), lastInOrder);

    // A copy, so that an order made anew by the second activation would differ from it.
    const std::array<int, AvaHUD::MaxAva> order = portrait->AvaIndices();
    portrait->GetSceneObject().SetActive(false);
    portrait->GetSceneObject().SetActive(true);
    EXPECT_EQ(portrait->AvaIndices(), order) << "the order is made once";
}

TEST_F(AvaHUDTest, WithoutChangingTheActivationOnlyShowsThePlayersFace)
{
    const Ref<Game>& game = Game::World();
    // Face and name are set before the activation, because that is the step that could overwrite
    // them.
    game->SetPlayerAva(6);
    game->SetPlayerName("Dagny");
    const Ref<AvaHUD> portrait = Portrait(false);
    portrait->GetSceneObject().SetActive(true);
    EXPECT_EQ(game->PlayerAva(), 6);
    EXPECT_EQ(game->PlayerName(), "Dagny");
}

TEST_F(AvaHUDTest, TheNameTipShowsNameAndBiography)
{
    const Ref<Game>& game = Game::World();
    game->SetPlayerName("Kaja");
    game->SetPlayerBiography("Grew up by the pumps.");
    EXPECT_EQ(AvaNameHUD::CharacterName(), "Kaja");
    EXPECT_EQ(AvaNameHUD::InfoText(AvaNameHUD::CharacterName(), AvaNameHUD::CharacterBiography()),
              "<b>Kaja</b> - <color=#C8C8C8FF>Grew up by the pumps.</color>");
}

} // namespace

} // namespace Zelk::test
