#pragma once

#include <optional>
#include <string>

#include "engine/canvas/image.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Shows the sprite that its text value names ("Illustrations/Rewards/reward_goldbag"), optionally tinted by a
/// colour written after "#" as AARRGGBB. Only sprites of the game's own atlases are looked up; a text that names
/// none, from another player or not, shows the fallback sprite when one is set, else nothing.
class UIImage final : public UIControl {
public:
    UIImage& ApplyColor() {
        m_applyColor = true;
        return *this;
    }
    /// What a name that is not one of ours shows (the default avatar for the players' avatars).
    UIImage& SetFallback(std::string path) {
        m_fallback = std::move(path);
        return *this;
    }
    void Duplicate(const UIControl& original) override;
    const std::optional<std::string>& assetName() const { return m_assetName; }
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    void Clear();

    engine::SpriteImage* m_Image = nullptr;
    std::optional<std::string> m_assetName;
    bool m_applyColor = false;
    std::string m_fallback;
};

}  // namespace sevenfold
