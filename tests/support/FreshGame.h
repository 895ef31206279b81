#pragma once

namespace Zelk::test {

/// The game's classes and a running `Game`, for as long as it lives. It comes after an `engine::test::FreshEngine`,
/// for benchmarks and fuzzers; tests have `GameTest`.
class FreshGame {
public:
    FreshGame();
    ~FreshGame();

    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;
};

} // namespace Zelk::test
