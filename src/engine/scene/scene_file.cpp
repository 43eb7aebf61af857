#include "engine/scene/scene_file.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

int g_faults = 0;

SceneFile::Reader& CurrentReader() {
    static SceneFile::Reader reader = [](std::string_view resource) -> std::optional<SceneFile::Source> {
        auto text = Resources::Load(resource);
        if (!text) return std::nullopt;
        return SceneFile::Source{std::move(*text), std::string(resource) + ".xml"};
    };
    return reader;
}

struct Style {
    std::string type;
    std::string base;
    std::vector<std::pair<std::string, std::string>> attributes;
    int line = 0;
};

// One file being built: its text, its styles and the references waiting for the whole file.
class Builder final : public PropertyContext {
public:
    Builder(Scene& scene, std::string file, std::string_view text) : m_scene(scene), m_file(std::move(file)) {
        m_text.assign(text.begin(), text.end());
    }

    bool Parse() {
        const pugi::xml_parse_result result = m_document.load_buffer(m_text.data(), m_text.size());
        if (!result) {
            FaultAt(result.offset, result.description());
            return false;
        }
        return true;
    }

    pugi::xml_node root() const { return m_document.document_element(); }

    void ReadStyles(pugi::xml_node from, int depth = 0) {
        constexpr int DEEPEST_INCLUDE = 8;
        for (pugi::xml_node node : from.children()) {
            const std::string_view tag = node.name();
            if (tag == "include") {
                const std::string path = node.attribute("styles").value();
                if (depth >= DEEPEST_INCLUDE) {
                    Fault(node, "styles are included too deeply at \"" + path + "\"");
                    continue;
                }
                auto source = CurrentReader()(path);
                if (!source) {
                    Fault(node, "no styles at \"" + path + "\"");
                    continue;
                }
                Builder included(m_scene, source->file, source->text);
                if (!included.Parse()) continue;
                included.ReadStyles(included.root(), depth + 1);
                for (auto& [name, style] : included.m_styles) m_styles.try_emplace(name, style);
            } else if (tag == "style") {
                Style style{
                    .type = node.attribute("for").value(), .base = node.attribute("base").value(), .line = Line(node)};
                for (pugi::xml_attribute attribute : node.attributes()) {
                    const std::string_view name = attribute.name();
                    if (name == "name" || name == "for" || name == "base") continue;
                    style.attributes.emplace_back(name, attribute.value());
                }
                const std::string name = node.attribute("name").value();
                if (name.empty())
                    Fault(node, "a style needs a name");
                else
                    m_styles[name] = std::move(style);
            }
        }
    }

    // Builds an object element under `parent`.
    Object* BuildObject(pugi::xml_node node, Object* parent, int depth = 0) {
        constexpr int DEEPEST_TEMPLATE = 16;
        Object* object = nullptr;
        bool active = true;
        const std::string name = node.attribute("name").value();
        if (pugi::xml_attribute from = node.attribute("template")) {
            if (depth >= DEEPEST_TEMPLATE) {
                Fault(node, "templates nest too deeply at \"" + std::string(from.value()) + "\"");
                return nullptr;
            }
            Object* original = SceneFile::Template(m_scene, from.value());
            if (!original) {
                Fault(node, "no template at \"" + std::string(from.value()) + "\"");
                return nullptr;
            }
            active = original->active_self();
            object = &m_scene.Instantiate(*original, parent, false);
            if (!name.empty()) object->name(name);
        } else {
            if (name.empty()) Fault(node, "an object needs a name");
            object = &m_scene.CreateObject(name, parent);
        }
        CheckAttributes(node, {"name", "template", "active", "position", "rotation", "scale"});
        ReadPlacement(node, *object);
        // Components and children are made while the object is held inactive, so that nothing wakes half-built.
        object->SetActive(false);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view tag = child.name();
            if (tag == "object")
                BuildObject(child, object, depth + 1);
            else if (tag == "set")
                ApplySet(child, *object);
            else
                AddComponent(child, *object);
        }
        bool wanted = active;
        if (pugi::xml_attribute attribute = node.attribute("active")) {
            const auto value = property_text::Bool(attribute.value());
            if (value)
                wanted = *value;
            else
                Fault(node, "bad value \"" + std::string(attribute.value()) + "\" for active");
        }
        m_built.emplace_back(object, wanted);
        return object;
    }

    // Wires the references and then wakes what was built.
    void Finish(Object* top) {
        m_top = top;
        for (auto& pending : m_references) {
            Object* base = pending.path.starts_with("./") ? &pending.owner->object() : m_top;
            const std::string_view path =
                pending.path.starts_with("./") ? std::string_view(pending.path).substr(2) : pending.path;
            Object* target = base ? base->Find(path) : m_scene.Find(path);
            if (!target && !base) target = m_scene.Find(path);
            if (!target) {
                FaultLine(pending.line, "no object at \"" + pending.path + "\"");
                continue;
            }
            pending.resolve(*target);
        }
        // Objects were recorded after their children, so the top ones wake last, with everything below in place.
        for (auto& [object, active] : m_built) object->SetActive(active);
    }

    void Reference(Component& component, std::string path, std::function<void(Object&)> resolve) override {
        m_references.push_back({&component, std::move(path), std::move(resolve), m_line});
    }

    void Fault(pugi::xml_node node, const std::string& what) { FaultLine(Line(node), what); }

