/*
 * Copies the sprite and colour of a library image in the scene onto this object's image.
 * AssetLibrary reads the children of a scene object once per path and stays in a shared map until
 * Clear; the controls hold plain pointers to it. Validate picks the entry by index and the normal
 * or disabled look by status, and does nothing while both are unchanged.
 */
#include "ui/controls/ui_sprite_library.h"

#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace sevenfold {

UISpriteLibrary::AssetLibrary::AssetLibrary(engine::Object* root) {
    if (!root) return;
    for (size_t i = 0; i < root->child_count(); ++i) {
        engine::Object& entry = root->child(i);
        // A missing look is stored as null, so both lists keep one entry per child and share the
        // same indices.
        m_ImagesDefault.push_back(entry.child_count() > 0 ? entry.child(0).GetComponent<engine::SpriteImage>()
                                                          : nullptr);
        m_ImagesDisabled.push_back(entry.child_count() > 1 ? entry.child(1).GetComponent<engine::SpriteImage>()
                                                           : nullptr);
    }
}

UISpriteLibrary::AssetLibrary& UISpriteLibrary::AssetLibrary::Get(std::string_view path) {
    // A path whose root is null is cached too, as an empty library, and is not looked up again
    // until Clear.
    auto found = g_AssetLibs.find(path);
    if (found == g_AssetLibs.end())
        found =
            g_AssetLibs.emplace(std::string(path), std::make_unique<AssetLibrary>(engine::Scene::current().Find(path)))
                .first;
    return *found->second;
}

void UISpriteLibrary::OnInitialize() {
    m_Image = GetComponent<engine::SpriteImage>();
    if (m_Image) m_Image->enabled(false);
    m_assetIndex = -1;
    // Validate masks the state to 0..255, so -1 never matches and the first call always goes
    // through.
    m_assetState = -1;
}

UISpriteLibrary& UISpriteLibrary::SetLibrary(std::string_view pathLibrary) {
    m_Library = &AssetLibrary::Get(pathLibrary);
    return *this;
}

UISpriteLibrary& UISpriteLibrary::SetDataStatus(DataPtr dataval, bool strictlyEnabled) {
    m_dataStatus = std::move(dataval);
    m_strictlyEnabled = strictlyEnabled;
    if (m_dataStatus) m_dataStatus->Subscribe(*this);
    return *this;
}

void UISpriteLibrary::Duplicate(const UIControl& original) {
    UIControl::Duplicate(original);
    if (const auto* source = dynamic_cast<const UISpriteLibrary*>(&original)) {
        m_Library = source->m_Library;
        // Goes through the setter so that the copy subscribes to the status value as well.
        SetDataStatus(source->m_dataStatus, source->m_strictlyEnabled);
    }
}

void UISpriteLibrary::Validate() {
    const int idx = m_dataValue ? DataInteger(-1) : m_dataIndex;
    const int status = DataValue::GetInt(m_dataStatus.get(), m_dataIndex, 1);
    const int state = status & 0xFF;
    if (idx == m_assetIndex && state == m_assetState) return;
    m_assetIndex = idx;
    m_assetState = state;
    if (!m_Image) return;
    // A status of 0x0102 has state 2: enabled normally, disabled when strict. 0x0100 has state 0
    // and is disabled either way.
    const bool enabled = m_strictlyEnabled ? state == 1 : state != 0;
    const engine::SpriteImage* source = nullptr;
    if (m_Library) {
        const auto& list = enabled ? m_Library->m_ImagesDefault : m_Library->m_ImagesDisabled;
        if (idx >= 0 && idx < int(list.size())) source = list[size_t(idx)];
    }
    if (!source) {
        m_Image->enabled(false);
        return;
    }
    m_Image->sprite(source->sprite(), source->sprite_path());
    m_Image->color(source->color());
    m_Image->enabled(true);
}

void UISpriteLibrary::Register() { engine::ComponentTypes::Register<UISpriteLibrary>("UISpriteLibrary"); }

}  // namespace sevenfold
