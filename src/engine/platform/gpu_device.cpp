/*
 * Draws batched frames with OpenGL ES 3 and keeps the GL copies of textures and meshes that they
 * need. Create links the programs and sets up one shared vertex array for flat geometry; Draw then
 * clears, uploads the frame's flat vertices once and goes through the batches in order. Textures
 * and meshes are uploaded when a batch first uses them and again when their revision changes.
 * Textures loaded from resources are let go after long disuse, and meshes when their ids are
 * reported released. All of it, destruction included, needs the GL context to be current.
 */
#include "engine/platform/gpu_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/matrix.hpp>
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/gpu_shaders.h"
#include "engine/render/mesh.h"
#include "engine/render/pixel_file.h"
#include "engine/render/textures.h"

namespace engine {

namespace {

// A batch's program value is used as an index into the programs, so it must stay below this.
constexpr int PROGRAM_COUNT = 3;
// GL's name for no object; the delete functions ignore it, so fields never filled can be deleted
// without a test.
constexpr GLuint NONE = 0;

/// One input of a vertex shader, at location = its index in the vertex's table, read from the vertex at `offset`.
struct VertexAttribute {
    GLint size = 0;
    GLenum type = GL_FLOAT;
    GLboolean normalized = GL_FALSE;
    size_t offset = 0;
};

// clang-format off
constexpr std::array MESH_ATTRIBUTES = {
    VertexAttribute{.size = 3, .type = GL_FLOAT, .normalized = GL_FALSE, .offset = offsetof(MeshVertex, position)},
    VertexAttribute{.size = 3, .type = GL_FLOAT, .normalized = GL_FALSE, .offset = offsetof(MeshVertex, normal)},
    VertexAttribute{.size = 4, .type = GL_FLOAT, .normalized = GL_FALSE, .offset = offsetof(MeshVertex, color)},
    VertexAttribute{.size = 3, .type = GL_FLOAT, .normalized = GL_FALSE, .offset = offsetof(MeshVertex, outline)},
    VertexAttribute{.size = 1, .type = GL_FLOAT, .normalized = GL_FALSE, .offset = offsetof(MeshVertex, joint)},
    VertexAttribute{.size = 4, .type = GL_FLOAT, .normalized = GL_FALSE, .offset = offsetof(MeshVertex, finish)},
};
// The position in the table is the shader location, so reordering the lines means changing the
// shader's locations. The colours are bytes that GL normalizes: 255 reaches the shader as 1.0.
constexpr std::array FLAT_ATTRIBUTES = {
    VertexAttribute{.size = 3, .type = GL_FLOAT,         .normalized = GL_FALSE, .offset = offsetof(FlatVertex, x)},
    VertexAttribute{.size = 2, .type = GL_FLOAT,         .normalized = GL_FALSE, .offset = offsetof(FlatVertex, u)},
    VertexAttribute{.size = 4, .type = GL_UNSIGNED_BYTE, .normalized = GL_TRUE,  .offset = offsetof(FlatVertex, color)},
    VertexAttribute{.size = 4, .type = GL_UNSIGNED_BYTE, .normalized = GL_TRUE,  .offset = offsetof(FlatVertex, outline_color)},
    VertexAttribute{.size = 3, .type = GL_FLOAT,         .normalized = GL_FALSE, .offset = offsetof(FlatVertex, outline)},
    VertexAttribute{.size = 2, .type = GL_FLOAT,         .normalized = GL_FALSE, .offset = offsetof(FlatVertex, u2)},
};
// clang-format on

/// Points the bound vertex array's inputs at the bound buffer, whose vertices are `stride` bytes apart.
void BindAttributes(std::span<const VertexAttribute> attributes, size_t stride) {
    // The vertex array also records which buffer is bound at this moment, so both must be bound
    // before the call.
    for (size_t i = 0; i < attributes.size(); ++i) {
        const VertexAttribute& attribute = attributes[i];
        glEnableVertexAttribArray(GLuint(i));
        glVertexAttribPointer(GLuint(i), attribute.size, attribute.type, attribute.normalized, GLsizei(stride),
                              reinterpret_cast<void*>(attribute.offset));  // NOLINT: GL takes offsets as pointers
    }
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::array<char, 1024> log{};
        // A log longer than the array is cut short by GL and still ends in a zero.
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        error = std::string("a shader does not compile: ") + log.data();
        glDeleteShader(shader);
        return NONE;
    }
    return shader;
}

GLuint Link(const char* vertex_source, const char* fragment_source, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertex_source, error);
    // Not compiled when the vertex shader failed, so that the error keeps the first message.
    const GLuint fragment = vertex == NONE ? NONE : Compile(GL_FRAGMENT_SHADER, fragment_source, error);
    if (fragment == NONE) {
        return NONE;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The shaders are only marked here: GL keeps them while they are attached and frees them with
    // the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "a shader program does not link";
        glDeleteProgram(program);
        return NONE;
    }
    return program;
}

