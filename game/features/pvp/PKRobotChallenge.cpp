/*
 * Draws groups of robot opponents, each group in a panel with a chest, and turns touches into
 * requests. Creation loads no layout: the first list leads to refreshView, which loads the page,
 * clones the panels and fills them, and later lists only redraw. The last list is kept in
 * response, which drawing, countdown and clicks share, so a claimed chest is first recorded there
 * and then drawn. A refresh goes in steps: an own warning while a chest is claimable, a query, the
 * server's question and, after a yes, the refresh itself.
 */
#include "game/features/pvp/PKRobotChallenge.h"
#include "game/ui/ClockText.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRows.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

namespace h = msg::heroes;
constexpr uint16_t kListened[] = {h::kChallengeListReply, h::kRefreshNotice, h::kRefreshQuestion, h::kChestClaimed};
constexpr const char* kPanel = "1";
constexpr const char* kGuideTarget = "yld_pk";
constexpr int kGroups = int(PKRobotChallengeResponse::kGroups);
constexpr int kSlots = int(PKRobotGroup::kSlots);
constexpr int kChallenged = 1;
constexpr int kNoYScale = -1, kFrameStyle = 0;

// The name of a slot's control: the base for slot 0, base + slot after.
std::string slotName(const char* base, int slot) {
    // With the base "zy", slot 0 gives "zy" and slot 1 gives "zy1".
    return slot == 0 ? std::string(base) : qv::formatPlaceholders("{0%s}{1%d}", base, int64_t(slot));
}

// The slot a choose button stands for, or -1.
int chooseSlot(const std::string& name) {
    // Whole names are compared, so "zy1" is not taken for slot 0, and "zyxs", which also begins
    // with "zy", matches no slot.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (name == slotName("zy", slot)) return slot;
    }
    return -1;
}

// Both flags choose the picture: with frameFlag2 at 1, a frameFlag1 of 0 gives tx59 and another
// value tx58; otherwise 0 gives tx56 and another value tx57.
const char* framePicture(const PKRbotData& robot) {
    if (robot.frameFlag2 == 1) {
        return robot.frameFlag1 == 0 ? "ui_edit/res/big_picture/yld/tx59.png" : "ui_edit/res/big_picture/yld/tx58.png";
    }
    return robot.frameFlag1 == 0 ? "ui_edit/res/big_picture/yld/tx56.png" : "ui_edit/res/big_picture/yld/tx57.png";
}

using ui::show;

// A robot's name up to its first "[" (the server's suffix), whole without one.
std::string stripNameSuffix(const std::string& name) { return name.substr(0, name.find('[')); }

}  // namespace

PKRobotChallenge* PKRobotChallenge::create() {
    // Only the plain node is set up here; surface stays null until refreshView, which is why
    // methods that can run earlier test it.
    return ui::SetUpMaker::setUpOrDrop(new PKRobotChallenge(), &sg2d::SGNode::init);
}

PKRobotChallenge::PKRobotChallenge() : listening(this, kListened) {}

PKRobotChallenge::~PKRobotChallenge() {
    // The questions opened by this page report to it as their listener, so they must not outlive
    // it. The cast picks the ActionListener base, whose address can differ from that of the whole
    // object.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

void PKRobotChallenge::sendInfoQuery() {
    notice::startWaiting();
    SendHandler::sendDungeon4340();
}

void PKRobotChallenge::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case h::kChallengeListReply: onList(packet); break;
        case h::kRefreshQuestion: onRefreshQuestion(packet); break;
        case h::kRefreshNotice: {
            const std::string said = packet->readString();
            if (packet->isValid()) notice::greenServer(said);
            break;
        }
        case h::kChestClaimed: onChestClaimed(packet); break;
        default: break;
    }
}

void PKRobotChallenge::onList(NetPackage* packet) {
    heroes::takeList(packet, response, [this] { refreshView(); });
}

void PKRobotChallenge::onRefreshQuestion(NetPackage* packet) {
    // Ends the wait begun by sendRefreshQuery before the text is read, so a damaged question does
    // not leave the player waiting.
    notice::stopWaiting();
    const std::string question = packet->readString();
    if (!packet->isValid()) return;
    // A yes comes back through actionPerformed as kRefreshCommand.
    heroes::askServer(kRefreshCommand, kBackCommand, question, this);
}