private:
    struct PendingReference {
        Component* owner;
        std::string path;
        std::function<void(Object&)> resolve;
        int line;
    };

    int Line(pugi::xml_node node) const { return LineAt(node.offset_debug()); }
    int LineAt(ptrdiff_t offset) const {
        return SceneFile::LineOf(std::string_view(m_text.data(), m_text.size()), offset);
    }
    void FaultAt(ptrdiff_t offset, const std::string& what) { FaultLine(LineAt(offset), what); }
    void FaultLine(int line, const std::string& what) { SceneFile::Fault(m_file, line, what); }

    // A misspelt attribute would otherwise be dropped without a word.
    void CheckAttributes(pugi::xml_node node, std::initializer_list<std::string_view> known) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (std::find(known.begin(), known.end(), std::string_view(attribute.name())) == known.end()) {
                Fault(node, "<" + std::string(node.name()) + "> has no attribute \"" + attribute.name() + "\"");
            }
        }
    }

    void ReadPlacement(pugi::xml_node node, Object& object) {
        Transform& transform = object.transform();
        auto read = [&](const char* name, auto parse, auto apply) {
            pugi::xml_attribute attribute = node.attribute(name);
            if (!attribute) return;
            if (auto value = parse(attribute.value()))
                apply(*value);
            else
                Fault(node, "bad value \"" + std::string(attribute.value()) + "\" for " + name);
        };
        read("position", property_text::Vec3, [&](glm::vec3 v) { transform.local_position(v); });
        read("rotation", property_text::Vec3, [&](glm::vec3 v) { transform.local_euler_angles(v); });
        read("scale", property_text::Vec3, [&](glm::vec3 v) { transform.local_scale(v); });
    }

    void AddComponent(pugi::xml_node node, Object& object) {
        const ComponentTypes::Type* type = ComponentTypes::Find(node.name());
        if (!type) {
            Fault(node, "unknown component type \"" + std::string(node.name()) + "\"");
            return;
        }
        Component& component = object.AddComponent(type->make(), type->traits);
        SetProperties(node, *type, component);
    }

    void ApplySet(pugi::xml_node node, Object& object) {
        const std::string path = node.attribute("path").value();
        const std::string type_name = node.attribute("component").value();
        Object* target = object.Find(path);
        if (!target) {
            Fault(node, "no object at \"" + path + "\"");
            return;
        }
        if (type_name.empty()) {
            CheckAttributes(node, {"path", "active", "position", "rotation", "scale"});
            if (pugi::xml_attribute active = node.attribute("active")) {
                const auto value = property_text::Bool(active.value());
                if (value)
                    target->SetActive(*value);
                else
                    Fault(node, "bad value \"" + std::string(active.value()) + "\" for active");
            }
            ReadPlacement(node, *target);
            return;
        }
        const ComponentTypes::Type* type = ComponentTypes::Find(type_name);
        if (!type) {
            Fault(node, "unknown component type \"" + type_name + "\"");
            return;
        }
        Component* component = nullptr;
        for (size_t i = 0; i < target->component_count() && !component; ++i) {
            Component& candidate = target->component(i);
            if (typeid(candidate) == *type->type_id) component = &candidate;
        }
        if (!component) {
            Fault(node, "no " + type_name + " at \"" + path + "\"");
            return;
        }
        SetProperties(node, *type, *component, {"path", "component"});
    }

    void SetProperties(pugi::xml_node node, const ComponentTypes::Type& type, Component& component,
                       std::initializer_list<std::string_view> skipped = {}) {
        m_line = Line(node);
        std::vector<std::pair<std::string, std::string>> values;
        if (pugi::xml_attribute style = node.attribute("style")) CollectStyle(node, style.value(), type.name, values);
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "style" || std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
            values.emplace_back(name, attribute.value());
        }
        for (const auto& [name, value] : values) {
            const auto setter = type.properties.find(name);
            if (setter == type.properties.end()) {
                Fault(node, type.name + " has no property \"" + name + "\"");
            } else if (!setter->second(component, value, *this)) {
                Fault(node, "bad value \"" + value + "\" for " + name + " of " + type.name);
            }
        }
    }

    void CollectStyle(pugi::xml_node node, const std::string& name, const std::string& type,
                      std::vector<std::pair<std::string, std::string>>& values, int depth = 0) {
        constexpr int DEEPEST_STYLE = 8;
        const auto found = m_styles.find(name);
        if (found == m_styles.end() || depth > DEEPEST_STYLE) {
            Fault(node, "no style \"" + name + "\"");
            return;
        }
        const Style& style = found->second;
        if (!style.type.empty() && style.type != type) {
            Fault(node, "style \"" + name + "\" is for " + style.type + ", not " + type);
            return;
        }
        if (!style.base.empty()) CollectStyle(node, style.base, type, values, depth + 1);
        values.insert(values.end(), style.attributes.begin(), style.attributes.end());
    }

    Scene& m_scene;
    std::string m_file;
    std::vector<char> m_text;
    pugi::xml_document m_document;
    std::map<std::string, Style, std::less<>> m_styles;
    std::vector<PendingReference> m_references;
    std::vector<std::pair<Object*, bool>> m_built;
    Object* m_top = nullptr;
    int m_line = 0;
};

