/*
 * Slides a panel of keys in and out and edits a string with it, driven by two shared values: an
 * integer that opens or closes it, and a text read on opening and written on Return or closing.
 * Validate notices the integer crossing zero and starts the slide, which Update carries to its
 * end. A release goes from OnRelease through Process to an edit of m_value, which ShowValue then
 * displays. OnInitialize empties the key list, so the Setup calls must come after it.
 */
#include "ui/keyboard/ui_keyboard.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/ui_screen.h"

namespace sevenfold {
namespace {

constexpr char UPPER_CASE_SHIFT = 'a' - 'A';

// Returns a view into the argument, so the source must outlive it. For "  Ann " begin is 2 and end
// is 4, giving three characters; a text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

void UIKeyboard::OnInitialize() {
    UIInteractive::OnInitialize();
    const auto* rect = rectTransform();
    m_shiftY = rect ? rect->rect().height() : 0;
    m_opened = false;
    SetTransit(false);
    // Parked one panel height below its open position of 0, which is where Update also sends it on
    // closing.
    if (auto* own = rectTransform()) own->anchored_position({own->anchored_position().x, -m_shiftY});
    object().SetActive(false);
    m_keyActions.clear();
}

UIKeyboard& UIKeyboard::SetupLetters(std::string_view path, char chBeg, char chEnd) {
    engine::Object* row = Find(path);
    const size_t first = qwerty.find(chBeg);
    const size_t last = qwerty.find(chEnd);
    if (!row || first == std::string_view::npos || last == std::string_view::npos) return *this;
    // Children take letters in keyboard order: 'a' to 'l' are indices 10 to 18, so nine children
    // get keys and further ones stay dead. Ends given in reverse order register nothing.
    for (size_t i = 0; i < row->child_count() && first + i <= last; ++i)
        m_keyActions.push_back({&row->child(i), qwerty[first + i], 0});
    return *this;
}

UIKeyboard& UIKeyboard::SetupControl(std::string_view path, int code) {
    if (engine::Object* key = Find(path)) m_keyActions.push_back({key, 0, code});
    return *this;
}

UIKeyboard& UIKeyboard::SetupDisplay(std::string_view path) {
    engine::Object* display = Find(path);
    // Expects the display to hold a content box whose first child carries the text; a shorter
    // chain leaves all three pointers as they were.
    if (!display || display->child_count() == 0 || display->child(0).child_count() == 0) return *this;
    m_rcDisplay = display->GetComponent<engine::RectTransform>();
    m_rcContent = display->child(0).GetComponent<engine::RectTransform>();
    m_txtDisplay = display->child(0).child(0).GetComponent<engine::Text>();
    return *this;
}

UIKeyboard& UIKeyboard::SetupCapsLock(std::string_view signOff, std::string_view signOn) {
    m_signsCapsLock = {Find(signOff), Find(signOn)};
    SetCaps(false);
    return *this;
}

void UIKeyboard::SetCaps(bool caps) {
    m_caps = caps;
    if (m_signsCapsLock[0]) m_signsCapsLock[0]->SetActive(!caps);
    if (m_signsCapsLock[1]) m_signsCapsLock[1]->SetActive(caps);
}

void UIKeyboard::SetTransit(bool inTransit) {
    m_inTransit = inTransit;
    // Update work runs only during a slide, so a resting keyboard has none.
    SuspendWork(engine::Work::Update, !inTransit);
}

void UIKeyboard::Validate() {
    const int n = m_dataValue ? m_dataValue->GetValueAsInteger() : 0;
    // Only a change between positive and not positive counts: going from 1 to 2 neither restarts
    // the slide nor reloads the text.
    if ((n > 0) == m_opened) return;
    m_opened = n > 0;
    if (!m_opened) {
        if (m_dataResult) m_dataResult->SetValue(m_value);
    } else {
        m_value = m_dataResult ? m_dataResult->valueOf() : std::string();
        ShowValue();
        object().SetActive(true);
    }
    // The slide starts from rest wherever the panel is, so one reopened halfway down turns back
    // from there.
    m_velocity = 0;
    SetTransit(true);
    if (m_screen) m_screen->SetOverlapMode(m_opened);
}

void UIKeyboard::Update() {
    auto* rect = rectTransform();
    if (!m_inTransit || !rect) return;
    const float target = m_opened ? 0.0f : -m_shiftY;
    glm::vec2 at = rect->anchored_position();
    at.y = engine::SmoothDamp(at.y, target, m_velocity, SMOOTH_TIME, scene().delta_time());
    // The damped motion only creeps up on its target, so a speed below VELOCITY_SNAP ends it
    // exactly there.
    if (std::abs(m_velocity) < VELOCITY_SNAP) {
        at.y = target;
        SetTransit(false);
    }
    rect->anchored_position(at);
    // A closing panel stays active until it is fully down, or the slide would vanish midway.
    if (!m_inTransit && !m_opened) object().SetActive(false);
}

void UIKeyboard::OnRelease(UIInputEvent& event) {
    for (const KeyAction& key : m_keyActions) {
        if (!key.keyRect || !IsInsideRect(*key.keyRect, event.posWorld)) continue;
        event.captured = true;
        Process(key);
        // The first key under the pointer wins, so overlapping keys cannot both act.
        return;
    }
}

void UIKeyboard::Process(const KeyAction& key) {
    switch (key.keyCode) {
        case KEY_RETURN:
            if (m_dataResult) m_dataResult->SetValue(Trim(m_value));
            if (m_screen) m_screen->OnInteraction(m_identifier, m_dataIndex);
            break;
        case KEY_CLOSE:
            // Closing goes through the shared integer; Validate does the work once it sees 0.
            if (m_dataValue) m_dataValue->SetValue(0);
            break;
        case KEY_SPACE:
            // Refuses a leading blank and a second blank in a row.
            if (m_value.empty() || m_value.back() == ' ' || DisplayFull()) return;
            m_value += ' ';
            ShowValue();
            break;
        case KEY_DELETE:
            if (m_value.empty()) return;
            m_value.pop_back();
            ShowValue();
            break;
        case KEY_CAPS_LOCK: SetCaps(!m_caps); break;
        default: Append(key.keyChar); break;
    }
}

void UIKeyboard::Append(char c) {
    if (c == 0 || DisplayFull()) return;
    // Letters from the rows are lower case and lie above 'Z'; other characters pass unchanged.
    if (c > 'Z') {
        if (m_caps) {
            c = char(c - UPPER_CASE_SHIFT);
            SetCaps(false);
        } else if (m_value.empty()) {
            c = char(c - UPPER_CASE_SHIFT);
        }
    }
    m_value += c;
    ShowValue();
}

void UIKeyboard::ShowValue() {
    if (!m_txtDisplay) return;
    m_txtDisplay->text(m_value);
    // The content box takes the text's width at once, but never more than the display's: a name longer than the
    // display (one typed elsewhere, or the last letter that filled it) wraps and shrinks inside it instead of
    // being cut at both edges.
    if (!m_rcContent) return;
    const float width = m_txtDisplay->PreferredContentSize(0).x;
    m_rcContent->SetSize(0, m_rcDisplay ? std::min(width, m_rcDisplay->rect().width()) : width);
}

// The content box is as wide as its text, so the text's width tells whether it is wider than the display.
bool UIKeyboard::DisplayFull() const {
    // The comparison is strict and made before adding, so the letter that passes the edge is
    // accepted and the next refused. Without a display or text nothing is ever full.
    return m_rcDisplay && m_txtDisplay && m_txtDisplay->PreferredContentSize(0).x > m_rcDisplay->rect().width();
}

void UIKeyboard::Register() { engine::ComponentTypes::Register<UIKeyboard>("UIKeyboard"); }

}  // namespace sevenfold