void PKRobotChallenge::onChestClaimed(NetPackage* packet) {
    if (Response::isErrorReply(packet)) {
        notice::redServer(Response::readServerMessage(packet));
    } else {
        const uint8_t group = packet->readByte();
        // The group is used as an index, so it is checked against kGroups first; a reply that
        // comes before any list has nothing to mark and is ignored.
        if (packet->isValid() && group < kGroups && response) {
            response->groups[group].chestState = PKRobotGroup::kChestClaimed;
            markChestClaimed(group);
        }
    }
    notice::stopWaiting();
}

// Needs a list in response, since the panels and the header read it unchecked. The layout is
// loaded once; if that fails, surface stays null, nothing is drawn and the next list tries again.
void PKRobotChallenge::refreshView() {
    if (surface == nullptr) {
        surface = heroes::loadPage(this, this, kLayout, "PKRobotChallenge");
        if (surface == nullptr) return;
        // The width has to be read here, before drawHeader first narrows the bar; read later, it
        // would be a shortened one.
        if (ui::UEPImageBox* bar = surface->findImageBox("jingyan1")) {
            bar->setClipChildren(true);
            // The bar's full width, kept for the ratio.
            bar->setTag(int(bar->getContentSize().width));
        }
    }
    buildGroupPanels();
    drawHeader();
}

// Finds a group's panel among the template's siblings by its tag. Null before buildGroupPanels has
// given the tags, or for a group whose clone failed.
ui::UEPFileNode* PKRobotChallenge::panel(int group) const {
    ui::UEPFileNode* templ = surface != nullptr ? surface->findFileNode(kPanel) : nullptr;
    sg2d::SGNode* parent = templ != nullptr ? templ->getParent() : nullptr;
    return parent != nullptr ? dynamic_cast<ui::UEPFileNode*>(parent->getChildByTag(kPanelTagBase + group)) : nullptr;
}

void PKRobotChallenge::buildGroupPanels() {
    ui::UEPFileNode* templ = surface->findFileNode(kPanel);
    sg2d::SGNode* parent = templ != nullptr ? templ->getParent() : nullptr;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (parent == nullptr || decoder == nullptr) {
        sg2d::SGLogWarning("PKRobotChallenge: the layout has no group panel");
        return;
    }
    // The template itself serves as group 0, and its tag shows later calls that the clones were
    // made; without this test each new list would add another set.
    if (parent->getChildByTag(kPanelTagBase) == nullptr) {
        templ->setTag(kPanelTagBase);
        const float h = templ->getContentSize().height;
        for (int k = 1; k < kGroups; ++k) {
            qv_uiedit::UEComponent* clone = decoder->cloneComponent(surface, kPanel, kPanelTagBase + k);
            if (clone == nullptr) continue;
            // Panels are spaced by the template's height: with y 20 and height 100, groups 1 and 2
            // stand at y 120 and 220.
            clone->setPosition(sg2d::SGPoint(templ->getPositionX(), templ->getPositionY() + h * float(k)));
            parent->addChild(clone);
        }
    }
    // Runs for each list, not only the first; drawGroup passes over a panel that is null.
    for (int g = 0; g < kGroups; ++g) drawGroup(&response->groups[size_t(g)], panel(g));
}

void PKRobotChallenge::drawHeader() {
    const PKRobotChallengeResponse& r = *response;
    // A maximum of 0 means there is no bar to fill: only the number is shown, and the division
    // below is avoided.
    if (r.experienceMax != 0) {
        surface->setLabelText("jingyan2", qv::formatPlaceholders("{0%d}/{1%d}", int64_t(r.experience),
                                                                 int64_t(r.experienceMax)));
        show(surface->findComponent("jingyan"), true);
        if (ui::UEPImageBox* bar = surface->findImageBox("jingyan1")) {
            // Experience 50 of 200 gives 0.25, so a bar whose tag holds 120 becomes 30 wide. At or
            // above the maximum it keeps its full width and does not grow past it.
            const float ratio = r.experience < r.experienceMax ? float(r.experience) / float(r.experienceMax) : 1.0f;
            bar->setContentSize(sg2d::SGSize(float(bar->getTag()) * ratio, bar->getContentSize().height));
        }
    } else {
        surface->setLabelText("jingyan2", qv::formatPlaceholders("{0%d}", int64_t(r.experience)));
        show(surface->findComponent("jingyan"), false);
        // An empty text leaves the label as it was.
        if (!r.ladderText.empty()) surface->setLabelText("yldwz1", r.ladderText);
    }
    surface->setLabelText("junxian", r.selfInfo.title);
    surface->setLabelText("junxian1", r.titleText);
    surface->setLabelText("cs", std::to_string(r.challengeCount));
    drawCountdown();
}

