// The particle emitter: bursts and rates, lives that end, a pool that never grows while playing, and emission that
// keeps its pace at any frame rate.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/core/host.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Builds the emitter on an inactive object, because enabling it starts the system and emits
    // the burst. Setting the fields first makes that first emission use them. Equal ends of the
    // lifetime range give each particle exactly the same life.
    ParticleSystem& Make(float rate, int burst, float lifetime, float duration) {
        Object& object = scene.CreateObject("Emitter");
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.rate = rate;
        system.burst = burst;
        system.lifetime = {lifetime, lifetime};
        system.duration = duration;
        system.max = 200;
        object.SetActive(true);
        return system;
    }

    // The members are still alive while this body runs, so the folder is removed before the host
    // is destroyed.
    ~ParticleSystemTest() override { std::filesystem::remove_all(m_profile); }

    // Declared before the host, whose initialiser reads it; the scene likewise comes before the
    // runner that refers to it.
    std::filesystem::path m_profile =
        std::filesystem::temp_directory_path() / ("particles-" + std::to_string(getpid()));
    Host host{{.clock = Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
               .seed = 5,
               .profile = m_profile}};
    Scene scene;
    FrameRunner runner{scene};
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifeAndTheSystemThenStops) {
    ParticleSystem& system = Make(0, 12, 0.5f, 0.05f);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.particles().size(), 12u);  // at once, on enabling
    // At 0.45 seconds emission has long ended, but the particles live to 0.5. The further 0.1
    // seconds takes them past that, and only then does the system count as stopped.
    runner.RunFor(0.45f);
    EXPECT_EQ(system.particles().size(), 12u);
    runner.RunFor(0.1f);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_FALSE(system.isPlaying());
    DrawList list;
    runner.Frame(&list);
    EXPECT_EQ(list.quad_count(), 0u);
}

TEST_F(ParticleSystemTest, ARateEmitsAsManyAtAnyFrameRate) {
    // Forty a second over half a second should give 20 at any step. The lifetime of 10 seconds
    // keeps particles from dying before they are counted, and the tolerance allows for steps that
    // do not divide the time evenly.
    const auto emitted = [&](float step) {
        runner.step(step);
        ParticleSystem& system = Make(40, 0, 10, 1);
        runner.RunFor(0.5f);
        const size_t count = system.particles().size();
        // Destroying the object and running a frame clears it away before the next emitter is
        // made.
        system.object().Destroy();
        runner.Frame();
        return count;
    };
    EXPECT_NEAR(static_cast<double>(emitted(1.0f / 30)), 20.0, 1.5);
    EXPECT_NEAR(static_cast<double>(emitted(1.0f / 144)), 20.0, 1.5);
}

TEST_F(ParticleSystemTest, TheLiveParticlesStayInTheirPool) {
    // A rate of 300 with lives of 0.3 seconds would keep about 90 particles alive, so the cap of
    // 64 is truly put to use.
    ParticleSystem& system = Make(300, 50, 0.3f, 1);
    system.loop = true;
    system.max = 64;
    runner.Frame();
    // An unchanged address after two seconds of play shows that the storage was not reallocated.
    const Particle* storage = system.particles().data();
    for (int i = 0; i < 120; ++i) {
        runner.Frame();
        EXPECT_LE(system.particles().size(), 64u);
    }
    EXPECT_EQ(system.particles().data(), storage);
    // Stopping ends the emission; the live ones play out.
    system.Stop();
    EXPECT_TRUE(system.isPlaying());
    // Slightly longer than one life, so even a particle emitted just before the stop has ended.
    runner.RunFor(0.35f);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheyAreWithTheirColour) {
    ParticleSystem& system = Make(0, 1, 1, 0.05f);
    system.object().transform().position({2, 3, -5});
    system.Play();
    system.color = Color{1, 0, 0, 1};
    // Enabling has already emitted a particle with the old position and colour. Clearing removes
    // what is live, so the next Play emits one that uses the new values.
    system.Clear();
    system.Play();
    DrawList list;
    runner.Frame(&list);
    ASSERT_EQ(list.quad_count(), 1u);
    const Quad& quad = list.quad(0);
    // The midpoint of two opposite corners is the centre whatever the quad's size or rotation.
    const glm::vec3 centre = (quad.corners[0].position + quad.corners[2].position) * 0.5f;
    EXPECT_NEAR(centre.x, 2, 1e-4);
    EXPECT_NEAR(centre.y, 3, 1e-4);
    EXPECT_NEAR(centre.z, -5, 1e-4);
    EXPECT_FLOAT_EQ(quad.corners[0].color.r, 1);
    EXPECT_FLOAT_EQ(quad.corners[0].color.g, 0);
}

}  // namespace
}  // namespace engine
