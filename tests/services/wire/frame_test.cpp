/*
 * Drives the frame codec with real and hand-made byte streams and checks what FrameDecoder
 * reports. Bytes go in through Append in pieces of any size, and Next is then called until it
 * stops returning Message. EncodeFrame supplies well-formed frames, while Header announces a
 * length for bodies that are wrong on purpose. After TooLarge or Malformed a decoder stays failed,
 * so each bad body gets a new one.
 */
#include "services/wire/frame.h"

#include <gtest/gtest.h>

#include <string>

namespace services::wire {
namespace {

using Status = FrameDecoder::Status;

std::string Frame(const nlohmann::json& message) { return EncodeFrame(message).value(); }

// Writes the low 32 bits of the length, highest byte first: 258 becomes 0, 0, 1, 2.
std::string Header(std::size_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}

TEST(Frame, MessagesSurviveAnyCutOfTheStream) {
    const nlohmann::json first{{"op", "login"}, {"seq", 1}, {"name", "Hero 12"}};
    const nlohmann::json second{{"op", "userData.set"}, {"value", std::string(70'000, 'x')}};
    const std::string stream = Frame(first) + Frame(second);
    // Pieces of 1 and 3 bytes cut through the header itself, 4096 spreads the long body over many
    // appends, and the whole stream at once leaves two messages for the inner loop to take from
    // one append.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}, stream.size()}) {
        FrameDecoder decoder;
        std::vector<nlohmann::json> got;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            decoder.Append(std::span(stream.data() + at, std::min(piece, stream.size() - at)));
            nlohmann::json message;
            while (decoder.Next(message) == Status::Message) got.push_back(message);
        }
        ASSERT_EQ(got.size(), 2U) << "pieces of " << piece;
        EXPECT_EQ(got[0], first);
        EXPECT_EQ(got[1], second);
        EXPECT_EQ(decoder.buffered(), 0U);
    }
}

TEST(Frame, RefusesWhatIsTooLargeToSendOrReceive) {
    EXPECT_FALSE(EncodeFrame(nlohmann::json{{"value", std::string(MAX_FRAME_SIZE, 'x')}}).has_value());

    FrameDecoder decoder;
    // A header alone is enough for the refusal: no byte of the body has arrived yet.
    decoder.Append(std::span<const char>(Header(MAX_FRAME_SIZE + 1)));
    nlohmann::json message;
    EXPECT_EQ(decoder.Next(message), Status::TooLarge);
    // The stream cannot be trusted after that, whatever follows.
    decoder.Append(std::span<const char>(Frame({{"op", "login"}})));
    EXPECT_EQ(decoder.Next(message), Status::TooLarge);
}

TEST(Frame, WaitsForTheWholeFrameAndSaysHowMuchIsMissing) {
    const std::string frame = Frame({{"op", "login"}});
    FrameDecoder decoder;
    EXPECT_EQ(decoder.wanted(), HEADER_SIZE);
    // The header is complete here, so what is wanted changes from a header to the two body bytes
    // held back.
    decoder.Append(std::span(frame.data(), frame.size() - 2));
    nlohmann::json message;
    EXPECT_EQ(decoder.Next(message), Status::NeedMore);
    EXPECT_EQ(decoder.wanted(), 2U);
}

TEST(Frame, MalformedBodiesFailTheStream) {
    const std::string deep = std::string(10'000, '\x81') + '\x00';
    // The tagged body gives its size because it holds zero bytes, at which a plain literal would
    // end.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"not CBOR", "\xff\xfe"},
        {"not a map", "\x83\x01\x02\x03"},
        {"empty", ""},
        {"nested too deep", deep},
        {"tagged", std::string("\xc1\x1a\x00\x00\x00\x01", 6)},
        {"cut inside", "\xa2\x62op"},
    };
    for (const auto& each : cases) {
        FrameDecoder decoder;
        decoder.Append(std::span<const char>(Header(each.body.size()) + each.body));
        nlohmann::json message;
        EXPECT_EQ(decoder.Next(message), Status::Malformed) << each.what;
        EXPECT_TRUE(decoder.failed()) << each.what;
    }
}

TEST(Frame, NestingUpToTheLimitIsAccepted) {
    nlohmann::json message = 1;
    // Fifteen arrays around the number and the map of the request make 16 levels. The explicit
    // array call keeps a list of one element from being taken as a plain copy of it.
    for (int level = 1; level < 16; ++level) message = nlohmann::json::array({message});
    const nlohmann::json request{{"deep", message}};
    FrameDecoder decoder;
    decoder.Append(std::span<const char>(Frame(request)));
    nlohmann::json got;
    ASSERT_EQ(decoder.Next(got), Status::Message);
    EXPECT_EQ(got, request);
}

}  // namespace
}  // namespace services::wire
