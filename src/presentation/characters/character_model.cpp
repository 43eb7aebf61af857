/*
 * Turns a model's XML and the shared rig's XML into one mesh, in which every expression owns a run
 * of indices: outlined solids, then plain solids, then paint. Build parses both documents and
 * hands them to an Assembly, whose Run works in a fixed order: expressions and scale, joints,
 * poses solved against those joints, then shapes tied to joint numbers. Vertices are appended as
 * the tree is walked, while triangles gather in lists that become the mesh's indices at the end.
 * Blend and Overlay then combine the stored poses, and Place turns one into joint matrices.
 */
#include "presentation/characters/character_model.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/matrix.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/shape_builder.h"
#include "engine/render/shape_paint.h"

namespace sevenfold {

namespace {

using engine::Polygon;
using engine::Shape;
using engine::ShapeBuilder;

// Half a pixel at the size the characters are shown largest.
constexpr float TESSELLATION_ERROR = 0.005F;
constexpr const char* RIG = "Characters/Rig";
constexpr glm::vec3 INK{0x24 / 255.0F, 0x12 / 255.0F, 0x2e / 255.0F};
constexpr float DEFAULT_YAW = 28;
constexpr float DEFAULT_CROSS = 0.14F;
constexpr float DEFAULT_TIP = 0.012F;
constexpr int MIN_OVAL = 10;
constexpr int MAX_OVAL = 28;
constexpr float OVAL_DETAIL = 2.5F;

// Commas count as spaces, so "1,2 3" gives three numbers. Reading stops at the first text that is
// not a number, and a missing attribute gives an empty list.
std::vector<float> Floats(const pugi::xml_node& node, const char* name) {
    std::string text = node.attribute(name).as_string();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    std::vector<float> values;
    for (float f = 0; in >> f;) values.push_back(f);
    return values;
}

// A single number fills all three axes: scale="2" gives (2, 2, 2). Otherwise the numbers replace
// the fallback from the left, so "1 2" over a fallback of 0 gives (1, 2, 0).
glm::vec3 Vec(const pugi::xml_node& node, const char* name, glm::vec3 fallback = glm::vec3(0)) {
    const std::vector<float> v = Floats(node, name);
    if (v.size() == 1) return glm::vec3(v[0]);
    for (size_t i = 0; i < v.size() && i < 3; ++i) fallback[int(i)] = v[i];
    return fallback;
}

float Num(const pugi::xml_node& node, const char* name, float fallback = 0) {
    return node.attribute(name).as_float(fallback);
}

/// Euler degrees applied z, then x, then y.
glm::mat4 Rotation(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost matrix acts on a point first, so the factors stand in the reverse of the order
    // in which the turns apply.
    return glm::rotate(glm::mat4(1), r.y, {0, 1, 0}) * glm::rotate(glm::mat4(1), r.x, {1, 0, 0}) *
           glm::rotate(glm::mat4(1), r.z, {0, 0, 1});
}

// Pairs the numbers up as x and y; an odd one left at the end is dropped.
std::vector<glm::vec2> Points2(const pugi::xml_node& node, const char* name) {
    const std::vector<float> f = Floats(node, name);
    std::vector<glm::vec2> points;
    for (size_t i = 0; i + 1 < f.size(); i += 2) points.emplace_back(f[i], f[i + 1]);
    return points;
}

// Mesh indices of one expression, kept apart by how they are drawn, because Run must write each
// kind as one unbroken run.
struct Lists {
    std::vector<uint32_t> outlined, solid, paint;
};

/// The assembly of one model: the shapes go into the mesh once, and their triangles into the lists of every
/// expression that shows them.
class Assembly {
public:
    // Both references are kept, so the model and the error string must outlive the assembly. The
    // string must also start empty, since any text in it counts as a failure.
    Assembly(CharacterModel& model, std::string& error) : m_model(model), m_error(error) {}

