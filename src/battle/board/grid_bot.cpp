// The bot's view of the board: every move with the runs it would make, a weight for each, and the best target of
// an ability. These only read the board, run on the device that hosts the bot and use the local random source.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/board/grid_items.h"
#include "engine/core/host.h"

namespace sevenfold {

namespace {

constexpr int SIZE = 7;
constexpr int COLORS = 7;
constexpr int SKILL_READY = 7;
constexpr int FIRST_SPECIAL = 6;
constexpr int LONG_RUN = 4;
constexpr float BOARD_CENTRE = 3.5f;
constexpr float CENTRE_BONUS = 10.0f;
constexpr int NO_TARGET_SCORE = -100;

// Factors for the facts of one move. total, maxLen and special multiply a number, while skill and
// affty are added once when the fact holds.
struct MoveWeights {
    int total, maxLen, skill, special, affty;
};

// clang-format off
// By skill level; level 1 takes the best single fact instead (see below).
constexpr std::array<MoveWeights, 4> MOVE_WEIGHTS = {{
    {.total = 0, .maxLen = 0,       .skill = 1,      .special = 1,    .affty = 0},
    {.total = 0, .maxLen = 0,       .skill = 0,      .special = 0,    .affty = 0},
    {.total = 1, .maxLen = 1000000, .skill = 100000, .special = 1000, .affty = 100},
    {.total = 1, .maxLen = 1000000, .skill = 7000,   .special = 1000, .affty = 100},
}};
// clang-format on

struct TargetWeights {
    // special and affinity are flat bonuses, while perPiece is multiplied by the number of pieces
    // of the target's colour. Negative values steer the bot away from such targets.
    int special, perPiece, affinity;
};

TargetWeights TargetWeightsOf(AbilityType type, const Item& piece) {
    switch (type) {
        case AbilityType::DestroyItem: return {.special = 10000, .perPiece = 0, .affinity = 0};
        case AbilityType::RemoveItems: return {.special = 100, .perPiece = 0, .affinity = 10};
        case AbilityType::ThrowBomb: return {.special = 10000, .perPiece = 100, .affinity = 1000};
        case AbilityType::Falling: return {.special = 100, .perPiece = 100, .affinity = 100};
        case AbilityType::RemoveRow:
            // A RocketH piece earns no special bonus here, while other special pieces earn 1000.
            return {.special = piece.typeId() == ItemType::RocketH ? 0 : 1000, .perPiece = 0, .affinity = 100};
        case AbilityType::Repaint:
        case AbilityType::Replicate:
        case AbilityType::RemoveColor:
        case AbilityType::LinkColor: return {.special = 100, .perPiece = 1000, .affinity = 500};
        case AbilityType::ConvertRandom: return {.special = -999, .perPiece = 1000, .affinity = 250};
        case AbilityType::RemovePairs: return {.special = 1000, .perPiece = 100, .affinity = 200};
        case AbilityType::AutoMoves: return {.special = 200, .perPiece = 100, .affinity = 100};
        case AbilityType::ColorLines: return {.special = -100, .perPiece = -10, .affinity = 1000};
        default: return {.special = 300, .perPiece = 100, .affinity = 200};
    }
}

}  // namespace

std::optional<GridItems::MoveVariant> GridItems::EvaluateSwapVariant(int sx, int sy, int dx, int dy, Matcher& m) const {
    const Item* a = GetItemAt(sx, sy);
    const Item* b = GetItemAt(dx, dy);
    // Swapping two equal colours leaves the colour pattern as it was, so such a pair is dropped
    // before the matcher is asked.
    if (a == nullptr || b == nullptr || a->color == b->color) return std::nullopt;
    auto traits = m.EvaluateSwap(sx, sy, dx, dy);
    if (!traits) return std::nullopt;
    return MoveVariant{.aX = sx, .aY = sy, .bX = dx, .bY = dy, .Traits = std::move(*traits)};
}

Routine<GridItems::MoveVariant> GridItems::EnumMoveVariants() {
    Matcher matcher(m_Items);
    // Each cell is paired only with its next neighbour, along y here and along x below, so no pair
    // is tried twice: 42 + 42 = 84 swaps.
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y + 1 < SIZE; ++y) {
            if (auto variant = EvaluateSwapVariant(x, y, x, y + 1, matcher)) co_yield std::move(*variant);
        }
    }
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x + 1 < SIZE; ++x) {
            if (auto variant = EvaluateSwapVariant(x, y, x + 1, y, matcher)) co_yield std::move(*variant);
        }
    }
}

