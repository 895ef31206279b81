/*
 * Shows the portrait of the selected character and lets the player step through a shuffled order
 * of faces. The first enabling with a game present and canChange set shuffles the order and draws
 * a face and a name; Next and Prev then move along that order through Step. The chosen face and
 * name live in the game, while this component keeps only the order, so a new face is stored there
 * before the name and the picture are refreshed.
 */
#include "screens/character/AvaHUD.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/uikit/HUDUtils.h"
#include "rules/prototypes/AvaProto.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace Zelk {

namespace {

constexpr std::string_view AvaStem = "Entities/Ava/ava";

} // namespace

void AvaHUD::Describe(engine::Type<AvaHUD>& type)
{
    type.Field("_avaImage", &AvaHUD::_avaImage)
        .Field("canChange", &AvaHUD::canChange)
        .Operation("Invalidate", &AvaHUD::Invalidate)
        .Operation("Next", &AvaHUD::Next)
        .Operation("Prev", &AvaHUD::Prev)
        .Operation("RandomName", &AvaHUD::RandomName);
}

// Index 0 gives "Entities/Ava/ava1" and index 38 gives "Entities/Ava/ava39".
std::string AvaHUD::PortraitPath(int avaIndex)
{
    return fmt::format("{}{}", AvaStem, avaIndex + 1);
}

// Male with 5 gives "names.male.5"; a gender other than Male takes the female list.
std::string AvaHUD::NameKey(CreatureProto::GenderType gender, int number)
{
    const std::string_view kind = gender == CreatureProto::GenderType::Male ? "male." : "female.";
    return fmt::format("names.{}{}", kind, number);
}

CreatureProto::GenderType AvaHUD::GenderOf(int avaIndex)
{
    const Shared<AvaProto> preset = ResourceManager::Load<AvaProto>(PortraitPath(avaIndex), ResourceManager::EXT_ASSET);
    return preset ? preset->gender : CreatureProto::GenderType::Male;
}

void AvaHUD::OnEnable()
{
    // `init` is set only once a game was there, so an enabling without one leaves the draw to a
    // later enabling.
    const Ref<Game>& game = Game::World();
    if (canChange && !init && game) {
        // The array starts as all zeros, so it is filled with 0 to 38 before the shuffle. Place p
        // then swaps with a place drawn from p onwards, which keeps each face in the order exactly
        // once.
        std::iota(_avaIndices.begin(), _avaIndices.end(), 0);
        for (int p = 0; p < MaxAva; ++p)
            std::swap(_avaIndices.at(static_cast<std::size_t>(p)),
                      _avaIndices.at(static_cast<std::size_t>(engine::Random::Range(p, MaxAva))));
        // The face is drawn apart from the order, since Step looks it up by value. It must be set
        // before RandomName, which reads it back to find the gender.
        game->SetPlayerAva(engine::Random::Range(0, MaxAva));
        RandomName();
        init = true;
    }
    Invalidate();
}

void AvaHUD::Invalidate()
{
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    if (_avaImage && current)
        HUDHelper::AssignAvaImage(*_avaImage, *current);
}

void AvaHUD::Next()
{
    Step(1);
}

void AvaHUD::Prev()
{
    Step(-1);
}

void AvaHUD::Step(int direction)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const auto found = std::ranges::find(_avaIndices, game->PlayerAva());
    // A face outside the order, as one from a save of an older count, steps from the first.
    const int position = found == _avaIndices.end() ? 0 : static_cast<int>(found - _avaIndices.begin());
    // Adding MaxAva keeps the remainder from going negative: back from place 0 is (0 - 1 + 39) %
    // 39 = 38, and on from 38 is 78 % 39 = 0.
    const int next = (position + direction + MaxAva) % MaxAva;
    game->SetPlayerAva(_avaIndices.at(static_cast<std::size_t>(next)));
    RandomName();
    Invalidate();
}

void AvaHUD::RandomName()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const CreatureProto::GenderType gender = GenderOf(game->PlayerAva());
    game->SetPlayerName(Localization::Localize(NameKey(gender, engine::Random::Range(0, MaxAva))));
}

} // namespace Zelk