void PKRobotChallenge::drawGroup(const PKRobotGroup* group, ui::UEPFileNode* p) {
    if (group == nullptr || p == nullptr) return;
    if (qv_uiedit::UEComponent* chest = p->findComponent("baoxiangtu")) {
        // Makes the chest picture report touches, which onComponentClicked receives as
        // "baoxiangtu".
        chest->setTouchEnabled(true);
        auto* icon = dynamic_cast<ItemShow*>(chest->getChildByTag(kChestIconTag));
        // The icon is made once and found again by its tag; later lists only change the item it
        // shows.
        if (icon == nullptr && (icon = ItemShow::create(kNoYScale, kFrameStyle, chest->getContentSize(), true)) != nullptr) {
            icon->setTag(kChestIconTag);
            chest->addChild(icon);
        }
        if (icon != nullptr) icon->setItemData(int16_t(group->chestIcon), 0, 0, 0);
    }
    drawChestState(*group, p);
    for (int slot = 0; slot < kSlots; ++slot) {
        qv_uiedit::UEComponent* area = p->findComponent(slotName("wj", slot));
        // A group may have fewer robots than slots. The areas left over are hidden, and the show
        // below brings them back when a later list fills them.
        if (size_t(slot) >= group->robots.size()) {
            show(area, false);
            continue;
        }
        const PKRbotData& robot = group->robots[size_t(slot)];
        show(area, true);
        ui::UESurfaceNode::setLabelText(p, slotName("dj", slot),
                                        qv::formatPlaceholders("LV.{0%d}", int64_t(robot.level)));
        ui::UESurfaceNode::setLabelText(p, slotName("mz", slot), stripNameSuffix(robot.name));
        show(p->findComponent(slotName("zs", slot)), robot.challenged == kChallenged);
        heroes::placePicture(p->findComponent(slotName("zyxs", slot)),
                             qv::formatPlaceholders("ui_edit/res/big_picture/yld/yld{0%d}.png",
                                                    int64_t(robot.profession)),
                             true);
        heroes::placePicture(p->findComponent(slotName("txx", slot)), framePicture(robot), true);
    }
}

// At most one of the three parts is visible, and a state outside the three hides them all. "lj" is
// the part whose click claims the chest, so it shows only while the chest is claimable.
void PKRobotChallenge::drawChestState(const PKRobotGroup& group, ui::UEPFileNode* p) {
    show(p->findComponent("lj1"), group.chestState == PKRobotGroup::kChestNotEarned);
    show(p->findComponent("lj"), group.chestState == PKRobotGroup::kChestClaimable);
    show(p->findComponent("ydc"), group.chestState == PKRobotGroup::kChestClaimed);
}

// Redraws the chest alone, from response, so the new state must be stored there before the call.
void PKRobotChallenge::markChestClaimed(int group) {
    if (ui::UEPFileNode* p = panel(group)) drawChestState(response->groups[size_t(group)], p);
}

std::string PKRobotChallenge::countdownText(int32_t s) { return ui::hoursMinutesSeconds(s); }

void PKRobotChallenge::drawCountdown() {
    if (surface != nullptr && response) surface->setLabelText("sj", countdownText(response->countdown));
}

void PKRobotChallenge::update(float dt) {
    // The countdown ends at -1: at 0 this test still passes, the text for 0 is drawn and the value
    // drops to -1, after which the label rests.
    if (!response || response->countdown < 0) return;
    tickAccumulator += dt;
    if (tickAccumulator > 1.0f) {
        // Taking off 1 instead of resetting keeps the surplus, so 1.02 leaves 0.02. One call takes
        // one tick at most; after a dt of 2.5 the rest is worked off in the next calls.
        tickAccumulator -= 1.0f;
        // The text shows the value it had one tick before.
        drawCountdown();
        --response->countdown;
    }
}

