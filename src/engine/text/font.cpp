/*
 * Loads typefaces and supplies their glyphs as distance fields packed into one page per font. A
 * font is opened once with FreeType for metrics and rendering and with HarfBuzz for shaping, both
 * reading the same bytes in memory. Glyphs baked ahead fill the top of the page when their index
 * matches the constants here; others are rendered on first request onto shelves below them. Sizes
 * leave here in ems, so pixel values are divided by the render size.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image.h"
#include "engine/render/textures.h"

namespace engine {

namespace {

// Glyphs are rendered at this size; the field reaches SPREAD pixels to either side of an edge, which leaves room
// for an outline of up to 18% of the size.
constexpr int BASE_PIXELS = 64;
constexpr int SPREAD = 12;
constexpr int PAGE_WIDTH = 2048;
// Room below the baked glyphs for those rendered while the game runs (fonts baked without an index).
constexpr int SPARE_ROWS = 512;
// An empty texel around each glyph's cell keeps filtered sampling at its border from picking up a
// neighbour.
constexpr int PADDING = 1;
// The byte that FreeType's distance field holds on the outline itself; larger values lie inside.
constexpr float EDGE_VALUE = 128;
constexpr float MAX_VALUE = 255;
constexpr float FIXED_ONE = 64;  // FreeType's 26.6 fixed point

// Made on first use and shared by all fonts; null when FreeType cannot start. The spread is set
// before any glyph is rendered, because distance_per_em() assumes SPREAD.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) == 0) {
            FT_Int spread = SPREAD;
            FT_Property_Set(made, "sdf", "spread", &spread);
        }
        return made;
    }();
    return library;
}

}  // namespace

struct Font::Impl {
    std::string data;  // FreeType reads the face from here for as long as it lives
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    // The page for a font without baked glyphs; TakeBaked() replaces it with a taller one.
    Image page{PAGE_WIDTH, SPARE_ROWS, 1};
    // Also holds blank and failed glyphs, as empty entries, so that they are not tried again.
    std::unordered_map<uint32_t, Glyph> glyphs;
    int shelf_x = PADDING;
    int shelf_y = PADDING;
    int shelf_height = 0;
    bool full_reported = false;

    // Runs before the members are destroyed, so `data` still exists while the shaper and the face
    // that read it are released.
    ~Impl() {
        if (shaper != nullptr) {
            hb_font_destroy(shaper);
        }
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }

    // Finds room on the page, shelf by shelf. False when the page is full.
    bool Place(int width, int height, int& x, int& y) {
        // Starts a new shelf when the row is used up: at shelf_x 2000 a glyph 60 wide would need
        // 2061 of 2048 columns. The new shelf begins below the tallest glyph of the old one.
        if (shelf_x + width + PADDING > PAGE_WIDTH) {
            shelf_x = PADDING;
            shelf_y += shelf_height + PADDING;
            shelf_height = 0;
        }
        if (shelf_y + height + PADDING > page.height) {
            return false;
        }
        x = shelf_x;
        y = shelf_y;
        shelf_x += width + PADDING;
        shelf_height = std::max(shelf_height, height);
        return true;
    }

    Glyph Render(uint32_t index) {
        Glyph glyph;
        // The distance field is made from the outline, so embedded bitmaps are refused, and
        // hinting is off because the result is scaled to any size. A glyph without outline points,
        // such as a space, returns empty.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->outline.n_points == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
            return glyph;
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        int x = 0;
        int y = 0;
        if (!Place(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), x, y)) {
            if (!full_reported) {
                LogError("The glyph texture of {} is full", face->family_name);
                full_reported = true;
            }
            return glyph;
        }
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            // Rows are copied one at a time since the bitmap's pitch may differ from its width.
            std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, bitmap.width,
                        page.row(y + row) + x);
        }
        ++page.revision;
        const float left = static_cast<float>(face->glyph->bitmap_left);
        const float top = static_cast<float>(face->glyph->bitmap_top);
        // bitmap_top counts upwards from the baseline to the top row. With left -8, top 52, width
        // 60 and 70 rows, min is (-0.125, -0.28125) and max is (0.8125, 0.8125).
        glyph.min = glm::vec2(left, top - static_cast<float>(bitmap.rows)) / float(BASE_PIXELS);
        glyph.max = glm::vec2(left + static_cast<float>(bitmap.width), top) / float(BASE_PIXELS);
        // Row 0 is the top of the page, so the glyph's bottom has the larger v. Dividing by the
        // page height means that the height must not change once glyphs have been placed.
        glyph.uv = {float(x) / PAGE_WIDTH, float(y + bitmap.rows) / float(page.height),
                    float(x + bitmap.width) / PAGE_WIDTH, float(y) / float(page.height)};
        glyph.empty = false;
        return glyph;
    }

    // Takes the glyphs baked at build time: "glyphs PIXELS SPREAD WIDTH HEIGHT", then "INDEX X Y W H LEFT TOP".
    // Glyphs missing from them are rendered into the rows kept spare below.
    bool TakeBaked(std::string_view resource_path) {
        const std::string base(resource_path);
        // A font without an index is a normal case, so its absence is checked first and passes
        // without an error line.
        const auto index =
            Resources::Contains(base + "/GlyphIndex") ? Resources::Load(base + "/GlyphIndex") : std::nullopt;
        const auto png = index ? Resources::Load(base + "/Glyphs") : std::nullopt;
        auto baked = png ? Image::Decode(*png, 1) : std::nullopt;
        if (!baked) {
            return false;
        }
        std::istringstream in(*index);
        std::string word;
        int pixels = 0;
        int spread = 0;
        int width = 0;
        int height = 0;
        // Baked texels are usable only if size, spread and width equal the constants here, since
        // glyph quads, distances and u coordinates are all computed from those.
        if (!(in >> word >> pixels >> spread >> width >> height) || word != "glyphs" || pixels != BASE_PIXELS ||
            spread != SPREAD || width != PAGE_WIDTH || baked->width != width || baked->height != height) {
            LogError("The baked glyphs of {} do not match the game", resource_path);
            return false;
        }
        page = Image(PAGE_WIDTH, height + SPARE_ROWS, 1);
        // Both images have the same width, so the baked pixels land in the first `height` rows
        // unchanged.
        std::copy(baked->pixels.begin(), baked->pixels.end(), page.pixels.begin());
        // The shelves start below the baked rows, so later glyphs cannot overwrite them.
        shelf_y = height + PADDING;
        const auto rows = float(page.height);
        uint32_t glyph_index = 0;
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
        float left = 0;
        float top = 0;
        // Ends at the end of the text or at the first entry that does not parse; the entries
        // before it are kept.
        while (in >> glyph_index >> x >> y >> w >> h >> left >> top) {
            glyphs[glyph_index] = {.min = glm::vec2(left, top - h) / float(BASE_PIXELS),
                                   .max = glm::vec2(left + w, top) / float(BASE_PIXELS),
                                   .uv = {x / PAGE_WIDTH, (y + h) / rows, (x + w) / PAGE_WIDTH, y / rows},
                                   .empty = false};
        }
        // Blank glyphs are not in the index; FreeType tells them apart when asked.
        return true;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {
    // TakeBaked() has to run before this, as it replaces the page that the texture is made from.
    m_texture = Textures::FromImage(m_impl->page);
    const auto& metrics = m_impl->face->size->metrics;
    // Metrics are in 1/64 pixel at the render size: an ascender of 3072 is 48 pixels, or 0.75 em.
    // The descender is negative below the baseline, which is why line_height() subtracts it.
    m_ascender = static_cast<float>(metrics.ascender) / FIXED_ONE / BASE_PIXELS;
    m_descender = static_cast<float>(metrics.descender) / FIXED_ONE / BASE_PIXELS;
}

Font::~Font() = default;

Font* Font::Default() { return Get("Fonts/LeagueSpartan-Black"); }

// Only fonts that opened are stored, so a failed path returns null and is tried again on the next
// call. The pointer belongs to the map; callers must not delete it.
Font* Font::Get(std::string_view resource_path) {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    if (auto found = fonts.find(resource_path); found != fonts.end()) {
        return found->second.get();
    }
    Resources::OpenDefault();
    auto data = Resources::Load(resource_path);
    if (!data || Library() == nullptr) {
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // The bytes move to their final place first, because the face and the blob below keep pointers
    // into them.
    impl->data = std::move(*data);
    if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(impl->data.data()),
                           static_cast<FT_Long>(impl->data.size()), 0, &impl->face) != 0 ||
        FT_Set_Pixel_Sizes(impl->face, 0, BASE_PIXELS) != 0) {
        LogError("{} is not a font", resource_path);
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create(impl->data.data(), static_cast<unsigned>(impl->data.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    impl->shaper = hb_font_create(face);
    // The result may be ignored: without baked glyphs, each one is rendered when asked for.
    impl->TakeBaked(resource_path);
    // The shaper holds its own reference to the face, and the face to the blob, so these two can
    // be let go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // Shaping in font units keeps advances exact; the layout divides by the units per em.
    const int units = static_cast<int>(impl->face->units_per_EM);
    hb_font_set_scale(impl->shaper, units, units);
    auto& slot = fonts[std::string(resource_path)];
    slot.reset(new Font(std::move(impl)));  // NOLINT(cppcoreguidelines-owning-memory): the constructor is private
    return slot.get();
}

// The reference stays valid as more glyphs are added, since an unordered_map does not move its
// elements when it grows.
const Font::Glyph& Font::glyph(uint32_t glyph_index) {
    auto found = m_impl->glyphs.find(glyph_index);
    if (found == m_impl->glyphs.end()) {
        found = m_impl->glyphs.emplace(glyph_index, m_impl->Render(glyph_index)).first;
    }
    return found->second;
}

hb_font_t* Font::shaper() const { return m_impl->shaper; }

int Font::units_per_em() const { return static_cast<int>(m_impl->face->units_per_EM); }

// The edge lies 128 of 255 up and falls to 0 over 12 of 64 pixels, giving about 2.68 per em. An
// outline of 0.1 em thus lies about 0.27 below the edge.
float Font::distance_per_em() const { return EDGE_VALUE / SPREAD * BASE_PIXELS / MAX_VALUE; }

}  // namespace engine
