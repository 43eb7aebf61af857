#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

/// The last stage of the sound device's mix: it keeps the sum of many sounds that start together (a cascade's pops
/// and falls over a rocket) under full scale by turning the whole mix down at once and back up smoothly, instead of
/// letting it clip. A mix that stays under the ceiling passes unchanged. The device and the offline capture run the
/// same limiter, so both give the same samples.
class AudioLimiter {
public:
    /// The loudest sample the limiter lets out: 1 dB under full scale.
    static constexpr float CEILING = 0.891f;
    /// How long the gain takes to come back most of the way after a peak.
    static constexpr float RELEASE_SECONDS = 0.08f;

    explicit AudioLimiter(int sampleRate) : m_release(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * float(sampleRate)))) {}

    /// Limits interleaved frames of `channels` samples in place.
    void Process(std::span<float> samples, int channels) {
        for (size_t frame = 0; frame + size_t(channels) <= samples.size(); frame += size_t(channels)) {
            float peak = 0;
            for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(samples[frame + size_t(c)]));
            m_gain += (1.0f - m_gain) * m_release;
            if (peak * m_gain > CEILING) m_gain = CEILING / peak;
            for (int c = 0; c < channels; ++c) samples[frame + size_t(c)] *= m_gain;
        }
    }

private:
    float m_release;
    float m_gain = 1;
};

}  // namespace engine
