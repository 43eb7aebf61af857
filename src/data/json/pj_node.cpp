/*
 * Holds the editing and lookup half of the JSON tree: children are found by key, index or path,
 * added when a writing form misses them, and removed. Lookups by key end in Find or RemoveNode,
 * which scan the children in order, so the first of several equal keys counts. Paths are walked
 * one key at a time, either read-only through Find or creating through operator[]. Each node
 * remembers in lastget the child last read by key, and whatever moves or frees children has to
 * reset it. Faults go to OnError, after which the call returns normally.
 */
#include "data/json/pj_node.h"

#include <utility>

#include "data/values/number_text.h"

namespace sevenfold::PureJSON {
namespace {

constexpr char PATH_SEPARATOR = '/';
constexpr uint32_t FNV_OFFSET = 2166136261u;
constexpr uint32_t FNV_PRIME = 16777619u;

// Empty parts are kept: "a//b" gives "a", "" and "b", and an empty path gives one empty part. The
// parts are views into the path's text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t stop = path.find(PATH_SEPARATOR, start);
        parts.push_back(path.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        if (stop == std::string_view::npos) return parts;
        start = stop + 1;
    }
}

// What an index beyond the limit gives a reader: a node outside every tree, emptied for each use.
PJNode& Detached() {
    // One node serves all callers, so a reference kept from an earlier overflow is emptied by the
    // next one.
    static PJNode scratch;
    scratch = PJNode();
    return scratch;
}

}  // namespace

std::function<void(const PjsonError&)> PjsonError::errorHandler;

PJNode::PJNode(int32_t value) : strval(std::to_string(value)) {}

PJNode::PJNode(DateTime value) : strval(FormatDate(value)) {}

PJNode::PJNode(std::span<const int32_t> values) {
    for (int32_t value : values) AppendChild(PJNode(value));
}

PJNode PJNode::FromCollection(std::span<const std::string> texts) {
    PJNode node;
    for (const std::string& text : texts) node.AppendChild(PJNode(std::string_view(text)));
    return node;
}

// The children stay where they are on the heap and only their pointers move, so the copied lastget
// is still right here. In the source it would point to a node it no longer owns, hence the reset.
PJNode::PJNode(PJNode&& other) noexcept
    : keyval(std::move(other.keyval)),
      strval(std::move(other.strval)),
      keyhash(other.keyhash),
      m_children(std::move(other.m_children)),
      lastget(other.lastget) {
    other.lastget = nullptr;
}

PJNode& PJNode::operator=(PJNode&& other) noexcept {
    if (this == &other) return *this;
    // This frees the whole subtree before the other node is read, so the value assigned must not
    // be a descendant of this node.
    ReleaseChildren();
    keyval = std::move(other.keyval);
    strval = std::move(other.strval);
    keyhash = other.keyhash;
    m_children = std::move(other.m_children);
    lastget = other.lastget;
    other.lastget = nullptr;
    return *this;
}

PJNode::~PJNode() { ReleaseChildren(); }

void PJNode::ReleaseChildren() {
    lastget = nullptr;
    if (m_children.empty()) return;
    // One level at a time, so that a deep or long tree does not take the stack with it.
    std::vector<std::unique_ptr<PJNode>> pending = std::move(m_children);
    m_children.clear();
    while (!pending.empty()) {
        std::unique_ptr<PJNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_children) pending.push_back(std::move(child));
        // The moved-from pointers left in the list are null. Were they kept, the destructor of
        // this node would find a list that is not empty and follow them.
        node->m_children.clear();
    }
}

// The one place that sets a key together with its hash; changing keyval alone would hide the child
// from Find.
void PJNode::SetKey(std::optional<std::string> key) {
    keyval = std::move(key);
    keyhash = keyval ? HashStr(*keyval) : 0;
}

PJNode& PJNode::AppendChild(PJNode value) { return AppendChild(std::make_unique<PJNode>(std::move(value))); }

// The reference stays good while the child is in the tree, because a growing vector moves the
// pointers and not the nodes. No length limit is checked here; the index and array forms do that
// themselves.
PJNode& PJNode::AppendChild(std::unique_ptr<PJNode> child) {
    m_children.push_back(std::move(child));
    return *m_children.back();
}

void PJNode::EraseChild(size_t index) {
    // Without this, the next read by key would look into a freed node.
    if (lastget == m_children[index].get()) lastget = nullptr;
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
}

// The key and its hash stay as they are. A value without a scalar also clears the old scalar, and
// a value without children leaves none.
void PJNode::TakeContent(PJNode& value) {
    strval = std::move(value.strval);
    ReleaseChildren();
    m_children = std::move(value.m_children);
    value.lastget = nullptr;
}

void PJNode::OnError(std::string message, const PJNode* node) {
    if (PjsonError::errorHandler) PjsonError::errorHandler(PjsonError{.node = node, .message = std::move(message)});
}

