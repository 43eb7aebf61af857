#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Scene;

/// Scene files: the objects of a screen, and object templates, written as XML. A file is a `<scene>` of objects, a
/// `<template>` holding one object that others copy, or a `<styles>` sheet:
///
///     <scene>
///       <include styles="UI/Styles"/>
///       <object name="Root Canvas">
///         <Canvas/>
///         <object name="Play" template="UI/Templates/Button" position="0 -300 0">
///           <set path="Label" component="Text" text="PLAY"/>
///         </object>
///       </object>
///     </scene>
///
/// An `<object>` has a `name`, and optionally `active`, `position`, `rotation` (Euler degrees), `scale` and a
/// `template` to copy. Any other element inside an object is a component of the registered type of that name, its
/// attributes its properties; `style="Name"` first applies the attributes of a `<style name="Name" for="Type">`
/// (which may have a `base` style). `<set>` changes properties of a component already on an object below, as the
/// copy of a template has. Every fault is logged as "file:line: what" and skipped, so a damaged file shows what it
/// can; the build's scene checker turns any such line into a failed build.
class SceneFile {
public:
    struct Source {
        std::string text;
        std::string file;  // for messages
    };
    /// Where files come from: the baked resources unless the scene checker says otherwise.
    using Reader = std::function<std::optional<Source>(std::string_view resource)>;
    static void reader(Reader reader);
    /// Whether a resource of any kind exists: what properties that name sprites or sounds check. The baked index
    /// unless the scene checker says otherwise, since at build time nothing is baked yet.
    using Finder = std::function<bool(std::string_view resource)>;
    static void finder(Finder finder);
    static bool ResourceExists(std::string_view resource);
    /// Reads a file through the current reader.
    static std::optional<Source> Read(std::string_view resource);

    /// Builds the objects of the scene file at `resource` under `parent` (the top of the scene when null); returns
    /// the first of them, or null when the file is missing or holds none.
    static Object* Load(Scene& scene, std::string_view resource, Object* parent = nullptr);
    /// The same from text, with `file` naming it in messages.
    static Object* LoadText(Scene& scene, std::string_view text, std::string_view file, Object* parent = nullptr);

    /// A copy of the template at `resource` under `parent`; the template is read once per scene and kept.
    static Object* Instantiate(Scene& scene, std::string_view resource, Object* parent = nullptr);
    /// The loaded original of a template, in the scene's store; null when it cannot be loaded.
    static Object* Template(Scene& scene, std::string_view resource);

    /// Faults logged by loads since the program started; the scene checker fails on any.
    static int fault_count();
    /// Logs a fault of a file that belongs with the scenes (a clip) and counts it.
    static void Fault(std::string_view file, int line, std::string_view what);
    /// The line of a byte offset in a text, for such messages.
    static int LineOf(std::string_view text, ptrdiff_t offset);
};

}  // namespace engine
