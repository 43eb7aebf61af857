/*
 * Converts the tables exchanged by the players to JSON and back. Writing accepts any table, while
 * reading checks each key and value and refuses the whole table at the first that does not fit, so
 * a caller gets a complete table or nothing.
 */
#include "battle/net/net_wire.h"

#include <charconv>
#include <limits>

namespace sevenfold {
namespace {

using nlohmann::json;

json ValueToWire(const NetValue& value) {
    // The JSON type follows the alternative held: a number, a string or an array.
    return std::visit([](const auto& v) { return json(v); }, value);
}

std::optional<NetValue> ValueFromWire(const json& data) {
    if (data.is_string()) return NetValue{data.get<std::string>()};
    if (const auto number = IntFromWire(data)) return NetValue{*number};
    if (!data.is_array()) return std::nullopt;
    std::vector<int32_t> list;
    list.reserve(data.size());
    for (const json& item : data) {
        const auto number = IntFromWire(item);
        // One element that is not a 32-bit integer refuses the whole list; an empty array is a
        // valid empty list.
        if (!number) return std::nullopt;
        list.push_back(*number);
    }
    return NetValue{std::move(list)};
}

// "0" to "255", written the one way that ToWire writes them.
std::optional<uint8_t> KeyFromWire(const std::string& key) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // "7" passes; "07" also parses to 7 but fails the comparison with its own spelling, "256" is
    // too large and "7a" leaves a character unread. With one spelling per key, two entries cannot
    // fall on the same byte.
    if (error != std::errc{} || end != key.data() + key.size() || value > std::numeric_limits<uint8_t>::max() ||
        std::to_string(value) != key) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

std::optional<int32_t> IntFromWire(const json& data) {
    // Unsigned values are tested first, because reading a huge one as int64_t could wrap it into
    // range. 2147483647 passes, 2147483648 is refused, and so is 1.0, which JSON holds as a
    // floating-point number.
    if (data.is_number_unsigned()) {
        const auto value = data.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    if (!data.is_number_integer()) return std::nullopt;
    const auto value = data.get<std::int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

json ToWire(const NetContent& content) {
    json data = json::object();
    for (const auto& [key, value] : content) data[std::to_string(key)] = ValueToWire(value);
    return data;
}

json ToWire(const NetProps& props) {
    json data = json::object();
    for (const auto& [key, value] : props) data[key] = ValueToWire(value);
    return data;
}

std::optional<NetContent> ContentFromWire(const json& data) {
    if (!data.is_object()) return std::nullopt;
    NetContent content;
    for (const auto& [key, item] : data.items()) {
        const auto byte = KeyFromWire(key);
        auto value = ValueFromWire(item);
        if (!byte || !value) return std::nullopt;
        content.emplace(*byte, std::move(*value));
    }
    return content;
}

std::optional<NetProps> PropsFromWire(const json& data) {
    if (!data.is_object()) return std::nullopt;
    NetProps props;
    for (const auto& [key, item] : data.items()) {
        auto value = ValueFromWire(item);
        if (!value) return std::nullopt;
        props.emplace(key, std::move(*value));
    }
    return props;
}

}  // namespace sevenfold
