#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/values/data_str.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// The game's own keyboard for the nickname. It slides up while its integer is above 0, holding the input with the
/// dimmer, and edits a text of letters and single blanks: the first letter is a capital, caps lock shifts one
/// letter, a full display takes nothing more. Return writes the trimmed text into the result and fires the event;
/// closing writes the text as it is.
class UIKeyboard final : public UIInteractive {
public:
    static constexpr std::string_view qwerty = "qwertyuiopasdfghjklzxcvbnm";
    static constexpr int KEY_RETURN = 13;
    static constexpr int KEY_CLOSE = 27;
    static constexpr int KEY_SPACE = 32;
    static constexpr int KEY_DELETE = 127;
    static constexpr int KEY_CAPS_LOCK = 301;
    static constexpr float SMOOTH_TIME = 0.125f;
    static constexpr float VELOCITY_SNAP = 2;

    struct KeyAction {
        engine::Object* keyRect;
        char keyChar;
        int keyCode;
    };

    UIKeyboard& SetupLetters(std::string_view path, char chBeg, char chEnd);
    UIKeyboard& SetupControl(std::string_view path, int code);
    UIKeyboard& SetupDisplay(std::string_view path);
    UIKeyboard& SetupCapsLock(std::string_view signOff, std::string_view signOn);
    UIKeyboard& SetDataResult(std::shared_ptr<DataStr> dataStr) {
        m_dataResult = std::move(dataStr);
        return *this;
    }

    const std::string& value() const { return m_value; }
    bool opened() const { return m_opened; }
    bool inTransit() const { return m_inTransit; }
    bool caps() const { return m_caps; }
    const std::vector<KeyAction>& keys() const { return m_keyActions; }

    void Update() override;
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;
    void OnPress(UIInputEvent& /*event*/) override {}
    void OnDrag(UIInputEvent& /*event*/) override {}
    void OnRelease(UIInputEvent& event) override;

private:
    void Process(const KeyAction& key);
    void Append(char c);
    void ShowValue();
    bool DisplayFull() const;
    void SetCaps(bool caps);
    void SetTransit(bool inTransit);

    std::vector<KeyAction> m_keyActions;
    std::array<engine::Object*, 2> m_signsCapsLock{};
    std::shared_ptr<DataStr> m_dataResult;
    float m_shiftY = 0;
    bool m_opened = false;
    bool m_inTransit = false;
    float m_velocity = 0;
    bool m_caps = false;
    std::string m_value;
    engine::RectTransform* m_rcDisplay = nullptr;
    engine::RectTransform* m_rcContent = nullptr;
    engine::Text* m_txtDisplay = nullptr;
};

}  // namespace sevenfold
