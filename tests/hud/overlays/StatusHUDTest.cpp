/*
 * Checks the condition labels of the status row against a fixed world clock. The fixture builds a
 * panel with pure green, yellow and red as its colours, and Shown refreshes it and turns the
 * visible labels into short strings. The tests change the player's blindness or effects and
 * compare whole lists, so the order of the labels counts as well as their text and colour.
 */
#include "hud/overlays/StatusHUD.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "hud/overlays/PanelsTest.h"
#include "rules/effects/Effect.h"
#include "rules/effects/EffectProto.h"

namespace Zelk::test {

namespace {

constexpr std::int64_t HourMs = 3'600'000;

class StatusHUDTest : public PanelsTest {
protected:
    StatusHUDTest()
    {
        // The tests count their times from hour 100, so that an end that has already passed, such
        // as hour 99, is still a positive time.
        SetWorldTime(100 * HourMs);
        panel =
            Build(R"({"name": "Status", "components": {"StatusHUD": {"_itemTemplate": "Template", "_items": "Items"}},
            "children": [{"name": "Items"}, {"name": "Template", "active": false, "components": {"Label": {},
            "StatusItem": {"_text": ".", "_normalColor": "#00ff00", "_warningColor": "#ffff00",
            "_criticalColor": "#ff0000"}}}]})");
    }

    /// The labels shown after a refresh, as "text:colour", the colour by its first letter of G, Y or R.
    std::vector<std::string> Shown() const
    {
        panel->GetComponent<StatusHUD>()->Invalidate();
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& item : panel->Find("Items")->Children()) {
            // Labels that are no longer needed stay under Items but are inactive, so a plain walk
            // over the children would report conditions that have ended.
            if (!item->ActiveSelf())
                continue;
            const Ref<engine::Label> label = item->GetComponent<engine::Label>();
            const Color color = label->GetColor();
            // The three colours are told apart by two channels: yellow has red and green, red has
            // only red, and green has no red.
            const char* name = color.r > 0.5f ? (color.g > 0.5f ? "Y" : "R") : "G";
            shown.push_back(label->Text() + ":" + name);
        }
        return shown;
    }

    static std::string Text(std::string_view key) { return Localization::Localize(key); }

    /// Begun now, for two hours.
    Shared<Effect> MakeEffect(std::string icon, EffectProto::AddictionEffect addiction) const
    {
        const auto proto = MakeShared<EffectProto>();
        proto->Icon = SpriteRef(std::move(icon));
        proto->_addiction = addiction;
        // The modifier is here for its length, 2 hours and 0 minutes; the icon and the addiction
        // are what the tests vary.
        proto->_modifiers.emplace_back(ModifyType::Charisma, 1, 2, WorldTime::TimeMode::Hour, 0,
                                       WorldTime::TimeMode::Minute);
        auto effect = MakeShared<Effect>(proto);
        effect->Begin(*player, nullptr);
        return effect;
    }

    Ref<SceneObject> panel;
};

TEST_F(StatusHUDTest, BlindnessIsCriticalWhileMoreThanHalfADayRemains)
{
    const std::int64_t now = 100 * HourMs;
    // With 13 hours left the label is red and with 11 it is yellow. An end equal to the present
    // hour already counts as over, so it gives no label, just like one that lies an hour back.
    const struct {
        std::int64_t end;
        std::vector<std::string> shown;
    } cases[] = {
        {now + 13 * HourMs, {Text("condition.blind") + ":R"}},
        {now + 11 * HourMs, {Text("condition.blind") + ":Y"}},
        {now, {}},
        {now - HourMs, {}},
    };
    for (const auto& c : cases) {
        Data().BlindLeft().Set(c.end);
        EXPECT_EQ(Shown(), c.shown) << (c.end - now) / HourMs << " hours left";
    }
}

TEST_F(StatusHUDTest, WeakEffectsAddUpAndRunningDrinkShowsDrunk)
{
    Data().Effects.Add(MakeEffect("UI/EffectIcon/Weak", EffectProto::AddictionEffect::None));
    EXPECT_EQ(Shown(), std::vector<std::string>{Text("condition.weak") + ":Y"});

    // This drink counts twice: its icon is the second Weak one, which turns that label from yellow
    // to red, and its addiction brings up the drunk label. The Strong icon added next gives no
    // label of its own.
    Data().Effects.Add(MakeEffect("UI/EffectIcon/Weak", EffectProto::AddictionEffect::Alcoholic));
    Data().Effects.Add(MakeEffect("UI/EffectIcon/Strong", EffectProto::AddictionEffect::None));
    const std::string thirst = Text("condition.alcoholaddiction") + ":Y";
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{Text("condition.weak") + ":R", Text("condition.drunk") + ":Y", thirst}))
        << "a drink also feeds the habit";
    EXPECT_EQ(panel->Find("Items")->ChildCount(), 3) << "labels are made only as they are needed";

    // The weak and drunk labels go with their effects, but the habit stays, so it does not depend
    // on a running effect. ChildCount counts the labels made, still 3, and ItemCount those in use,
    // now 1.
    Data().Effects.Clear();
    EXPECT_EQ(Shown(), std::vector<std::string>{thirst});
    EXPECT_EQ(panel->Find("Items")->ChildCount(), 3) << "and kept for the next time";
    EXPECT_EQ(panel->GetComponent<StatusHUD>()->ItemCount(), 1);
}

} // namespace

} // namespace Zelk::test
