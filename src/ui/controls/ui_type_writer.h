#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Shows its text typed out, one more character a frame; appearing shows the whole text at once.
class UITypeWriter final : public UIControl {
public:
    void OnEnable() override;
    void Update() override;
    bool typing() const { return m_runner >= 0; }
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    void Typing(int runner);

    engine::Text* m_text = nullptr;
    int m_runner = -1;
};

}  // namespace sevenfold
