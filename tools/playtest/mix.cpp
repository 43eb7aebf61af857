// playtest mix FILE.wav [--seed S] [--seconds N] [--online]: a new player's tutorial battle in the real game (or,
// with --online, the first battle from the hub after it, against a stored opponent), with every sound it asks for
// mixed offline as the sound device would mix it, on game time. FILE.wav holds the battle from a second before it
// starts to the result's music (or N seconds of the battle). Before the closing line it lists what played:
// each clip with how often and when first, the themes with their spans, and where the sounds' sum goes over full
// scale (which the device's limiter then holds down). The closing line is `mix SECONDS peak DB sum DB over COUNT`:
// the peak of what the device plays, the peak of the sum before its limiter, and the samples over full scale there.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/audio_capture.h"
#include "ids/mode_id.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

constexpr float SPLASH_WAIT = 60;
constexpr float GESTURE_WAIT = 20;
constexpr double LEAD_IN = 1;
/// The result's music, long enough to hear the victory loop come round.
constexpr float RESULT_TAIL = 10;
constexpr int TIMES_LISTED = 6;
constexpr int SETTLE_FRAMES = 60;
constexpr int TAP_ROUNDS = 12;

double Decibels(double value) { return value > 1e-9 ? 20 * std::log10(value) : -180.0; }

void ListPlays(const engine::AudioCapture& capture, double from, double to) {
    struct Uses {
        int count = 0;
        std::vector<double> times;
    };
    std::map<std::string, Uses> clips;
    for (const auto& play : capture.plays()) {
        // Themes from the start of the game, so that what played before the battle shows (at negative times).
        if (play.loop && play.start < to) {
            fmt::print("theme {} from {:.2f} s to {:.2f} s at {:.2f}, {:.2f} s in{}\n", play.path, play.start - from,
                       std::min(play.end, to) - from, play.volume, play.offset, play.fade > 0 ? ", faded in" : "");
            continue;
        }
        if (play.loop || play.start < from || play.start >= to) continue;
        Uses& uses = clips[play.path];
        ++uses.count;
        if (int(uses.times.size()) < TIMES_LISTED) uses.times.push_back(play.start - from);
    }
    for (const auto& [path, uses] : clips) {
        std::string times;
        for (double at : uses.times) times += fmt::format(" {:.2f}", at);
        fmt::print("{:4} × {} at{}{}\n", uses.count, path, times, uses.count > TIMES_LISTED ? " …" : "");
    }
    if (capture.dropped() > 0) fmt::print("{} one-shots found no free channel\n", capture.dropped());
}

// Where the mix goes over full scale, with what sounds there, so that a level can be mended at its cause.
void ListClipping(const engine::AudioCapture& capture, const std::vector<float>& mix, double from) {
    constexpr double BLOCK = 0.05;
    constexpr int LISTED = 12;
    const auto block = size_t(BLOCK * engine::AudioCapture::SAMPLE_RATE) * engine::AudioCapture::CHANNELS;
    int listed = 0;
    double last = -1;
    for (size_t at = 0; at < mix.size() && listed < LISTED; at += block) {
        float peak = 0;
        for (size_t i = at; i < std::min(mix.size(), at + block); ++i) peak = std::max(peak, std::abs(mix[i]));
        const double time = double(at) / engine::AudioCapture::CHANNELS / engine::AudioCapture::SAMPLE_RATE;
        if (peak <= 1 || time - last < 1) continue;
        last = time;
        ++listed;
        std::string sounding;
        for (const auto& play : capture.plays()) {
            if (play.start - from <= time + BLOCK && time < play.stop() - from) {
                sounding += fmt::format(" {}@{:.2f}", play.path.substr(play.path.rfind('/') + 1), play.start - from);
            }
        }
        fmt::print("over full scale at {:.2f} s ({:+.1f} dB):{}\n", time, Decibels(peak), sounding);
    }
}

// Taps through the result, reward and unboxing screens until the hub shows.
bool TapToHub(GameDriver& game) {
    for (int round = 0; round < TAP_ROUNDS && game.mode() != int(sevenfold::ModeId::Main); ++round) {
        if (!TapWhenShown(game, "Screen_TapContinue", 2) && !TapWhenShown(game, "tapArea", 1)) {
            TapWhenShown(game, "btn_Back", 1);
        }
        game.Frames(SETTLE_FRAMES);
    }
    return game.mode() == int(sevenfold::ModeId::Main);
}

// Into the battle to capture: the tutorial's, or after it the first one from the hub, without stakes.
bool EnterBattle(GameDriver& game, bool online) {
    if (!online) {
        if (!game.WaitMode(int(sevenfold::ModeId::TutorialEntry), SPLASH_WAIT)) return false;
        if (!TapWhenShown(game, "Screen_TutorialEntry/", GESTURE_WAIT)) return false;
        return game.WaitMode(int(sevenfold::ModeId::TutorialPlaying), GESTURE_WAIT);
    }
    if (!PlayFirstStart(game) || !TapToHub(game)) return false;
    if (!TapWhenShown(game, "btn_Play") || !TapWhenShown(game, "Assembly_BattleInfo_1") ||
        !TapWhenShown(game, "btn_No")) {
        return false;
    }
    return game.RunUntil([&] { return Field(game) != nullptr; }, SPLASH_WAIT);
}

void RunMix(const std::string& file, uint64_t seed, float seconds, bool online) {
    engine::AudioCapture capture;
    GameDriver game({.seed = seed});
    if (!game.failure().empty()) return Fail(game, game.failure());
    auto now = [&] { return game.host().clock().time(); };
    if (!EnterBattle(game, online)) return Fail(game, "the battle did not start");
    const double start = std::max(0.0, now() - LEAD_IN);
    const bool over = PlayBattle(game, seconds > 0 ? seconds : 900);
    if (over) game.RunUntil([] { return false; }, RESULT_TAIL);
    if (!over && seconds <= 0) return Fail(game, "the battle did not end");
    const double end = now();

    ListPlays(capture, start, end);
    // The sounds' own sum shows where levels would clip; the device's output is what the limiter makes of it.
    const auto sum = capture.Mix(start, end, false);
    ListClipping(capture, sum, start);
    const auto mix = capture.Mix(start, end);
    const auto peak = [](const std::vector<float>& samples) {
        float most = 0;
        for (float sample : samples) most = std::max(most, std::abs(sample));
        return most;
    };
    const auto limited = std::count_if(sum.begin(), sum.end(), [](float s) { return std::abs(s) > 1; });
    if (!engine::AudioCapture::WriteWav(file, mix)) return Fail(game, "cannot write " + file);
    FinishCommand(game, fmt::format("mix {:.2f} peak {:.2f} sum {:.2f} over {}", end - start, Decibels(peak(mix)),
                                    Decibels(peak(sum)), limited));
}

}  // namespace

void AddMix(CLI::App& app) {
    auto* command = app.add_subcommand("mix", "a battle's sound, mixed as the device would, into a WAV file");
    auto file = std::make_shared<std::string>();
    auto seed = std::make_shared<uint64_t>(1);
    auto seconds = std::make_shared<float>(0);
    auto online = std::make_shared<bool>(false);
    command->add_option("file", *file, "the WAV file to write")->required();
    command->add_option("--seed", *seed, "the seed of the game's random source");
    command->add_option("--seconds", *seconds, "only this many seconds of the battle (0 for all of it)");
    command->add_flag("--online", *online, "the first battle from the hub after the tutorial");
    command->callback([file, seed, seconds, online] { RunMix(*file, *seed, *seconds, *online); });
}

}  // namespace playtest
