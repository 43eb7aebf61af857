/*
 * Converts operations and commands to and from the integers sent between players, and checks
 * incoming content. Outgoing operations pass through Serialize and GetContent; incoming content
 * passes through CheckCommandContent, which yields the six integers that Deserialize reads.
 * Deserialize casts the action without a range check, so its input must already be valid.
 */
#include "battle/session/play_operate.h"

#include <algorithm>

namespace sevenfold {

namespace {

constexpr int BOARD_SIZE = 7;
// Must match the Action enum, whose values run from 0 to 4; an action beyond this count is refused
// on arrival.
constexpr int ACTION_COUNT = 5;
constexpr int ABILITY_TYPES = 23;

bool OnBoard(int32_t x, int32_t y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; }
bool OnBoardOrUndefined(int32_t x, int32_t y) { return OnBoard(x, y) || Point(x, y).isUndefined(); }

}  // namespace

PlayOperate::Wire PlayOperate::Serialize() const {
    // A swap from (2,3) to (2,4) becomes {0, 2, 3, 2, 4, 0}. The remote flag is not sent;
    // Deserialize sets it on the receiving side.
    return {static_cast<int32_t>(action), posSrc.X(), posSrc.Y(), posDst.X(), posDst.Y(), binary};
}

PlayOperate PlayOperate::Deserialize(const Wire& data) {
    PlayOperate op(static_cast<Action>(data[0]), Point(data[1], data[2]), Point(data[3], data[4]));
    op.binary = data[5];
    op.remote = true;
    return op;
}

NetContent NetCommand::GetContent() const {
    return {{static_cast<uint8_t>(ContentKey::Code), static_cast<int32_t>(code)},
            {static_cast<uint8_t>(ContentKey::Data), data}};
}

NetCommand NetCommand::FromContent(const NetContent& content) {
    // Missing or mistyped parts leave an Operate command with empty data, which
    // CheckCommandContent then refuses by its size.
    NetCommand command(CommandCode::Operate, {});
    if (auto it = content.find(static_cast<uint8_t>(ContentKey::Code)); it != content.end()) {
        if (const auto* code = std::get_if<int32_t>(&it->second)) command.code = static_cast<CommandCode>(*code);
    }
    if (auto it = content.find(static_cast<uint8_t>(ContentKey::Data)); it != content.end()) {
        if (const auto* data = std::get_if<std::vector<int32_t>>(&it->second)) command.data = *data;
    }
    return command;
}

std::optional<CheckedCommand> CheckCommandContent(const NetContent& content) {
    const auto code = content.find(static_cast<uint8_t>(NetCommand::ContentKey::Code));
    if (code == content.end() || !std::holds_alternative<int32_t>(code->second)) return std::nullopt;
    const NetCommand command = NetCommand::FromContent(content);
    // An unknown code is not an error: the caller ignores a result without an operation, whereas
    // nullopt ends the battle.
    if (command.code != NetCommand::CommandCode::Operate) return CheckedCommand{};
    if (command.data.size() != PlayOperate::Wire{}.size()) return std::nullopt;
    CheckedCommand checked{.operate = true};
    std::ranges::copy(command.data, checked.data.begin());
    const auto& d = checked.data;
    if (d[0] < 0 || d[0] >= ACTION_COUNT) return std::nullopt;
    switch (static_cast<PlayOperate::Action>(d[0])) {
        case PlayOperate::Action::Swap:
        case PlayOperate::Action::Swing:
            if (!OnBoard(d[1], d[2]) || !OnBoard(d[3], d[4])) return std::nullopt;
            break;
        case PlayOperate::Action::AbilityActive:
            // Only the upper end is tested, so the -1 that PlaySession uses for no ability passes.
            if (d[5] >= ABILITY_TYPES) return std::nullopt;
            break;
        case PlayOperate::Action::AbilityApply:
            if (!OnBoardOrUndefined(d[1], d[2]) || !OnBoardOrUndefined(d[3], d[4])) return std::nullopt;
            break;
        case PlayOperate::Action::TimeIsUp: break;
    }
    return checked;
}

}  // namespace sevenfold