int GridItems::EvaluateMoveVariant(const MoveVariant& v, int skillColor, int skillCount, int afftyColor, int smartLevel,
                                   int extraColor) {
    std::array<int, COLORS> sums{};
    int maxtype = 0;
    bool skill = false;
    bool affty = false;
    for (const Matcher::SwapTraits& run : v.Traits) {
        // Runs of one colour add up, so maxLen below is the largest total of a colour and not the
        // longest single run: two runs of 3 in the same colour count as 6. Colours outside 0 to 6
        // add no length.
        if (run.color >= 0 && run.color < COLORS) sums[static_cast<size_t>(run.color)] += run.length;
        maxtype = std::max(maxtype, static_cast<int>(run.maxtype));
        skill = skill || run.color == skillColor;
        affty = affty || run.color == afftyColor;
    }
    const int maxLen = *std::ranges::max_element(sums);
    int total = 0;
    for (int sum : sums) total += sum;
    const int special = maxtype >= FIRST_SPECIAL ? maxtype : 0;
    // A skill that already holds 7 charges gains nothing from its colour, so the fact no longer
    // counts.
    skill = skill && skillCount < SKILL_READY;

    const int level = std::clamp(smartLevel, 0, 3);
    int score = 0;
    if (level == 1) {
        // Range leaves out its upper bound, so a long run is worth 0 or 1 at random and the same
        // move can score differently from call to call. A special type is 6 or more and therefore
        // beats the other facts, which reach 1 at most.
        const int longRun = maxLen >= LONG_RUN ? engine::Host::current().random().Range(0, 2) : 0;
        score = std::max({longRun, skill ? 1 : 0, special, affty ? 1 : 0});
    } else {
        const MoveWeights& w = MOVE_WEIGHTS[static_cast<size_t>(level)];
        // At level 3, a run of 4 in a skill colour still charging, with no special piece or
        // affinity, scores 4 + 4000000 + 7000 = 4007004. One more piece in maxLen outweighs the
        // skill and affinity bonuses together.
        score = w.total * total + w.maxLen * maxLen + w.skill * (skill ? 1 : 0) + w.special * special +
                w.affty * (affty ? 1 : 0);
    }
    // Applies at every level; a colour outside 0 to 6, such as -1, turns it off.
    if (extraColor >= 0 && extraColor < COLORS) score += sums[static_cast<size_t>(extraColor)];
    return score;
}

int GridItems::EvaluateAbilityVariant(const Item& piece, int colorN, bool affty, int abilityId) const {
    const auto type = static_cast<AbilityType>(abilityId);
    // -100 lies below the starting bestWeight of -1 in FindBestAbilityVariant, so a piece that
    // fails its check is never picked.
    if (type == AbilityType::RemovePairs && !CheckAbilityItemRemovePairs(piece.x, piece.y)) return NO_TARGET_SCORE;
    if (type == AbilityType::AutoMoves && !CheckAbilityAutoMoves(piece.x, piece.y)) {
        return NO_TARGET_SCORE;
    }
    const TargetWeights w = TargetWeightsOf(type, piece);
    const float dx = static_cast<float>(piece.x) - BOARD_CENTRE;
    const float dy = static_cast<float>(piece.y) - BOARD_CENTRE;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The centre term runs from 5 in a corner such as (0, 0) to 9 at (3, 3), so it mostly settles
    // near ties. For ThrowBomb, a regular piece at (3, 3) with 8 of its colour and affinity scores
    // 1000 + 9 + 800 = 1809.
    return (affty ? w.affinity : 0) + static_cast<int>(CENTRE_BONUS - distance) + colorN * w.perPiece +
           (piece.regular() ? 0 : w.special);
}

Routine<std::optional<GridItems::AbilityVariant>> GridItems::FindBestAbilityVariant(int abilityId, int afftyColor,
                                                                                    BattleMode mode, bool noTarget,
                                                                                    bool restrictColor, bool tutorial,
                                                                                    TargetFilter applicable) {
    // An empty filter accepts every cell.
    const auto accepts = [&](int x, int y) { return !applicable || applicable(x, y); };
    if (noTarget) {
        if (accepts(Point::Undefined.X(), Point::Undefined.Y())) co_yield AbilityVariant{.typeId = abilityId};
        co_return;
    }
    // With the limit at 5, colour 6 is not counted; its count stays zero and the second pass skips
    // its pieces.
    const int maxColor = restrictColor || mode == BattleMode::DeepBlast ? 5 : 6;
    std::array<int, COLORS> counts{};
    for (const auto& item : EnumItems()) {
        if (item->color >= 0 && item->color <= maxColor) ++counts[static_cast<size_t>(item->color)];
        // An empty value means the search is still going on. Both passes yield one after each
        // piece, which lets the caller spread the work, so it must not read an empty value as
        // failure.
        co_yield std::nullopt;
    }
    std::vector<AbilityVariant> best;
    // Weights below -1 are refused even when nothing better exists. For ColorLines, a colour
    // without affinity and with 3 pieces scores at most 9 - 30 = -21 and is passed over.
    int bestWeight = -1;
    for (const auto& item : EnumItems()) {
        const bool counted = item->color >= 0 && item->color < COLORS && counts[static_cast<size_t>(item->color)] != 0;
        if (item->abilityTarget() && counted && accepts(item->x, item->y)) {
            const int w = EvaluateAbilityVariant(*item, counts[static_cast<size_t>(item->color)],
                                                 item->color == afftyColor, abilityId);
            if (w >= bestWeight) {
                // A higher weight discards the earlier choices, while an equal one joins them, so
                // best holds only the cells tied at the top.
                if (w > bestWeight) {
                    best.clear();
                    bestWeight = w;
                }
                best.push_back({.typeId = abilityId, .pX = item->x, .pY = item->y});
            }
        }
        co_yield std::nullopt;
    }
    // No piece worth aiming at: the search ends without a result and the bot swaps instead.
    if (best.empty()) co_return;
    // The tutorial takes the last tied cell in scan order, which makes its choice repeatable;
    // otherwise the local random source breaks the tie.
    const size_t pick =
        tutorial ? best.size() - 1
                 : static_cast<size_t>(engine::Host::current().random().Range(0, static_cast<int>(best.size())));
    co_yield best[pick];
}

}  // namespace sevenfold
