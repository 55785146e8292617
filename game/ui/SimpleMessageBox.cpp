/*
 * Loads a message box layout as a new surface on each show, fills in its buttons, text and title,
 * and remembers only the latest surface for closing. The layout path and part names must be known
 * before a show succeeds; they come from the setters or from the start-up configuration, which is
 * tried at construction and again at show time. Taps come back through the box's own listener
 * method when the caller passed no listener.
 */
#include "game/ui/SimpleMessageBox.h"

#include "engine/platform/SGCommon.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPSurfaceMember.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UiStartupConfig.h"

namespace ui {

namespace {
// Positions in m_names. The order must match the order in which setComponentNames pushes its
// arguments; kNameCount, here 5, is the number of names a show needs.
enum { kOk = 0, kCancel, kSingle, kCanvas, kTitle, kNameCount };
// The name getters return references, so their fallback must outlive the call; a temporary would
// dangle.
const std::string kNoName;
}  // namespace

SimpleMessageBox::SimpleMessageBox() { configureFromStartup(); }

SimpleMessageBox* SimpleMessageBox::shared() {
    // Lives until the process ends.
    static SimpleMessageBox* box = new SimpleMessageBox();
    return box;
}

// Fills only what is still empty, so a layout path or names given through the setters beforehand
// win over the start-up configuration. Path and names are tested separately, and either may come
// from either source.
void SimpleMessageBox::configureFromStartup() {
    const quorvel::UiStartupConfig& c = quorvel::UiStartupConfig::get();
    if (!c.filled) return;
    if (m_layoutPath.empty()) m_layoutPath = c.messageBoxLayout;
    if (m_names.empty()) {
        setComponentNames(c.messageBoxLeftButton, c.messageBoxRightButton, c.messageBoxCenterButton,
                          c.messageBoxTextPanel, c.messageBoxTitle);
    }
}

// Guards the unchecked m_names[...] lookups in showWithTitle: with fewer than five names nothing
// is loaded.
bool SimpleMessageBox::configured() const { return !m_layoutPath.empty() && m_names.size() >= kNameCount; }

// Appends and does not replace: after a second call the indices 0 to 4 still hold the first five
// names.
void SimpleMessageBox::setComponentNames(const std::string& ok, const std::string& cancel, const std::string& single,
                                         const std::string& canvas, const std::string& title) {
    for (const std::string* n : {&ok, &cancel, &single, &canvas, &title}) m_names.push_back(*n);
}

void SimpleMessageBox::setButtonTexts(const std::string& ok, const std::string& cancel) {
    m_okText = ok;
    m_cancelText = cancel;
}

const std::string& SimpleMessageBox::getOkButtonName() const { return m_names.size() > kOk ? m_names[kOk] : kNoName; }
const std::string& SimpleMessageBox::getCancelButtonName() const {
    return m_names.size() > kCancel ? m_names[kCancel] : kNoName;
}
const std::string& SimpleMessageBox::getSingleButtonName() const {
    return m_names.size() > kSingle ? m_names[kSingle] : kNoName;
}

UESurfaceNode* SimpleMessageBox::show(const char* text, unsigned buttons, UECompTouchListener* listener,
                                      UEEditDecode* decoder) {
    return showWithTitle(text, nullptr, buttons, listener, decoder);
}

UESurfaceNode* SimpleMessageBox::showWithTitle(const char* text, const char* title, unsigned buttons,
                                               UECompTouchListener* listener, UEEditDecode* decoder) {
    // The game may have filled the start-up configuration after the box was made.
    if (!configured()) configureFromStartup();
    if (!configured()) {
        sg2d::SGLog("SimpleMessageBox: not configured, nothing shown");
        return nullptr;
    }
    // The surface is bound to exactly one listener. When the caller passes one, the box's
    // onComponentClicked is not bound, and closing on a tap becomes the caller's task.
    UESurfaceNode* surface =
        UEEditDecode::loadBoundSurface(decoder, nullptr, listener ? listener : this, m_layoutPath, "SimpleMessageBox");
    if (!surface) return nullptr;
    // Each show overwrites these three, so close() reaches just the newest box. An earlier box may
    // still be on screen; onComponentClicked deals with that one.
    m_pDecoder = decoder ? decoder : UEEditDecode::shared();
    m_nSurfaceId = surface->getSurfaceId();
    m_surface = surface->getLink();

    UEPButton* ok = surface->findButton(m_names[kOk]);
    UEPButton* cancel = surface->findButton(m_names[kCancel]);
    UEPButton* single = surface->findButton(m_names[kSingle]);
    // Both low bits must be set for two buttons: 3 and 7 give OK and Cancel, while 0, 1, 2 and 4
    // give the single one. Buttons are only made visible here and none is hidden, so the others
    // keep the visibility the layout gave them. The single button carries the OK text.
    if ((buttons & 3) != 3) {
        if (single) {
            single->setVisible(true);
            single->setText(m_okText);
        }
    } else {
        if (ok) {
            ok->setText(m_okText);
            ok->setVisible(true);
        }
        if (cancel) {
            cancel->setText(m_cancelText);
            cancel->setVisible(true);
        }
    }
    UEPCanvas* canvas = surface->findCanvas(m_names[kCanvas]);
    UEPLabel* titleLabel = surface->findLabel(m_names[kTitle]);
    if (titleLabel && titleLabel->getLabel() &&
        titleLabel->getLabel()->getStoredSize() != static_cast<float>(m_nTitleSize)) {
        titleLabel->getLabel()->setStoredSize(static_cast<float>(m_nTitleSize));
    }
    // A null text or title leaves what the layout itself holds there.
    if (text && canvas) canvas->setLeftText(true, text, sg2d::sgColor3B{255, 255, 255}, false, m_nTextAlignment);
    if (title && titleLabel) titleLabel->setText(title);
    (void)m_nSecondSize;
    return surface;
}

void SimpleMessageBox::close() {
    // The link can fail in two ways, as an expired weak pointer or as a live one holding null, so
    // both are tested before the surface is compared with what the decoder finds under the id.
    std::shared_ptr<UESurfaceNode*> alive = m_surface.lock();
    // Only the box's own surface: a dead box's id may name another screen now.
    if (m_pDecoder && alive && *alive && m_pDecoder->findSurfaceById(m_nSurfaceId) == *alive) {
        m_pDecoder->closeSurfaceById(m_nSurfaceId);
    }
    // Forgetting the surface makes a second close() do nothing.
    m_nSurfaceId = -1;
    m_surface.reset();
}

void SimpleMessageBox::onComponentClicked(const std::string&, qv_uiedit::UEComponent* component) {
    // The tapped box closes, even when a later box is the one remembered.
    auto* member = dynamic_cast<UEPSurfaceMember*>(component);
    UESurfaceNode* tapped = member ? member->getOwningSurface() : nullptr;
    std::shared_ptr<UESurfaceNode*> latest = m_surface.lock();
    // With boxes A and then B shown, m_surface names B. A tap on A marks A itself for removal and
    // returns, leaving B's id and link in place so that close() still works for B. A component
    // that is no surface member gives a null tapped and falls through to closing the latest box.
    if (tapped && !(latest && *latest == tapped)) {
        tapped->setRemoveRequested(true);
        return;
    }
    close();
}

}  // namespace ui
