#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

#include "battle/session/battle_outlets.h"
#include "engine/scene/weak.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace sevenfold {

class BoardPlace;
class FieldView;
class EffectDriver;

/// What a battle draws with on screen: each new field's board view (on an object "FieldView" under the given
/// parent, placed on the battle screen's placeholder when there is one), the pointer over it, the heroes' attack
/// signals when characters are shown, and the sound through the audio driver.
class BoardPresentation final : public BattlePresentation, public BattleAudio {
public:
    /// Where the board stands when no placeholder is given: its centre, in the world, as on the battle screen.
    static constexpr glm::vec3 DEFAULT_CENTRE{0, -2.3f, 0};

    BoardPresentation(engine::Scene& scene, EffectDriver* effects, engine::Object* parent = nullptr,
                      BoardPlace* place = nullptr);
    ~BoardPresentation() override;

    void attackSignals(const AttackSignals* signals) { m_signals = signals; }
    /// The board view of the field made last, or none once it is gone.
    FieldView* board() const;

    std::unique_ptr<IFieldView> CreateFieldView(const std::optional<CellPattern>& pattern) override;
    const BoardPointer* boardPointer(IFieldView& view) override;
    const AttackSignals* attackSignals() override { return m_signals; }
    BattleAudio& audio() override { return *this; }

    void Sound(AudioID id, bool repeatGuard) override;
    void Variant(AudioID id, int variant, float delay) override;
    void SoundDelayed(AudioID id, float delay) override;

private:
    class Pointer;

    engine::Scene& m_scene;
    EffectDriver* m_effects;
    engine::Object* m_parent;
    BoardPlace* m_place;
    const AttackSignals* m_signals = nullptr;
    std::unique_ptr<Pointer> m_pointer;
    engine::Weak<FieldView> m_board;
};

}  // namespace sevenfold
