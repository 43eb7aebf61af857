/*
 * Plays a clip by writing its curve values straight into transforms, tints and active flags. Play
 * picks the clip, Bind looks up each track's object once, and Apply evaluates the curves at a
 * given time, first from Play and then from each Update. m_bindings runs parallel to the playing
 * clip's tracks, index for index, so the two must change together. A null m_playing means stopped,
 * and Update work is suspended along with it.
 */
#include "engine/animation/animation.h"

#include "engine/animation/tinted.h"
#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr float ACTIVE_THRESHOLD = 0.5f;
}

Animation::Animation() = default;

// A clip started before Awake keeps its updates; otherwise the component idles until Play.
void Animation::Awake() { SuspendWork(Work::Update, m_playing == nullptr); }

void Animation::OnEnable() {
    // The second test keeps a clip that is already playing from being rewound to its start.
    if (play_automatically && !m_playing) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Remap(const CopyMap&) {
    // The bindings belong to the original's objects; a copy binds its own when it plays.
    m_bindings.clear();
    // Left set, this would stop OnEnable from starting the default clip, and the copy would play
    // with no bindings and move nothing.
    m_playing = nullptr;
}

void Animation::AddClip(std::shared_ptr<const Clip> clip) {
    // Dropping null here lets a failed Clip::Load be passed straight in, and lets clip()
    // dereference each entry untested. The list also owns the clips, which keeps the raw m_playing
    // pointer valid.
    if (clip) m_clips.push_back(std::move(clip));
}

const Clip* Animation::clip(std::string_view name) const {
    for (const auto& clip : m_clips) {
        if (clip->name == name) return clip.get();
    }
    return nullptr;
}

// When no clip is found, whatever was playing goes on undisturbed. Playing the current clip again
// rewinds it and binds afresh.
bool Animation::Play(std::string_view name) {
    const Clip* chosen = name.empty() ? default_clip() : clip(name);
    if (!chosen) {
        if (!name.empty()) LogWarning("{} has no clip \"{}\"", object().path(), name);
        return false;
    }
    m_playing = chosen;
    m_time = 0;
    Bind(*chosen);
    // The first pose is shown at once, without waiting for the next Update.
    Apply(0);
    SuspendWork(Work::Update, false);
    return true;
}

// The objects stay as the last Apply left them, and m_time keeps its value until the next Play
// resets it.
void Animation::Stop() {
    m_playing = nullptr;
    SuspendWork(Work::Update, true);
}

void Animation::Sample(float time) {
    // m_time is not touched, so the next Update carries on from the playing position, not from the
    // sampled one.
    if (m_playing) Apply(WrapTime(time, m_playing->length, WrapOf(*m_playing)));
}

void Animation::Update() {
    if (!m_playing) return;
    m_time += scene().delta_time() * speed;
    const Clip& clip = *m_playing;
    // A frame rarely lands on the end, so the last pose is taken at the length itself: with length
    // 0.5, a step from 0.49 to 0.51 applies 0.5. The other wrap modes run until Stop.
    if (WrapOf(clip) == WrapMode::Once && m_time >= clip.length) {
        Apply(clip.length);
        Stop();
        return;
    }
    Apply(WrapTime(m_time, clip.length, WrapOf(clip)));
}

// Paths are resolved only here, so an object added under a track's path later is not picked up
// until the next Play.
void Animation::Bind(const Clip& clip) {
    m_bindings.clear();
    m_bindings.reserve(clip.tracks.size());
    for (const Clip::Track& track : clip.tracks) {
        Binding binding;
        Object* target = object().Find(track.path);
        binding.object = Weak<Object>(target);
        // This range test needs ColorR to ColorA to stay next to each other in the enum. The first
        // Tinted component found takes the colour.
        if (target && track.property >= Clip::Property::ColorR && track.property <= Clip::Property::ColorA) {
            for (size_t i = 0; i < target->component_count() && !binding.tinted; ++i) {
                binding.tinted = dynamic_cast<Tinted*>(&target->component(i));
                // The Tinted pointer cannot tell when its component is gone, so a weak handle to
                // the same component is kept beside it for Apply to test.
                if (binding.tinted) binding.tinted_component = Weak<Component>(target->component(i));
            }
        }
        // A track without a target still gets an entry, or the later indexes would no longer match
        // the clip's tracks.
        m_bindings.push_back(std::move(binding));
    }
}

void Animation::Apply(float time) {
    using P = Clip::Property;
    // m_playing is tested on every pass because an Active track can lead to OnDisable and so to
    // Stop, after which the next line would dereference null.
    for (size_t i = 0; i < m_bindings.size() && m_playing; ++i) {
        const Clip::Track& track = m_playing->tracks[i];
        Object* target = m_bindings[i].object.get();
        if (!target) continue;
        const float value = track.curve.Evaluate(time);
        Transform& transform = target->transform();
        // Read afresh for each track, so that a position.x track and a position.y track on one
        // object add up instead of undoing each other.
        glm::vec3 position = transform.local_position();
        glm::vec3 scale = transform.local_scale();
        switch (track.property) {
            case P::PositionX:
                position.x = value;
                transform.local_position(position);
                break;
            case P::PositionY:
                position.y = value;
                transform.local_position(position);
                break;
            case P::PositionZ:
                position.z = value;
                transform.local_position(position);
                break;
            case P::ScaleX:
                scale.x = value;
                transform.local_scale(scale);
                break;
            case P::ScaleY:
                scale.y = value;
                transform.local_scale(scale);
                break;
            case P::ScaleZ:
                scale.z = value;
                transform.local_scale(scale);
                break;
            case P::Scale: transform.local_scale(glm::vec3(value)); break;
            case P::RotationX:
            case P::RotationY:
            case P::RotationZ: {
                glm::vec3 angles = transform.local_euler_angles();
                // The enum order gives the axis: RotationY minus RotationX is 1, which is
                // angles.y.
                angles[int(track.property) - int(P::RotationX)] = value;
                transform.local_euler_angles(angles);
                break;
            }
            case P::ColorR:
            case P::ColorG:
            case P::ColorB:
            case P::ColorA: {
                Tinted* tinted = m_bindings[i].tinted_component ? m_bindings[i].tinted : nullptr;
                if (!tinted) break;
                Color color = tinted->tint();
                // The order must match ColorR to ColorA in the enum: ColorB gives index 2, the
                // blue channel.
                float* channels[] = {&color.r, &color.g, &color.b, &color.a};
                *channels[int(track.property) - int(P::ColorR)] = value;
                tinted->tint(color);
                break;
            }
            // Switching an object may disable this very animation, which then stops.
            case P::Active: target->SetActive(value >= ACTIVE_THRESHOLD); break;
        }
    }
}

void Animation::Register() {
    ComponentTypes::Register<Animation>("Animation")
        .Property("play-automatically", &Animation::play_automatically)
        .Property("speed", &Animation::speed)
        .Property("clips", [](Animation& animation, std::string_view text) {
            bool sound = true;
            for (const std::string& path : property_text::Words(text)) {
                auto clip = Clip::Load(path);
                // One bad path makes the property fail, but the remaining clips are still loaded
                // and added.
                sound = sound && clip != nullptr;
                animation.AddClip(std::move(clip));
            }
            return sound;
        });
}

}  // namespace engine
