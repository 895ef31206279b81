/*
 * Draws particles, lines, sprites and projected stains and judges them by the colour of single
 * pixels. The tests rest on Stage, whose camera stands ten units in front of the origin over
 * black, so a black pixel means that nothing was drawn there. Seen draws a new frame at each call,
 * which is how a change to a component or material between two checks becomes visible.
 */
#include "../Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Projector.h"
#include "engine/render/effects/SpriteRenderer.h"

namespace engine::test {
namespace {

using EffectPixelsTest = Stage;

TEST_F(EffectPixelsTest, ParticlesFaceTheCameraAndChangeOverTheirLife)
{
    // Before the first key the particle keeps that key's red and size, too small to reach 1.4
    // above its centre. Past 0.6 of its life it is blue and four times as large, and covers that
    // place.
    Build(
        R"({"position": [-3, 0, 0], "components": {"ParticleSystem": {"material": "Materials/Unlit", "bursts": [[0, 1]],
        "loop": false, "sides": 8, "color": [[0.3, "#f00"], [0.6, "#00f"]], "sizeOverLife": [[0.3, 1], [0.6, 4]]}}})");
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(Color::Red));
    EXPECT_THAT(Seen({-3, 1.4f, 0}), LooksLike(Color::Black));
    RunSeconds(0.7f);
    EXPECT_THAT(Seen({-3, 1.4f, 0}), LooksLike(Color::Blue));
}

TEST_F(EffectPixelsTest, LowerQualityDrawsAnEvenShareOfTheParticlesAndMovesThemAll)
{
    const Ref<ParticleSystem> system =
        Build(R"({"components": {"ParticleSystem": {"material": "Materials/Unlit", "bursts": [[0, 40]], "loop": false,
        "lifetime": 99, "sides": 4, "size": 0.1}}})")
            ->GetComponent<ParticleSystem>();
    RunFrames(1);
    // The statistics tell of the frame last drawn, so the level is set and a frame drawn before
    // they are read.
    const auto trianglesAt = [](int level) {
        Quality::SetLevel(level);
        DrawnFrame();
        return Graphics::Statistics().triangles;
    };
    // Each particle of four sides is two triangles.
    const int all = trianglesAt(3);
    // Of 40 particles level 2 leaves out 10 and level 0 leaves out 26, so 30 and 14 are drawn.
    // Taking differences cancels whatever else is in the frame.
    EXPECT_EQ(all - trianglesAt(2), 10 * 2);
    EXPECT_EQ(all - trianglesAt(0), 26 * 2);
    EXPECT_EQ(system->Particles().size(), 40);
}

TEST_F(EffectPixelsTest, StreaksTrailBehindTheirFlight)
{
    // A speed of 1 over 4 streak seconds gives a tail 4 units long. The flight is towards +x, so
    // the tail covers x = -3 while x = 1, ahead of the particle, stays black.
    Build(R"({"components": {"ParticleSystem": {"material": "Materials/Unlit", "bursts": [[0, 1]], "look": "Streak",
        "direction": [1, 0, 0], "speed": 1, "streakSeconds": 4, "size": 0.6}}})");
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(Color::White));
    EXPECT_THAT(Seen({1, 0, 0}), LooksLike(Color::Black));
    EXPECT_THAT(Seen({-3, 1, 0}), LooksLike(Color::Black));
}

TEST_F(EffectPixelsTest, ALineRunsThroughItsPointsInItsColours)
{
    // The points are places in the world: the object stands at x = 50, yet the line shows around
    // the origin.
    Build(R"({"position": [50, 0, 0], "components": {"LineRenderer": {"material": "Materials/Unlit", "width": 0.8,
        "positions": [[-4, 0, 0], [0, 3, 0], [4, 0, 0]], "color": [[0.5, "#f00"], [1, "#0f0"]]}}})");
    EXPECT_THAT(Seen({-2, 1.5f, 0}), LooksLike(Color::Red));
    // Both legs are 5 long, so this place is 7.5 of 10 along the line, halfway between the red key
    // at 0.5 and the green one at 1.
    EXPECT_THAT(Seen({2, 1.5f, 0}), LooksLike({0.5f, 0.5f, 0}, 20));
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(Color::Black));
}

TEST_F(EffectPixelsTest, ASpriteStandsOnItsPivotTheRightWayRound)
{
    const Picture picture{2, 1, {Color32::From(Color::Red), Color32::From(Color::Blue)}};
    const auto texture = MakeShared<Texture>(picture);
    texture->SetFilter(TextureFilter::Nearest);

    const auto renderer = Scene::Create("Sign")->AddComponent<SpriteRenderer>();
    renderer->sprite = MakeShared<Sprite>(texture);
    // At a quarter pixel per unit each pixel is 4 units wide, so the sprite is 8 by 4 and, with
    // its pivot at the bottom centre, spans x from -4 to 4 and y from 0 to 4.
    renderer->sprite->pixelsPerUnit = 0.25f;
    renderer->sprite->pivot = {0.5f, 0};
    renderer->facesCamera = true;
    // This turn would show the sprite edge-on; it is seen because facesCamera overrides it.
    renderer->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_THAT(Seen({-2, 2, 0}), LooksLike(Color::Red));
    EXPECT_THAT(Seen({2, 2, 0}), LooksLike(Color::Blue));
    EXPECT_THAT(Seen({2, -1, 0}), LooksLike(Color::Black));
}

TEST_F(EffectPixelsTest, AStainLiesOnlyOnSurfacesAndSpreadsWithItsMask)
{
    // The quad spans x from -8 to 0, so x = 1 lies within the projector's reach but has no surface
    // to stain.
    Place(MeshShape::Quad, Tinted(Color::Blue), {-4, 0, 0}, Vector3(8));
    const auto projector = Build(R"({"components": {"Projector": {"size": 8, "material": "Materials/Stain"}}})")
                               ->GetComponent<Projector>();
    const Shared<Material> material = projector->GetMaterial();
    const auto isStained = [&](float x) {
        const Color32 pixel = Seen({x, 0, 0});
        return pixel.r > pixel.b;
    };

    // The mask colour's alpha sets how far the stain spreads: at 0.4 it covers x = -0.5 but not
    // -2, at full alpha both.
    material->SetColor("_MaskColor", Color::Red.WithAlpha(0.4f));
    EXPECT_TRUE(isStained(-0.5f));
    EXPECT_FALSE(isStained(-2));
    material->SetColor("_MaskColor", Color::Red);
    EXPECT_TRUE(isStained(-2));
    EXPECT_FALSE(isStained(1));

    projector->GetTransform().SetPosition({-6, 0, 0});
    EXPECT_TRUE(isStained(-6));
    EXPECT_FALSE(isStained(-1));
}

} // namespace
} // namespace engine::test
