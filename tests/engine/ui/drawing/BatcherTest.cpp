/*
 * Checks that the batcher merges squares of the same texture without changing what covers what.
 * Four overlapping or separate squares are added between Begin and End, and the resulting batches
 * are read back in drawing order.
 */
#include "engine/ui/drawing/Batcher.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using BatcherTest = test::EngineTest;

QuadMesh SquareAt(Vector2 corner)
{
    QuadMesh mesh;
    mesh.Add({corner.x, corner.y, 100, 100}, {0, 0, 1, 1}, Color32{255, 255, 255, 255});
    return mesh;
}

TEST_F(BatcherTest, AGraphicWaitsForWhatItWouldLieUnderWhereverItIs)
{
    const auto red = MakeShared<Texture>(Picture::Filled(2, 2, {255, 0, 0}));
    const auto blue = MakeShared<Texture>(Picture::Filled(2, 2, {0, 0, 255}));
    constexpr int IndicesPerSquare = 6;

    // The same arrangement is repeated near the origin, at large and at negative coordinates,
    // since the result must not depend on where the squares lie.
    for (const Vector2& origin :
         {Vector2(10, 10), Vector2(1850, 1850), Vector2(3000, 2500), Vector2(-700, -300), Vector2(1e6f, 40)}) {
        SCOPED_TRACE(origin.x);
        Batcher batcher;
        batcher.Begin();
        batcher.Add(SquareAt(origin), {.texture = red});
        // Squares are 100 wide, so offsets 50 and 90 overlap their predecessors, while 400 clears
        // the third one, which ends at 190.
        batcher.Add(SquareAt(origin + Vector2(50)), {.texture = blue});
        // Over the blue one, so it cannot be drawn with the first red one.
        batcher.Add(SquareAt(origin + Vector2(90)), {.texture = red});
        // Beside them all, so it may join the blue one.
        batcher.Add(SquareAt(origin + Vector2(400, 0)), {.texture = blue});
        batcher.End(Batcher::Indices::OneSubMesh);

        const std::vector<Batcher::Batch>& batches = batcher.Batches();
        ASSERT_EQ(batches.size(), 3u);
        EXPECT_EQ(batches[0].texture, red);
        EXPECT_EQ(batches[1].texture, blue);
        // Two blue squares in one batch: 2 * 6 = 12 indices.
        EXPECT_EQ(batches[1].indexCount, 2 * IndicesPerSquare);
        EXPECT_EQ(batches[2].texture, red);
    }
}

} // namespace
} // namespace engine
