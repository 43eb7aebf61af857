/*
 * Turns clip XML into read-only data that animations share. Load answers from a cache or reads the
 * text and hands it to Parse, which checks the root, length, wrap and tracks, using the two name
 * tables. Past the root element, a fault is reported and parsing goes on, so one run shows the
 * faults of the whole file, yet a single fault makes the result null. Only clips that parsed
 * without fault enter the cache.
 */
#include "engine/animation/clip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <map>

#include "engine/scene/property_text.h"
#include "engine/scene/scene_file.h"

namespace engine {

namespace {

struct PropertyName {
    std::string_view name;
    Clip::Property property;
};

using P = Clip::Property;
// Names are compared whole and with case, so "scale" and "scale.x" stay distinct. A property
// without an entry here cannot be used from a file.
constexpr std::array PROPERTY_NAMES{
    PropertyName{.name = "position.x", .property = P::PositionX},
    PropertyName{.name = "position.y", .property = P::PositionY},
    PropertyName{.name = "position.z", .property = P::PositionZ},
    PropertyName{.name = "scale.x", .property = P::ScaleX},
    PropertyName{.name = "scale.y", .property = P::ScaleY},
    PropertyName{.name = "scale.z", .property = P::ScaleZ},
    PropertyName{.name = "scale", .property = P::Scale},
    PropertyName{.name = "rotation.x", .property = P::RotationX},
    PropertyName{.name = "rotation.y", .property = P::RotationY},
    PropertyName{.name = "rotation.z", .property = P::RotationZ},
    PropertyName{.name = "color.r", .property = P::ColorR},
    PropertyName{.name = "color.g", .property = P::ColorG},
    PropertyName{.name = "color.b", .property = P::ColorB},
    PropertyName{.name = "color.a", .property = P::ColorA},
    PropertyName{.name = "active", .property = P::Active},
};

struct WrapName {
    std::string_view name;
    WrapMode wrap;
};

constexpr std::array WRAP_NAMES{
    WrapName{.name = "Once", .wrap = WrapMode::Once},
    WrapName{.name = "Loop", .wrap = WrapMode::Loop},
    WrapName{.name = "PingPong", .wrap = WrapMode::PingPong},
    WrapName{.name = "Clamp", .wrap = WrapMode::Clamp},
};

}  // namespace

std::shared_ptr<const Clip> Clip::Parse(std::string_view text, std::string_view file) {
    pugi::xml_document document;
    // load_buffer works on its own copy, so `text` stays unchanged for counting lines in later
    // faults.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    auto fault = [&](ptrdiff_t offset, const std::string& what) {
        SceneFile::Fault(file, SceneFile::LineOf(text, offset), what);
    };
    if (!result) {
        fault(result.offset, result.description());
        return nullptr;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "clip") {
        fault(root.offset_debug(), "expected <clip>, found <" + std::string(root.name()) + ">");
        return nullptr;
    }
    auto clip = std::make_shared<Clip>();
    // A missing attribute reads as an empty string, so a clip without a name is no fault.
    // Animation::Play cannot pick it by name, since an empty name there means the default clip.
    clip->name = root.attribute("name").value();
    bool sound = true;
    // Zero is accepted as a length; a negative one is a fault.
    if (const auto length = property_text::Float(root.attribute("length").value()); length && *length >= 0) {
        clip->length = *length;
    } else {
        fault(root.offset_debug(), "a clip needs a length in seconds");
        sound = false;
    }
    // The attribute may be left out, which keeps the Once default, but a name not in the table is
    // a fault.
    if (pugi::xml_attribute wrap = root.attribute("wrap")) {
        const auto found = std::find_if(WRAP_NAMES.begin(), WRAP_NAMES.end(),
                                        [&](const WrapName& entry) { return entry.name == wrap.value(); });
        if (found == WRAP_NAMES.end()) {
            fault(root.offset_debug(), "unknown wrap \"" + std::string(wrap.value()) + "\"");
            sound = false;
        } else {
            clip->wrap = found->wrap;
        }
    }
    for (pugi::xml_node node : root.children("track")) {
        Track track;
        track.path = node.attribute("path").value();
        const std::string_view property = node.attribute("property").value();
        const auto found = std::find_if(PROPERTY_NAMES.begin(), PROPERTY_NAMES.end(),
                                        [&](const PropertyName& entry) { return entry.name == property; });
        auto curve = property_text::CurveValue(node.attribute("keys").value());
        // At most one fault is reported per track: if both the property and the keys are bad, only
        // the property is named.
        if (found == PROPERTY_NAMES.end()) {
            fault(node.offset_debug(), "unknown property \"" + std::string(property) + "\"");
            sound = false;
        } else if (!curve) {
            fault(node.offset_debug(), "bad keys \"" + std::string(node.attribute("keys").value()) + "\"");
            sound = false;
        } else {
            track.property = found->property;
            track.curve = std::move(*curve);
            // File order is kept, and Animation::Apply follows it, so a "scale.x" track after a
            // "scale" track on the same object wins on its axis.
            clip->tracks.push_back(std::move(track));
        }
    }
    return sound ? clip : nullptr;
}

std::shared_ptr<const Clip> Clip::Load(std::string_view resource) {
    // The cache shares ownership and is never emptied, so a loaded clip lives as long as the
    // program. std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<const Clip>, std::less<>> cache;
    if (auto found = cache.find(resource); found != cache.end()) return found->second;
    auto source = SceneFile::Read(resource);
    if (!source) {
        SceneFile::Fault(resource, 0, "no clip here");
        return nullptr;
    }
    auto clip = Parse(source->text, source->file);
    // Failures are not remembered, so asking for a bad resource again reads it and reports its
    // faults again.
    if (clip) cache.emplace(std::string(resource), clip);
    return clip;
}

}  // namespace engine
