#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/values/date_time.h"

namespace sevenfold::PureJSON {

class PJNode;

/// A fault found in a tree ("Array overflow", "Index not found: "). Nothing is done with one unless somebody sets
/// the hook.
struct PjsonError {
    const PJNode* node = nullptr;
    std::string message;

    static std::function<void(const PjsonError&)> errorHandler;
};

/// One node of the game's own JSON tree, in which both save documents are held.
///
/// Every scalar is a text, and a node may have a key, a scalar and children at once. A node whose first child has
/// a key (possibly empty) is an object, one whose first child has none an array, and one with a key and nothing
/// else is key-only: the form of every missing key when it is first read, since reading by key adds what is
/// missing. The text form has no escapes and no blanks; reading is tolerant, accepts any text whatever, and never
/// runs deeper than the heap allows, however deeply the text nests. Children are owned by their parent; nodes
/// keep their address while they are in a tree.
class PJNode {
public:
    static constexpr int MAX_ARRAY_LENGTH = 1000;
    static constexpr std::string_view DATE_PATTERN = "M-d-y-H-m";

    PJNode() = default;
    explicit PJNode(std::string_view text) : strval(std::string(text)) {}
    explicit PJNode(const char* text) : PJNode(std::string_view(text)) {}
    explicit PJNode(int32_t value);
    explicit PJNode(DateTime value);
    /// One child per integer, in order.
    explicit PJNode(std::span<const int32_t> values);
    /// One child per text, in order.
    static PJNode FromCollection(std::span<const std::string> texts);

    PJNode(PJNode&& other) noexcept;
    PJNode& operator=(PJNode&& other) noexcept;
    PJNode(const PJNode&) = delete;
    PJNode& operator=(const PJNode&) = delete;
    ~PJNode();

    static std::string Serialize(const PJNode& root);
    static PJNode Deserialize(std::string_view data);

    // Access by key.

    /// The first child with `key`; a new key-only child when there is none.
    PJNode& operator[](std::string_view key);
    /// An existing child takes the value's scalar and children and keeps its key and place; otherwise the value
    /// is appended under `key`.
    void Set(std::string_view key, PJNode value);
    /// Appends the value without a key unless a child already holds its scalar: a set of scalars.
    void AddDistinct(PJNode value);
    PJNode* Find(std::string_view key);
    const PJNode* Find(std::string_view key) const;

    // Access by index.

    /// The child at `index` (the last for a negative index), made with empty ones before it when missing.
    PJNode& operator[](int index);
    /// A negative index appends; another one replaces the scalar of an existing child, or fills up to it with
    /// empty nodes and appends the value. Indexes from `MAX_ARRAY_LENGTH` on report "Array overflow".
    void Set(int index, PJNode value);
    void SetAt(int index, PJNode value);
    PJNode* GetAt(int index);
    const PJNode* GetAt(int index) const;

    // Paths of keys separated by "/".

    PJNode* DeepFindByPass(std::string_view path);
    const PJNode* DeepFindByPass(std::string_view path) const;
    PJNode& DeepCreateByPass(std::string_view path);
    bool HasKey(std::string_view path) const;
    /// The scalar at `path` (the empty text for none) when the path exists.
    std::optional<std::string> TryGetValue(std::string_view path) const;
    void RemoveKey(std::string_view path);

    // Typed reads.

    int32_t GetIntValue(int32_t defaultValue) const;
    /// The smallest date-time when there is no date.
    DateTime GetDateValue() const;
    std::string GetStrValue() const { return strval.value_or(std::string()); }
    std::string keyName() const { return keyval.value_or(std::string()); }
    const std::optional<std::string>& key() const { return keyval; }
    const std::optional<std::string>& scalar() const { return strval; }
    /// A node converts to its scalar.
    explicit operator std::optional<std::string>() const { return strval; }

    // The children.

    std::vector<std::string> keys() const;
    std::vector<std::string> values() const;
    int CountElements() const { return static_cast<int>(m_children.size()); }
    int CountElements(std::string_view path) const;
    std::vector<std::string> ToArray(std::string_view path, std::string_view key) const;
    std::vector<std::string> GetValues(std::string_view key) const;
    PJNode* FindWhere(std::string_view key, std::string_view value);
    PJNode* FindWhere(std::string_view path, std::string_view key, std::string_view value);
    // `required` must be a bool: a text there would silently pick this form.
    template <std::same_as<bool> Bool>
    int FindIndexWhere(std::string_view key, std::string_view value, Bool required) const {
        return FindIndexWhereIn(key, value, required);
    }
    int FindIndexWhere(std::string_view path, std::string_view key, std::string_view value) const;
    bool ContainsValue(std::string_view text) const;
    bool ContainsValue(int32_t value) const { return ContainsValue(std::to_string(value)); }
    bool IsContainsValue(std::string_view text) const;

    class Children;
    Children children();
    std::span<const std::unique_ptr<PJNode>> children() const { return m_children; }

    // Changing the children.

    PJNode& AppendArray(std::string_view path);
    void AppendArray(PJNode value);
    PJNode& Add(PJNode value);
    void RemoveNode(std::string_view key);
    void RemoveAt(int index);
    void RemoveAt(std::string_view path, int index);

    static int32_t HashStr(std::string_view text);

private:
    friend class Reader;

    static void OnError(std::string message, const PJNode* node);
    int FindIndexWhereIn(std::string_view key, std::string_view value, bool required) const;
    PJNode& AppendChild(PJNode value);
    PJNode& AppendChild(std::unique_ptr<PJNode> child);
    void EraseChild(size_t index);
    void TakeContent(PJNode& value);
    void ReleaseChildren();
    void SetKey(std::optional<std::string> key);

    std::optional<std::string> keyval;
    std::optional<std::string> strval;
    int32_t keyhash = 0;
    std::vector<std::unique_ptr<PJNode>> m_children;
    // The child that the last read by key returned: the save store reads one member several times in a row.
    PJNode* lastget = nullptr;
};

/// The children of a node in order, as nodes.
class PJNode::Children {
public:
    explicit Children(std::vector<std::unique_ptr<PJNode>>& children) : m_children(children) {}
    class iterator {
    public:
        explicit iterator(std::vector<std::unique_ptr<PJNode>>::iterator at) : m_at(at) {}
        PJNode& operator*() const { return **m_at; }
        iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        std::vector<std::unique_ptr<PJNode>>::iterator m_at;
    };
    iterator begin() { return iterator(m_children.begin()); }
    iterator end() { return iterator(m_children.end()); }

private:
    std::vector<std::unique_ptr<PJNode>>& m_children;
};

inline PJNode::Children PJNode::children() { return Children(m_children); }

}  // namespace sevenfold::PureJSON
