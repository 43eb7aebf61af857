#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sevenfold {

/// Decides whether a nickname that the player typed may be shown to others.
///
/// The word list is the text resource "ProfanityDictionary", one entry a line: "*x*" refuses names containing x,
/// "x*" names starting with it, "*x" names ending with it, and a bare x that name alone. Names are compared in
/// lower case with the blanks removed and each run of one letter collapsed ("Mr Baad Guy" is "mrbadguy"), so the
/// entries are written in that form.
class ProfanityFilter {
public:
    /// An empty name passes (the caller refuses it for its length).
    static bool IsValid(std::string_view content);

    static constexpr std::string_view FILENAME_DICTIONARY = "ProfanityDictionary";

    /// A filter over the given list's text, as the resource holds it.
    explicit ProfanityFilter(std::string_view dictionary);

    bool Validate(std::string_view content) const;
    static std::string Normalize(std::string_view content);
    static bool IsExclude(std::string_view content, std::string_view expulsion, int rule);

private:
    enum Rule : int32_t { EQUALS = 0, ENDS_WITH = 1, STARTS_WITH = 2, CONTAINS = 3 };

    static const ProfanityFilter& Instance();

    std::vector<std::string> m_Expulsions;
    std::vector<int32_t> m_Rules;
};

}  // namespace sevenfold