Object* Build(Scene& scene, const SceneFile::Source& source, Object* parent, std::string_view kind) {
    Builder builder(scene, source.file, source.text);
    if (!builder.Parse()) return nullptr;
    pugi::xml_node root = builder.root();
    if (std::string_view(root.name()) != kind) {
        builder.Fault(root, "expected <" + std::string(kind) + ">, found <" + root.name() + ">");
        return nullptr;
    }
    builder.ReadStyles(root);
    Object* first = nullptr;
    Object* under = kind == "template" ? &scene.store() : parent;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        const std::string_view tag = node.name();
        if (tag == "object") {
            Object* made = builder.BuildObject(node, under);
            if (!first) first = made;
            if (kind == "template" && made != first) builder.Fault(node, "a template holds one object");
        } else if (tag != "include" && tag != "style") {
            builder.Fault(node, "unexpected <" + std::string(tag) + ">");
        }
    }
    builder.Finish(kind == "template" ? first : parent);
    return first;
}

struct CachedTemplate {
    Scene* scene;
    Weak<Object> original;
};

std::unordered_map<std::string, CachedTemplate>& TemplateCache() {
    static std::unordered_map<std::string, CachedTemplate> cache;
    return cache;
}

}  // namespace

void SceneFile::reader(Reader reader) { CurrentReader() = std::move(reader); }

namespace {
SceneFile::Finder& CurrentFinder() {
    static SceneFile::Finder finder = [](std::string_view resource) { return Resources::Contains(resource); };
    return finder;
}
}  // namespace

void SceneFile::finder(Finder finder) { CurrentFinder() = std::move(finder); }
bool SceneFile::ResourceExists(std::string_view resource) { return CurrentFinder()(resource); }

std::optional<SceneFile::Source> SceneFile::Read(std::string_view resource) { return CurrentReader()(resource); }

Object* SceneFile::Load(Scene& scene, std::string_view resource, Object* parent) {
    auto source = CurrentReader()(resource);
    if (!source) {
        ++g_faults;
        LogError("No scene at \"{}\"", resource);
        return nullptr;
    }
    return Build(scene, *source, parent, "scene");
}

Object* SceneFile::LoadText(Scene& scene, std::string_view text, std::string_view file, Object* parent) {
    return Build(scene, Source{std::string(text), std::string(file)}, parent, "scene");
}

Object* SceneFile::Template(Scene& scene, std::string_view resource) {
    auto& cache = TemplateCache();
    const std::string key(resource);
    if (auto found = cache.find(key); found != cache.end() && found->second.scene == &scene) {
        if (Object* original = found->second.original.get()) return original;
    }
    auto source = CurrentReader()(resource);
    if (!source) {
        LogError("No template at \"{}\"", resource);
        return nullptr;
    }
    Object* original = Build(scene, *source, nullptr, "template");
    if (original) cache[key] = {&scene, Weak<Object>(original)};
    return original;
}

Object* SceneFile::Instantiate(Scene& scene, std::string_view resource, Object* parent) {
    Object* original = Template(scene, resource);
    return original ? &scene.Instantiate(*original, parent) : nullptr;
}

int SceneFile::fault_count() { return g_faults; }

void SceneFile::Fault(std::string_view file, int line, std::string_view what) {
    ++g_faults;
    LogError("{}:{}: {}", file, line, what);
}

int SceneFile::LineOf(std::string_view text, ptrdiff_t offset) {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < ptrdiff_t(text.size()); ++i) line += text[size_t(i)] == '\n';
    return line;
}

}  // namespace engine
