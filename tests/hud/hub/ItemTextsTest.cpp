/*
 * Checks the texts that the player HUD writes about items: range names, the two columns of a
 * description and the lists of effects. The tests fill prototypes in code and compare the result
 * with lines built from the same localization keys, so a change of wording does not break those
 * checks. Where other lines may stand around the tested one a substring is looked for, and where
 * nothing else may appear the whole text is compared.
 */
#include "engine/core/Format.h"
#include "foundation/text/Localization.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using testing::HasSubstr;
using testing::Not;

class ItemTextsTest : public GameTest {
protected:
    static std::string L(std::string_view key) { return Localization::Localize(key); }

    // The localized text is itself the pattern whose placeholders take the arguments, so an
    // expected line is put together from the key and the bare values.
    template<class... Args>
    static std::string LF(std::string_view key, const Args&... args)
    {
        return engine::Text::Format(L(key), args...);
    }

    // The pairs fill Single, Aimed and Burst in that order, so there may be at most three. {{3,
    // 1}, {5, 1}, {6, 5}} gives a burst that costs 6 and fires 5 shots; modes without a pair keep
    // their defaults. The dispersion goes to each mode that has a pair.
    static Shared<WeaponProto> Gun(std::initializer_list<std::pair<int, int>> apAndShots, int dispersion = 0)
    {
        auto proto = MakeShared<WeaponProto>();
        proto->weaponType = WeaponType::Pistol;
        proto->DamageMin = 3;
        proto->DamageMax = 7;
        WeaponProto::Mode* modes[] = {&proto->Single, &proto->Aimed, &proto->Burst};
        std::size_t next = 0;
        for (const auto& [ap, shots] : apAndShots) {
            modes[next]->AP = ap;
            modes[next]->Shots = shots;
            modes[next]->Dispersion = dispersion;
            ++next;
        }
        return proto;
    }

    /// Both columns of an item of the prototype.
    std::pair<std::string, std::string> Columns(const Shared<EntityProto>& proto) const
    {
        const Shared<Item> item = proto->CreateEntity().As<Item>();
        std::pair<std::string, std::string> columns;
        hud.GetItemDesc(*item, columns.first, columns.second);
        return columns;
    }

    // Stands alone, outside any scene, with no character to show; the test of requirements depends
    // on that.
    PlayerHUD hud;
};

TEST_F(ItemTextsTest, RangesAreNamedByTheirBands)
{
    // Both limits belong to the nearer band: with 10 and 24, range 10 is still short and 24 still
    // mid, while 11 and 25 begin the next. GetDistanceName is given no limits, and for a rifle it
    // must arrive at the same bands.
    const std::pair<int, std::string_view> cases[] = {{0, "melee"}, {1, "melee"}, {2, "short"}, {10, "short"},
                                                      {11, "mid"},  {24, "mid"},  {25, "long"}, {90, "long"}};
    for (const auto& [range, word] : cases) {
        EXPECT_EQ(PlayerHUD::GetRangeName(range, 10, 24), word) << range;
        EXPECT_EQ(PlayerHUD::GetDistanceName(range, WeaponType::Rifle), L("playerinfo.distances." + std::string(word)))
            << range;
    }
}

TEST_F(ItemTextsTest, AWeaponListsTheCostsOfItsModesAndSpreadOnlyForBursts)
{
    // Cut at the first placeholder, the line keeps its fixed words, so its absence can be checked
    // whatever the value would be. There must be words before the brace: an empty piece is found
    // in any text, and the Not checks would fail.
    const std::string apLine = L("playerinfo.ap").substr(0, L("playerinfo.ap").find('{'));
    const std::string spreadLine = L("playerinfo.spread").substr(0, L("playerinfo.spread").find('{'));

    const auto [noneLeft, none] = Columns(Gun({}));
    EXPECT_THAT(none, Not(HasSubstr(apLine)));
    EXPECT_THAT(none, Not(HasSubstr(spreadLine)));

    // Two modes of one shot each: their costs are joined as "2/4", the unfilled burst mode adds
    // nothing, and without a burst there is no spread line.
    const auto [singleLeft, single] = Columns(Gun({{2, 1}, {4, 1}}));
    EXPECT_THAT(single, HasSubstr(LF("playerinfo.ap", "2/4")));
    EXPECT_THAT(single, Not(HasSubstr(spreadLine)));
    EXPECT_THAT(single, HasSubstr(LF("playerinfo.damage", 3, 7)));
    EXPECT_THAT(singleLeft, HasSubstr(LF("playerinfo.skill", L("skills.smallguns"))));

    // Five shots in the third mode make a burst, which brings in the spread and burst lines. Its
    // cost joins the others as "3/5/6".
    const auto [burstLeft, burst] = Columns(Gun({{3, 1}, {5, 1}, {6, 5}}, 3));
    EXPECT_THAT(burst, HasSubstr(LF("playerinfo.ap", "3/5/6")));
    EXPECT_THAT(burst, HasSubstr(LF("playerinfo.spread", L("playerinfo.spread_value.2"))));
    EXPECT_THAT(burst, HasSubstr(LF("playerinfo.burstshots", "5")));
}

TEST_F(ItemTextsTest, AnUnmetRequirementIsRed)
{
    const Shared<WeaponProto> gun = Gun({{4, 1}});
    // The colour tag in the expected text wraps the number alone; the name of the stat is looked
    // for separately.
    gun->Requirements.push_back({ModifyType::Strength, 6});
    const auto [left, right] = Columns(gun);
    EXPECT_THAT(right, HasSubstr("<color=#ff0000ff>6</color>")) << "nobody is shown, so nobody is strong enough";
    EXPECT_THAT(right, HasSubstr(L("stats.strength")));
}

