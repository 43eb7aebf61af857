/*
 * Hands each line to one replaceable sink, created on first use.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
    // In the order of LogLevel, whose value is the index.
    constexpr std::array PREFIXES = {"info", "warning", "error"};
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s: %.*s\n", PREFIXES[static_cast<size_t>(level)], static_cast<int>(line.size()),
                 line.data());
}

LogSink& Sink() {
    static LogSink sink = WriteToStandardError;
    return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

void Log(LogLevel level, std::string_view line) {
    if (Sink()) Sink()(level, line);
}

}  // namespace engine
