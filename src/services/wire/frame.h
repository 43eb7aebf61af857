#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace services::wire {

/// One message on the wire is a frame: a 4-byte big-endian length, then that many bytes of CBOR. Both ends refuse a
/// frame longer than MAX_FRAME_SIZE before reading its body, so a peer cannot make the other hold more than that.
inline constexpr std::size_t HEADER_SIZE = 4;
inline constexpr std::size_t MAX_FRAME_SIZE = 1024 * 1024;

/// The frame of a message, or none when its encoding would be longer than MAX_FRAME_SIZE.
std::optional<std::string> EncodeFrame(const nlohmann::json& message);

/// Cuts a byte stream into messages. Bytes arrive in any pieces; each complete frame decodes to one message. Once
/// the stream has gone wrong (an oversized or malformed frame) the decoder stays failed: nothing after such a frame
/// can be trusted to start on a frame boundary.
class FrameDecoder {
public:
    enum class Status { Message, NeedMore, TooLarge, Malformed };

    /// A decoder that refuses frames longer than `max_frame`, which is at most MAX_FRAME_SIZE.
    explicit FrameDecoder(std::size_t max_frame = MAX_FRAME_SIZE) : m_max(max_frame) {}

    void Append(std::span<const std::uint8_t> bytes);
    void Append(std::span<const char> bytes);

    /// The next message into `message` when the status is Message.
    Status Next(nlohmann::json& message);

    /// Bytes held that belong to frames not yet complete.
    std::size_t buffered() const { return m_buffer.size() - m_read; }
    /// How many more bytes the frame in progress needs at least, so that a reader can ask for no more than that.
    std::size_t wanted() const;
    bool failed() const { return m_failed.has_value(); }
    /// The length of the last frame that Next gave out, its header included.
    std::size_t last_size() const { return m_last; }

private:
    std::size_t m_max;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_read = 0;
    std::size_t m_last = 0;
    std::optional<Status> m_failed;
};

}  // namespace services::wire