// The uniform locations of one program. A uniform the program lacks has location -1, which GL
// ignores when it is set, so the draw code can set the same uniforms whichever program is in use.
struct ProgramSlots {
    GLuint id = NONE;
    GLint view_projection = -1;
    GLint texture = -1;
    GLint glyphs = -1;
    GLint model = -1;
    GLint tint = -1;
    GLint hull = -1;
    GLint tint_only = -1;
    GLint joints = -1;
    GLint depth = -1;
    GLint hull_shade = -1;
    GLint shadow = -1;
    GLint time = -1;
};

struct GpuTexture {
    GLuint id = NONE;
    // The revision of the image that was uploaded; a different one in the entry means the copy is
    // out of date.
    uint32_t revision = 0;
    bool made = false;
    uint64_t last_drawn = 0;  // the frame
};

// A page baked from the resources that no frame has drawn for this long is let go, and loaded again when a frame
// needs it: resident memory then follows the screens recently seen, not every screen ever opened.
constexpr uint64_t IDLE_FRAMES = 1800;
// With a sweep every 300 frames, a page goes 1801 to 2100 frames after it was last drawn, about 30
// to 35 s at 60 frames a second.
constexpr uint64_t SWEEP_FRAMES = 300;

// The GL copy of one mesh: count is the number of its indices, and revision tells whether the copy
// is still current.
struct GpuMesh {
    GLuint vertex_array = NONE;
    GLuint vertices = NONE;
    GLuint indices = NONE;
    GLsizei count = 0;
    uint32_t revision = 0;
};

// Leaves the new texture bound on the active unit, so callers must bind what they want afterwards.
GLuint MakeTexture(const Image& image, bool mipmaps) {
    GLuint id = NONE;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed without padding. Under GL's default of 4, a one-channel image 5 pixels wide
    // would be read as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A one-channel image keeps its values in red alone; anything else is taken as four channels.
    const GLenum format = image.channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum layout = image.channels == 1 ? GL_RED : GL_RGBA;
    // Baked pages bring their smaller levels; others have them made here when they want them.
    size_t offset = 0;
    // The levels lie one after another in the pixels: for an 8 by 8 image of four channels, level
    // 0 takes 256 bytes and level 1 is read from byte 256.
    for (int level = 0; level < image.levels; ++level) {
        const auto width = GLsizei(pixel_file::LevelSide(uint32_t(image.width), uint32_t(level)));
        const auto height = GLsizei(pixel_file::LevelSide(uint32_t(image.height), uint32_t(level)));
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), width, height, 0, layout, GL_UNSIGNED_BYTE,
                     image.pixels.data() + offset);
        offset += size_t(width) * size_t(height) * size_t(image.channels);
    }
    const bool levelled = image.levels > 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps || levelled ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // GL takes a mipmapped texture as incomplete when a level up to the maximum is missing, so a
    // baked page with 4 levels must stop at 3. The 1000 is GL's own default, which sets no limit
    // in practice.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelled ? image.levels - 1 : 1000);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Baked levels are left as they came; generating would overwrite them.
    if (mipmaps && !levelled) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return id;
}

}  // namespace

// For the leak checker of the sanitizer build: the GL libraries keep allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libglapi.so\nleak:libEGL_mesa.so\nleak:libgallium\nleak:_dri.so\nleak:libGLESv2\n";
}

