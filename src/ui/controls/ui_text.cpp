/*
 * Builds a string from one or two data values and fits it into the text component's box. Validate
 * composes the string, Show cleans it and keeps it whole in m_full, and Fit writes either that or
 * a shortened copy to the component. Since Fit starts from m_full each time, a box that grows gets
 * back the characters cut earlier.
 */
#include "ui/controls/ui_text.h"

#include "engine/scene/component_types.h"
#include "engine/text/text_layout.h"
#include "ui/widgets/text_format.h"

namespace sevenfold {
namespace {

// Drops control characters and stray bytes that no UTF-8 sequence starts with, keeping everything else as it is.
void Sanitize(std::string& text) {
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Line breaks survive, but tabs and the other control codes go. The write position never
        // passes the read position, so the string can be compacted in place.
        if (c < 0x20 && c != '\n') continue;
        if (c == 0x7F) continue;
        text[out++] = text[i];
    }
    text.resize(out);
}

// The start of the code point that holds byte `at`.
size_t CodePointStart(const std::string& text, size_t at) {
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

void UIText::OnInitialize() { m_text = GetComponent<engine::Text>(); }

UIText& UIText::SetDataSecond(DataPtr dataValue) {
    m_dataSecond = std::move(dataValue);
    if (m_dataSecond) m_dataSecond->Subscribe(*this);
    return *this;
}

UIText& UIText::SetTemplate(std::string pattern) {
    m_template = std::move(pattern);
    return *this;
}

void UIText::Duplicate(const UIControl& original) {
    UIControl::Duplicate(original);
    if (const auto* source = dynamic_cast<const UIText*>(&original)) {
        // Goes through the setter so that the copy subscribes to the second value itself.
        SetDataSecond(source->m_dataSecond);
        m_template = source->m_template;
    }
}

const std::string& UIText::shown() const {
    static const std::string none;
    return m_text ? m_text->text() : none;
}

void UIText::Validate() {
    if (!m_dataValue) return;
    if (m_dataCondition) {
        const bool holds = m_dataCondition->IsTrue(*m_dataValue, m_dataIndex);
        visible(holds);
        // A hidden text keeps its old string; it is composed again when Validate next finds the
        // condition true.
        if (!holds) return;
    }
    std::string s = m_dataIndex < 0 ? m_dataValue->GetValueAsString() : m_dataValue->GetValueAsString(m_dataIndex);
    if (m_dataSecond) {
        s += '/';
        s += m_dataIndex < 0 ? m_dataSecond->GetValueAsString() : m_dataSecond->GetValueAsString(m_dataIndex);
    }
    if (m_template && !m_template->empty()) s = FormatTemplate(*m_template, s);
    Show(std::move(s));
}

void UIText::Show(std::string text) {
    Sanitize(text);
    // Compares with the uncut text, because the component may hold a shortened one that would
    // never match.
    if (text == m_full && m_text && !m_text->text().empty()) return;
    m_full = std::move(text);
    Fit();
}

void UIText::Fit() {
    if (!m_text) return;
    const engine::TextStyle& style = m_text->style();
    const glm::vec2 box = m_text->rect().size;
    engine::TextStyle smallest = style;
    // A style that may shrink is measured at its smallest size, so text is cut only when shrinking
    // cannot help.
    if (style.shrink) smallest.size = std::min(style.size, style.min_size);
    auto fits = [&](std::string_view candidate) {
        const glm::vec2 size = engine::TextLayout::Measure(candidate, smallest, style.wrap ? box.x : 0.0f);
        // Wrapped text is limited by height and unwrapped text by width, with half a unit of slack
        // for rounding.
        return style.wrap ? size.y <= box.y + 0.5f : size.x <= box.x + 0.5f;
    };
    if (box.x <= 0 || fits(m_full)) {
        m_text->text(m_full);
        return;
    }
    // The longest start of the text that fits with the ellipsis after it.
    size_t lo = 0;
    size_t hi = m_full.size();
    while (lo < hi) {
        // Rounding up makes the search advance, while stepping back to a code point start can
        // bring mid down to lo; the break then prevents an endless loop. For "abcdefgh" with room
        // for five letters and the ellipsis, mid goes 4, 6, 5 and lo ends at 5.
        const size_t mid = CodePointStart(m_full, (lo + hi + 1) / 2);
        if (mid <= lo) break;
        m_scratch.assign(m_full, 0, mid);
        m_scratch += ELLIPSIS;
        if (fits(m_scratch))
            lo = mid;
        else
            hi = mid - 1;
    }
    m_scratch.assign(m_full, 0, CodePointStart(m_full, lo));
    m_scratch += ELLIPSIS;
    m_text->text(m_scratch);
}

void UIText::Register() { engine::ComponentTypes::Register<UIText>("UIText"); }

}  // namespace sevenfold
