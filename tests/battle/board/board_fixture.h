#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/board/grid_host.h"
#include "battle/board/grid_items.h"
#include "battle/board/null_views.h"
#include "battle/field/mode_pieces.h"

namespace sevenfold::testing {

/// A board with a silent view and the battle modes' pieces, standing in for the battle field.
class TestHost : public GridHost {
public:
    explicit TestHost(BattleMode mode = BattleMode::Classical, std::optional<CellPattern> pattern = std::nullopt)
        : mode(mode), grid(*this, pattern) {}

    std::shared_ptr<Item> Bind(std::shared_ptr<Item> item) {
        item->SetView(view.CreateItemView(*item));
        return item;
    }
    std::shared_ptr<Item> CreateItemForMode(int x, int y, int color, GridItems::FillMode fill) override {
        return Bind(CreateModeItem(grid, mode, BattleModeColorJoin(), x, y, color, fill, skillColor));
    }
    std::shared_ptr<Item> CreateItemType(int x, int y, int color, ItemType type) override {
        return Bind(Item::CreateInstance(x, y, color, type, skillColor));
    }
    std::shared_ptr<Item> CreateItemConverted(const Item& item) override {
        if (item.convertTo() == ItemType::MaxValue) return nullptr;
        return CreateItemType(item.x, item.y, item.color, item.convertTo());
    }
    int GetSkillChargeColor() const override { return chargeColor; }
    bool IsBattleMode(BattleMode m) const override { return m == mode; }
    int BattleModeColors() const override { return mode == BattleMode::FireBall ? 7 : 6; }
    int BattleModeColorJoin() const override { return mode == BattleMode::BoxingPunch ? 5 : -1; }
    void PlayerChargeMove() override { ++chargedMoves; }
    void RechargeTurnTime() override { ++rechargedTime; }
    void OnActivateCell(int x, int y, float) override { activated.emplace_back(x, y); }

    /// Puts plain pieces on the board from rows of digits, the top row first; '.' leaves a cell empty. A letter
    /// after a digit makes a special piece of that colour: R RocketH, V RocketV, B Bomb, L Lighting, D Dice,
    /// S Skull, I BombIced, P Pumpkin, F Ball, M Mine, X Boxing.
    void Set(const std::vector<std::string>& rows) {
        for (int y = 0; y < 7; ++y) {
            const std::string& row = rows[static_cast<size_t>(6 - y)];
            int x = 0;
            for (size_t i = 0; i < row.size(); ++i) {
                if (row[i] == ' ') continue;
                if (row[i] == '.') {
                    grid.RemoveItemAt(x++, y);
                    continue;
                }
                const int color = row[i] - '0';
                ItemType type = ItemType::MaxValue;
                if (i + 1 < row.size() && std::isalpha(static_cast<unsigned char>(row[i + 1]))) {
                    type = KindOf(row[++i]);
                }
                grid.SetItemAt(x, y, CreateItemType(x, y, color, type));
                ++x;
            }
        }
    }

    /// The board as rows of colours, the top row first; a special piece adds its letter.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int y = 6; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < 7; ++x) {
                const Item* item = grid.GetItemAt(x, y);
                if (item == nullptr) {
                    row += '.';
                    continue;
                }
                row += static_cast<char>('0' + item->color);
                if (ItemTraits::IsItemTypeSpecial(item->typeId())) row += LetterOf(item->typeId());
            }
            rows.push_back(row);
        }
        return rows;
    }

    static ItemType KindOf(char letter) {
        switch (letter) {
            case 'R': return ItemType::RocketH;
            case 'V': return ItemType::RocketV;
            case 'B': return ItemType::Bomb;
            case 'L': return ItemType::Lighting;
            case 'D': return ItemType::Dice;
            case 'S': return ItemType::Skull;
            case 'I': return ItemType::BombIced;
            case 'P': return ItemType::Pumpkin;
            case 'F': return ItemType::Ball;
            case 'M': return ItemType::Mine;
            case 'X': return ItemType::Boxing;
            default: return ItemType::MaxValue;
        }
    }
    static char LetterOf(ItemType type) {
        for (char c : std::string("RVBLDSIPFMX")) {
            if (KindOf(c) == type) return c;
        }
        return '?';
    }

    BattleMode mode;
    NullFieldView view;
    GridItems grid;
    int skillColor = 0;
    int chargeColor = 0;
    int chargedMoves = 0;
    int rechargedTime = 0;
    std::vector<std::pair<int, int>> activated;
};

/// A full board without runs: colour (x + 2y) mod 6.
inline std::vector<std::string> QuietBoard() {
    std::vector<std::string> rows;
    for (int y = 6; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < 7; ++x) row += static_cast<char>('0' + (x + 2 * y) % 6);
        rows.push_back(row);
    }
    return rows;
}

/// True when no row or column holds three equal colours in a row.
inline bool HasNoRun(const GridItems& grid) {
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 7; ++y) {
            const int c = grid.GetItemColorAt(x, y);
            if (x >= 2 && grid.GetItemColorAt(x - 1, y) == c && grid.GetItemColorAt(x - 2, y) == c) return false;
            if (y >= 2 && grid.GetItemColorAt(x, y - 1) == c && grid.GetItemColorAt(x, y - 2) == c) return false;
        }
    }
    return true;
}

}  // namespace sevenfold::testing
