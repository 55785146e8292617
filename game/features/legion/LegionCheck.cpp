/*
 * Runs two windows: a panel of join applications and the settings for joining. The panel requests
 * the list in init(), adds a row for each application received and sends the player's decisions;
 * decided indexes wait in handled until visit() removes their rows. A row's tag, its button's tag
 * and its place in applications are the same number, so entries must not be erased or reordered.
 * The settings window keeps a number and an on flag for each limit, and sends 0 for a limit that
 * is switched off.
 */
#include "game/features/legion/LegionCheck.h"
#include "game/features/legion/LegionAnswer.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LegionText.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChild.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/NumInput.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

using namespace msg::legion;

// A type added here also needs a branch in onReceived, which drops the types it does not name.
constexpr uint16_t kListened[] = {kCheckReply, kJoinApproved, kJoinAllApproved, kJoinAllRefused};
constexpr int kTextApproved = 108;
constexpr uint8_t kKeypadInStack = 1;
constexpr qv::QVColor4F kOnline{1, 1, 1, 1}, kOffline{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// ---- The approval panel

LegionCheck* LegionCheck::create() { return ui::inited(new LegionCheck()); }

LegionCheck::LegionCheck() : listening(this, kListened) {}

LegionCheck::~LegionCheck() = default;

bool LegionCheck::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionCheck");
    if (surface == nullptr) return false;
    list = ui::scrollViewOf(surface, "nrk");
    if (list != nullptr) list->scrollX = false;
    // "nk" is the template buildRow clones. It is hidden with its parts here, and buildRow makes
    // each copy and its parts visible again.
    if (ui::UEPCanvas* templ = surface->findCanvas("nk")) {
        for (const char* name : {"1", "2", "3", "tg"}) {
            if (auto* c = ui::inRow<qv_uiedit::UEComponent>(templ, name)) c->setVisible(false);
        }
        templ->setVisible(false);
    }
    // The constructor has already set up the listeners, so the reply finds this panel registered.
    Request request(kCheck);
    SendHandler::sendRequest(&request);
    return true;
}

void LegionCheck::handleAll() {
    // Marks the rows known now: with 3 applications it adds 0, 1 and 2. Applications from a later
    // reply get higher indexes and keep their rows. An index listed twice does no harm, as visit()
    // finds no row for it the second time.
    for (size_t i = 0; i < applications.size(); ++i) handled.push_back(int(i));
}

void LegionCheck::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        // The panel is a plain component, not a MenuController, so it has no requestClose() and
        // leaves through CloseChild.
        CloseChild::closeLater(this, 0, nullptr, true);
    } else if (name == "LegionItem" && component != nullptr) {
        const int i = component->getTag();
        // The tag is used as an index into applications, so a value outside the vector must stop
        // here.
        if (i < 0 || size_t(i) >= applications.size()) return;
        LJoinApproveRequest request(applications[size_t(i)].roleId);
        SendHandler::sendRequest(&request);
        // The row is just marked: the tapped button sits inside it and its click is still being
        // handled. visit() takes it out later.
        handled.push_back(i);
    } else if (name == "qbtg" || name == "qbjj") {
        Request request(name == "qbtg" ? kJoinAllApprove : kJoinAllRefuse);
        SendHandler::sendRequest(&request);
        // Accepting all and refusing all both decide every row, so both mark the whole list.
        handleAll();
    } else if (name == "sqsz") {
        if (LCheckSetting* settings = LCheckSetting::create()) {
            if (MenuManage* stack = GameScene::currentWindows()) stack->addMenu(settings, 0);
        }
    }
}

void LegionCheck::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    const uint16_t type = packet->getType();
    if (type == kCheckReply) {
        onApplications(packet);
        return;
    }
    if (type != kJoinApproved && type != kJoinAllApproved && type != kJoinAllRefused) return;
    // These three replies share one response class, which is told the type it stands for.
    ReplyHolder<LegionTextResponse> r(new LegionTextResponse(type));
    if (!r->decode(packet)) {
        notice::unreadable();
        return;
    }
    // A successful single approval shows the local text 108. A failed one, and both "all" replies,
    // show the server's own message.
    if (type == kJoinApproved && r->success) {
        notice::redOwn(getLegionText(kTextApproved));
    } else {
        notice::redServer(r->message);
    }
}

void LegionCheck::onApplications(NetPackage* packet) {
    ReplyHolder<LCheckResponse> r(new LCheckResponse());
    if (!legion::answerTaken(*r, packet, "LegionCheck", "a damaged application list")) return;
    // Replies append to the list, so rows are built from the old size on: with 3 held and 2
    // received, rows 3 and 4 are new.
    const size_t first = applications.size();
    applications.insert(applications.end(), r->applications.begin(), r->applications.end());
    for (size_t i = first; i < applications.size(); ++i) buildRow(int(i));
}