// Owns the GL objects behind the device. It can be destroyed half built, as happens when Create
// fails on a program.
struct GpuDevice::Impl {
    std::array<ProgramSlots, PROGRAM_COUNT> programs;
    GLuint flat_array = NONE;
    GLuint flat_vertices = NONE;
    GLuint flat_indices = NONE;
    // Bytes of storage, not counts of vertices or indices; Upload grows it.
    size_t vertex_capacity = 0;
    size_t index_capacity = 0;
    std::vector<GpuTexture> textures;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    // The number of frames drawn so far, the clock by which unused textures age.
    uint64_t frame = 0;

    ~Impl() {
        for (const ProgramSlots& program : programs) {
            glDeleteProgram(program.id);
        }
        for (const GpuTexture& texture : textures) {
            glDeleteTextures(1, &texture.id);
        }
        for (auto& [id, mesh] : meshes) {
            Free(mesh);
        }
        glDeleteVertexArrays(1, &flat_array);
        glDeleteBuffers(1, &flat_vertices);
        glDeleteBuffers(1, &flat_indices);
    }

    // The names stay in the struct, so the caller must drop the entry afterwards.
    static void Free(GpuMesh& mesh) {
        glDeleteVertexArrays(1, &mesh.vertex_array);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }

    // Gives the GL texture for an id, making it on first use. The white texture is one pixel made
    // here; an entry with an image in memory is uploaded from it, and any other is loaded from its
    // resource.
    GLuint Texture(TextureId id) {
        if (id >= textures.size()) {
            // Sized for the registered textures in one step, and before the reference below is
            // taken, since growing would leave that reference dangling.
            textures.resize(Textures::count());
        }
        GpuTexture& texture = textures[id];
        // Every request counts as a use and keeps the texture from the next sweeps.
        texture.last_drawn = frame;
        const Textures::Entry& entry = Textures::Get(id);
        if (id == WHITE_TEXTURE) {
            if (!texture.made) {
                Image white(1, 1, 4);
                white.pixels = {255, 255, 255, 255};
                texture.id = MakeTexture(white, false);
                texture.made = true;
            }
        } else if (entry.image != nullptr) {
            // An image in memory can change, so its revision is compared at each use, and a new
            // one replaces the whole texture. On first use the id is NONE and the delete does
            // nothing.
            if (!texture.made || texture.revision != entry.image->revision) {
                glDeleteTextures(1, &texture.id);
                texture.id = MakeTexture(*entry.image, false);
                texture.revision = entry.image->revision;
                texture.made = true;
            }
        } else if (!texture.made) {
            texture.made = true;
            std::optional<Image> image;
            if (auto bytes = Resources::Load(entry.resource)) {
                image = Image::Decode(*bytes);
                if (!image) {
                    LogError("{} is not an image", entry.resource);
                }
            }
            if (image) {
                // Pages from resources get smaller levels, unlike images in memory, which are
                // uploaded without.
                texture.id = MakeTexture(*image, true);
            } else {
                return Texture(WHITE_TEXTURE);
            }
        }
        return texture.id;
    }

    void ReleaseIdle() {
        for (size_t id = 1; id < textures.size(); ++id) {
            GpuTexture& texture = textures[id];
            // Entries with an image in memory are kept; a page from the resources can be loaded
            // again by its name.
            if (texture.id != NONE && Textures::Get(TextureId(id)).image == nullptr &&
                frame - texture.last_drawn > IDLE_FRAMES) {
                glDeleteTextures(1, &texture.id);
                // Resetting the whole record clears the made flag too, so the next request loads
                // the page again.
                texture = {};
            }
        }
    }