    bool Run(const pugi::xml_node& rig, const pugi::xml_node& root);

private:
    // "#ff8000" gives red 1, green 128/255 and blue 0, with full alpha. Other names are looked up
    // in the palette; an unknown one sets the error and still returns a colour, so callers can go
    // on until the error is checked.
    glm::vec4 Colour(std::string_view name) {
        if (!name.empty() && name[0] == '#') {
            const unsigned long x = std::stoul(std::string(name.substr(1)), nullptr, 16);
            return {float((x >> 16) & 255) / 255, float((x >> 8) & 255) / 255, float(x & 255) / 255, 1};
        }
        if (auto found = m_palette.find(std::string(name)); found != m_palette.end()) return found->second;
        m_error = "no colour " + std::string(name);
        return {1, 0, 1, 1};
    }
    // The top and bottom colours of a shape. One name serves for both, and a node without a colour
    // takes the fallback.
    std::pair<glm::vec4, glm::vec4> Colours(const pugi::xml_node& node, const char* fallback = "ink") {
        std::istringstream in(node.attribute("color").as_string(fallback));
        std::string a;
        std::string b;
        in >> a >> b;
        const glm::vec4 top = Colour(a);
        return {top, b.empty() ? top : Colour(b)};
    }
    /// The expressions that show a node of this mood.
    std::vector<size_t> Showing(std::string_view mood) const {
        // Moods are matched against the source of an expression, not its own name. If a model
        // never mentions "victory", that expression's source is "idle", and nodes of mood "idle"
        // show in it too.
        std::vector<size_t> out;
        for (size_t i = 0; i < EXPRESSIONS.size(); ++i) {
            if (CharacterModel::Shows(mood, m_source[i])) out.push_back(i);
        }
        return out;
    }

    void Joints(const pugi::xml_node& rig, const pugi::xml_node& root);
    void Poses(const pugi::xml_node& source);
    void Node(const pugi::xml_node& node, const glm::mat4& placement, int joint, std::string_view mood);
    Shape Solid(const pugi::xml_node& node);
    void Paint(const pugi::xml_node& node, const Shape& host, float side, Shape& out, size_t expression);
    void Eye(const pugi::xml_node& node, const Shape& host, const glm::mat3& view, float side, Shape& out,
             std::string_view variant);

