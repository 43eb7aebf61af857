#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ids/item_type.h"

namespace sevenfold {

class Item;

/// The board's analyser: run detection, move and swap tests, the start board's and the reshuffle's pattern tests
/// and the bot's swap evaluation. Made on demand over the live grid (never a copy); matching is by colour only.
/// The tests of run and move require a full board.
class Matcher {
public:
    using Grid = std::array<std::array<std::shared_ptr<Item>, 7>, 7>;
    /// Colours by cell, [x][y], for the tests that work before the pieces exist.
    using ColorGrid = std::array<std::array<int, 7>, 7>;

    struct SwapTraits {
        int posX = 0, posY = 0;
        int length = 0;
        int color = 0;
        ItemType maxtype = ItemType::Star;
    };

    explicit Matcher(const Grid& items) : gridItems(items) {}

    // Run detection.
    bool DetectShapes();
    /// Calls `run` with each straight run, from its lowest cell, in board order of those cells; a crossing first
    /// cell gives its row before its column. The run's links are cleared as it is walked.
    void EnumShapes(const std::function<void(const std::vector<Item*>&)>& run);

    // Moves.
    bool IsValidSwap(int srcX, int srcY, int dstX, int dstY) const;
    bool IsHaveMove() const;
    bool FastDetectMove(int px, int py) const;
    bool IsItemShaped(int posX, int posY) const;

    // The start board and the reshuffle.
    static void Shuffle(std::vector<int>& values);
    static bool ValidateGaranteedMove(ColorGrid& colors, std::vector<int>& list);
    static std::vector<int> GenerateShuffleMoves(const Grid& items, bool checkZeroLine);

    // The bot.
    std::optional<std::vector<SwapTraits>> EvaluateSwap(int srcX, int srcY, int dstX, int dstY) const;

    static int NextValidStart;

    const Grid& gridItems;
    const int gridSX = 7;
    const int gridSY = 7;
    bool haveShapes = false;

private:
    int ColorAfterSwap(int x, int y, int srcX, int srcY, int dstX, int dstY) const;
    const Item* ItemAfterSwap(int x, int y, int srcX, int srcY, int dstX, int dstY) const;
    bool LineTest(int x, int y, int dx, int dy, int srcX, int srcY, int dstX, int dstY) const;
    std::optional<SwapTraits> LineEvaluate(int x, int y, int dx, int dy, int srcX, int srcY, int dstX, int dstY) const;
    bool Match(int px, int py, int k, int color) const;
};

}  // namespace sevenfold
