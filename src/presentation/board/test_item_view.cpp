/*
 * Puts a single piece on display in a scene of its own. Start hides the object's existing
 * children, instantiates the template named by the piece's traits and paints it, and Update
 * repaints that same instance in green on a key release.
 */
#include "presentation/board/test_item_view.h"

#include "battle/play_setup.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "presentation/board/piece_look.h"

namespace sevenfold {

namespace {
// Matches Palette::Green as the plain int that ColorOverlay is given.
constexpr int GREEN = 4;
}

void TestItemView::Start() {
    for (size_t i = 0; i < object().child_count(); ++i) object().child(i).SetActive(false);
    const ItemTraits* traits = PlaySetup::GetTraits(itemType);
    // Leaving early here keeps itemView null, which ShowGreen checks before it paints.
    if (!traits) return;
    itemView = engine::SceneFile::Instantiate(scene(), traits->nameTemplate, nullptr);
    if (!itemView) return;
    itemView->transform().position({0, 0, 0});
    PieceLook::Apply(*itemView, ItemTraits::ColorOverlay(static_cast<int>(palette)), worth);
}

void TestItemView::Update() {
    if (scene().keyboard().released(engine::Key::LeftAlt)) ShowGreen();
}

void TestItemView::ShowGreen() {
    if (itemView) PieceLook::Apply(*itemView, ItemTraits::ColorOverlay(GREEN), worth);
}

void TestItemView::Register() {
    engine::ComponentTypes::Register<TestItemView>("TestItemView")
        .Property("itemType", &TestItemView::itemType)
        .Property("palette", &TestItemView::palette)
        .Property("worth", &TestItemView::worth);
}

}  // namespace sevenfold
