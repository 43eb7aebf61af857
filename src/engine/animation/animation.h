#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Tinted;

/// Plays keyframe clips on its object: one clip at a time, from the start or on from where it is, with the clip's
/// wrap mode. A clip that plays once leaves its objects as its last keys put them and stops. Playing costs a frame's
/// work only while a clip plays.
class Animation : public Component {
public:
    Animation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Remap(const CopyMap& map) override;

    void AddClip(std::shared_ptr<const Clip> clip);
    const Clip* clip(std::string_view name) const;
    /// The first clip added, which `Play()` plays.
    const Clip* default_clip() const { return m_clips.empty() ? nullptr : m_clips.front().get(); }

    /// Starts the named clip (the default one when empty) from its start; false when there is no such clip.
    bool Play(std::string_view name = {});
    void Stop();
    bool is_playing() const { return m_playing != nullptr; }
    float time() const { return m_time; }
    /// Puts the objects where the playing clip has them at `time`.
    void Sample(float time);

    /// Plays the default clip whenever the component is enabled.
    bool play_automatically = true;
    float speed = 1;
    /// The wrap mode every clip plays with instead of its own, for an owner that wants a looping clip played once.
    std::optional<WrapMode> wrap;

    static void Register();

private:
    struct Binding {
        Weak<Object> object;
        Weak<Component> tinted_component;
        Tinted* tinted = nullptr;
    };
    WrapMode WrapOf(const Clip& clip) const { return wrap.value_or(clip.wrap); }
    void Bind(const Clip& clip);
    void Apply(float time);

    std::vector<std::shared_ptr<const Clip>> m_clips;
    const Clip* m_playing = nullptr;
    std::vector<Binding> m_bindings;
    float m_time = 0;
};

}  // namespace engine
