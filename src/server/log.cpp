/*
 * Sends each log line to the sink that is set, or to standard error when there is none.
 */
#include "server/log.h"

#include <cstdio>
#include <mutex>

namespace server {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void SetLogSink(LogSink sink) {
    const std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

void LogLine(std::string_view line) {
    // The lock is held while the sink runs, so a sink must not log or replace itself.
    const std::lock_guard lock(SinkMutex());
    if (Sink()) return Sink()(line);
    fmt::print(stderr, "sevenfold-server: {}\n", line);
}

}  // namespace server