    CharacterModel& m_model;
    std::string& m_error;
    ShapeBuilder m_builder{TESSELLATION_ERROR};
    std::unordered_map<std::string, glm::vec4> m_palette;
    // For each expression, the mood name used to pick its nodes: its own if the model mentions it
    // anywhere, else "idle".
    std::array<std::string, EXPRESSIONS.size()> m_source;
    std::array<Lists, EXPRESSIONS.size()> m_lists;
    // Numbers of the joints whose vertices take the head's shadow. A name the rig lacks adds -1,
    // which matches no shape, as shapes hang on joints from 0 up.
    std::set<int> m_shadowed;
    float m_size = 1;  // the whole figure's scale: bosses stand taller than heroes
};

// The rig's entries create joints; the model's entries only move existing ones. A parent's number
// is looked up when its child is added, so parents must come first in the rig; Poses and Place
// rely on that order too.
void Assembly::Joints(const pugi::xml_node& rig, const pugi::xml_node& root) {
    const auto set = [&](const pugi::xml_node& e, bool define) {
        const std::string name = e.attribute("name").as_string();
        const std::string parent = e.attribute("parent").as_string();
        // When a joint is created, its "mirror" decides whether there are two. When it is moved, a
        // bare name that is no joint is taken for a pair, and both sides are set.
        const bool two = define ? Num(e, "mirror") != 0 : m_model.joint(name) < 0;
        for (int s = 0; s <= int(two); ++s) {
            const std::string suffix = two ? (s != 0 ? "R" : "L") : "";
            // The right side is the left one with x negated. With size 1.5, at="0.2 1 0" puts L at
            // (0.3, 1.5, 0) and R at (-0.3, 1.5, 0).
            const glm::vec3 at = Vec(e, "at") * glm::vec3(s != 0 ? -1 : 1, 1, 1) * m_size;
            if (define) {
                // The exact parent name wins, then the one with this side's suffix, so the right
                // half of a pair hangs on the right half of its parent. If neither exists the
                // parent is -1, and the joint stands in model space.
                const int p = m_model.joint(parent) >= 0 ? m_model.joint(parent) : m_model.joint(parent + suffix);
                m_model.joints.push_back({name + suffix, p, at});
            } else if (const int j = m_model.joint(name + suffix); j >= 0) {
                m_model.joints[size_t(j)].at = at;
            }
        }
    };
    for (const auto& e : rig.children("joint")) set(e, true);
    for (const auto& e : root.children("joint")) set(e, false);
    // Without a joint called "head", joint 0 stands in for it.
    m_model.head = std::max(0, m_model.joint("head"));
    // The head's shadow falls on what lies below it: hips, chest and upper arms.
    for (const char* name : {"root", "hips", "chest", "armL", "armR"}) m_shadowed.insert(m_model.joint(name));
}

// A pose may be written relative to the parent or in model space. Each joint is therefore solved
// in model space first, then stored as a move, turn and scale within its parent, the form that
// Blend and Place work on.
void Assembly::Poses(const pugi::xml_node& source) {
    const size_t count = m_model.joints.size();
    for (const auto& p : source.children("pose")) {
        CharacterModel::Pose pose{.yaw = Num(p, "yaw", DEFAULT_YAW),
                                  .joints = std::vector<CharacterModel::JointPose>(count),
                                  .given = std::vector<bool>(count, false)};
        std::vector<glm::mat4> world(count);
        for (size_t j = 0; j < count; ++j) {
            const auto& joint = m_model.joints[j];
            // The parent's matrix is already final here, because parents have lower numbers than
            // their children.
            const glm::mat4 parent = joint.parent < 0 ? glm::mat4(1) : world[size_t(joint.parent)];
            glm::mat4 x = parent * glm::translate(glm::mat4(1), joint.at);
            if (const auto k = p.child(joint.name.c_str())) {
                pose.given[j] = true;
                x = x * glm::translate(glm::mat4(1), Vec(k, "move") * m_size);
                // An aim keeps only the joint's position. The turn and scale from its parents are
                // dropped, and the joint's downward axis is turned to the given model-space
                // direction: aim="1 0 0" points a hanging limb along +x. The direction must not be
                // zero, as it is normalized.
                if (k.attribute("aim")) {
                    x = glm::translate(glm::mat4(1), glm::vec3(x[3])) *
                        glm::toMat4(glm::rotation(glm::vec3(0, -1, 0), glm::normalize(Vec(k, "aim"))));
                }
                // Likewise keeps only the position, but sets the turn in model-space degrees. It
                // comes after the aim, so it wins if both are given; "rot" and "scale" then act on
                // top of either.
                if (k.attribute("abs")) x = glm::translate(glm::mat4(1), glm::vec3(x[3])) * Rotation(Vec(k, "abs"));
                x = x * Rotation(Vec(k, "rot")) * glm::scale(glm::mat4(1), Vec(k, "scale", glm::vec3(1)));
            }
            world[j] = x;
            // Taking the parent out again makes the result relative. With abs="0 0 0" under a
            // parent turned 30 degrees about z, the stored turn is -30 degrees about z, which
            // cancels the parent's.
            const glm::mat4 local = glm::inverse(parent) * x;
            CharacterModel::JointPose& out = pose.joints[j];
            // The lengths of the columns are the scale, and dividing by them leaves the pure
            // rotation that quat_cast needs, so no axis may be scaled to 0.
            const glm::vec3 scale(glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                                  glm::length(glm::vec3(local[2])));
            out.scale = scale;
            // The rest offset is taken off because Place adds it back.
            out.move = glm::vec3(local[3]) - joint.at;
            out.rotation = glm::quat_cast(
                glm::mat3(glm::vec3(local[0]) / scale.x, glm::vec3(local[1]) / scale.y, glm::vec3(local[2]) / scale.z));
        }
        m_model.poses.insert_or_assign(p.attribute("name").as_string(), std::move(pose));
    }
}

// Builds a shape in its own space, coloured but not placed. A type it does not know sets the error
// and yields an empty shape, so the caller must look at the error before using it.
Shape Assembly::Solid(const pugi::xml_node& e) {
    const std::string_view type = e.name();
    const float taper = Num(e, "taper");
    Shape shape;
    if (type == "ellipsoid") {
        shape = m_builder.Ellipsoid(Vec(e, "size"), Num(e, "square", 2), taper);
    } else if (type == "box") {
        shape = m_builder.RoundedBox(Vec(e, "size"), Num(e, "round", 0.03F), taper);
    } else if (type == "capsule" || type == "cone") {
        const std::vector<float> f = Floats(e, "path");
        std::vector<glm::vec3> path;
        for (size_t i = 0; i + 2 < f.size(); i += 3) path.emplace_back(f[i], f[i + 1], f[i + 2]);
        const std::vector<float> r = Floats(e, "r");
        // Only a cone passes a tip size; a capsule passes none.
        shape = m_builder.Tube(path, r, type == "cone" ? std::optional(Num(e, "tip", DEFAULT_TIP)) : std::nullopt);
    } else if (type == "torus") {
        const std::vector<float> r = Floats(e, "r");
        // With fewer than two radii the torus stays empty, and no error is set.
        if (r.size() >= 2) shape = m_builder.Torus(r[0], r[1], Num(e, "tall", 1));
    } else if (type == "lathe") {
        ShapeBuilder::Lathe lathe{.profile = Points2(e, "profile"),
                                  .round = Num(e, "round", 0.02F),
                                  .arc_degrees = Num(e, "arc", 360),
                                  .sides = int(Num(e, "sides")),
                                  .scallop = Vec(e, "scallop"),
                                  .thin = Num(e, "thin"),
                                  .seal = Num(e, "seal") != 0,
                                  .facets = Num(e, "facet") != 0,
                                  .radial = Num(e, "radial") != 0};
        shape = m_builder.Turn(lathe);
    } else {
        m_error = "unknown shape " + std::string(type);
        return shape;
    }
    if (Num(e, "sheet") != 0) ShapeBuilder::Flatten(shape);
    const auto [top, bottom] = Colours(e);
    // The finish holds gloss, glow and ink. Its last value stays 0 here, because only Node knows
    // which joint the shape hangs on and so whether the head's shadow reaches it.
    ShapeBuilder::Colour(shape, top, bottom, {Num(e, "gloss"), Num(e, "glow"), Num(e, "ink", 1), 0});
    return shape;
}

// Draws one eye on the host, from back to front: ink rim, white, dark iris, coloured iris, pupil,
// two glints. Everything is worked out for the unmirrored eye, and `put` flips x last; whatever
// must not flip is multiplied by `side` beforehand, so that the two flips cancel. An empty variant
// draws the plain eye.
void Assembly::Eye(const pugi::xml_node& e, const Shape& host, const glm::mat3& view, float side, Shape& out,
                   std::string_view variant) {
    const glm::vec2 c(Vec(e, "at"));
    const glm::vec2 s(Vec(e, "size"));
    const glm::vec4 ink(INK, 1);
    const auto put = [&](Polygon p, glm::vec4 a, glm::vec4 b) {
        for (glm::vec2& v : p) v.x *= side;
        engine::paint::Apply(host, view, p, {.top = a, .bottom = b, .finish = {0, 1, 0, 0}, .through = false}, out);
    };
    const auto stroke = [&](std::vector<glm::vec2> path, std::vector<float> widths) {
        for (const Polygon& q : engine::paint::Stroke(path, widths, false)) put(q, ink, ink);
    };
    if (variant == "blink") {
        // A closed eye is one stroke that sags in the middle, from -0.1 of the half-height at its
        // ends to -0.45.
        stroke({c + s * glm::vec2(-1, -0.1F), c + s * glm::vec2(0, -0.45F), c + s * glm::vec2(1, -0.1F)},
               {0.016F, 0.026F, 0.016F});
        return;
    }
    if (variant == "victory") {
        // Here the stroke arches up instead, with its middle at 0.75 of the half-height.
        stroke({c + s * glm::vec2(-0.9F, -0.25F), c + s * glm::vec2(0, 0.75F), c + s * glm::vec2(0.9F, -0.25F)},
               {0.016F, 0.03F, 0.016F});
        return;
    }
    constexpr float DEFEAT_LID = 0.4F;
    constexpr float DEFEAT_SLANT = -16;
    constexpr glm::vec2 DEFEAT_LOOK{0, -0.3F};
    // Defeat goes through the ordinary eye below, with its own lid, slant and look in place of the
    // node's.
    const bool defeat = variant == "defeat";
    glm::vec2 look = defeat ? DEFEAT_LOOK : glm::vec2(Vec(e, "look"));
    // The look goes the same way in both eyes, while the cross flips with the eye and turns both
    // irises towards the middle. For an eye at x 0.3 with half-width 0.1 and no look, a cross of
    // 0.14 puts the iris at 0.286, and at -0.286 in the mirrored eye.
    look.x = look.x * side - Num(e, "cross", DEFAULT_CROSS);
    const float lid = defeat ? DEFEAT_LID : Num(e, "lid");
    const float slant = std::tan(glm::radians(defeat ? DEFEAT_SLANT : Num(e, "slant")));
    const float low = Num(e, "low");
    const int segments = std::clamp(m_builder.Segments(std::max(s.x, s.y) * OVAL_DETAIL), MIN_OVAL, MAX_OVAL);
    const auto oval = [&](glm::vec2 centre, glm::vec2 size) {
        return engine::paint::Oval(centre, size, 0, 2, segments);
    };
    const auto lids = [&](Polygon p, float up, float down) {
        // The lid's edge runs from the top of the eye at 0 to its bottom at 1; a lid of 0.4 puts
        // it at 0.2 of the half-height above the centre. The upper and lower cuts run in opposite
        // directions because they keep opposite sides.
        glm::vec2 q = c + glm::vec2(0, s.y * (1 - 2 * lid) + up);
        p = engine::paint::Cut(p, q, q - glm::vec2(1, slant));
        // The lower lid's cut is sloped, so even at 0 it would take a corner off the eye; it is
        // skipped then.
        if (low != 0) {
            q = c - glm::vec2(0, s.y * (1 - 2 * low) + down);
            p = engine::paint::Cut(p, q, q + glm::vec2(1, 0.12F));
        }
        return p;
    };
    using engine::paint::Clip;
    const Polygon white = lids(oval(c, s), 0, 0);
    // The rim's oval is larger and sits higher, so it reaches 0.033 above the white but only 0.011
    // below it. The offsets of 0.036 and 0.012 lie just outside that, which leaves the rim whole
    // when a level lid is open and lets ink show along the lid when it closes.
    put(lids(oval(c + glm::vec2(0.005F, 0.011F), s + glm::vec2(0.018F, 0.022F)), 0.036F, 0.012F), ink, ink);
    put(white, {0.84F, 0.84F, 0.98F, 1}, glm::vec4(1));
    const auto [a, b] = Colours(e);
    const glm::vec2 ic = c + look * s;
    const glm::vec2 is = s * glm::vec2(0.84F, 0.86F) * Num(e, "iris", 1);
    // The visible part of the white is the window for all later layers, so iris, pupil and glints
    // vanish behind the lids with it.
    const Polygon window = engine::paint::CounterClockwise(white);
    // The darkened iris goes down first; the coloured one is 0.011 smaller all round and leaves it
    // showing as an edge.
    put(Clip(oval(ic, is), window), glm::vec4(glm::vec3(a) * 0.35F, 1), glm::vec4(glm::vec3(a) * 0.6F, 1));
    put(Clip(oval(ic, is - 0.011F), window), a, b);
    put(Clip(oval(ic + glm::vec2(0, 0.008F), is * glm::vec2(Vec(e, "pupil", {0.6F, 0.68F, 0}))), window), ink, ink);
    // The large glint sinks as the lid closes, from 0.36 of the iris's half-height at lid 0 to
    // 0.04 at lid 0.4. Its x carries `side`, so both eyes catch the light on the same side.
    put(Clip(oval(ic + is * glm::vec2(-0.4F * side, 0.36F - lid * 0.8F), glm::vec2(is.x * 0.37F)), window),
        glm::vec4(1), glm::vec4(1));
    put(Clip(oval(ic + is * glm::vec2(0.42F * side, -0.42F), glm::vec2(is.x * 0.17F)), window), glm::vec4(1),
        glm::vec4(1));
}

// Lays one painted element on its host, in the host's own space, for one expression. A `side` of
// -1 paints its mirror image.
void Assembly::Paint(const pugi::xml_node& e, const Shape& host, float side, Shape& out, size_t expression) {
    const std::string_view type = e.name();
    const glm::vec3 from = Vec(e, "from");
    // The first number of "from" goes round the host and the second goes up. The transpose undoes
    // that turn, bringing the chosen side round to +z: from="90 0" brings +x there, and with
    // `side` -1 it brings -x.
    const glm::mat3 view = glm::transpose(glm::mat3(Rotation({-from.y, from.x * side, 0})));
    if (type == "eye") {
        const std::string_view wanted = EXPRESSIONS[expression];
        // If the model has nodes of its own for this expression, they carry the change and the eye
        // is drawn plainly. Otherwise the expression's name is passed on, and Eye makes its stock
        // version.
        Eye(e, host, view, side, out, m_source[expression] == wanted ? std::string_view{} : wanted);
        return;
    }
    const auto [a, b] = Colours(e);
    const engine::paint::Layer layer{
        .top = a, .bottom = b, .finish = {Num(e, "gloss"), Num(e, "glow"), 0, 0}, .through = Num(e, "through") != 0};
    const auto put = [&](Polygon p, glm::vec4 top, glm::vec4 bottom) {
        for (glm::vec2& v : p) v.x *= side;
        engine::paint::Layer l = layer;
        l.top = top;
        l.bottom = bottom;
        engine::paint::Apply(host, view, p, l, out);
    };
    if (type == "spot") {
        const glm::vec2 size(Vec(e, "size"));
        const int segments = std::clamp(m_builder.Segments(std::max(size.x, size.y) * OVAL_DETAIL), MIN_OVAL, MAX_OVAL);
        put(engine::paint::Oval(glm::vec2(Vec(e, "at")), size, Num(e, "rot"), Num(e, "square", 2), segments), a, b);
    } else if (type == "patch") {
        put(Points2(e, "path"), a, b);
    } else if (type == "stroke") {
        // A stroke may come back as several polygons. They all take the top colour alone, so no
        // gradient restarts from piece to piece.
        for (const Polygon& q : engine::paint::Stroke(Points2(e, "path"), Floats(e, "r"), Num(e, "sharp") != 0)) {
            put(q, a, a);
        }
    } else {
        m_error = "unknown paint " + std::string(type);
    }
}

// Walks the tree, handing placement, joint and mood down to the children. A node's own mood
// replaces the inherited one outright; the two are not combined.
void Assembly::Node(const pugi::xml_node& e, const glm::mat4& placement, int joint, std::string_view mood) {
    const std::string_view own = e.attribute("mood").as_string();
    if (!own.empty()) mood = own;
    const std::string_view type = e.name();
    const int repeat = int(Num(e, "repeat", 1));
    const int mirror = int(Num(e, "mirror"));
    for (int s = 0; s <= mirror; ++s) {
        for (int k = 0; k < repeat; ++k) {
            // Reads from right to left: scale, turn, shift, spin about the parent's origin, then
            // mirror. With repeat="4", at="0 0 1" and spin="0 90 0" the copies stand at (0, 0, 1),
            // (1, 0, 0), (0, 0, -1) and (-1, 0, 0).
            const glm::mat4 y = placement * glm::scale(glm::mat4(1), {s != 0 ? -1 : 1, 1, 1}) *
                                Rotation(Vec(e, "spin") * float(k)) *
                                glm::translate(glm::mat4(1), Vec(e, "at") + Vec(e, "step") * float(k)) *
                                Rotation(Vec(e, "rot")) * glm::scale(glm::mat4(1), Vec(e, "scale", glm::vec3(1)));
            if (type == "part") {
                const std::string name = e.attribute("joint").as_string();
                int j = m_model.joint(name);
                // The suffix follows this part's own mirroring. A part within a mirrored group is
                // not switched to the right-hand joint by that group.
                if (j < 0) j = m_model.joint(name + (s != 0 ? "R" : "L"));
                if (j < 0) {
                    m_error = "no joint " + name;
                    return;
                }
                for (const auto& c : e.children()) Node(c, y, j, mood);
            } else if (type == "group") {
                for (const auto& c : e.children()) Node(c, y, joint, mood);
            } else if (type == "halo") {
                // The position already includes the figure's size, through the placement Run
                // starts with. The radius is not transformed by it and has to be scaled here;
                // scales on the nodes above do not change it.
                m_model.halos.push_back({.joint = joint,
                                         .at = glm::vec3(y[3]),
                                         .color = glm::vec3(Colours(e).first),
                                         .radius = Num(e, "r") * m_size,
                                         .mood = std::string(mood)});
            } else {
                const std::vector<size_t> showing = Showing(mood);
                // Leaves before any vertices are made for a shape that no expression shows.
                if (showing.empty()) continue;
                Shape solid = Solid(e);
                if (!m_error.empty()) return;
                // A flag for the whole shape, carried in the vertices because all joints share one
                // mesh.
                const float shadowed = m_shadowed.contains(joint) ? 1.0F : 0.0F;
                for (auto& v : solid.vertices) v.finish.w = shadowed;
                // The solid is shared by the expressions that show it; its paint may differ between them.
                std::vector<uint32_t> solid_indices;
                engine::Mesh& mesh = *m_model.mesh;
                ShapeBuilder::Append(mesh, solid_indices, solid, y, joint);
                // An ink of 0 keeps the shape out of the outlined list, so it is drawn without a
                // hull.
                const bool outlined = Num(e, "ink", 1) > 0;
                for (const size_t x : showing) {
                    auto& list = outlined ? m_lists[x].outlined : m_lists[x].solid;
                    list.insert(list.end(), solid_indices.begin(), solid_indices.end());
                }
                // Expressions that show the same paint share one copy of it. The key lists the
                // moods of the children shown, but for a stock eye it holds the expression's name,
                // since Eye draws those differently. A lone spot without a mood gives ";" for
                // every expression and is built once; a lone eye in a model without moods gives
                // "blink;" for the blink and gets its own copy.
                std::map<std::string, std::vector<uint32_t>> painted;  // by what was painted, shared
                for (const size_t x : showing) {
                    std::string key;
                    for (const auto& c : e.children()) {
                        const std::string_view m = c.attribute("mood").as_string();
                        if (!CharacterModel::Shows(m, m_source[x])) continue;
                        key += c.name() == std::string_view("eye") && m_source[x] != EXPRESSIONS[x]
                                   ? std::string(EXPRESSIONS[x])
                                   : std::string(m);
                        key += ';';
                    }
                    auto [found, added] = painted.try_emplace(key);
                    if (added) {
                        Shape paint;
                        for (const auto& c : e.children()) {
                            const std::string_view m = c.attribute("mood").as_string();
                            if (!CharacterModel::Shows(m, m_source[x])) continue;
                            Paint(c, solid, 1, paint, x);
                            if (Num(c, "mirror") != 0) Paint(c, solid, -1, paint, x);
                        }
                        for (auto& v : paint.vertices) v.finish.w = shadowed;
                        // Paint is made in the host's space, so it takes the same placement and
                        // joint and moves along with it.
                        ShapeBuilder::Append(mesh, found->second, paint, y, joint);
                    }
                    m_lists[x].paint.insert(m_lists[x].paint.end(), found->second.begin(), found->second.end());
                }
            }
        }
    }
}

// Fails as soon as a child of the root leaves an error behind; the model is then half built and
// must be dropped.
bool Assembly::Run(const pugi::xml_node& rig, const pugi::xml_node& root) {
    m_palette["ink"] = glm::vec4(INK, 1);
    m_palette["white"] = glm::vec4(1);
    std::set<std::string, std::less<>> moods;
    // Every mood in the model is gathered before any node is built, because the choice between own
    // and borrowed expressions has to hold for the whole tree.
    for (const auto& n : root.select_nodes(".//*[@mood]")) {
        std::istringstream names(n.node().attribute("mood").as_string());
        for (std::string name; names >> name;) moods.insert(name);
    }
    for (size_t i = 0; i < EXPRESSIONS.size(); ++i) {
        m_source[i] = moods.contains(EXPRESSIONS[i]) ? std::string(EXPRESSIONS[i]) : "idle";
    }
    // Must be read before the joints and poses, which multiply their offsets by it.
    m_size = Num(root, "size", 1);
    Joints(rig, root);
    // A model may bring poses of its own; they replace the rig's of the same name.
    Poses(rig);
    Poses(root);
    m_model.title = root.attribute("name").as_string();
    CharacterModel::Style& style = m_model.style;
    style.poses = root.attribute("poses").as_string();
    style.anchor = root.attribute("anchor").as_string("handL");
    style.anchor_at = Vec(root, "anchorAt") * m_size;
    style.strike = Num(root, "strike", style.strike);
    style.reach = Num(root, "reach") * m_size;
    style.burst = root.attribute("burst").as_string();
    const glm::vec3 shade = Vec(root, "headShadow", {0.4F, 0.5F, 0});
    m_model.head_shadow = glm::vec2(shade.x, shade.y) * m_size;
    for (const auto& e : root.children()) {
        const std::string_view type = e.name();
        if (type == "palette") {
            // Children are handled in document order, so a palette must stand before the shapes
            // that use it. An entry may name a colour defined earlier.
            for (const auto& a : e.attributes()) m_palette[a.name()] = Colour(a.value());
        } else if (type != "joint" && type != "pose") {
            Node(e, glm::scale(glm::mat4(1), glm::vec3(m_size)), 0, {});
        }
        if (!m_error.empty()) return false;
    }
    auto& indices = m_model.mesh->indices;
    for (size_t x = 0; x < EXPRESSIONS.size(); ++x) {
        const Lists& l = m_lists[x];
        // The `solid` count includes the outlined indices, so both kinds can be drawn as one run
        // from `first`. With 300 outlined, 60 plain and 90 paint indices, `outlined` is 300,
        // `solid` is 360, and the paint starts at `first` + 360.
        CharacterModel::Expression ex{.first = uint32_t(indices.size()),
                                      .outlined = uint32_t(l.outlined.size()),
                                      .solid = uint32_t(l.outlined.size() + l.solid.size()),
                                      .paint = uint32_t(l.paint.size())};
        indices.insert(indices.end(), l.outlined.begin(), l.outlined.end());
        indices.insert(indices.end(), l.solid.begin(), l.solid.end());
        indices.insert(indices.end(), l.paint.begin(), l.paint.end());
        m_model.expressions.emplace(std::string(EXPRESSIONS[x]), ex);
    }
    const auto& idle = m_model.expressions.at("idle");
    // Counts what the idle expression draws, not the whole mesh: 360 solid and 90 paint indices
    // make 150 triangles. Outline hulls are not included.
    m_model.triangle_count = (idle.solid + idle.paint) / 3;
    m_model.mesh->Changed();
    return true;
}

}  // namespace

// Gives -1 for an unknown name, which callers use to test whether a joint exists.
int CharacterModel::joint(std::string_view name) const {
    for (size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].name == name) return int(i);
    }
    return -1;
}