void LegionCheck::buildRow(int index) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UEPCanvas* templ = surface->findCanvas("nk");
    auto* row = decoder != nullptr && templ != nullptr
                    ? dynamic_cast<ui::UEPCanvas*>(decoder->cloneComponent(surface, "nk", index))
                    : nullptr;
    // Without a template or list the application stays in the vector but gets no row, so the
    // indexes of the others still match.
    if (row == nullptr || list == nullptr) return;
    const LegionMemberInfo& a = applications[size_t(index)];
    row->setTag(index);
    // The place follows from the index: with a template 60 high, row 0 is at 0 and row 2 at 120.
    row->setPosition(sg2d::SGPoint(0, float(index) * templ->getContentSize().height));
    const std::string texts[] = {a.name, UITextLookup::get(UITextLookup::kAttribute, a.profession),
                                 qv::intToString(a.level)};
    const char* labels[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        if (auto* label = ui::inRow<ui::UEPLabel>(row, labels[i])) {
            label->setText(texts[i]);
            label->setTextColor(a.online != 0 ? kOnline : kOffline);
            label->setVisible(true);
        }
    }
    // The button is found under its layout name "tg" and then renamed to "LegionItem", the name
    // onComponentClicked looks for. The tag tells which application was tapped.
    if (auto* accept = ui::inRow<ui::UEPButton>(row, "tg")) {
        accept->setTag(index);
        accept->setName("LegionItem");
        accept->setTouchEnabled(true);
        accept->setVisible(true);
    }
    row->setVisible(true);
    list->addContent(row);
}

void LegionCheck::visit() {
    if (list != nullptr) {
        // Runs before the base class draws, so a decided row is gone from this pass on. Indexes
        // stay in handled after that; their lookup gives no row and is skipped.
        for (int tag : handled) {
            if (sg2d::SGNode* row = list->getContentByTag(tag)) list->removeContent(row, true);
        }
    }
    ui::UIComponent::visit();
}

// ---- The approval settings

LCheckSetting* LCheckSetting::create() {
    return ui::SetUpMaker::setUpOrDrop(new LCheckSetting(), &LCheckSetting::init);
}

// Registered from construction on, so the destructor's removal matches even when init() fails.
LCheckSetting::LCheckSetting() { SendHandler::addListener(kJoinSettingsReply, this); }

LCheckSetting::~LCheckSetting() { SendHandler::removeListener(kJoinSettingsReply, this); }

bool LCheckSetting::init() {
    if (!MenuController::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LCheckSetting");
    if (surface == nullptr) return false;
    for (const char* name : {"textbox1", "textbox2"}) {
        if (qv_uiedit::UEComponent* box = surface->findComponent(name)) box->setTouchEnabled(true);
    }
    // The waiting notice stays until onReceived gets the settings; until then the limits are 0 and
    // the switches off.
    notice::startWaiting();
    SendHandler::sendLegionCheck386E();
    return true;
}

void LCheckSetting::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // Null when the tapped component is not a toggle; the branches below then send the flag as it
    // was.
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (name == "close") {
        close();
    } else if (name == "button1") {
        if (toggle != nullptr) firstOn = toggle->isChecked();
        // Zero means off to the server. With a limit of 30, switching off sends 0 while firstLimit
        // keeps 30, and switching on again sends 30.
        SendHandler::sendLegionCheck386C(kFirstLimit, firstOn ? uint32_t(firstLimit) : 0);
    } else if (name == "button2") {
        if (toggle != nullptr) secondOn = toggle->isChecked();
        SendHandler::sendLegionCheck386C(kSecondLimit, secondOn ? uint32_t(secondLimit) : 0);
    } else if (name == "button3") {
        if (toggle != nullptr) thirdOn = toggle->isChecked();
        // The third setting has no number behind it, so the switch itself is sent as 1 or 0.
        SendHandler::sendLegionCheck386C(kThirdSwitch, thirdOn ? 1 : 0);
    } else if (name == "textbox1") {
        openKeypad(0, kFirstMost);
    } else if (name == "textbox2") {
        openKeypad(1, kSecondMost);
    }
}

// The tag comes back as enterTag in onNumInput and tells which limit was typed: 0 the first, 1 the
// second.
void LCheckSetting::openKeypad(int tag, int most) {
    NumInput* pad = NumInput::create(this, tag, most, kKeypadInStack);
    // Prefers the stack this window is on and falls back to the scene's current one.
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : GameScene::currentWindows();
    if (pad != nullptr && stack != nullptr) stack->addMenu(pad, 0);
}

void LCheckSetting::onNumInput(int value, int enterTag) {
    const std::string text = qv::intToString(value);
    if (enterTag == 0) {
        firstLimit = value;
        surface->setLabelText("textbox1", text);
        // Sent just while the switch is on: a number above 0 would turn the limit on at the
        // server.
        if (firstOn) SendHandler::sendLegionCheck386C(kFirstLimit, uint32_t(value));
    } else if (enterTag == 1) {
        secondLimit = value;
        surface->setLabelText("textbox2", text);
        if (secondOn) SendHandler::sendLegionCheck386C(kSecondLimit, uint32_t(value));
    }
}

void LCheckSetting::showSwitches() {
    const bool on[] = {firstOn, secondOn, thirdOn};
    const char* names[] = {"button1", "button2", "button3"};
    for (int i = 0; i < 3; ++i) {
        if (ui::UEPToggleButton* t = surface->findToggleButton(names[i])) t->setChecked(on[i]);
    }
    surface->setLabelText("textbox1", qv::intToString(firstLimit));
    surface->setLabelText("textbox2", qv::intToString(secondLimit));
}

void LCheckSetting::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kJoinSettingsReply) return;
    // Ends the wait before decoding, so a damaged reply does not leave the notice up.
    notice::stopWaiting();
    ReplyHolder<LegionJoinSettingsResponse> r(new LegionJoinSettingsResponse());
    if (!legion::answerTaken(*r, packet)) return;
    firstLimit = r->firstLimit;
    secondLimit = int(r->secondLimit);
    // The reply has no flag for the two limits, so a number above 0 counts as on: limits 0 and 500
    // show the first switch off and the second on.
    firstOn = firstLimit > 0;
    secondOn = secondLimit > 0;
    thirdOn = r->thirdSwitch != 0;
    showSwitches();
}

}  // namespace quorvel
