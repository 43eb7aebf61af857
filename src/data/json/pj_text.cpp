// The text form of the tree: the writer and the tolerant reader.
#include <string>
#include <vector>

#include "data/json/pj_node.h"

namespace sevenfold::PureJSON {
namespace {

constexpr unsigned char FIRST_PRINTABLE = 32;

bool IsObject(const PJNode& node) { return node.CountElements() > 0 && node.children().front()->key().has_value(); }

void WriteOwn(const PJNode& node, std::string& out) {
    const auto& key = node.key();
    const auto& scalar = node.scalar();
    if ((!key || key->empty()) && !scalar) return;
    if (key) {
        out += '"';
        out += *key;
        out += "\":";
    }
    if (scalar) {
        out += '"';
        out += *scalar;
        out += '"';
    }
}

}  // namespace

std::string PJNode::Serialize(const PJNode& root) {
    std::string out;
    // The nodes whose children are being written, with the next child to write: no recursion, however deep.
    struct Open {
        const PJNode* node;
        size_t next;
    };
    std::vector<Open> open;
    auto write = [&](const PJNode& node) {
        WriteOwn(node, out);
        if (node.CountElements() == 0) return;
        out += IsObject(node) ? '{' : '[';
        open.push_back({&node, 0});
    };
    write(root);
    while (!open.empty()) {
        Open& top = open.back();
        const auto children = top.node->children();
        if (top.next < children.size()) {
            if (top.next > 0) out += ',';
            const PJNode& child = *children[top.next++];
            write(child);
        } else {
            out += IsObject(*top.node) ? '}' : ']';
            open.pop_back();
        }
    }
    return out;
}

/// The reader walks the text once. Each open node has its own key and value buffers; "{" and "[" open a child,
/// "," finishes the node and opens its next sibling in the same container, and "}" or "]" finish it. Structure
/// characters count wherever they stand, also inside quotes.
class Reader {
public:
    static PJNode Parse(std::string_view text) {
        PJNode root;
        std::vector<Frame> frames;
        frames.push_back({.node = &root, .parent = &root, .named = false});
        for (const char c : text) {
            Frame& frame = frames.back();
            const auto code = static_cast<unsigned char>(c);
            if (code < FIRST_PRINTABLE) continue;
            switch (c) {
                case ' ':
                    if (frame.quotes == 1) frame.active().push_back(c);
                    break;
                case '"':
                case '\'': ++frame.quotes; break;
                case ':':
                    frame.inValue = true;
                    frame.quotes = 0;
                    break;
                case '{':
                case '[': {
                    PJNode& child = frame.node->AppendChild(PJNode());
                    frames.push_back({.node = &child, .parent = frame.node, .named = c == '{'});
                    break;
                }
                case ',': {
                    Finish(frame);
                    PJNode& sibling = frame.parent->AppendChild(PJNode());
                    frame = Frame{.node = &sibling, .parent = frame.parent, .named = frame.named};
                    break;
                }
                case '}':
                case ']':
                    Finish(frame);
                    frames.pop_back();
                    // A closing bracket of the top level ends the text.
                    if (frames.empty()) return root;
                    frames.back().quotes = 0;
                    break;
                default: frame.active().push_back(c); break;
            }
        }
        while (!frames.empty()) {
            Finish(frames.back());
            frames.pop_back();
        }
        return root;
    }

private:
    struct Frame {
        PJNode* node;
        PJNode* parent;
        bool named;
        bool inValue = false;
        int quotes = 0;
        std::string keyText;
        std::string valueText;

        std::string& active() { return named && !inValue ? keyText : valueText; }
    };

    static void Finish(Frame& frame) {
        PJNode& node = *frame.node;
        if (!frame.keyText.empty()) {
            node.SetKey(std::move(frame.keyText));
        } else if (frame.named) {
            node.SetKey(std::string());
        }
        if (!frame.valueText.empty()) node.strval = std::move(frame.valueText);
        frame.keyText.clear();
        frame.valueText.clear();
    }
};

PJNode PJNode::Deserialize(std::string_view data) { return Reader::Parse(data); }

}  // namespace sevenfold::PureJSON