// Compares whole words parted by spaces; no moods at all means every face. In "idle blink", the
// first word ends at 4, the next starts at 5 and runs to the end, so "blink" matches.
bool CharacterModel::Shows(std::string_view moods, std::string_view face) {
    if (moods.empty()) return true;
    for (size_t at = 0; at < moods.size();) {
        const size_t end = std::min(moods.find(' ', at), moods.size());
        if (moods.substr(at, end - at) == face) return true;
        at = end + 1;
    }
    return false;
}

const CharacterModel::Expression& CharacterModel::expression(std::string_view mood) const {
    if (auto found = expressions.find(mood); found != expressions.end()) return found->second;
    return expressions.at("idle");
}

// No joint is marked as given, so laying this over another pose changes only the yaw.
CharacterModel::Pose CharacterModel::rest() const {
    return Pose{.yaw = DEFAULT_YAW,
                .joints = std::vector<JointPose>(joints.size()),
                .given = std::vector<bool>(joints.size(), false)};
}

// Falls back to the idle pose of the model's style, then to the first pose stored, then to an
// empty one. The result is a reference into the model, or to a static that outlives the call, so
// it must not be used after the model is gone.
const CharacterModel::Pose& CharacterModel::pose(std::string_view name) const {
    if (auto found = poses.find(name); found != poses.end()) return found->second;
    static const Pose none;
    if (auto idle = poses.find(style.poses + "-idle"); idle != poses.end()) return idle->second;
    return poses.empty() ? none : poses.begin()->second;
}

