#include "engine/quorvelsoft/cell/SetObject.h"

#include <atomic>

#include "engine/platform/SGCommon.h"

namespace qv {

namespace {
// Records are built on the resource loader's worker thread and destroyed on
// the main thread, so the counter must be atomic.
std::atomic<int> g_liveSets{0};
}  // namespace

SetObject::SetObject() { g_liveSets.fetch_add(1, std::memory_order_relaxed); }

SetObject::SetObject(int index_, const std::string& name_) : index(index_), name(name_) {
    g_liveSets.fetch_add(1, std::memory_order_relaxed);
}

SetObject::SetObject(const SetObject& other) : index(other.index), name(other.name) {
    g_liveSets.fetch_add(1, std::memory_order_relaxed);
}

SetObject::~SetObject() {
    const int live = g_liveSets.fetch_sub(1, std::memory_order_relaxed) - 1;
    sg2d::SGLogDebug("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx %d \n", live);
}

}  // namespace qv
