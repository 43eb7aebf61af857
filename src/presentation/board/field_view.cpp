/*
 * Draws the field as a grid of cells under one object whose origin is the centre of cell 0, 0.
 * Initialize places that object and makes the cells; piece views come from a pool by kind and go
 * back to it, and effects are started through the effect driver at world positions worked out from
 * the grid. The battle holds a FieldViewLink instead of the view: it passes calls on while the
 * view lives, gives empty results or does nothing afterwards, and destroys the board object when
 * it is itself destroyed.
 */
#include "presentation/board/field_view.h"

#include "battle/board/item.h"
#include "battle/play_setup.h"
#include "engine/canvas/image.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "presentation/board/item_view.h"
#include "presentation/effects/effect_driver.h"

namespace sevenfold {

namespace {

// One pool per entry of the traits table; a type id cast to int picks the pool, so the ids have to
// stay below this number.
constexpr int KINDS = static_cast<int>(PlaySetup::ItemsTraits.size());
constexpr int POOL_RESERVE = 49;
constexpr float CELL_Z = 1;
// Relative to the cell, which lies at 1, so in an unscaled cell a marker stands at -2: in front of
// a resting piece at 0 and of one swapped on top at -1.
constexpr float MARKER_Z = -3;
constexpr float CHAIN_DELAY = 0.4f;
constexpr int LAST_BUSY_BIT = 48;
// The wave of a turn's colour runs down from the top row; each row starts a little later than the one above.
constexpr std::array<float, 7> ROW_DELAYS{0.63f, 0.50f, 0.38f, 0.27f, 0.17f, 0.08f, 0.0f};  // by row 0..6
constexpr float COLUMN_DELAY = 0.01f;

}  // namespace

// --- CellView ---------------------------------------------------------------------------------------------------

CellView& CellView::Create(int x, int y, engine::Object* marker) {
    engine::Object& self = object();
    // The first children of the cell object are its variants. Missing ones become null, as in a
    // bare cell made without a template, so each later use tests the pointer.
    for (size_t i = 0; i < m_types.size(); ++i) m_types[i] = i < self.child_count() ? &self.child(i) : nullptr;
    // The cells alternate like a chessboard: odd cells wear the variants' second drawing.
    if ((x + y) % 2 != 0) {
        for (engine::Object* variant : m_types) {
            auto* image = variant ? variant->GetComponentInChildren<engine::SpriteImage>(true) : nullptr;
            if (!image) continue;
            std::string path = image->sprite_path();
            // Only the ending changes: a path ending in "tile_a" then ends in "tile_b". A path
            // without "_a" keeps its drawing.
            if (path.size() > 2 && path.ends_with("_a")) image->sprite(path.replace(path.size() - 2, 2, "_b"));
        }
    }
    transform().local_position({static_cast<float>(x), static_cast<float>(y), CELL_Z});
    if (marker) {
        m_marker = &scene().Instantiate(*marker, &self);
        m_marker->transform().local_position({0, 0, MARKER_Z});
    }
    return *this;
}

// Type 0 shows the first variant and any other type the second. When the wanted variant is already
// active, no routine starts.
void CellView::SetType(int type, float delay) {
    engine::Object* wanted = m_types[type == 0 ? 0 : 1];
    if (wanted && wanted->active_self()) return;
    StartRoutine(Switch(type, delay));
}

// The parameters are taken by value, so they stay valid across the wait. Both variants switch
// after it in one go, which leaves no frame with both or neither.
engine::Routine CellView::Switch(int type, float delay) {
    co_await engine::Seconds(delay);
    if (m_types[0]) m_types[0]->SetActive(type == 0);
    if (m_types[1]) m_types[1]->SetActive(type != 0);
}

// --- FieldView --------------------------------------------------------------------------------------------------

FieldView::FieldView() : m_itemviewCache(KINDS, POOL_RESERVE) {}

void FieldView::Initialize(BoardPlace* placeHolder, const std::optional<CellPattern>& pattern,
                           EffectDriver* effectDriver) {
    m_place = placeHolder;
    effects = effectDriver;
    AdjustPlace(placeHolder);
    // The handler captures this view, so Close has to remove it before the view goes away.
    if (m_place) m_place->handlerChange([this](BoardPlace* place) { AdjustPlace(place); });
    CreateCells(pattern);
}

// Takes only the height from the placeholder. The x of -3 centres seven columns on 0, and a centre
// at height -2.3 puts the origin at -5.3. Without a placeholder the position stays as its creator
// set it.
void FieldView::AdjustPlace(BoardPlace* placeHolder) {
    if (!placeHolder) return;
    const glm::vec3 centre = placeHolder->GetWorldCenterPos();
    transform().position({-3, centre.y - 3, 0});
}

// The board is switched on some time after it was built, so the placeholder's position is read
// again here.
void FieldView::OnEnable() { AdjustPlace(m_place); }

// Without a cell template a bare child takes its place, so every entry of m_cellViews is filled
// and cell(x, y) can be used for the whole grid. The pattern is indexed by x first, then y;
// without a mark template the marked cells simply get no marker.
void FieldView::CreateCells(const std::optional<CellPattern>& pattern) {
    engine::Object* cellTemplate = engine::SceneFile::Template(scene(), PlaySetup::nameTemplateCell);
    engine::Object* markTemplate =
        pattern ? engine::SceneFile::Template(scene(), PlaySetup::nameTemplateMark) : nullptr;
    for (int y = 0; y < CELLS; ++y) {
        for (int x = 0; x < CELLS; ++x) {
            engine::Object& cellObject =
                cellTemplate ? scene().Instantiate(*cellTemplate, &object()) : object().CreateChild("cell");
            const bool marked = pattern && (*pattern)[static_cast<size_t>(x)][static_cast<size_t>(y)] != 0;
            m_cellViews[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                &cellObject.AddComponent<CellView>().Create(x, y, marked ? markTemplate : nullptr);
        }
    }
}

void FieldView::Close() {
    if (m_place) m_place->handlerChange(nullptr);
}

ItemView& FieldView::CreateItemView(Item& item) {
    ItemView& view = m_itemviewCache.Get(static_cast<int>(item.typeId()), item.traits->nameTemplate, object());
    // A view from the pool may have served another item before, so it is set up anew for this one
    // each time.
    view.Initialize(item, *this);
    return view;
}

void FieldView::RecycleItemView(ItemView& itemView) {
    // A view that two transitions give back (a removal overtaken by a replacement) goes into the pool once.
    if (!itemView.object().active_self()) return;
    m_itemviewCache.Recycle(itemView.typeId(), itemView);
}

// Each index owns one bit, so repeating a call changes nothing: index 3 sets or clears the value 8
// and leaves the others alone. Indexes outside 0 to 48 are ignored, which also keeps the shift
// within 64 bits.
void FieldView::SetBusy(int orderIndex, bool isBusy) {
    if (orderIndex < 0 || orderIndex > LAST_BUSY_BIT) return;
    // The one has to be 64 bits wide, as a plain int could not be shifted as far as 48.
    const uint64_t bit = uint64_t{1} << orderIndex;
    m_busyFlags = isBusy ? (m_busyFlags | bit) : (m_busyFlags & ~bit);
}

// Each step of the chain adds 0.4 seconds, so a chain of 3 starts its effect after 1.2.
void FieldView::ActivateCell(int x, int y, float chain) {
    if (effects) effects->StartEffectDelayed(EffectId::TeslaCell, GridToWorld(x, y), chain * CHAIN_DELAY);
}

// One cell is one world unit: on a board at (-3, -5.3), cell 2, 4 lies at (-1, -1.3), with the
// effects' depth added.
glm::vec3 FieldView::GridToWorld(int gridX, int gridY) const {
    return transform().position() + glm::vec3(gridX, gridY, EFFECT_Z_DIST);
}

glm::vec3 FieldView::GetCenterPos() const { return transform().position() + glm::vec3(3, 3, EFFECT_Z_DIST); }

// The delays of row and column add up: the top left cell starts at once, the bottom right one
// after 0.63 + 6 * 0.01 = 0.69 seconds.
void FieldView::SetCellsColor(int type) {
    for (int y = 0; y < CELLS; ++y) {
        for (int x = 0; x < CELLS; ++x) {
            cell(x, y).SetType(type, ROW_DELAYS[static_cast<size_t>(y)] + COLUMN_DELAY * static_cast<float>(x));
        }
    }
}

// Without a source nothing is shown; without a target the pointer starts and ends on the same
// cell.
void FieldView::ShowHandPointer(Point src, Point dst) {
    if (src.isUndefined()) return;
    if (dst.isUndefined()) dst = src;
    ShowEffect(EffectId::HandPointer, src.X(), src.Y(), dst.X(), dst.Y());
}

// A negative variant means that none was chosen and leaves the choice to the driver. The result is
// null when there is no driver, so callers have to test it.
VisualEffect* FieldView::ShowEffect(EffectId effectId, int variant) {
    if (!effects) return nullptr;
    return variant >= 0 ? effects->StartEffect(effectId, GetCenterPos(), variant)
                        : effects->StartEffect(effectId, GetCenterPos());
}

VisualEffect* FieldView::ShowEffect(EffectId effectId, int gridX, int gridY, int variant) {
    if (!effects) return nullptr;
    return variant >= 0 ? effects->StartEffect(effectId, GridToWorld(gridX, gridY), variant)
                        : effects->StartEffect(effectId, GridToWorld(gridX, gridY));
}

VisualEffect* FieldView::ShowEffect(EffectId effectId, glm::vec3 src, int gridX, int gridY) {
    if (!effects) return nullptr;
    const glm::vec3 dst = GridToWorld(gridX, gridY);
    // The source keeps its x and y but takes the target's depth, so both ends lie in one plane.
    return effects->StartEffect(effectId, glm::vec3(src.x, src.y, dst.z), dst);
}

VisualEffect* FieldView::ShowEffect(EffectId effectId, const engine::Transform* anchor, int gridX, int gridY) {
    if (!effects) return nullptr;
    return effects->StartEffect(effectId, anchor, GridToWorld(gridX, gridY));
}

VisualEffect* FieldView::ShowEffect(EffectId effectId, int srcX, int srcY, int dstX, int dstY) {
    if (!effects) return nullptr;
    return effects->StartEffect(effectId, GridToWorld(srcX, srcY), GridToWorld(dstX, dstY));
}

// --- FieldViewLink ----------------------------------------------------------------------------------------------

namespace {

std::shared_ptr<IVisualEffect> HandleOf(VisualEffect* effect) { return effect ? effect->handle() : nullptr; }

}  // namespace

FieldViewLink::FieldViewLink(FieldView& view) : m_view(view) {}

// The reference is weak: if the scene has already removed the board, there is nothing left to
// destroy.
FieldViewLink::~FieldViewLink() {
    if (FieldView* view = m_view.get()) view->object().Destroy();
}

bool FieldViewLink::isBusy() const { return m_view && m_view->isBusy(); }

// Gives the item a handle instead of the view itself, and null once the board is gone.
std::shared_ptr<IItemView> FieldViewLink::CreateItemView(Item& item) {
    return m_view ? m_view->CreateItemView(item).handle() : nullptr;
}

std::shared_ptr<IVisualEffect> FieldViewLink::ShowEffect(EffectId effect, int variant) {
    return m_view ? HandleOf(m_view->ShowEffect(effect, variant)) : nullptr;
}

std::shared_ptr<IVisualEffect> FieldViewLink::ShowEffect(EffectId effect, int x, int y, int variant) {
    return m_view ? HandleOf(m_view->ShowEffect(effect, x, y, variant)) : nullptr;
}

std::shared_ptr<IVisualEffect> FieldViewLink::ShowEffect(EffectId effect, Point from, Point to) {
    return m_view ? HandleOf(m_view->ShowEffect(effect, from.X(), from.Y(), to.X(), to.Y())) : nullptr;
}

std::shared_ptr<IVisualEffect> FieldViewLink::ShowEffect(EffectId effect, glm::vec3 from, int x, int y) {
    return m_view ? HandleOf(m_view->ShowEffect(effect, from, x, y)) : nullptr;
}

void FieldViewLink::ShowHandPointer(Point src, Point dst) {
    if (m_view) m_view->ShowHandPointer(src, dst);
}

void FieldViewLink::SetCellsColor(int handIndex) {
    if (m_view) m_view->SetCellsColor(handIndex);
}

void FieldViewLink::ActivateCell(int x, int y, float chain) {
    if (m_view) m_view->ActivateCell(x, y, chain);
}

// Unlike the view's own GridToWorld, this takes fractional positions and adds no effect depth.
// Without a view the local position comes back unchanged.
glm::vec3 FieldViewLink::GridToWorld(glm::vec3 local) const {
    return m_view ? m_view->transform().position() + local : local;
}

void FieldViewLink::Activate() {
    if (m_view) m_view->object().SetActive(true);
}

// Only takes the handler off the placeholder; the board object stays until the link is destroyed.
void FieldViewLink::Close() {
    if (m_view) m_view->Close();
}

}  // namespace sevenfold
