/*
 * Turns JSON messages into length-prefixed CBOR and cuts a received byte stream back into
 * messages. Append puts new bytes behind the unread ones, and Next takes one frame off the front
 * by advancing m_read, so several frames that arrive together need several calls of Next. A
 * failure is kept in m_failed: from then on Append drops its input and Next repeats the same
 * status.
 */
#include "services/wire/frame.h"

#include "services/wire/cbor_depth.h"

#include <algorithm>

namespace services::wire {
namespace {

constexpr int BYTE_BITS = 8;

// Reads HEADER_SIZE bytes without checking, so both callers first make sure that a whole header is
// held.
std::size_t ReadLength(const std::uint8_t* header) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < HEADER_SIZE; ++i) length = (length << BYTE_BITS) | header[i];
    return length;
}

}  // namespace

std::optional<std::string> EncodeFrame(const nlohmann::json& message) {
    std::vector<std::uint8_t> body = nlohmann::json::to_cbor(message);
    if (body.size() > MAX_FRAME_SIZE) return std::nullopt;
    std::string frame(HEADER_SIZE + body.size(), '\0');
    for (std::size_t i = 0; i < HEADER_SIZE; ++i) {
        // Highest byte first: a body of 300 bytes (0x12c) gets the header 00 00 01 2c.
        frame[i] = static_cast<char>((body.size() >> (BYTE_BITS * (HEADER_SIZE - 1 - i))) & 0xff);
    }
    std::copy(body.begin(), body.end(), frame.begin() + HEADER_SIZE);
    return frame;
}

void FrameDecoder::Append(std::span<const std::uint8_t> bytes) {
    if (m_failed) return;
    // Consumed bytes are dropped only here, so that Next never moves memory for each message.
    if (m_read > 0) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read));
        m_read = 0;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void FrameDecoder::Append(std::span<const char> bytes) {
    Append(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::size_t FrameDecoder::wanted() const {
    const std::size_t held = buffered();
    if (held < HEADER_SIZE) return HEADER_SIZE - held;
    const std::size_t length = ReadLength(m_buffer.data() + m_read);
    // Zero tells the reader to call Next before reading on: the frame is complete, or its length
    // is over the limit and Next will refuse it. Otherwise, with 6 bytes held of a frame whose
    // body is 10, the answer is 4 + 10 - 6 = 8.
    if (length > m_max || held >= HEADER_SIZE + length) return 0;
    return HEADER_SIZE + length - held;
}

FrameDecoder::Status FrameDecoder::Next(nlohmann::json& message) {
    if (m_failed) return *m_failed;
    const std::size_t held = buffered();
    if (held < HEADER_SIZE) return Status::NeedMore;
    const std::uint8_t* header = m_buffer.data() + m_read;
    const std::size_t length = ReadLength(header);
    if (length > m_max) return *(m_failed = Status::TooLarge);
    // The header check above keeps this subtraction from wrapping below zero.
    if (held - HEADER_SIZE < length) return Status::NeedMore;

    const std::uint8_t* body = header + HEADER_SIZE;
    // The frame counts as consumed before it is parsed; `body` stays valid because the buffer
    // itself changes only in Append.
    m_read += HEADER_SIZE + length;
    m_last = HEADER_SIZE + length;
    // The parser recurses once for each level of nesting, so a frame of nested arrays would exhaust the stack.
    if (!IsShallowCbor(std::span(body, length))) return *(m_failed = Status::Malformed);
    // Without exceptions the parser reports a bad document as a discarded value.
    nlohmann::json parsed = nlohmann::json::from_cbor(body, body + length, true, false);
    // Strict parsing also discards a body with bytes left over after its value. A valid array or
    // number is refused too, since a message must be a map.
    if (parsed.is_discarded() || !parsed.is_object()) return *(m_failed = Status::Malformed);
    message = std::move(parsed);
    return Status::Message;
}

}  // namespace services::wire