// 32-bit FNV-1a, relying on unsigned arithmetic to wrap. Bytes are taken as unsigned so that the
// result does not depend on whether char is signed.
int32_t PJNode::HashStr(std::string_view text) {
    uint32_t hash = FNV_OFFSET;
    for (unsigned char c : text) hash = (hash ^ c) * FNV_PRIME;
    return static_cast<int32_t>(hash);
}

// Repeating the last key skips the search. A miss changes the tree, so code that only wants to
// look should use Find.
PJNode& PJNode::operator[](std::string_view key) {
    if (lastget != nullptr && lastget->keyval && *lastget->keyval == key) return *lastget;
    PJNode* found = Find(key);
    if (found == nullptr) {
        PJNode member;
        member.SetKey(std::string(key));
        found = &AppendChild(std::move(member));
    }
    lastget = found;
    return *found;
}

void PJNode::Set(std::string_view key, PJNode value) {
    if (PJNode* found = Find(key)) {
        found->TakeContent(value);
        return;
    }
    value.SetKey(std::string(key));
    AppendChild(std::move(value));
}

// Scalars are compared as optionals: two values without a scalar count as equal, and children play
// no part.
void PJNode::AddDistinct(PJNode value) {
    for (const auto& child : m_children) {
        if (child->strval == value.strval) return;
    }
    value.SetKey(std::nullopt);
    AppendChild(std::move(value));
}

const PJNode* PJNode::Find(std::string_view key) const {
    const int32_t hash = HashStr(key);
    for (const auto& child : m_children) {
        // The hash only rules out most mismatches cheaply; the text decides, since different keys
        // can share a hash. The keyval test keeps out children without a key, whose hash is 0.
        if (child->keyhash == hash && child->keyval && *child->keyval == key) return child.get();
    }
    return nullptr;
}

PJNode* PJNode::Find(std::string_view key) { return const_cast<PJNode*>(std::as_const(*this).Find(key)); }

PJNode& PJNode::operator[](int index) {
    if (index < 0) {
        if (m_children.empty()) AppendChild(PJNode());
        return *m_children.back();
    }
    // Comes before the limit check, so children that Add placed beyond MAX_ARRAY_LENGTH can still
    // be reached; the limit stops only growth. With 2 children, index 4 appends three empty nodes
    // and returns the last.
    if (index < CountElements()) return *m_children[static_cast<size_t>(index)];
    if (index >= MAX_ARRAY_LENGTH) {
        OnError("Array overflow", this);
        return Detached();
    }
    while (CountElements() <= index) AppendChild(PJNode());
    return *m_children.back();
}

void PJNode::Set(int index, PJNode value) {
    if (index < 0) {
        AppendArray(std::move(value));
    } else {
        SetAt(index, std::move(value));
    }
}

void PJNode::SetAt(int index, PJNode value) {
    if (index < 0) {
        AppendArray(std::move(value));
        return;
    }
    if (index < CountElements()) {
        // Only the scalar is taken: the child keeps its own key and children, and those of the
        // value are dropped. Set by key, in contrast, replaces the children too.
        m_children[static_cast<size_t>(index)]->strval = std::move(value.strval);
        return;
    }
    while (CountElements() < index && CountElements() < MAX_ARRAY_LENGTH) AppendChild(PJNode());
    // The filling has already happened here: index 1500 on a list of 2 leaves 1000 nodes and drops
    // the value, whereas operator[] reports before it adds anything.
    if (index >= MAX_ARRAY_LENGTH) {
        OnError("Array overflow", this);
        return;
    }
    AppendChild(std::move(value));
}

