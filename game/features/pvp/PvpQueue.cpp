/*
 * Turns queue answers into pop-ups and fills the NPC dialog's frame. waitText builds the marked-up
 * line that showWait displays, while showRefusal and showHelp take plain text. The frame's upper
 * part comes from showNpcHead, which writes into the talk area, or from showFigures, which hides
 * that area and shows the figures instead; addRow then copies the template row into a scrolling
 * list. No state is kept between calls: the world, the window stack and the pop-ups are looked up
 * afresh each time.
 */
#include "game/features/pvp/PvpQueue.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/GameUtils.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel::pvp {

namespace {

constexpr int kTitleSize = 20;
constexpr int kNoneText = 56;
// Menu table: a queue refusal that brought no text of its own.
constexpr int kRefusedText = 171;
constexpr const char* kVipPicture = "vip_icon/privilege/bag_text/5.png";

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// A zero becomes a text from the table instead of a digit. showFigures uses this for p4 and p6 but
// prints p2 as a plain number.
std::string figure(uint32_t value) {
    return value == 0 ? text(UITextLookup::kNpcMenu, kNoneText) : qv::intToString(int(value));
}

}  // namespace

std::string waitText(const std::string& head, int64_t seconds) {
    // The link opened here is closed by each of the three returns below, so a new branch must
    // close it as well.
    const std::string line = head + "<br/><a>" + text(UITextLookup::kMenu, 155);
    if (seconds == 0) return qv::formatPlaceholders("{0%s}{1%s}</a>", line, text(UITextLookup::kMenu, 156));
    // 59 keeps the seconds unit, 60 becomes 1 with the minutes unit, and 119 is still 1 because
    // the division drops the rest. Negative waits take the same paths: -30 is shown in seconds,
    // -90 as -1 in minutes.
    if (seconds >= -59 && seconds <= 59) {
        return qv::formatPlaceholders("{0%s}{1%d}{2%s}</a>", line, int(seconds),
                                      text(UITextLookup::kMenu, kSecondsUnit));
    }
    return qv::formatPlaceholders("{0%s}{1%d}{2%s}</a>", line, int(seconds / 60),
                                  text(UITextLookup::kMenu, kMinutesUnit));
}

// The line goes in unescaped, since the link built by waitText has to work; markup in the caller's
// head is therefore live too.
void showWait(const std::string& line, int popUpId) {
    PopUpNode::addPopUp(GameScene::currentPopUps(), "queue_join", "", line, nullptr, 0, popUpId, 0, 0, false,
                        ui::kWhite);
}

void showRefusal(uint8_t flag, const std::string& refusal, int popUpId) {
    if (refusal.empty()) {
        // A refusal without its own text still tells the player, in words.
        notice::redOwn(qv::formatPlaceholders(text(UITextLookup::kMenu, kRefusedText), int(flag)));
        return;
    }
    // These pop-ups read markup, so text meant to appear literally is escaped first. The flag
    // plays no part here; it is shown only when the refusal is empty.
    PopUpNode::addPopUp(GameScene::currentPopUps(), "queue_join_failed", "", qv::escapeMarkup(refusal), nullptr, 0,
                        popUpId, 0, 0, false, ui::kWhite);
}

void showHelp(const std::string& help) {
    PopUpNode::addPopUp(GameScene::currentPopUps(), "bf_help", "", qv::escapeMarkup(help), nullptr, 0, 0, 0, 0, false,
                        ui::kWhite);
}

Npc* findNpc(const UnitId& id) {
    GameWorld* w = worldscene::currentWorld();
    // The cast also gives null when the id now belongs to a unit that is not an Npc, so callers
    // need a single null check for no world, no unit and the wrong kind of unit.
    return w != nullptr ? dynamic_cast<Npc*>(w->findUnit(&id)) : nullptr;
}

User* ownUser() {
    GameWorld* w = worldscene::currentWorld();
    return w != nullptr ? w->getUser() : nullptr;
}

MenuManage* hudStack() { return GameScene::currentWindows(); }

