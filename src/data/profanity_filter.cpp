/*
 * Refuses a nickname whose normalized form matches an entry of the word list. The constructor
 * splits the list into texts and rules, two vectors that must stay parallel, and Validate
 * normalizes the name once before testing it against the entries in turn. The shared filter is
 * built on first use and kept; if loading yields no text, its list is empty and every name passes.
 */
#include "data/profanity_filter.h"

#include <optional>

#include "engine/core/resources.h"

namespace sevenfold {

const ProfanityFilter& ProfanityFilter::Instance() {
    static const ProfanityFilter filter(engine::Resources::Load(FILENAME_DICTIONARY).value_or(std::string()));
    return filter;
}

bool ProfanityFilter::IsValid(std::string_view content) {
    if (content.empty()) return true;
    return Instance().Validate(content);
}

ProfanityFilter::ProfanityFilter(std::string_view dictionary) {
    while (!dictionary.empty()) {
        const size_t end = dictionary.find('\n');
        std::string_view line = dictionary.substr(0, end);
        dictionary = end == std::string_view::npos ? std::string_view() : dictionary.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // The asterisks add up to the rule: "*ab" gives 1, "ab*" gives 2 and "*ab*" gives 1 + 2 =
        // 3, which is CONTAINS.
        int32_t rule = EQUALS;
        if (line.front() == '*') {
            line.remove_prefix(1);
            rule += ENDS_WITH;
        }
        if (!line.empty() && line.back() == '*') {
            line.remove_suffix(1);
            rule += STARTS_WITH;
        }
        // An entry of asterisks alone would refuse every name.
        if (line.empty()) continue;
        m_Expulsions.emplace_back(line);
        m_Rules.push_back(rule);
    }
}

bool ProfanityFilter::Validate(std::string_view content) const {
    const std::string normal = Normalize(content);
    for (size_t i = 0; i < m_Expulsions.size(); ++i) {
        if (IsExclude(normal, m_Expulsions[i], m_Rules[i])) return false;
    }
    return true;
}

std::string ProfanityFilter::Normalize(std::string_view content) {
    std::string normal;
    for (char c : content) {
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Compares with the last character kept, after blanks are dropped and case is lowered, so
        // "A a" also shrinks to "a".
        if (!normal.empty() && normal.back() == c) continue;
        normal.push_back(c);
    }
    return normal;
}

bool ProfanityFilter::IsExclude(std::string_view content, std::string_view expulsion, int rule) {
    switch (rule) {
        case ENDS_WITH: return content.ends_with(expulsion);
        case STARTS_WITH: return content.starts_with(expulsion);
        case CONTAINS: return content.find(expulsion) != std::string_view::npos;
        default: return content == expulsion;
    }
}

}  // namespace sevenfold
