/*
 * Runs the legion window: it builds the information page, fills it from a legion record and swaps
 * in the pages of the other tabs. The record comes either from the caller or from the reply to
 * requestInfo, and both end in fillInfo. Clicks arrive in onComponentClicked and replies in
 * onReceived, which sorts them by packet type. The own legion flags in the user data are read anew
 * whenever the edit rights are applied. init must have succeeded before a record is filled in,
 * since it makes the surface and the text area.
 */
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionAnswer.h"
#include "game/features/legion/LegionTextCount.h"
#include "game/features/legion/LegionHeard.h"

#include <map>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "game/core/LegionText.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChild.h"
#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/GameFont.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"
#include "game/ui/Notices.h"

namespace quorvel {

namespace {

using namespace msg::legion;

// onReceived has one branch for each of these types; a type added here needs a branch there too.
constexpr uint16_t kListened[] = {kInfo, kAnnouncementModified};
constexpr int kEditFlag = 4;
constexpr int kTextShopTooLow = 523;
constexpr int kTextAnnouncementSaved = 109;
constexpr int kZCounter = 2;
constexpr float kCounterInset = 10;
constexpr float kAnnouncementFontSize = 18;
constexpr int kRightAligned = 2;
constexpr int kCounterEffect = 4;
// The position in this list is the tab number, and kPages runs parallel to it. Its first place is
// null because tab 0 is the window's own page, so "jn" is tab 2 and opens kSkills.
constexpr const char* kTabs[] = {"xx", "cy", "jn", "ld", "rw"};
constexpr const char* kPages[] = {nullptr, LegionGetInfo::kMembers, LegionGetInfo::kSkills, LegionGetInfo::kDemesne,
                                  LegionGetInfo::kMissions};
constexpr const char* kRecordLabels[] = {"1", "2", "3", "4"};
constexpr const char* kCounterLabels[] = {"5", "6", "7", "8"};

// The map is made on first use, so a page may be registered before anything else here has run.
std::map<std::string, LegionGetInfo::PageFactory>& pages() {
    static std::map<std::string, LegionGetInfo::PageFactory> all;
    return all;
}

uint8_t ownFlags() { return g_userData != nullptr ? g_userData->legion().legionFlags : 0; }

}  // namespace

// A null factory takes the name out, and a second factory for the same name replaces the first.
void LegionGetInfo::addPage(const std::string& name, PageFactory factory) {
    if (factory == nullptr) {
        pages().erase(name);
    } else {
        pages()[name] = factory;
    }
}

void LegionGetInfo::removePage(const std::string& name) { pages().erase(name); }

// The window comes up without a record, so its legion level stays 0 until the reply to the request
// is filled in.
LegionGetInfo* LegionGetInfo::create(int mode, LegionNotifyCenter* center) {
    auto* w = new LegionGetInfo();
    w->hostMode = mode;
    w->notifyCenter = center;
    if (legion::heardByCentre(w, center) == nullptr) return nullptr;
    w->requestInfo();
    return w;
}

// The record goes in after the set-up, because fillInfo writes to controls that init makes.
// Nothing is asked of the server here.
LegionGetInfo* LegionGetInfo::createWithRecord(int mode, const LegionRecord& record, LegionNotifyCenter* center) {
    auto* w = new LegionGetInfo();
    w->hostMode = mode;
    w->notifyCenter = center;
    if (legion::heardByCentre(w, center) == nullptr) return nullptr;
    w->fillInfo(record);
    return w;
}

LegionGetInfo::LegionGetInfo() : listening(this, kListened) {}

LegionGetInfo::~LegionGetInfo() {
    // The area holds this window as its change listener, so the link is cut before the window
    // goes.
    if (announcementArea != nullptr) announcementArea->setChangeListener(nullptr);
    if (notifyCenter != nullptr) notifyCenter->removeHandler(this);
}

bool LegionGetInfo::init() {
    if (!MenuController::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionGetInfo");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    BackLog::attachLegionTabBadges(surface);
    buildAnnouncement();
    // Comes after buildAnnouncement, which makes the area whose touch is switched here. The
    // counter follows because its first value is the length of that area's text.
    applyEditRights(ownFlags());
    buildCounter();
    ui::UEPToggleButton* first = surface->findToggleButton(kTabs[0]);
    if (first != nullptr) {
        first->setChecked(true);
        first->setKeepChecked(true);
    }
    selectedTab = first;
    if (ui::UEPToggleButton* members = surface->findToggleButton(kTabs[1])) members->setChecked(false);
    return true;
}

void LegionGetInfo::buildAnnouncement() {
    ui::UEPTextInput* place = surface->findTextInput("srwz");
    if (place == nullptr) {
        sg2d::SGLogWarning("LegionGetInfo: no announcement place in %s", kLayout);
        return;
    }
    // The layout's own input only marks the place and size; typing goes to the ComboxTextInputArea
    // laid inside it.
    place->disableInput();
    const sg2d::SGSize size = place->getContentSize();
    const int w = int(size.width), h = int(size.height);
    qv::UIScrollView* view = qv::UIScrollView::create(unsigned(w), unsigned(h));
    place->addChild(view);
    announcementArea = ComboxTextInputArea::create(w, h, view);
    announcementArea->setInputLimit(kAnnouncementLimit);
    const float white[4] = {1, 1, 1, 1};
    announcementArea->setTextStyle(white, ui::kGameFont, kAnnouncementFontSize, 0);
    announcementArea->setChangeListener(this);
}

void LegionGetInfo::buildCounter() {
    ui::UEPImageBox* box = surface->findImageBox("jtgg");
    if (box == nullptr) return;
    const float black[4] = {0, 0, 0, 1};
    counter = TextShow::create(int(box->getContentSize().width), kCounterEffect, black);
    counter->setAnchorPoint(sg2d::SGPoint(0, 0));
    counter->setPosition(sg2d::SGPoint(box->getPositionX() - kCounterInset, 0));
    box->addChild(counter, kZCounter);
    updateCounter();
}

// The right governs two things together: whether the send button shows and whether the text can be
// touched. Without user data the flags are 0, so the text is read-only.
void LegionGetInfo::applyEditRights(uint8_t flags) {
    const bool may = hasLegionFlag(flags, kEditFlag) == 1;
    if (ui::UEPButton* send = surface != nullptr ? surface->findButton("xggg") : nullptr) send->setVisible(may);
    if (announcementArea != nullptr) announcementArea->setTouchEnabled(may);
}

void LegionGetInfo::updateCounter() {
    const int length = announcementArea != nullptr ? announcementArea->getTextLength() : 0;
    legion::showTextCount(counter, length, kAnnouncementLimit, kRightAligned);
}

void LegionGetInfo::setLabel(const char* name, const std::string& text) {
    ui::UESurfaceNode::setLabelText(surface, name, text);
}

std::string LegionGetInfo::labelText(const char* name) const {
    ui::UEPLabel* l = surface != nullptr ? surface->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string();
}

// Fills every part of the information page from one record. The announcement is replaced too, so
// text typed but not sent is lost when a new record arrives.
void LegionGetInfo::fillInfo(const LegionRecord& record) {
    if (announcementArea != nullptr) {
        announcementArea->setText("");
        announcementArea->setText(record.announcement);
    }
    updateCounter();
    setLabel(kRecordLabels[0], record.name);
    setLabel(kRecordLabels[1], getLegionText(record.positionCode));
    setLabel(kRecordLabels[2], qv::intToString(record.level));
    // Kept as a number for the shop button, which compares it with kShopLevel.
    legionLevel = record.level;
    // 12 members out of at most 30 read "12/30".
    setLabel(kRecordLabels[3], qv::intToString(record.memberCount) + "/" + qv::intToString(record.memberMaximum));
    applyEditRights(ownFlags());
    for (int i = 0; i < 4; ++i) setLabel(kCounterLabels[i], qv::intToString(record.counters[i]));
}

void LegionGetInfo::closeWindow() {
    if (hostMode == kStandAlone) {
        requestClose();
    } else if (hostMode == kEmbedded) {
        // An embedded page has no stack to leave, so it is taken off its parent; any other mode
        // does nothing.
        CloseChild::closeLater(this, 0, nullptr, true);
    }
}

void LegionGetInfo::requestInfo() {
    Request info(kGetInfo);
    SendHandler::sendRequest(&info);
}

void LegionGetInfo::sendAnnouncement() {
    LModifyAnnounRequest request(announcementArea != nullptr ? announcementArea->getText() : std::string());
    SendHandler::sendRequest(&request);
}

void LegionGetInfo::showInfoPanels(bool on) {
    for (const char* name : {"nk", "nrk"}) {
        if (ui::UEPCanvas* c = surface->findCanvas(name)) c->setVisible(on);
    }
}

// An unregistered name and a factory that returns null end alike: a log line, false, and no child
// added.
bool LegionGetInfo::openPage(const char* name, int tag) {
    auto found = pages().find(name);
    sg2d::SGNode* page = found != pages().end() ? found->second(this, notifyCenter) : nullptr;
    if (page == nullptr) {
        sg2d::SGLogWarning("LegionGetInfo: the page %s is not there yet", name);
        return false;
    }
    addChild(page, 0, tag);
    return true;
}

void LegionGetInfo::showTab(int tab, ui::UEPToggleButton* toggle) {
    // A click on the open tab only sets its check mark again; its page is neither closed nor
    // rebuilt.
    if (toggle == selectedTab) {
        if (toggle != nullptr) toggle->setChecked(true);
        return;
    }
    // The tag finds the page of the tab being left. On the information tab there is normally none,
    // as that page is part of the surface.
    if (sg2d::SGNode* page = getChildByTag(kPageTag)) CloseChild::closeLater(page, 0, nullptr, true);
    if (selectedTab != nullptr) {
        selectedTab->setKeepChecked(false);
        selectedTab->setChecked(false);
    }
    if (toggle != nullptr) {
        toggle->setChecked(true);
        toggle->setKeepChecked(true);
    }
    selectedTab = toggle;
    if (tab == 0) {
        // Leaving this tab hid the send button, so coming back must work out from the current
        // flags whether it shows again.
        applyEditRights(ownFlags());
        showInfoPanels(true);
        return;
    }
    // The lower bound keeps the null name of tab 0 away from openPage. The panels are hidden even
    // when the page could not be made.
    if (tab > 0 && tab < 5) openPage(kPages[tab], kPageTag);
    showInfoPanels(false);
    if (ui::UEPButton* send = surface->findButton("xggg")) send->setVisible(false);
}

void LegionGetInfo::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    for (int tab = 0; tab < 5; ++tab) {
        if (name != kTabs[tab]) continue;
        showTab(tab, toggle);
        // Sent even when this tab was already open, so a click on it refreshes the record.
        if (tab == 0) requestInfo();
        return;
    }
    if (name == "close") {
        closeWindow();
    } else if (name == "xggg") {
        sendAnnouncement();
    } else if (name == "jtsdan") {
        // With kShopLevel at 3, a level 2 legion gets the red warning and a level 3 legion goes on
        // to the shop.
        if (legionLevel < kShopLevel) {
            notice::red(UITextLookup::kWarning, kTextShopTooLow);
            return;
        }
        MenuArgs args;
        // The order matters: shop id first, then kind, here 5 and 2.
        args.numbers = {int64_t(kShopId), kShopKind};
        if (!MenuOpeners::has(kShopWindow)) {
            sg2d::SGLogWarning("LegionGetInfo: the window %s is not there yet", kShopWindow);
            return;
        }
        // A window outside any menu stack opens the shop on the HUD's stack instead.
        MenuOpeners::open(getMenuManage() != nullptr ? getMenuManage() : items::hudStack(), kShopWindow, args);
    } else if (name == "zjgx") {
        // The tag -1 keeps this dialog apart from the tab page, so a tab change, which looks for
        // kPageTag, does not close it.
        openPage(kContribution, -1);
    }
}

void LegionGetInfo::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kAnnouncementModified) {
        onAnnouncement(packet);
    } else if (packet->getType() == kInfo) {
        onInfo(packet);
    }
}

void LegionGetInfo::onInfo(NetPackage* packet) {
    ReplyHolder<LGetInfoResponse> r(new LGetInfoResponse());
    if (!legion::answerTaken(*r, packet)) return;  // logged and told; the page keeps what it shows
    setVisible(true);
    fillInfo(r->record);
}

void LegionGetInfo::onAnnouncement(NetPackage* packet) {
    ReplyHolder<LModifyAnnounResponse> r(new LModifyAnnounResponse(kAnnouncementModified));
    if (!legion::answerTaken(*r, packet)) return;  // logged and told; the text stays as typed
    // The text in the reply replaces what was typed, and the counter is set by hand to match it.
    if (announcementArea != nullptr) announcementArea->setText(r->message);
    updateCounter();
    notice::own(getLegionText(kTextAnnouncementSaved), ui::kGreen);  // a success
}

// Only a replaced legion state matters here: the record is asked for again and the page changes
// when the reply comes. Other codes are ignored.
void LegionGetInfo::onLegionChanged(int code, int) {
    if (code == LegionNotifyCenter::kStateReplaced) requestInfo();
}

}  // namespace quorvel
