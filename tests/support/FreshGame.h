#pragma once

namespace Zelk::test {

/// The game's classes and a running `Game`, for as long as it lives. It comes after an `engine::test::FreshEngine`.
class FreshGame {
public:
    /// Game tests run the weather beside the game; benchmarks and fuzzers go without.
    enum class Weather { Without, With };

    explicit FreshGame(Weather weather = Weather::Without);
    ~FreshGame();

    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;
};

} // namespace Zelk::test
