#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/image.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Shows one look from a library of images kept in the scene (one entry per child, its first child the normal look
/// and its second the disabled one), chosen by its integer and enabled or not by a status word's low byte.
class UISpriteLibrary final : public UIControl {
public:
    /// A library of looks; libraries are shared by every control that names the same scene path.
    class AssetLibrary {
    public:
        explicit AssetLibrary(engine::Object* root);
        static AssetLibrary& Get(std::string_view path);
        /// Forgets every library: they point into the scene that the interface was declared in, so a new
        /// declaration (a new game in the same process) must find them afresh.
        static void Clear() { g_AssetLibs.clear(); }
        std::vector<engine::SpriteImage*> m_ImagesDefault;
        std::vector<engine::SpriteImage*> m_ImagesDisabled;

    private:
        static inline std::map<std::string, std::unique_ptr<AssetLibrary>, std::less<>> g_AssetLibs;
    };

    UISpriteLibrary& SetLibrary(std::string_view pathLibrary);
    UISpriteLibrary& SetDataStatus(DataPtr dataval, bool strictlyEnabled);
    void Duplicate(const UIControl& original) override;
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    AssetLibrary* m_Library = nullptr;
    DataPtr m_dataStatus;
    bool m_strictlyEnabled = false;
    engine::SpriteImage* m_Image = nullptr;
    int m_assetIndex = -1;
    int m_assetState = -1;
};

}  // namespace sevenfold
