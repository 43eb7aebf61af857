#pragma once

#include "engine/scene/component.h"
#include "ids/item_type.h"

namespace engine {
class Object;
}

namespace sevenfold {

/// A development component that shows one piece outside a battle, in one of the six colours: for looking at a
/// piece's drawing in a scene of its own. No game flow uses it.
class TestItemView final : public engine::Component {
public:
    enum class Palette { Blue = 0, Red = 1, Yellow = 2, Cyan = 3, Green = 4, Magenta = 5 };

    ItemType itemType = ItemType::Star;
    Palette palette = Palette::Blue;
    int worth = 1;
    engine::Object* itemView = nullptr;

    void Start() override;
    /// Releasing the left Alt key shows the piece in green.
    void Update() override;
    void ShowGreen();

    static void Register();
};

}  // namespace sevenfold