TEST_F(ItemTextsTest, AmmunitionTellsHowMuchArmourItPierces)
{
    // The share pierced is half of 100 minus the modifier: -30 gives 130 / 2 = 65. For 25 the half
    // is 37.5 and the text says 38, so the fraction is rounded and not cut off.
    const std::pair<int, int> cases[] = {{0, 50}, {25, 38}, {-100, 100}, {100, 0}, {-30, 65}};
    for (const auto& [resistance, pierced] : cases) {
        const auto proto = MakeShared<AmmoProto>();
        proto->ResistanceMod = resistance;
        EXPECT_EQ(Columns(proto).first, LF("playerinfo.ammoresistance", pierced)) << resistance;
    }
}

TEST_F(ItemTextsTest, AnEffectTellsItsDelayAndTimeInMinutesOrHours)
{
    using Mode = WorldTime::TimeMode;
    // Two modifiers, so that the text has to settle on one delay and one time. The first takes
    // both numbers from the caller, the second lasts 30 minutes and takes its own delay.
    const auto effect = [](int duration, int delay, int secondDelay) {
        auto proto = MakeShared<EffectProto>();
        proto->_modifiers.emplace_back(ModifyType::Strength, 1, duration, Mode::Minute, delay, Mode::Minute);
        proto->_modifiers.emplace_back(ModifyType::Luck, -1, 30, Mode::Minute, secondDelay, Mode::Minute);
        return proto;
    };
    std::string desc;
    // Here 60 is treated in two ways: the delay is still told as 60 minutes, while the duration
    // already becomes 1 hour.
    PlayerHUD::GetEffectDesc(*effect(60, 60, 10), desc, true);
    EXPECT_THAT(desc, HasSubstr(LF("playerinfo.effect_delay", 60)));
    EXPECT_THAT(desc, HasSubstr(engine::Text::Format(L("playerinfo.effect_time_h"), 1, "")));

    // Emptied first, so that no text of the previous effect can meet or spoil the checks that
    // follow.
    desc.clear();
    // A duration of 59 stays in minutes. The second modifier starts at once, so the 120 of the
    // first is not told as a delay of the whole effect.
    PlayerHUD::GetEffectDesc(*effect(59, 120, 0), desc, true);
    EXPECT_THAT(desc, Not(HasSubstr(LF("playerinfo.effect_delay_h", 2)))) << "not every modifier waits";
    EXPECT_THAT(desc, HasSubstr(engine::Text::Format(L("playerinfo.effect_time"), 59, "")));

    desc.clear();
    // Both modifiers wait now, 120 and 61 minutes, and the line tells 2 hours, which is the 120.
    PlayerHUD::GetEffectDesc(*effect(90, 120, 61), desc, true);
    EXPECT_THAT(desc, HasSubstr(LF("playerinfo.effect_delay_h", 2)));
}

TEST_F(ItemTextsTest, AnActionListsItsDelayThenItsValues)
{
    using Applyer = EffectApplyer;
    const auto proto = MakeShared<EffectProto>();
    proto->_modifiers.emplace_back(ModifyType::Luck, 1, 10, WorldTime::TimeMode::Minute, 0,
                                   WorldTime::TimeMode::Minute);
    proto->_applyers.emplace_back(Applyer::ApplyerType::Health, 5, WorldTime::TimeMode::Minute,
                                  Applyer::ApplyerValueType::RandomMinMax, std::vector<int>{2, 8});
    // A delay of 0 leaves out the delay text, so the value stands alone. This type appears under
    // its plain name, while Health goes through a localized one.
    proto->_applyers.emplace_back(Applyer::ApplyerType::Hangover, 0, WorldTime::TimeMode::Minute,
                                  Applyer::ApplyerValueType::Number, std::vector<int>{3});
    std::string desc;
    PlayerHUD::GetEffectDesc(*proto, desc, true);
    EXPECT_THAT(desc, HasSubstr(LF("playerinfo.applyer", LF("playerinfo.delay", 5) + "-2-8", L("params.health"))));
    EXPECT_THAT(desc, HasSubstr(LF("playerinfo.applyer", LF("playerinfo.value", 3), "Hangover")));

    std::string tooltip;
    PlayerHUD::GetEffectDesc(*proto, tooltip, false);
    EXPECT_THAT(tooltip, Not(HasSubstr(L("params.health")))) << "a tooltip leaves the actions out";
    EXPECT_THAT(tooltip, testing::EndsWith("\n"));
}

TEST_F(ItemTextsTest, OtherKindsHaveOnlyTheirDescription)
{
    const auto proto = MakeShared<ItemProto>();
    proto->m_Localization = "item.storeledger";
    const auto [left, right] = Columns(proto);
    EXPECT_EQ(left, "");
    EXPECT_EQ(right, "");
    const Shared<Item> item = proto->CreateEntity().As<Item>();
    // With both columns empty, the description is followed directly by the fixed closing tags.
    EXPECT_EQ(hud.GetItemDesc(*item), proto->Description() + "\n<size=4>\n</size></color>");

    const auto charge = MakeShared<ExplosiveProto>();
    charge->DamageMin = 25;
    charge->DamageMax = 45;
    charge->DamageRadius = 4;
    // The timer belongs to the item and not to its prototype, so the item is made here instead of
    // through Columns. Comparing the whole column also fixes the order: timer, damage, radius.
    const Shared<Explosive> armed = charge->CreateEntity().As<Explosive>();
    armed->m_Timer = 5000;
    std::string armedLeft;
    std::string armedRight;
    hud.GetItemDesc(*armed, armedLeft, armedRight);
    EXPECT_EQ(armedLeft, L("playerinfo.timertnt") + LF("playerinfo.damage", 25, 45) + LF("playerinfo.radius", 4));
}

} // namespace

} // namespace Zelk::test
