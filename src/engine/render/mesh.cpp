/*
 * Numbers meshes from 1 upwards and queues the ids of destroyed ones until TakeReleased swaps the
 * queue for an empty one.
 */
#include "engine/render/mesh.h"

namespace engine {

namespace {

uint64_t g_next_id = 1;

std::vector<uint64_t>& Released() {
    static std::vector<uint64_t> released;
    return released;
}

}  // namespace

Mesh::Mesh() : m_id(g_next_id++) {}

Mesh::~Mesh() { Released().push_back(m_id); }

std::vector<uint64_t> Mesh::TakeReleased() {
    std::vector<uint64_t> taken;
    taken.swap(Released());
    return taken;
}

}  // namespace engine
