/*
 * Writes a manor record into the shared labels of a layout and counts its restore time down. bind
 * stores record and layout and calls refresh, which writes all the texts and the bar; after
 * startTimer, onTick lowers the record's remaining seconds and rewrites just the clock. The
 * countdown lives in the record, so a later refresh shows the same time as the last tick.
 */
#include "game/features/manor/Manor.h"

#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorClock.h"
#include "game/net/SendHandler.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kIncomeCaption = 1;

}  // namespace

Manor::Manor() : qv::UICompoment(0, 0), fields(sg2d::SGArray::create()) { fields->retain(); }

Manor::~Manor() {
    unschedule(schedule_selector(Manor::onTick));
    if (fields != nullptr) fields->release();
    if (surface != nullptr) surface->release();
}

// Takes its own reference to the list and drops the one to the old list; null is accepted and
// leaves the panel without a list.
void Manor::setFields(sg2d::SGArray* list) {
    if (list == fields) return;
    if (list != nullptr) list->retain();
    if (fields != nullptr) fields->release();
    fields = list;
}

// Only the layout is retained. The record is kept as a plain pointer, so the caller has to keep it
// alive while the panel uses it.
void Manor::bind(ManorBaseData* own, ui::UESurfaceNode* layout) {
    record = own;
    // Held: a panel that outlives its window (an autoreleased game) still
    // reads the layout as it goes.
    if (layout != surface) {
        if (layout != nullptr) layout->retain();
        if (surface != nullptr) surface->release();
        surface = layout;
    }
    if (qv_uiedit::UEComponent* canvas = surface != nullptr ? surface->findComponent(kFieldCanvas) : nullptr) {
        setPosition(canvas->getPosition());
        setContentSize(canvas->getContentSize());
    }
    refresh();
}

// Truncates to whole units: 50 of 200 over a width of 120 gives 30. Multiplying as float avoids
// the wrap-around of a 32-bit product.
int Manor::barWidth(uint32_t exp, uint32_t expMax, int fullWidth) {
    // A level that needs nothing has no share to show: the bar stays empty
    // rather than dividing by zero.
    if (expMax == 0) return 0;
    return int(float(exp) * float(fullWidth) / float(expMax));
}

void Manor::refresh() {
    if (surface == nullptr || record == nullptr) return;
    surface->setLabelText("name", record->getName());
    surface->setLabelText("level", qv::formatPlaceholders("Lv.{0%d}", int(record->getLevel())));
    if (auto* text = dynamic_cast<ui::UEPCanvas*>(surface->findComponent("expshow"))) {
        // int64_t holds the whole uint32_t range, which int does not.
        text->setCenterString(qv::formatPlaceholders("{0%d}/{1%d}", int64_t(record->getExp()),
                                                     int64_t(record->getExpMax())));
    }
    if (auto* bar = dynamic_cast<qv::UICompoment*>(surface->findComponent(kBar))) {
        // The user data carries the full width as a plain integer, not a pointer. The bar's
        // current width cannot serve, because each refresh changes it.
        const int full = int(reinterpret_cast<intptr_t>(bar->getUserData()));
        const int width = barWidth(record->getExp(), record->getExpMax(), full);
        // Clamped first, since a negative number cast to unsigned would become a huge size.
        bar->setSize(unsigned(std::max(width, 0)), unsigned(std::max(int(bar->getContentSize().height), 0)));
    }
    surface->setLabelText(
        "shouyi", qv::formatPlaceholders("{0%s}+{1%d}%", UITextLookup::get(UITextLookup::kManor, kIncomeCaption),
                                         int(record->getIncomeBonus())));
    surface->setLabelText("csxs1", qv::formatPlaceholders("x{0%d}", int(record->getPlaysLeft())));
    showRestoreClock(record->getRestoreSeconds());
}

// ManorClock::clock rounds to the nearest second, so without trunc 59.9 would become 60 and show a
// full minute.
void Manor::showRestoreClock(float seconds) {
    // Whole seconds: 59.9 s still reads 0:0:59.
    if (surface != nullptr) surface->setLabelText("jtsj", ManorClock::clock(std::trunc(seconds)));
}

void Manor::onTick(float elapsed) {
    if (record != nullptr) {
        float t = record->getRestoreSeconds();
        if (t > 0) {
            t -= elapsed;
            // With 0.3 s left and 0.5 s elapsed, t falls to -0.2: the request goes out and 0 is
            // stored. The t > 0 test then skips later ticks, so it is sent once per countdown.
            if (t <= 0) {
                SendHandler::sendManor6311();
                t = 0;
            }
            record->setRestoreSeconds(t);
            showRestoreClock(t);
        }
    }
    if (cooldown > 0) {
        cooldown -= elapsed;
        if (cooldown <= 0) cooldown = 0;
    }
}

void Manor::show(const char* name, bool visible) {
    if (qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr) c->setVisible(visible);
}

// The base bind does not start the timer; onTick runs only after this call.
void Manor::startTimer() { schedule(schedule_selector(Manor::onTick), kTickSeconds); }

}  // namespace quorvel