    GpuMesh& Upload(const Mesh& mesh) {
        // A mesh not seen before gets an empty record here. The reference stays good while other
        // meshes are added, since an unordered_map does not move its elements.
        GpuMesh& gpu = meshes[mesh.id()];
        if (gpu.vertex_array != NONE && gpu.revision == mesh.revision()) {
            return gpu;
        }
        // A changed mesh keeps its GL names, and just the contents of the buffers are replaced.
        if (gpu.vertex_array == NONE) {
            glGenVertexArrays(1, &gpu.vertex_array);
            glGenBuffers(1, &gpu.vertices);
            glGenBuffers(1, &gpu.indices);
        }
        // Bound before the buffers, because the index buffer's binding is stored in the vertex
        // array; otherwise it would go into whichever array was bound last.
        glBindVertexArray(gpu.vertex_array);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        BindAttributes(MESH_ATTRIBUTES, sizeof(MeshVertex));
        gpu.count = static_cast<GLsizei>(mesh.indices.size());
        gpu.revision = mesh.revision();
        return gpu;
    }

    void UploadFlat(const BatchedFrame& frame) {
        // Must come first for the index buffer's sake: with a mesh's array still bound, that mesh
        // would end up drawing with the flat indices.
        glBindVertexArray(flat_array);
        glBindBuffer(GL_ARRAY_BUFFER, flat_vertices);
        Upload(GL_ARRAY_BUFFER, vertex_capacity, std::as_bytes(std::span(frame.vertices)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, flat_indices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, index_capacity, std::as_bytes(std::span(frame.indices)));
    }

    /// Writes the bytes to the start of the buffer bound to `target`, first doubling its storage if they do not fit,
    /// so that a warm frame allocates nothing.
    static void Upload(GLenum target, size_t& capacity, std::span<const std::byte> bytes) {
        if (bytes.size() > capacity) {
            // With 1000 bytes of storage, 1500 bytes grow it to 2000, and 3000 bytes to 3000.
            capacity = std::max(bytes.size(), capacity * 2);
            // Drops the old contents, which are written anew in any case. The buffer keeps its
            // name, so the vertex array that points at it stays valid.
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
    }
};

std::unique_ptr<GpuDevice> GpuDevice::Create(std::string& error) {
    auto impl = std::make_unique<Impl>();
    // The order must match the values of a batch's program, which index the same table.
    constexpr std::array<std::pair<const char*, const char*>, PROGRAM_COUNT> sources = {{
        {shaders::FLAT_VERTEX, shaders::FLAT_FRAGMENT},
        {shaders::MESH_VERTEX, shaders::TOON_FRAGMENT},
        {shaders::MESH_VERTEX, shaders::UNLIT_FRAGMENT},
    }};
    for (size_t i = 0; i < sources.size(); ++i) {
        ProgramSlots& slots = impl->programs[i];
        slots.id = Link(sources[i].first, sources[i].second, error);
        // The message is already in error, and the programs linked so far go with impl.
        if (slots.id == NONE) {
            return nullptr;
        }
        slots.view_projection = glGetUniformLocation(slots.id, "u_view_projection");
        slots.texture = glGetUniformLocation(slots.id, "u_texture");
        slots.glyphs = glGetUniformLocation(slots.id, "u_glyphs");
        slots.model = glGetUniformLocation(slots.id, "u_model");
        slots.tint = glGetUniformLocation(slots.id, "u_tint");
        slots.hull = glGetUniformLocation(slots.id, "u_hull");
        slots.tint_only = glGetUniformLocation(slots.id, "u_tint_only");
        slots.joints = glGetUniformLocation(slots.id, "u_joints");
        slots.depth = glGetUniformLocation(slots.id, "u_depth");
        slots.hull_shade = glGetUniformLocation(slots.id, "u_hull_shade");
        slots.shadow = glGetUniformLocation(slots.id, "u_shadow");
        slots.time = glGetUniformLocation(slots.id, "u_time");
    }
    glGenVertexArrays(1, &impl->flat_array);
    glGenBuffers(1, &impl->flat_vertices);
    glGenBuffers(1, &impl->flat_indices);
    // Records the flat layout once; later frames just bind this array. The buffers have no storage
    // yet, which does not matter, as the array refers to them by name.
    glBindVertexArray(impl->flat_array);
    glBindBuffer(GL_ARRAY_BUFFER, impl->flat_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl->flat_indices);
    BindAttributes(FLAT_ATTRIBUTES, sizeof(FlatVertex));
    // Unbound so that a later index buffer binding does not change the flat array.
    glBindVertexArray(0);
    return std::unique_ptr<GpuDevice>(new GpuDevice(std::move(impl)));  // NOLINT: the constructor is private
}

GpuDevice::GpuDevice(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

GpuDevice::~GpuDevice() = default;

void GpuDevice::Draw(const BatchedFrame& frame, glm::ivec4 viewport, glm::ivec2 drawable, glm::vec4 bars) {
    Impl& gpu = *m_impl;
    m_draw_calls = 0;
    // Taken before any upload, so the buffers of meshes that are gone are freed first. A mesh that
    // was never drawn has no entry here.
    for (const uint64_t id : Mesh::TakeReleased()) {
        if (auto found = gpu.meshes.find(id); found != gpu.meshes.end()) {
            Impl::Free(found->second);
            gpu.meshes.erase(found);
        }
    }

    // A clear is limited by the scissor but not by the viewport. With the scissor off it paints
    // the whole drawable in the bars' colour; the second clear, under the scissor, paints only the
    // picture's area.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(bars.r, bars.g, bars.b, bars.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    // The depth clear obeys this mask, so with writing off the old depths would remain.
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_BLEND);
    // Colours are expected multiplied by their alpha: half-transparent red has to arrive as 0.5,
    // 0, 0, 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gpu.UploadFlat(frame);

    // Turns a batch's clip from -1..1 into pixels of the drawable. Without a clip it sets the
    // whole viewport, which also undoes the clip of the batch before.
    const auto scissor = [&](const Batch& batch) {
        glm::vec4 clip = batch.clipped ? batch.clip : glm::vec4(-1, -1, 1, 1);
        clip = glm::clamp(clip, glm::vec4(-1), glm::vec4(1));
        // In a viewport 800 wide that starts at 100, a clip edge at 0.5 falls on 100 + 1.5 / 2 *
        // 800 = 700.
        const auto to_x = [&](float ndc) { return viewport.x + int(std::lround((ndc + 1) / 2 * float(viewport.z))); };
        const auto to_y = [&](float ndc) { return viewport.y + int(std::lround((ndc + 1) / 2 * float(viewport.w))); };
        const int left = to_x(clip.x);
        const int bottom = to_y(clip.y);
        // The size is the difference of two rounded edges, so neighbouring clips meet without a
        // gap. An inverted clip gives size 0 and draws nothing, where a negative size would be a
        // GL error.
        glScissor(left, bottom, std::max(0, to_x(clip.z) - left), std::max(0, to_y(clip.w) - bottom));
    };

    for (const Batch& batch : frame.batches) {
        const ProgramSlots& program = gpu.programs[static_cast<size_t>(batch.program)];
        glUseProgram(program.id);
        glUniformMatrix4fv(program.view_projection, 1, GL_FALSE, &frame.view_projection[0][0]);
        scissor(batch);
        if (batch.mesh == nullptr) {
            // An empty batch is passed over and not counted as a draw call.
            if (batch.index_count == 0) {
                continue;
            }
            // Flat batches cover one another in the order they come. With the test off GL writes
            // no depth either, so they do not hide meshes drawn after them.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            // A slot the batch does not use gets the white texture, so the sampler never reads
            // what an earlier batch left there.
            const auto bound = [&gpu](TextureId id) { return gpu.Texture(id == UNUSED_TEXTURE ? WHITE_TEXTURE : id); };
            // The unit is chosen before the texture is looked up, because making one binds it on
            // the active unit and would disturb the other.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, bound(batch.glyphs));
            glUniform1i(program.glyphs, 1);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, bound(batch.texture));
            glUniform1i(program.texture, 0);
            glUniform1f(program.time, frame.time);
            glBindVertexArray(gpu.flat_array);
            // GL takes the start as a byte offset into the index buffer: index 6 is byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(batch.first_index) * sizeof(uint32_t)));
        } else {
            const GpuMesh& mesh = gpu.Upload(*batch.mesh);
            glEnable(GL_DEPTH_TEST);
            // A decal may lie at the very depth of the surface under it, which a strict test would
            // reject. It writes no depth, so it does not hide what is drawn later.
            glDepthFunc(batch.decal ? GL_LEQUAL : GL_LESS);
            glDepthMask(batch.decal ? GL_FALSE : GL_TRUE);
            // The camera keeps the world's handedness (z grows away from the viewer), so a shape wound
            // counter-clockwise from outside shows its near side clockwise, unless its placement mirrors it.
            const glm::mat3 projected = glm::mat3(frame.view_projection) * glm::mat3(batch.transform);
            // Only the sign counts: scaling a placement by -1 along one axis flips it and with it
            // the winding taken as front, so the culling below still removes the intended side.
            glFrontFace(glm::determinant(projected) < 0 ? GL_CCW : GL_CW);
            // An outline hull shows only its inside, behind the model it surrounds; solids are closed, so their
            // back faces are never seen.
            if (batch.hull != 0) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_FRONT);
            } else if (!batch.joints.empty()) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            } else {
                // A mesh without joints that is not a hull is drawn from both sides.
                glDisable(GL_CULL_FACE);
            }
            glUniformMatrix4fv(program.model, 1, GL_FALSE, &batch.transform[0][0]);
            glUniform4f(program.tint, batch.tint.r, batch.tint.g, batch.tint.b, batch.tint.a);
            glUniform1f(program.hull, batch.hull);
            // Derived from the hull width, so a hull of either sign switches it on.
            glUniform1f(program.tint_only, batch.hull != 0 ? 1.0F : 0.0F);
            glUniform1f(program.depth, batch.depth);
            glUniform3f(program.hull_shade, batch.hull_shade.r, batch.hull_shade.g, batch.hull_shade.b);
            glUniform4f(program.shadow, batch.shadow.x, batch.shadow.y, batch.shadow.z, batch.shadow.w);
            if (batch.joints.empty()) {
                // Uniforms keep their values between draws, so without this the first joint would
                // still hold the matrix of the jointed mesh drawn before with this program.
                const glm::mat4 identity(1);
                glUniformMatrix4fv(program.joints, 1, GL_FALSE, &identity[0][0]);
            } else {
                // Joints past the maximum are not sent, as the call must not write beyond the
                // shader's array. The matrices are read as one unbroken run from the first.
                glUniformMatrix4fv(program.joints, GLsizei(std::min(batch.joints.size(), MeshDraw::MAX_JOINTS)),
                                   GL_FALSE, &batch.joints[0][0][0]);
            }
            // Bound again because Upload binds it only when it has something to upload.
            glBindVertexArray(mesh.vertex_array);
            // A count of 0 stands for the whole mesh; any other draws that many indices from
            // mesh_first on.
            const auto count = batch.mesh_count != 0 ? GLsizei(batch.mesh_count) : mesh.count;
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(batch.mesh_first) * sizeof(uint32_t)));
            // Decals turn depth writing off and meshes may change the winding, so both go back to
            // GL's defaults before the next batch.
            glDepthMask(GL_TRUE);
            glFrontFace(GL_CCW);
        }
        ++m_draw_calls;
    }
    // Keeps buffer bindings made outside from changing the last mesh's array.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    // Counted after the drawing, so a texture used in this frame is one frame old at the sweep and
    // cannot be released by it.
    if (++gpu.frame % SWEEP_FRAMES == 0) {
        gpu.ReleaseIdle();
    }
}

// Copies an area of the current framebuffer into an image, or gives none when GL reports an error.
std::optional<Image> GpuDevice::Read(glm::ivec4 viewport) const {
    Image image(viewport.z, viewport.w, 4);
    std::vector<uint8_t> rows(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport.x, viewport.y, viewport.z, viewport.w, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) {
        return std::nullopt;
    }
    const size_t stride = static_cast<size_t>(viewport.z) * 4;
    for (int y = 0; y < viewport.w; ++y) {
        // GL returns the bottom row first, while the image starts at the top: of 480 rows, row 0
        // is copied from row 479.
        std::copy_n(rows.data() + (viewport.w - 1 - y) * stride, stride, image.row(y));
    }
    // Blending leaves its own alpha in the framebuffer; the picture is made opaque whatever that
    // was.
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
    }
    return image;
}

}  // namespace engine