void PKRobotChallenge::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "button1") {
        askRefresh();
        return;
    }
    const int slot = chooseSlot(name);
    // Beyond this line slot is -1 only for the two chest names, so the last branch below has a
    // real slot.
    if (slot < 0 && name != "lj" && name != "baoxiangtu") return;
    ui::UEPFileNode* row = heroes::rowOf(component);
    if (row == nullptr) return;
    // The reverse of the tagging in buildGroupPanels: a panel's tag less kPanelTagBase is its
    // group.
    const int8_t group = int8_t(row->getTag() - kPanelTagBase);
    // Only the three panels stand for a group.
    if (group < 0 || group >= kGroups) return;
    if (name == "lj") {
        notice::startWaiting();
        SendHandler::sendDungeon434B(uint8_t(group));
    } else if (name == "baoxiangtu") {
        ItemDetail* contents = ItemDetail::createForPKRobotChallenge(uint8_t(group));
        PKRobotManage* frame = heroes::frameOf(this);
        if (contents != nullptr && frame != nullptr && frame->getMenuManage() != nullptr) {
            frame->getMenuManage()->addMenu(contents, 0);
        }
    } else {
        // A guide step on this robot hears of the touch.
        NewPlayerHelper* guide = NewPlayerHelper::getInstance();
        if (guide != nullptr && guide->getTargetName() == kGuideTarget) guide->touchTarget(component, nullptr);
        openRobotInfo(group, slot);
    }
}

void PKRobotChallenge::openRobotInfo(int group, int slot) {
    if (!response || group < 0 || group >= kGroups) return;
    const PKRobotGroup& g = response->groups[size_t(group)];
    // The test is against the robots really present, as a group can hold fewer than kSlots.
    if (slot < 0 || size_t(slot) >= g.robots.size()) return;
    PKRobotManage* frame = heroes::frameOf(this);
    const PKRbotData& robot = g.robots[size_t(slot)];
    // A robot already challenged cannot be chosen.
    if (frame == nullptr || robot.challenged == kChallenged) return;
    // Group and slot become one running number: slot 0 of group 2 gives 2 * kSlots. Counting with
    // kSlots and not with the robots present keeps a short group from shifting the later ones.
    frame->openRobotInfo(PKRobotManage::kChallengeList, uint32_t(group * kSlots + slot), response->selfInfo, robot);
}

// One claimable chest in any group is enough for the warning. Without a list no chest is known,
// and the query goes out directly.
void PKRobotChallenge::askRefresh() {
    bool claimable = false;
    if (response) {
        for (const PKRobotGroup& g : response->groups) claimable = claimable || g.chestState == PKRobotGroup::kChestClaimable;
    }
    if (claimable) {
        heroes::askOwn(kRefreshAnywayCommand, kBackCommand, heroes::text(UITextLookup::kWarning, kClaimableWarning),
                       this);
    } else {
        sendRefreshQuery();
    }
}

void PKRobotChallenge::sendRefreshQuery() {
    notice::startWaiting();
    SendHandler::sendDungeon4346();
}

void PKRobotChallenge::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    // The two commands belong to different steps. kRefreshCommand answers the server's question
    // and sends the refresh; kRefreshAnywayCommand answers the own warning and only sends the
    // query. kBackCommand has no branch here, so going back sends nothing.
    if (command == kRefreshCommand) {
        SendHandler::sendRobotChallengeRefresh();
    } else if (command == kRefreshAnywayCommand) {
        sendRefreshQuery();
    }
}

ui::UEPButton* PKRobotChallenge::getRobotButton(int group, int n) {
    // Before the first list has loaded the layout there is no button to give, so the caller must
    // expect null.
    if (surface == nullptr || surface->findFileNode(kPanel) == nullptr) return nullptr;
    ui::UEPFileNode* p = panel(group);
    return p != nullptr ? p->findButton("zy" + std::to_string(n + 1)) : nullptr;
}

}  // namespace quorvel
