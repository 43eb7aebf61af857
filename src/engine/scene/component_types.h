#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/property_text.h"

namespace engine {

/// What a property setter may ask of the file it is read from: references to other objects are resolved once the
/// whole file is built, since they may point forwards.
class PropertyContext {
public:
    virtual ~PropertyContext() = default;
    /// Calls `resolve` with the object at `path` once the file is built: a path from the top of the file, or below
    /// the component's own object when it starts with "./". A missing object is reported and `resolve` not called.
    virtual void Reference(Component& component, std::string path, std::function<void(Object&)> resolve) = 0;
};

/// The registry of component types by name, so that scene files can make components and set their properties.
/// Every layer registers its own at start (and in the scene checker of the build):
///
///     ComponentTypes::Register<Spinner>("Spinner")
///         .Property("speed", &Spinner::m_speed)
///         .Property("axis", [](Spinner& s, std::string_view text) { ... return ok; });
///
/// Registering a name again replaces it.
class ComponentTypes {
public:
    using Setter = std::function<bool(Component&, std::string_view, PropertyContext&)>;

    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        const std::type_info* type_id = nullptr;
        Component::Traits traits;
        std::map<std::string, Setter, std::less<>> properties;
    };

    template <class T>
    class Registration {
    public:
        explicit Registration(Type& type) : m_type(&type) {}

        /// A field, of the type or of a base of it, read by the reader of its type.
        template <class Field, class Owner>
        Registration& Property(std::string name, Field Owner::*field);
        /// A setter that reads the text itself; false when the text is not a value of it.
        Registration& Property(std::string name, std::function<bool(T&, std::string_view)> set) {
            m_type->properties[std::move(name)] = [set = std::move(set)](Component& c, std::string_view text,
                                                                         PropertyContext&) {
                return set(static_cast<T&>(c), text);
            };
            return *this;
        }
        /// A reference to another object, by path.
        Registration& Reference(std::string name, std::function<void(T&, Object&)> set) {
            m_type->properties[std::move(name)] = [set = std::move(set)](Component& c, std::string_view text,
                                                                         PropertyContext& context) {
                context.Reference(c, std::string(text), [&c, set](Object& target) { set(static_cast<T&>(c), target); });
                return true;
            };
            return *this;
        }
        /// A reference to a component of type C on another object, by the object's path.
        template <class C>
        Registration& Reference(std::string name, C* T::*field) {
            return Reference(std::move(name),
                             [field](T& owner, Object& target) { owner.*field = target.template GetComponent<C>(); });
        }
        Registration& Reference(std::string name, Object* T::*field) {
            return Reference(std::move(name), [field](T& owner, Object& target) { owner.*field = &target; });
        }

    private:
        Type* m_type;
    };

    template <class T>
    static Registration<T> Register(std::string name) {
        Type& type = Add(name);
        type.make = [] { return std::make_unique<T>(); };
        type.type_id = &typeid(T);
        type.traits = Component::TraitsOf<T>();
        // Every component can be switched off in a file.
        type.properties["enabled"] = [](Component& c, std::string_view text, PropertyContext&) {
            const auto value = property_text::Bool(text);
            if (value) c.enabled(*value);
            return value.has_value();
        };
        return Registration<T>(type);
    }

    static const Type* Find(std::string_view name);

private:
    static Type& Add(const std::string& name);
};

namespace detail {
template <class Field>
std::optional<Field> ReadField(std::string_view text) {
    using namespace property_text;
    if constexpr (std::is_same_v<Field, float>)
        return Float(text);
    else if constexpr (std::is_same_v<Field, bool>)
        return Bool(text);
    else if constexpr (std::is_same_v<Field, int>)
        return Int(text);
    else if constexpr (std::is_same_v<Field, std::string>)
        return std::string(text);
    else if constexpr (std::is_same_v<Field, glm::vec2>)
        return Vec2(text);
    else if constexpr (std::is_same_v<Field, glm::vec3>)
        return Vec3(text);
    else if constexpr (std::is_same_v<Field, glm::vec4>)
        return Vec4(text);
    else if constexpr (std::is_same_v<Field, Color>)
        return ColorValue(text);
    else if constexpr (std::is_same_v<Field, Curve>)
        return CurveValue(text);
    else if constexpr (std::is_same_v<Field, std::vector<std::string>>)
        return Words(text);
    else if constexpr (std::is_enum_v<Field>) {
        const auto value = Int(text);
        if (!value) return std::nullopt;
        return Field(*value);
    } else
        static_assert(sizeof(Field) == 0, "no reader for this type of field; give a setter");
}
}  // namespace detail

template <class T>
template <class Field, class Owner>
ComponentTypes::Registration<T>& ComponentTypes::Registration<T>::Property(std::string name, Field Owner::*field) {
    static_assert(std::is_base_of_v<Owner, T>);
    m_type->properties[std::move(name)] = [field](Component& c, std::string_view text, PropertyContext&) {
        auto value = detail::ReadField<Field>(text);
        if (value) static_cast<Owner&>(static_cast<T&>(c)).*field = std::move(*value);
        return value.has_value();
    };
    return *this;
}

}  // namespace engine
