/*
 * Turns a tap into a checked state, a report and callbacks, and keeps grouped buttons exclusive.
 * onTouchEnded decides whether the tap counts and goes through setChecked, which also unchecks the
 * other members on a stage. Each member lists its fellows, not itself, as plain pointers, so
 * leaveGroup must take a button out of the other lists before it dies or joins a new group.
 */
#include "game/ui/UEPToggleButton.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UIStage.h"
#include "game/ui/UEPReport.h"

namespace ui {

namespace {
// Attached: some stage above it holds it in its subtree.
bool isOnStage(sg2d::SGNode* node) {
    for (sg2d::SGNode* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        if (dynamic_cast<qv::UIStage*>(p)) return true;
    }
    return false;
}
}  // namespace

UEPToggleButton::UEPToggleButton() = default;

UEPToggleButton::~UEPToggleButton() { leaveGroup(); }

void UEPToggleButton::leaveGroup() {
    for (UEPToggleButton* other : m_group) {
        auto& g = other->m_group;
        g.erase(std::remove(g.begin(), g.end(), this), g.end());
        if (other->m_pPrevious == this) other->m_pPrevious = nullptr;
    }
    m_group.clear();
}

void UEPToggleButton::copyPropertiesTo(sg2d::SGNode* target) { qv_uiedit::UEToggleButton::copyPropertiesTo(target); }

void UEPToggleButton::onTouchBegan(const qv::TouchEvent* event) {
    qv_uiedit::UEToggleButton::onTouchBegan(event);
    UEPReport::touchBegan(this);
}

void UEPToggleButton::onTouchMoved(const qv::TouchEvent* event) {
    // A handler reached from here may drop the last other reference, so the button holds itself
    // until the report is done.
    retain();
    qv_uiedit::UEToggleButton::onTouchMoved(event);
    UEPReport::touchMoved(this, event);
    release();
}

void UEPToggleButton::onTouchEnded(const qv::TouchEvent* event) {
    if (!event) return;
    const float x = event->localPoint.x, y = event->localPoint.y;
    // The edges count as inside: on a 100 x 40 button a release at (100, 40) toggles it and one at
    // (101, 40) does not.
    if (!(x >= 0 && y >= 0 && x <= static_cast<float>(getWidth()) && y <= static_cast<float>(getHeight()))) return;
    if (isChecked() && m_bKeepChecked) return;
    retain();
    setChecked(!isChecked());
    // The state has already changed when the report and clickEvent go out, so listeners see the
    // new value.
    UEPReport::click(this);
    clickEvent(this);
    // Checked state is read again because a clickEvent listener may have changed it. A tap that
    // unchecks, or a button without a group, gets no callback.
    if (isChecked() && !m_group.empty() && m_pCheckTarget && m_checkCallback) {
        (m_pCheckTarget->*m_checkCallback)(this);
    }
    release();
}

void UEPToggleButton::setChecked(bool c) {
    qv_uiedit::UEToggleButton::setChecked(c);
    if (!c) return;
    // A copy: unchecking a member never changes this list, but stay safe.
    const std::vector<UEPToggleButton*> group = m_group;
    for (UEPToggleButton* other : group) {
        // Noted before the uncheck below wipes it out. A member off the stage is noted too but
        // keeps its check. The nested setChecked(false) returns early, so this does not recurse.
        if (other->isChecked()) m_pPrevious = other;
        if (isOnStage(other)) other->setChecked(false);
    }
}

void UEPToggleButton::makeGroup(const std::vector<UEPToggleButton*>& buttons) {
    UEPToggleButton* candidate = nullptr;
    for (UEPToggleButton* b : buttons) {
        // All old ties go before any new list is built; leaving inside the second loop would tear
        // entries out of lists just filled.
        b->leaveGroup();
    }
    for (UEPToggleButton* b : buttons) {
        b->m_group.clear();
        for (UEPToggleButton* other : buttons) {
            if (other != b) b->m_group.push_back(other);
        }
        // The last checked button wins: with A and C checked in {A, B, C}, C is checked again,
        // which unchecks A if it is on a stage.
        if (b->isChecked()) candidate = b;
    }
    if (candidate) candidate->setChecked(true);
}

void UEPToggleButton::makeRadioGroup(std::initializer_list<UEPToggleButton*> buttons) {
    std::vector<UEPToggleButton*> list;
    for (UEPToggleButton* b : buttons) {
        if (b && std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
    }
    for (UEPToggleButton* b : list) b->setKeepChecked(true);
    makeGroup(list);
}

void UEPToggleButton::makeRadioGroupFromArray(sg2d::SGArray* buttons) {
    if (!buttons) return;
    std::vector<UEPToggleButton*> list;
    for (unsigned int i = 0; i < buttons->count(); ++i) {
        auto* b = dynamic_cast<UEPToggleButton*>(buttons->objectAtIndex(i));
        if (b && std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
    }
    makeGroup(list);
}

void UEPToggleButton::setOnCheckCallback(sg2d::SGObject* target, SEL_ToggleCheckCallback callback) {
    m_pCheckTarget = target;
    m_checkCallback = callback;
}

// The button owns its picture. Setting the same one again must return early, or it would be
// deleted and then stored.
void UEPToggleButton::setImageUp(qv::UILayerImage* image) {
    if (image == imageUp) return;
    delete imageUp;
    imageUp = image;
}

void UEPToggleButton::setImageDown(qv::UILayerImage* image) {
    if (image == imageDown) return;
    delete imageDown;
    imageDown = image;
}

}  // namespace ui