CharacterModel::Pose CharacterModel::Blend(const Pose& a, const Pose& b, float t) {
    Pose out;
    Blend(a, b, t, out);
    return out;
}

// `out` may be `a`, whose joints are then changed in place, but not `b`: the copy would overwrite
// its joints before they are read. Joints that `b` lacks stay as in `a`, and `given` is left
// untouched.
void CharacterModel::Blend(const Pose& a, const Pose& b, float t, Pose& out) {
    if (&out != &a) out.joints = a.joints;
    out.yaw = glm::mix(a.yaw, b.yaw, t);
    for (size_t j = 0; j < out.joints.size() && j < b.joints.size(); ++j) {
        out.joints[j].move = glm::mix(a.joints[j].move, b.joints[j].move, t);
        out.joints[j].rotation = glm::normalize(glm::slerp(a.joints[j].rotation, b.joints[j].rotation, t));
        out.joints[j].scale = glm::mix(a.joints[j].scale, b.joints[j].scale, t);
    }
}

// The yaw is always taken from `over`, but only the joints it sets itself are replaced, and those
// entirely. This lets an arm gesture lie over a stance without resetting the legs.
CharacterModel::Pose CharacterModel::Overlay(const Pose& base, const Pose& over) {
    Pose out = base;
    out.yaw = over.yaw;
    for (size_t j = 0; j < out.joints.size() && j < over.joints.size(); ++j) {
        if (j < over.given.size() && over.given[j]) out.joints[j] = over.joints[j];
    }
    return out;
}

