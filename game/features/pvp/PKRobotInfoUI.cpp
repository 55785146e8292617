/*
 * Shows the player beside one robot and runs the challenge exchange with the server. fillInfo
 * draws both sides during creation. A tap on "qd" sends an unconfirmed challenge; a fee reply
 * becomes a question pop-up, and accepting it comes back through actionPerformed, which sends the
 * same list kind and index again as confirmed. Both sends start the waiting notice, and onReceived
 * stops it. Once the window is closing, taps, replies and pop-up answers are ignored.
 */
#include "game/features/pvp/PKRobotInfoUI.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/pvp/PKRobotRows.h"
#include "game/net/NetPackage.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

namespace h = msg::heroes;
constexpr uint16_t kListened[] = {h::kChallengeRefused, h::kChallengeFee};
constexpr int kCentred = 1;
constexpr const char* kPortrait = "ui_edit/res/big_picture/bui/pro/{0%d}.png";

// Does nothing when the layout lacks the host component or no TextShow can be made, so the rest of
// the window is still filled.
void addLevelLine(ui::UESurfaceNode* surface, const char* host, int level, uint8_t profession) {
    qv_uiedit::UEComponent* box = surface->findComponent(host);
    TextShow* line = box != nullptr ? TextShow::create(0, 0, nullptr) : nullptr;
    if (line == nullptr) return;
    line->appendXml(PKRobotInfoUI::levelMarkup(level, profession).c_str(), &kCentred);
    line->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = box->getContentSize();
    line->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    box->addChild(line);
}

}  // namespace

PKRobotInfoUI* PKRobotInfoUI::create(uint8_t listKind, uint32_t listIndex, const PKRobotSelfInfo& selfInfo,
                                     const PKRbotData& robot) {
    return ui::SetUpMaker::setUpOrDrop(new PKRobotInfoUI(listKind, listIndex), &PKRobotInfoUI::fillInfo, selfInfo, robot);
}

PKRobotInfoUI::PKRobotInfoUI(uint8_t kind, uint32_t index)
    : listKind(kind), listIndex(index), listening(this, kListened) {}

PKRobotInfoUI::~PKRobotInfoUI() {
    // Question pop-ups get this window as their listener, so they must go before it does. The cast
    // picks the ActionListener base, whose address can differ from that of the whole object under
    // multiple inheritance.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

std::string PKRobotInfoUI::levelMarkup(int level, uint8_t profession) {
    // The profession's name is our own table's text; escaped all the same,
    // as the template is markup.
    return qv::formatPlaceholders("<f><a color=\"ffffff00\">LV.{0%d}</a><p/><a>{1%s}</a></f>", int64_t(level),
                                  qv::escapeMarkup(heroes::professionName(profession)));
}

// The caller's self supplies the player's place, title, points and "sl" count; name, level and
// profession come from the local Player instead. Returns false before touching any label when the
// layout can't be loaded.
bool PKRobotInfoUI::fillInfo(const PKRobotSelfInfo& self, const PKRbotData& robot) {
    if (surface == nullptr) surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PKRobotInfoUI");
    if (surface == nullptr) return false;
    // Without a local player, that side falls back to an empty name, level 0 and profession 0,
    // which gives a picture path ending in pro/0.png.
    Player* own = Player::getLocalPlayer();
    surface->setLabelText("tx", own != nullptr ? own->getName() : std::string());
    addLevelLine(surface, "tx1", own != nullptr ? own->getLevel() : 0, own != nullptr ? own->getProfession() : 0);
    heroes::placePicture(surface->findComponent("zy"),
                         qv::formatPlaceholders(kPortrait, int64_t(own != nullptr ? own->getProfession() : 0)), true);
    surface->setLabelText("ph", heroes::placeText(self.rank));
    surface->setLabelText("jx", self.title);
    surface->setLabelText("jf", std::to_string(self.points));
    surface->setLabelText("sl", std::to_string(self.slCount));

    surface->setLabelText("tx2", robot.name);
    addLevelLine(surface, "tx3", robot.level, robot.profession);
    heroes::placePicture(surface->findComponent("zy1"), qv::formatPlaceholders(kPortrait, int64_t(robot.profession)),
                         true);
    surface->setLabelText("ph1", heroes::placeText(robot.rank));
    surface->setLabelText("jx1", robot.title);
    surface->setLabelText("jf1", std::to_string(robot.points));
    surface->setLabelText("sl1", std::to_string(robot.slCount));
    setVisible(true);
    return true;
}

void PKRobotInfoUI::close() { ui::closeWithPopUps(*this); }

// listKind must be at least 1: 3 goes out as 2, while 0 would wrap to 255 in the uint8_t cast.
void PKRobotInfoUI::sendChallenge(bool confirmed) {
    // The frame's kinds count from 1, the server's from 0.
    SendHandler::sendGeneralD031(uint8_t(listKind - 1), listIndex, confirmed ? 1 : 0);
    notice::startWaiting();
}

void PKRobotInfoUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "qd") {
        sendChallenge(false);
    }
}

void PKRobotInfoUI::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    const uint16_t type = packet->getType();
    if (type != h::kChallengeFee && type != h::kChallengeRefused) return;
    // The waiting notice is stopped before the text is read, so a packet that turns out invalid
    // can't leave it up.
    notice::stopWaiting();
    const std::string said = packet->readString();
    if (!packet->isValid()) return;
    if (type == h::kChallengeFee) {
        heroes::askServer(kFeeCommand, kBackCommand, said, this);
    } else {
        notice::redServer(said);
    }
}

void PKRobotInfoUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || isClosing()) return;
    // Any other command, kBackCommand included, sends nothing and leaves the window open.
    if (action->getCommand() == kFeeCommand) sendChallenge(true);
}

}  // namespace quorvel
