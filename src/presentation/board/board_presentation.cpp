/*
 * Connects a battle to the scene. CreateFieldView builds the board object and gives the battle a
 * link that owns it, while the pointer and the presentation keep only weak references to the
 * newest board. Pointer positions go from pixels through the main camera into the board's space,
 * and sounds go straight on to the audio driver.
 */
#include "presentation/board/board_presentation.h"

#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "presentation/audio/audio_driver.h"
#include "presentation/board/field_view.h"

namespace sevenfold {

/// The engine's pointer as the board input reads it, in the board's own space.
class BoardPresentation::Pointer final : public BoardPointer {
public:
    explicit Pointer(engine::Scene& scene) : m_scene(scene) {}
    void board(FieldView* view) { m_board = view; }

    bool pressed() const override { return m_scene.pointer().pressed(); }
    bool released() const override { return m_scene.pointer().released(); }
    bool held() const override { return m_scene.pointer().held(); }
    glm::vec2 pixel() const override { return m_scene.pointer().position(); }
    // Subtracting the board's origin makes cell 0, 0 the zero point: world (-1, -2.3) over a board
    // at (-3, -5.3) gives (2, 3). Without a camera or a board the pixel comes back unconverted.
    glm::vec2 PixelToBoard(glm::vec2 pixel) const override {
        const engine::OrthographicCamera* camera = engine::OrthographicCamera::main();
        if (!camera || !m_board) return pixel;
        return glm::vec2(camera->ScreenToWorld(pixel) - m_board.get()->transform().position());
    }
    // Cells stand one world unit apart, so the screen width of one unit is the width of a piece.
    float PixelsPerItem() const override {
        const engine::OrthographicCamera* camera = engine::OrthographicCamera::main();
        if (!camera) return 1;
        return camera->WorldToScreen({1, 0, 0}).x - camera->WorldToScreen({0, 0, 0}).x;
    }

private:
    engine::Scene& m_scene;
    engine::Weak<FieldView> m_board;
};

BoardPresentation::BoardPresentation(engine::Scene& scene, EffectDriver* effects, engine::Object* parent,
                                     BoardPlace* place)
    : m_scene(scene),
      m_effects(effects),
      m_parent(parent),
      m_place(place),
      m_pointer(std::make_unique<Pointer>(scene)) {}

BoardPresentation::~BoardPresentation() = default;

std::unique_ptr<IFieldView> BoardPresentation::CreateFieldView(const std::optional<CellPattern>& pattern) {
    engine::Object& object = m_scene.CreateObject("FieldView", m_parent);
    // Stays hidden while it is built; the link's Activate switches it on.
    object.SetActive(false);
    // The origin is the centre of cell 0, 0, three cells from the board's centre both ways, so a
    // height of -2.3 becomes -5.3. A placeholder overrides this in Initialize.
    object.transform().position(DEFAULT_CENTRE - glm::vec3(3, 3, 0));
    FieldView& view = object.AddComponent<FieldView>();
    view.Initialize(m_place, pattern, m_effects);
    auto link = std::make_unique<FieldViewLink>(view);
    m_pointer->board(&view);
    m_board = &view;
    return link;
}

FieldView* BoardPresentation::board() const { return m_board.get(); }

const BoardPointer* BoardPresentation::boardPointer(IFieldView&) { return m_pointer.get(); }

// Without a driver instance the request is dropped.
void BoardPresentation::Sound(AudioID id, bool repeatGuard) {
    if (AudioDriver* driver = AudioDriver::Instance()) driver->PlaySound(id, repeatGuard);
}

void BoardPresentation::Variant(AudioID id, int variant, float delay) { AudioDriver::Variant(id, variant, delay); }

void BoardPresentation::SoundDelayed(AudioID id, float delay) { AudioDriver::Sound(id, delay); }

}  // namespace sevenfold