// Never adds a node, and a negative index gives null here instead of the last child.
const PJNode* PJNode::GetAt(int index) const {
    if (index < 0 || index >= CountElements()) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

PJNode* PJNode::GetAt(int index) { return const_cast<PJNode*>(std::as_const(*this).GetAt(index)); }

const PJNode* PJNode::DeepFindByPass(std::string_view path) const {
    if (path.empty()) return nullptr;
    const PJNode* node = this;
    for (std::string_view part : SplitPath(path)) {
        node = node->Find(part);
        if (node == nullptr) return nullptr;
    }
    return node;
}

PJNode* PJNode::DeepFindByPass(std::string_view path) {
    return const_cast<PJNode*>(std::as_const(*this).DeepFindByPass(path));
}

// Missing steps are added as key-only nodes. An empty path yields the child with the empty key,
// not this node, while DeepFindByPass returns null for it.
PJNode& PJNode::DeepCreateByPass(std::string_view path) {
    PJNode* node = this;
    for (std::string_view part : SplitPath(path)) node = &(*node)[part];
    return *node;
}

bool PJNode::HasKey(std::string_view path) const { return DeepFindByPass(path) != nullptr; }

std::optional<std::string> PJNode::TryGetValue(std::string_view path) const {
    const PJNode* node = DeepFindByPass(path);
    if (node == nullptr) return std::nullopt;
    return node->GetStrValue();
}

// Cuts at the last separator: "a/b/c" looks up "a/b" and removes "c" from it. Nothing is created
// when the parent is missing.
void PJNode::RemoveKey(std::string_view path) {
    const size_t last = path.rfind(PATH_SEPARATOR);
    if (last == std::string_view::npos) {
        RemoveNode(path);
        return;
    }
    if (PJNode* parent = DeepFindByPass(path.substr(0, last))) parent->RemoveNode(path.substr(last + 1));
}

int32_t PJNode::GetIntValue(int32_t defaultValue) const {
    if (!strval) return defaultValue;
    return ParseInteger(*strval).value_or(defaultValue);
}

DateTime PJNode::GetDateValue() const {
    if (!strval) return DATE_TIME_MIN;
    return ParseDate(*strval).value_or(DATE_TIME_MIN);
}

// Children without a key give an empty text, so the result lines up by position with values().
std::vector<std::string> PJNode::keys() const {
    std::vector<std::string> result;
    for (const auto& child : m_children) result.push_back(child->keyName());
    return result;
}

std::vector<std::string> PJNode::values() const {
    std::vector<std::string> result;
    for (const auto& child : m_children) result.push_back(child->GetStrValue());
    return result;
}

// Returns -1 for a missing path, which sets it apart from an existing node without children, which
// gives 0.
int PJNode::CountElements(std::string_view path) const {
    const PJNode* node = DeepFindByPass(path);
    return node ? node->CountElements() : -1;
}

std::vector<std::string> PJNode::ToArray(std::string_view path, std::string_view key) const {
    std::vector<std::string> result;
    if (const PJNode* node = DeepFindByPass(path)) {
        for (const auto& child : node->m_children) {
            // Children lacking the key are skipped, so positions in the result need not match
            // those of the children.
            if (const PJNode* member = child->Find(key)) result.push_back(member->GetStrValue());
        }
    }
    return result;
}

std::vector<std::string> PJNode::GetValues(std::string_view key) const {
    const PJNode* member = Find(key);
    return member ? member->values() : std::vector<std::string>{};
}

PJNode* PJNode::FindWhere(std::string_view key, std::string_view value) {
    for (const auto& child : m_children) {
        const PJNode* member = child->Find(key);
        if (member != nullptr && member->strval && *member->strval == value) return child.get();
    }
    return nullptr;
}

PJNode* PJNode::FindWhere(std::string_view path, std::string_view key, std::string_view value) {
    PJNode* node = DeepFindByPass(path);
    return node ? node->FindWhere(key, value) : nullptr;
}

int PJNode::FindIndexWhereIn(std::string_view key, std::string_view value, bool required) const {
    for (size_t i = 0; i < m_children.size(); ++i) {
        const PJNode* member = m_children[i]->Find(key);
        if (member != nullptr && member->strval && *member->strval == value) return static_cast<int>(i);
    }
    if (required) OnError("Index not found: " + std::string(key) + "=" + std::string(value), this);
    return -1;
}

int PJNode::FindIndexWhere(std::string_view path, std::string_view key, std::string_view value) const {
    const PJNode* node = DeepFindByPass(path);
    // An unmatched value is reported through OnError, but a missing path returns -1 silently.
    return node ? node->FindIndexWhereIn(key, value, true) : -1;
}

bool PJNode::ContainsValue(std::string_view text) const {
    // A scalar of the node's own settles the answer; the direct children are consulted only when
    // it has none.
    if (strval) return *strval == text;
    return IsContainsValue(text);
}

bool PJNode::IsContainsValue(std::string_view text) const {
    for (const auto& child : m_children) {
        if (child->strval && *child->strval == text) return true;
    }
    return false;
}

PJNode& PJNode::AppendArray(std::string_view path) {
    PJNode& node = DeepCreateByPass(path);
    if (node.CountElements() >= MAX_ARRAY_LENGTH) {
        OnError("Array overflow", &node);
        return Detached();
    }
    return node.AppendChild(PJNode());
}

void PJNode::AppendArray(PJNode value) {
    if (CountElements() >= MAX_ARRAY_LENGTH) {
        OnError("Array overflow", this);
        return;
    }
    AppendChild(std::move(value));
}

PJNode& PJNode::Add(PJNode value) { return AppendChild(std::move(value)); }

// Removes the first match only, so a later child with the same key is the one found afterwards.
void PJNode::RemoveNode(std::string_view key) {
    const int32_t hash = HashStr(key);
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i]->keyhash == hash && m_children[i]->keyval && *m_children[i]->keyval == key) {
            EraseChild(i);
            return;
        }
    }
}

void PJNode::RemoveAt(int index) {
    if (index >= 0 && index < CountElements()) EraseChild(static_cast<size_t>(index));
}

void PJNode::RemoveAt(std::string_view path, int index) {
    if (PJNode* node = DeepFindByPass(path)) node->RemoveAt(index);
}

}  // namespace sevenfold::PureJSON