// Walks from parents to children, so each parent's matrix is ready when it is needed, and a
// parent's turn and scale carry on down. Joints the pose does not cover stay at rest, so even an
// empty pose gives a full set of matrices.
void CharacterModel::Place(const Pose& pose, std::vector<glm::mat4>& out) const {
    out.resize(joints.size());
    for (size_t j = 0; j < joints.size(); ++j) {
        const Joint& joint = joints[j];
        const glm::mat4 parent = joint.parent < 0 ? glm::mat4(1) : out[size_t(joint.parent)];
        const JointPose p = j < pose.joints.size() ? pose.joints[j] : JointPose{};
        out[j] = parent * glm::translate(glm::mat4(1), joint.at + p.move) * glm::toMat4(p.rotation) *
                 glm::scale(glm::mat4(1), p.scale);
    }
}

// Returns null with the reason in `error`, which must be empty on entry. A half-built model is
// freed on failure, as nothing else holds it.
std::shared_ptr<CharacterModel> CharacterModel::Build(std::string_view model, std::string_view rig,
                                                      std::string& error) {
    pugi::xml_document rig_doc;
    pugi::xml_document model_doc;
    if (const auto r = rig_doc.load_buffer(rig.data(), rig.size()); !r) {
        error = std::string("rig: ") + r.description();
        return nullptr;
    }
    if (const auto r = model_doc.load_buffer(model.data(), model.size()); !r) {
        error = std::string("model: ") + r.description() + " at byte " + std::to_string(r.offset);
        return nullptr;
    }
    auto built = std::make_shared<CharacterModel>();
    built->mesh = std::make_shared<engine::Mesh>();
    built->line_count = int(std::count(model.begin(), model.end(), '\n'));
    Assembly assembly(*built, error);
    if (!assembly.Run(rig_doc.document_element(), model_doc.document_element())) return nullptr;
    return built;
}

// Models are built once for each path and shared, and the static map keeps them alive. A failed
// build is stored as null, so it is logged once and not tried again; a missing resource is not
// stored, so the next call looks for it anew.
std::shared_ptr<const CharacterModel> CharacterModel::Load(std::string_view path) {
    static std::unordered_map<std::string, std::shared_ptr<const CharacterModel>> loaded;
    if (auto found = loaded.find(std::string(path)); found != loaded.end()) return found->second;
    const auto model = engine::Resources::Load(path);
    const auto rig = engine::Resources::Load(RIG);
    if (!model || !rig) {
        engine::LogError("Character model not found: {}", path);
        return nullptr;
    }
    std::string error;
    auto built = Build(*model, *rig, error);
    if (!built) engine::LogError("Character model {}: {}", path, error);
    loaded.emplace(std::string(path), built);
    return built;
}

}  // namespace sevenfold
