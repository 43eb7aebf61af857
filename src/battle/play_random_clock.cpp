// Reseeding from the clock lives apart from the generator itself, so that the board rules build without the
// engine (the arm64 check builds them alone).
#include <chrono>

#include "battle/play_random.h"
#include "engine/core/host.h"

namespace sevenfold {

void PlayRandom::RestartSeed() {
    using namespace std::chrono;
    const auto local = engine::Host::current().clock().local_now();
    const auto day = date::floor<date::days>(local);
    const date::hh_mm_ss time{floor<milliseconds>(local - day)};
    const auto hour = static_cast<uint32_t>(time.hours().count());
    const auto minute = static_cast<uint32_t>(time.minutes().count());
    const auto second = static_cast<uint32_t>(time.seconds().count());
    const auto millisecond = static_cast<uint32_t>(time.subseconds().count());
    SetSeed(hour ^ (minute << 3) ^ (second << 5) ^ (millisecond << 7));
}

}  // namespace sevenfold
