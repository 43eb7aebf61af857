/*
 * Expands numbered placeholders in a single pass over the pattern, copying whatever does not match
 * character by character.
 */
#include "ui/widgets/text_format.h"

#include <cctype>

namespace sevenfold {

std::string FormatTemplate(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t end = i + 1;
            size_t index = 0;
            while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])))
                index = index * 10 + size_t(pattern[end++] - '0');
            // For "{12}" at i = 0, `end` stops at 3 and `index` is 12; "{}" fails because `end`
            // never passes i + 1.
            if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && index < args.size()) {
                out += args[index];
                // Lands on the closing brace, which the loop's increment then skips.
                i = end;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string FormatTemplate(std::string_view pattern, std::string_view arg0) {
    const std::string args[] = {std::string(arg0)};
    return FormatTemplate(pattern, args);
}

}  // namespace sevenfold
