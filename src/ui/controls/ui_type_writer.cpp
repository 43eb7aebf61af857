/*
 * Reveals a changed text by raising the component's visible character limit once per Update. The
 * runner is both that limit and the state: -1 means not typing and suspends Update.
 */
#include "ui/controls/ui_type_writer.h"

#include "engine/scene/component_types.h"

namespace sevenfold {
namespace {

int CodePoints(const std::string& text) {
    int count = 0;
    // Counts the bytes that are not UTF-8 continuation bytes, so a two-byte letter counts once.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

void UITypeWriter::OnInitialize() {
    m_text = GetComponent<engine::Text>();
    Typing(-1);
}

void UITypeWriter::Typing(int runner) {
    m_runner = runner;
    if (m_text) m_text->visible_characters = runner;
    SuspendWork(engine::Work::Update, runner < 0);
}

void UITypeWriter::OnEnable() { Typing(-1); }

void UITypeWriter::Validate() {
    if (!m_dataValue || !m_text) return;
    std::string s;
    GetDataString(s);
    if (s == m_text->text()) return;
    m_text->text(s);
    if (!s.empty()) Typing(0);
}

void UITypeWriter::Update() {
    if (!m_text || m_runner < 0) return;
    // For three characters the limit goes 0, 1, 2 and then -1, which ends the typing.
    if (m_runner >= CodePoints(m_text->text()) - 1)
        Typing(-1);
    else
        Typing(m_runner + 1);
    m_text->SetVerticesDirty();
}

void UITypeWriter::Register() { engine::ComponentTypes::Register<UITypeWriter>("UITypeWriter"); }

}  // namespace sevenfold
