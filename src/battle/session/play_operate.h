#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/net/net_tables.h"
#include "data/point.h"

namespace sevenfold {

/// One player operation, the unit of lock-step play: both devices apply the same operations in the same order to
/// the same board. It travels as six integers: action, source x and y, target x and y, value.
struct PlayOperate {
    enum class Action : uint32_t { Swap = 0, Swing = 1, AbilityActive = 2, AbilityApply = 3, TimeIsUp = 4 };
    using Wire = std::array<int32_t, 6>;

    Action action = Action::TimeIsUp;
    Point posSrc = Point::Undefined;
    Point posDst = Point::Undefined;
    int binary = 0;
    bool remote = false;

    PlayOperate() = default;
    explicit PlayOperate(Action a) : action(a) {}
    PlayOperate(Action a, Point src) : action(a), posSrc(src) {}
    PlayOperate(Action a, Point src, Point dst) : action(a), posSrc(src), posDst(dst) {}
    PlayOperate(Action a, int value) : action(a), binary(value) {}

    Wire Serialize() const;
    /// An operation from the wire, marked as the opponent's.
    static PlayOperate Deserialize(const Wire& data);
};

/// A command between the two players; `Operate` is the only kind.
struct NetCommand {
    enum class CommandCode : int32_t { Operate = 0 };
    enum class ContentKey : uint8_t { Code = 1, Data = 2, Param = 3 };

    CommandCode code = CommandCode::Operate;
    std::vector<int32_t> data;

    NetCommand(CommandCode c, std::vector<int32_t> d) : code(c), data(std::move(d)) {}

    NetContent GetContent() const;
    static NetCommand FromContent(const NetContent& content);
};

/// The opponent's content checked before it becomes an operation: an integer code and, for `Operate`, six integers
/// of a well-formed operation. None for content that no honest client sends; a code other than `Operate` gives a
/// command with no operation, which is ignored.
struct CheckedCommand {
    bool operate = false;
    PlayOperate::Wire data{};
};
std::optional<CheckedCommand> CheckCommandContent(const NetContent& content);

}  // namespace sevenfold