void showNpcHead(ui::UESurfaceNode* surface, Npc* npc, const std::string& title) {
    if (surface == nullptr) return;
    npcdialog::showHead(surface, npc);
    ui::UEPCanvas* canvas = surface->findCanvas("neirong");
    if (canvas == nullptr) return;
    // The list's own title is the server's markup, in the talk colour unless
    // it sets its own; what does not parse shows as it stands.
    qv::AttributedString* rich = nullptr;
    // A title without "<" skips the parser and goes to showTalk as plain text.
    if (title.find('<') != std::string::npos) {
        rich = TextShow::richTextFromXml(("<f color=\"ff00ffff\">" + title + "</f>").c_str());
        // Second try without the colour wrapper. If this fails too, rich stays null and the title
        // is shown literally, tags included.
        if (rich == nullptr) rich = TextShow::richTextFromXml(title.c_str());
    }
    // With parsed text the talk starts empty, otherwise the raw title would be drawn as well as
    // the rich one.
    TextShow* shown = npcdialog::showTalk(canvas, rich != nullptr ? std::string() : title, kTitleSize);
    if (rich == nullptr) return;
    if (shown == nullptr) {
        // No TextShow was made to take the parsed text, so it is still owned here and has to be
        // freed.
        delete rich;
        return;
    }
    const int left = 0;
    shown->clear();
    shown->appendRichText(rich, &left, nullptr, 0);
}

void showFigures(ui::UESurfaceNode* surface, int activityText, bool showP1, uint8_t p4, uint8_t p6, uint32_t p2) {
    if (surface == nullptr) return;
    if (ui::UEPLabel* name = surface->findLabel("npcname")) {
        // A negative activityText is the switch for the VIP picture, not a text id; ids from 0 up
        // are looked up in the NPC menu table.
        if (activityText < 0) {
            qv::IImage* image = qv::IImage::createFromFile(kVipPicture);
            if (image == nullptr) image = qv::IImage::createFromFile(std::string("res://") + kVipPicture);
            if (image != nullptr) {
                qv::UILayerRect* layer =
                    qv::UILayerRect::createWithImage(image, qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER, 0);
                // The picture was made for this layer alone: it goes with it.
                layer->setOwnsImage(true);
                name->setBackground(layer);
            } else {
                sg2d::SGLogWarning("BattlefieldList: no picture %s", kVipPicture);
            }
        } else {
            name->setText(text(UITextLookup::kNpcMenu, activityText));
        }
    }
    // The talk area and the figures are swapped here, and exactly one of p1 and p7 is asked to
    // show, so a frame used before does not keep its old state.
    ui::UESurfaceNode::setShown(surface, "neirong", false);
    ui::UESurfaceNode::setShown(surface, "pvpneirong", true);
    ui::UESurfaceNode::setShown(surface, "p1", showP1);
    ui::UESurfaceNode::setShown(surface, "p7", !showP1);
    surface->setLabelText("p2", qv::intToString(int(p2)));
    surface->setLabelText("p4", figure(p4));
    surface->setLabelText("p6", figure(p6));
}

float rowHeight(ui::UESurfaceNode* surface) {
    qv_uiedit::UEComponent* row = surface != nullptr ? surface->findComponent(kRowName) : nullptr;
    return row != nullptr ? float(row->getHeight()) : 0;
}

qv_uiedit::UEComponent* addRow(ui::UESurfaceNode* surface, qv::UIScrollView* list, float y, int tag,
                               const std::string& label, int icon) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    // Without a decoder or a list no copy is made, so a null return means nothing was added to the
    // frame.
    qv_uiedit::UEComponent* row = decoder != nullptr && list != nullptr ? decoder->cloneComponent(surface, kRowName, tag)
                                                                        : nullptr;
    if (row == nullptr) return nullptr;
    row->setPosition(sg2d::SGPoint(0, y));
    row->setVisible(true);
    // The tag goes on the button as well as into the copy, so the button itself tells which entry
    // it stands for. A row without "b1" is still added, only without its text.
    if (auto* button = dynamic_cast<qv_uiedit::UEButton*>(row->findChildByName("b1", true))) {
        button->setTag(tag);
        button->setText(label);
        if (sg2d::SGLabelTTF* caption = button->getLabel()) caption->setColor(sg2d::sgColor3B{255, 255, 255});
    }
    auto* iconBox = dynamic_cast<qv_uiedit::UEComponent*>(row->findChildByName("b2", true));
    // An icon of 0 or less makes no mark and leaves "b2" as the layout has it. For the shop's tag
    // the mark is added but its box is hidden.
    if (qv::UICompoment* mark = icon > 0 ? createMapIcon(icon) : nullptr) {
        if (iconBox != nullptr) {
            iconBox->addChild(mark);
            iconBox->setVisible(tag != kShopTag);
        }
    }
    list->addContent(row);
    return row;
}

}  // namespace quorvel::pvp
