#include "engine/render/renderer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/platform/gpu_device.h"
#include "engine/platform/window.h"

namespace engine {

namespace {

// The bars beside a picture that does not fill its window: the darkest ink of the interface.
constexpr glm::vec4 BARS{0x0D / 255.0F, 0x09 / 255.0F, 0x24 / 255.0F, 1};

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Window& window, std::string& error) {
    auto device = GpuDevice::Create(error);
    if (!device) {
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(window, std::move(device)));  // NOLINT: private constructor
}

Renderer::Renderer(Window& window, std::unique_ptr<GpuDevice> device) : m_window(window), m_device(std::move(device)) {}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list) {
    m_window.MakeCurrent();
    const glm::ivec4 viewport = m_window.viewport();
    const float aspect = float(viewport.z) / float(std::max(1, viewport.w));
    m_batcher.Build(list, aspect, m_frame);
    m_device->Draw(m_frame, viewport, m_window.drawable(), BARS);
    m_stats = {.draw_calls = m_device->draw_calls(), .vertices = m_frame.vertices.size()};
}

std::optional<Image> Renderer::Read() const {
    m_window.MakeCurrent();
    return m_device->Read(m_window.viewport());
}

std::optional<Image> RenderToImage(const DrawList& list, glm::ivec2 size, std::string* error) {
    struct Offscreen {
        glm::ivec2 size;
        std::unique_ptr<Window> window;
        std::unique_ptr<Renderer> renderer;
    };
    // One window for each size, kept to the end of the process and never torn down: closing the last GL window
    // unloads the GL driver, whose caches would then look like leaks to the sanitizers' leak checker.
    static auto& windows = *std::make_unique<std::vector<Offscreen>>().release();
    auto found = std::find_if(windows.begin(), windows.end(), [size](const Offscreen& o) { return o.size == size; });
    if (found == windows.end()) {
        std::string reason;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Offscreen made{.size = size,
                       .window = Window::Open({.title = "offscreen", .size = size, .hidden = true}, reason)};
        if (made.window) {
            made.renderer = Renderer::Create(*made.window, reason);
        }
        if (!made.renderer) {
            if (error != nullptr) {
                *error = reason;
            }
            return std::nullopt;
        }
        windows.push_back(std::move(made));
        found = windows.end() - 1;
    }
    found->renderer->Render(list);
    return found->renderer->Read();
}

}  // namespace engine
