// The frame decoder's fuzz target. Built with a fuzzing compiler (clang with its fuzzer runtime) it explores
// inputs on its own, from the folder beside it:
//   clang++ -std=c++20 -fsanitize=fuzzer,address -Isrc tests/services/fuzz/frame_decoder_fuzz.cpp
//   src/services/wire/*.cpp -o frame_fuzz && ./frame_fuzz tests/services/fuzz/corpus
// The tests run every file of the corpus through it; an input that finds a fault joins the corpus.

#include <cstddef>
#include <cstdint>
#include <span>

#include "services/wire/frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte splits the input in two deliveries, so that frames cut anywhere are tried too.
    const std::size_t cut = size > 0 ? data[0] % (size + 1) : 0;
    services::wire::FrameDecoder decoder;
    decoder.Append(std::span(data, cut));
    nlohmann::json message;
    while (decoder.Next(message) == services::wire::FrameDecoder::Status::Message) {
        // Whatever decodes must encode again: the server echoes parts of requests in its replies.
        (void)services::wire::EncodeFrame(message);
    }
    decoder.Append(std::span(data + cut, size - cut));
    while (decoder.Next(message) == services::wire::FrameDecoder::Status::Message) {
        (void)services::wire::EncodeFrame(message);
    }
    return 0;
}
