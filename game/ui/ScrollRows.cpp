#include "game/ui/ScrollRows.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/PanelContainerExt.h"

namespace ui {

namespace {

// Which rows watch which view: one at a time, as a view's container has one
// hook. Never destroyed: a window torn down at exit still stops its rows.
std::unordered_map<const qv::UIScrollView*, ScrollRows*>& watchers() {
    static auto* all = new std::unordered_map<const qv::UIScrollView*, ScrollRows*>();
    return *all;
}

}  // namespace

ScrollRows::~ScrollRows() { stop(); }

ScrollRows* ScrollRows::of(const qv::UIScrollView* view) {
    auto it = watchers().find(view);
    return it != watchers().end() ? it->second : nullptr;
}

void ScrollRows::watch(qv::UIScrollView* next) {
    if (next == view) return;
    if (view != nullptr) {
        auto it = watchers().find(view);
        if (it != watchers().end() && it->second == this) watchers().erase(it);
    }
    if (auto* ext = dynamic_cast<PanelContainerExt*>(container)) ext->setBeforeVisit(nullptr);
    if (container != nullptr) container->release();
    if (view != nullptr) view->release();
    container = nullptr;
    view = next;
    if (view == nullptr) return;
    view->retain();
    watchers()[view] = this;
    if (auto* ext = dynamic_cast<PanelContainerExt*>(view->getContainer())) {
        container = ext;
        container->retain();
        ext->setBeforeVisit([this] { showInView(); });
    }
}

void ScrollRows::stop() {
    watch(nullptr);
    built.clear();
}

void ScrollRows::reset(qv::UIScrollView* next, int count, float rowsTop, float height) {
    built.assign(size_t(std::max(count, 0)), false);
    top = rowsTop;
    rowHeight = height;
    below = 0;
    if (next == nullptr || built.empty() || !(rowHeight > 0)) {
        built.clear();
        if (next != nullptr) next->getContainer()->setFixedContentRect(qv::Rectangle2D(0, 0, 0, 0));
        watch(nullptr);
        return;
    }
    watch(next);
    sizeContent();
}

void ScrollRows::sizeContent() {
    if (view == nullptr) return;
    // The whole list's height, so the view scrolls to rows not built yet;
    // the width still follows the rows that are there.
    view->getContainer()->setFixedContentRect(
        qv::Rectangle2D(0, 0, 0, top + float(built.size()) * rowHeight + below));
}

void ScrollRows::setRoomBelow(float height) {
    below = std::max(height, 0.0f);
    sizeContent();
}

void ScrollRows::resize(int count) {
    if (view == nullptr) return;
    built.resize(size_t(std::max(count, 0)), false);
    sizeContent();
}

int ScrollRows::showInView() {
    if (view == nullptr || built.empty() || !builder || building) return 0;
    const qv::Rectangle2D r = view->getViewRect();
    // One row past each edge: a drag shows no empty slot while it moves.
    const float from = r.y - rowHeight, to = r.y + r.height + rowHeight;
    const int n = int(built.size());
    int first = int(std::floor((from - top) / rowHeight));
    int last = int(std::floor((to - top) / rowHeight));
    first = std::max(first, 0);
    last = std::min(last, n - 1);
    int made = 0;
    building = true;
    for (int row = first; row <= last; ++row) {
        // The builder may reset or stop the rows.
        if (size_t(row) >= built.size()) break;
        if (built[size_t(row)]) continue;
        built[size_t(row)] = true;
        builder(row);
        ++made;
    }
    building = false;
    return made;
}

bool ScrollRows::build(int row) {
    if (row < 0 || size_t(row) >= built.size()) return false;
    if (built[size_t(row)]) return true;
    if (!builder || building) return false;
    built[size_t(row)] = true;
    building = true;
    builder(row);
    building = false;
    return isBuilt(row);
}

void ScrollRows::buildAll() {
    for (int row = 0; row < rowCount(); ++row) build(row);
}

int ScrollRows::builtCount() const { return int(std::count(built.begin(), built.end(), true)); }

}  // namespace ui
