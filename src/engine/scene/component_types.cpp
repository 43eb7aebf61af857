/*
 * Holds the registered component types in one map by name, created on first use.
 */
#include "engine/scene/component_types.h"

namespace engine {

namespace {
std::map<std::string, ComponentTypes::Type, std::less<>>& Types() {
    static std::map<std::string, ComponentTypes::Type, std::less<>> types;
    return types;
}
}  // namespace

ComponentTypes::Type& ComponentTypes::Add(const std::string& name) {
    Type& type = Types()[name];
    // Drops the setters of an earlier registration of the name. Map entries do not move, so
    // references to them outlast later additions.
    type = Type{};
    type.name = name;
    return type;
}

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

}  // namespace engine
