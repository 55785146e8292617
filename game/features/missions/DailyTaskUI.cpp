/*
 * Runs the board of daily tasks and the popup for a single tile. Making the board asks the server
 * for the list; the reply fills the list, finds the running task and builds the tiles. A click on
 * a tile opens the popup or sends a request, and the popup's buttons send theirs and close it. The
 * popup does not touch the board's data: replies come to the board, which changes the entry first
 * and then redraws or animates the tile. The tile number is the link between list entry, canvas
 * and request.
 */
#include "game/features/missions/DailyTaskUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGHide.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGFontDefinition.h"
#include "game/core/UserData.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/RewardHubCloser.h"

namespace quorvel {

namespace {

// Holds no reference to the board. getInstance sets it and the destructor clears it, so it must
// not outlive the object.
DailyTaskUI* s_board = nullptr;

// The message types the board listens for. A new reply needs an entry here as well as a case in
// onReceived.
constexpr uint16_t kBoardTypes[] = {kDailyListReply,    kDailyAcceptReply,       kDailyDetailReply, kDailyAbandonReply,
                                    kDailyQuickFinishReply, kDailyMarksReply, kDailyClaimReply};
constexpr int kAcceptTitle = 176;
constexpr int kTaskRunning = 177;
constexpr int kQuickFinishQuestion = 178;
constexpr int kNotEnoughDiamonds = 179;
constexpr int kAbandonQuestion = 180;
constexpr int kAllDone = 204;
constexpr int kClaimLine1 = 209;
constexpr int kClaimLine2 = 210;
constexpr float kFade = 1.0f;
constexpr int kIconSize = 50;
constexpr const char* kOpenPicture = "ui_edit/res/big_picture/a66.png";
constexpr const char* kFinishedPicture = "ui_edit/res/big_picture/a67.png";
constexpr const char* kRunningPicture = "ui_edit/res/big_picture/a68.png";
constexpr const char* kMarkPicture = "ui_edit/res/big_picture/rc6.png";
constexpr const char* kMarkEffect = "uieffect/richang/yuan.xml";
const sg2d::sgColor3B kGreen = {0, 255, 0};

// The first tile is "bt0"; the number equals the place in the task list and the canvas's user tag.
std::string tileName(size_t n) { return qv::formatPlaceholders("bt{0%d}", int(n)); }

sg2d::SGPoint centreOf(sg2d::SGNode* n) {
    return sg2d::SGPoint(n->getContentSize().width / 2, n->getContentSize().height / 2);
}

// Writes the text on the picture in a box 70 percent as wide, so a picture 100 wide leaves 15 free
// on either side. The tag lets claimAnimation find the label later. It needs no flip of its own,
// since it turns with the picture.
sg2d::SGLabelTTF* tileLabel(const std::string& text, sg2d::SGNode* picture, const sg2d::sgColor3B& colour) {
    const sg2d::SGSize size = picture->getContentSize();
    const sg2d::SGSize box(0.7f * size.width, size.height);
    sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::create(text.c_str(), "song", 18, box, sg2d::kSGTextAlignmentCenter,
                                                   sg2d::kSGVerticalTextAlignmentCenter);
    if (l == nullptr) return nullptr;
    l->setColor(colour);
    l->setPosition(centreOf(picture));
    picture->addChild(l, 1, DailyTaskUI::kLabelTag);
    return l;
}

void addIconTo(sg2d::SGNode* picture, uint8_t kind, uint32_t value) {
    if (ui::UIComponent* icon = DailyTaskUI::rewardIcon(kind, value)) {
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        // The picture is itself turned with a scale of -1. This second turn cancels the first, so
        // the icon stands as it does when put straight on a canvas.
        icon->setScaleY(-1);
        icon->setPosition(centreOf(picture));
        picture->addChild(icon, 1);
    }
}

sg2d::SGSprite* picture(const char* path) {
    sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(path);
    if (s == nullptr) sg2d::SGLogWarning("DailyTaskUI: no picture %s", path);
    return s;
}

PopUpNode* popUps() {
    GameMenu* hud = missions::hud();
    return hud != nullptr ? hud->getPopUpNode() : nullptr;
}

}  // namespace

// ---- the board

DailyTaskUI* DailyTaskUI::getInstance(int create) {
    // Only the value 1 makes a board. With any other value this is a lookup that can return null.
    if (s_board != nullptr || create != 1) return s_board;
    auto* board = new DailyTaskUI();
    // The board is autoreleased and s_board does not keep it, so the caller has to hand it to an
    // owner at once.
    board->autorelease();
    s_board = board;
    // The new board is empty until this request is answered; build runs from the reply.
    SendHandler::sendMission2720();
    notice::startWaiting();
    return board;
}

DailyTaskUI::DailyTaskUI() : listening(this, kBoardTypes) {}

DailyTaskUI::~DailyTaskUI() {
    // Clears the pointer only when it still names this board, so a late destruction cannot wipe
    // out a newer one.
    if (s_board == this) s_board = nullptr;
    RewardHubCloser::closeIfOpen();
}

// The server may list more tasks than the layout has tiles. Tile numbers are checked against this
// count rather than the length of the list.
size_t DailyTaskUI::shownTiles() const { return std::min(list.tasks.size(), kMaxTiles); }

// Checks a number that came from the server. The pointer leads into the list and is good only
// until a new list replaces it.
DailyTaskEntry* DailyTaskUI::tileOf(uint8_t index) {
    if (index >= shownTiles()) {
        sg2d::SGLogWarning("DailyTaskUI: tile %d of %d refused", int(index), int(shownTiles()));
        return nullptr;
    }
    return &list.tasks[index];
}

ui::UEPCanvas* DailyTaskUI::tileCanvas(size_t n) {
    return surface != nullptr ? surface->findCanvas(tileName(n)) : nullptr;
}

// Claimable, open and running tiles all make this false; an empty board gives true.
bool DailyTaskUI::allFinished() const {
    for (size_t i = 0; i < shownTiles(); ++i) {
        if (list.tasks[i].state != kFinished && list.tasks[i].state != kDone) return false;
    }
    return true;
}

// Returns -1 while no list has arrived, 1 when the named tile is open and no task is running, and
// 0 otherwise, also for a name that is no tile.
int16_t DailyTaskUI::canAcceptTaskAt(const std::string& name) {
    if (list.tasks.empty()) return -1;
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    if (c == nullptr || c->getUserTag() < 0 || size_t(c->getUserTag()) >= shownTiles()) return 0;
    return activeIndex == kNoTask && list.tasks[size_t(c->getUserTag())].state == kOpen ? 1 : 0;
}

// The kind picks the picture source and the meaning of the value: unused for 0 and 1, the item
// picture's number for 2, a frame number for 3 and 4. For kind 3 the frame is the value plus 2, so
// 5 gives frame 7. An unknown kind gives null.
ui::UIComponent* DailyTaskUI::rewardIcon(uint8_t kind, uint32_t value) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder == nullptr) return nullptr;
    qv::UILayerRect* layer = nullptr;
    bool flipped = false;
    switch (kind) {
        case 0: layer = decoder->makeAtlasLayerRect(missions::kAtlas, "game_1", 46, 10, 8, nullptr); break;
        case 1: layer = decoder->makeAtlasLayerRect(missions::kAtlas, "game_1", 9, 10, 8, nullptr); break;
        case 2:
            layer = decoder->makeImageLayerRect(qv::formatPlaceholders("item/{0%d}.png", int(value)), 10, 0);
            break;
        case 3:
            layer = decoder->makeAtlasLayerRect(missions::kAtlas, "richang", int(value) + 2, 10, 8, nullptr);
            flipped = true;
            break;
        case 4:
            layer = decoder->makeAtlasLayerRect(missions::kAtlas, "richang", int(value), 10, 8, nullptr);
            flipped = true;
            break;
        default: return nullptr;
    }
    ui::UIComponent* icon = ui::UIComponent::create(kIconSize, kIconSize);
    // When the picture cannot be made, the icon is still returned, only without a background.
    if (layer != nullptr) icon->setBackground(layer);
    icon->setTouchEnabled(false);
    // The board's own pictures stand the other way up.
    icon->setUserFlag(flipped ? 1 : 0);
    return icon;
}

void DailyTaskUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    notice::stopWaiting();
    const uint8_t flag = packet->getFlag();
    const uint16_t type = packet->getType();
    // Handled before the refusals because it is read the same way for every flag. The bytes count
    // only if the flag is 0 and the packet is still valid after both reads.
    if (type == kDailyMarksReply) {
        const uint8_t f = packet->readByte();
        const uint8_t level = packet->readByte();
        if (flag == 0 && packet->isValid()) setMarks(f, level);
        return;
    }
    if (flag != 0) {
        if (type == kDailyListReply) {
            DailyListRefusal refusal;
            // Code 1 is worth a pop-up the player must answer; other refusals are a passing
            // notice. The board closes in both cases, having no list to show.
            if (refusal.read(packet) && refusal.code == 1) {
                PopUpNode::addPopUp(popUps(), "daily_ok", "", qv::escapeMarkup(refusal.message), nullptr, 0, 0, 0, 0,
                                    false, ui::kWhite);
            } else {
                notice::redServer(refusal.message);
            }
            close();
        } else if (type != kDailyMarksReply) {
            notice::redServer(Response::readServerMessage(packet));
        }
        return;
    }
    switch (type) {
        case kDailyListReply: {
            // Read into a local first, so a damaged packet leaves the current list whole.
            DailyTaskList next;
            if (!next.read(packet)) {
                sg2d::SGLogWarning("DailyTaskUI: board damaged, closed");
                close();
                return;
            }
            // The main menu is hidden only once a good list is there, so a refused or damaged one
            // does not blank it.
            if (dynamic_cast<MainMenuUI*>(getPreviousMenu()) != nullptr) getPreviousMenu()->setVisible(false);
            list = std::move(next);
            activeIndex = kNoTask;
            // The bound keeps the number within a byte and apart from kNoTask, the mark for no
            // running task. If several tasks are running, the last one counts.
            for (size_t i = 0; i < list.tasks.size() && i < kNoTask; ++i) {
                if (list.tasks[i].state == kRunning) activeIndex = uint8_t(i);
            }
            build();
            break;
        }
        case kDailyDetailReply: {
            DailyTaskDetailReply r;
            if (!r.read(packet)) return;
            DailyTaskEntry* t = tileOf(r.index);
            if (t == nullptr) return;
            // Title and cost come from the reply, icon and text from the tile already on the
            // board.
            DailyTaskDetail* popup = DailyTaskDetail::create(DailyTaskDetail::kRunning, r.index, r.title,
                                                             rewardIcon(t->reward.kind, t->reward.value),
                                                             t->reward.text, int32_t(r.cost));
            if (popup != nullptr && getMenuManage() != nullptr) getMenuManage()->addMenu(popup, 0);
            break;
        }
        case kDailyAcceptReply:
        case kDailyAbandonReply:
        case kDailyQuickFinishReply:
        case kDailyClaimReply: {
            DailyTileReply r;
            if (!r.read(packet, type == kDailyQuickFinishReply || type == kDailyClaimReply)) return;
            DailyTaskEntry* t = tileOf(r.index);
            if (t == nullptr) return;
            if (type == kDailyClaimReply) {
                // Only a claimable tile has the hidden reward picture the animation needs, so a
                // claim reply for any other state is ignored.
                if (t->state != kClaimable) return;
                t->state = r.state;
                claimAnimation(r.index);
                // Leaves before drawTile, which would clear the canvas and with it the pictures
                // now fading.
                return;
            }
            t->state = r.state;
            if (type == kDailyQuickFinishReply) {
                // A quick finish replaces the tile's reward. The redraw and markMatches both read
                // it from here, so it must be set before drawTile.
                t->reward.kind = 3;
                t->reward.value = r.value;
            }
            drawTile(r.index);
            if (type == kDailyAcceptReply) {
                // Accepting ends the visit to the board, whereas abandoning or finishing keeps it
                // open and frees the place for another task.
                missions::playEffect(missions::kAcceptedEffect);
                activeIndex = r.index;
                close();
            } else {
                activeIndex = kNoTask;
            }
            break;
        }
        default:
            break;
    }
}

// Can run again for a later list: the surface is loaded once, and each canvas is emptied before it
// is filled.
void DailyTaskUI::build() {
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "DailyTaskUI");
        if (surface == nullptr) {
            close();
            return;
        }
        if (ui::isLetterboxed()) surface->setModalBackground(true);
    }
    for (size_t n = 0; n < shownTiles(); ++n) drawTile(n);
    // Needs its own loop after the drawing. drawTile empties its canvas, so a mark set during the
    // first loop would be lost when a later tile of the group is drawn.
    for (size_t n = 0; n < shownTiles(); ++n) markMatches(n);
    for (size_t k = 0; k < list.chests.size(); ++k) {
        // The first chest's canvases carry no number: "baoxiangtu", then "baoxiangtu1",
        // "baoxiangtu2" and so on, with the same pattern for the text.
        const std::string icon = k == 0 ? "baoxiangtu" : qv::formatPlaceholders("{0%s}{1%d}", "baoxiangtu", int(k));
        const std::string text = k == 0 ? "baoxiangzi" : qv::formatPlaceholders("{0%s}{1%d}", "baoxiangzi", int(k));
        ui::UEPCanvas* iconCanvas = surface->findCanvas(icon);
        // Without the icon's canvas the chest's text is left out too.
        if (iconCanvas == nullptr) continue;
        iconCanvas->removeAllChildrenWithCleanup(true);
        if (ui::UIComponent* i = rewardIcon(list.chests[k].kind, list.chests[k].value)) {
            i->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            i->setPosition(centreOf(iconCanvas));
            iconCanvas->addChild(i);
        }
        if (ui::UEPCanvas* textCanvas = surface->findCanvas(text)) {
            textCanvas->removeAllChildrenWithCleanup(true);
            // A height of 0 sets no limit, so the text wraps at the canvas's width and grows as
            // tall as it needs.
            sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::create(
                list.chests[k].text.c_str(), "song", 18, sg2d::SGSize(textCanvas->getContentSize().width, 0),
                sg2d::kSGTextAlignmentCenter);
            if (l != nullptr) {
                l->setScaleY(-1);
                l->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                l->setPosition(centreOf(textCanvas));
                textCanvas->addChild(l);
            }
        }
    }
    const char* noteCanvases[] = {"neirong", "neirong1"};
    for (size_t i = 0; i < 2 && i < list.notes.size(); ++i) {
        ui::UEPCanvas* c = surface->findCanvas(noteCanvases[i]);
        if (c == nullptr) continue;
        c->removeAllChildrenWithCleanup(true);
        sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::create(list.notes[i].text.c_str(), "song", 18,
                                                       sg2d::SGSize(c->getContentSize().width, 0),
                                                       sg2d::kSGTextAlignmentLeft);
        if (l == nullptr) continue;
        l->setScaleY(-1);
        // The anchor is the label's top left corner. Together with the vertical flip the text
        // starts at the canvas's origin and runs on towards larger y.
        l->setAnchorPoint(sg2d::SGPoint(0, 1));
        c->addChild(l);
    }
    setMarks(list.finishFlag, list.finishLevel);
}

// Redraws one tile wholly from its list entry, so callers change the entry first. Clearing the
// canvas also removes a mark and stops whatever animation its pictures were running.
void DailyTaskUI::drawTile(size_t n) {
    ui::UEPCanvas* canvas = tileCanvas(n);
    if (canvas == nullptr || n >= list.tasks.size()) return;
    canvas->removeAllChildrenWithCleanup(true);
    // The clicks and canAcceptTaskAt read the tile number back from this tag.
    canvas->setUserTag(int(n));
    const DailyTaskEntry& t = list.tasks[n];
    const char* path = nullptr;
    switch (t.state) {
        case kOpen: case kClaimable: path = kOpenPicture; break;
        case kRunning: path = kRunningPicture; break;
        case kFinished: case kDone: path = kFinishedPicture; break;
        // An unknown state leaves the canvas empty.
        default: return;
    }
    sg2d::SGSprite* tile = picture(path);
    if (tile == nullptr) return;
    switch (t.state) {
        case kOpen: case kRunning: tileLabel(t.reward.text, tile, sg2d::sgColor3B{255, 255, 255}); break;
        case kFinished: addIconTo(tile, t.reward.kind, t.reward.value); break;
        // A done tile shows this fixed icon and no longer its own reward.
        case kDone: addIconTo(tile, 4, 1); break;
        // Only claimable tiles get here, as unknown states have already returned above.
        default: {
            tileLabel(missions::text(UITextLookup::kWarning, kClaimLine1) + "\n" +
                          missions::text(UITextLookup::kWarning, kClaimLine2),
                      tile, kGreen);
            // Prepares the reward picture hidden below the tile, at order 0 against 1, so
            // claimAnimation can fade one out and the other in.
            if (sg2d::SGSprite* reward = picture(kFinishedPicture)) {
                addIconTo(reward, t.reward.kind, t.reward.value);
                reward->setScaleY(-1);
                reward->setVisible(false);
                reward->setPosition(centreOf(canvas));
                canvas->addChild(reward, 0, kRewardTag);
            }
            break;
        }
    }
    tile->setScaleY(-1);
    tile->setPosition(centreOf(canvas));
    canvas->addChild(tile, 1, kPictureTag);
}

bool DailyTaskUI::isMarked(size_t n) {
    ui::UEPCanvas* c = tileCanvas(n);
    return c != nullptr && c->getChildByTag(kMarkTag) != nullptr;
}

// Looks for finished tiles with the same reward value as tile n and marks them all once there are
// three. If tiles 0, 2 and 5 share a value, the call for 0 marks all three, and the calls for 2
// and 5 find none left to mark.
void DailyTaskUI::markMatches(size_t n) {
    if (n >= shownTiles()) return;
    const uint32_t value = list.tasks[n].reward.value;
    std::vector<size_t> same;
    for (size_t i = 0; i < shownTiles(); ++i) {
        // Tiles already marked are left out, so an old group neither plays its effect again nor
        // helps a new one reach three.
        if (list.tasks[i].state == kFinished && list.tasks[i].reward.value == value && !isMarked(i)) same.push_back(i);
    }
    if (same.size() < 3) return;
    for (size_t i : same) {
        ui::UEPCanvas* c = tileCanvas(i);
        if (c == nullptr) continue;
        if (ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile(kMarkEffect, "gif")) {
            // The effect plays once and removes itself; the mark added below stays.
            a->setRemoveOnFinish(true);
            a->setPosition(centreOf(c));
            c->addChild(a, 3);
            a->play(true);
        }
        sg2d::SGSprite* mark = picture(kMarkPicture);
        // If the picture is missing, an empty node takes the tag instead. isMarked must still see
        // the tile as marked, or the effect would return with each check.
        sg2d::SGNode* node = mark != nullptr ? static_cast<sg2d::SGNode*>(mark) : sg2d::SGNode::create();
        if (mark != nullptr) mark->setScaleY(-1);
        node->setPosition(centreOf(c));
        c->addChild(node, 2, kMarkTag);
    }
}

// A flag of 1 shows "finish0" and any other value hides it. A level of 2 shows "finish2" and hides
// 1 and 3, while 0 leaves these three as they are.
void DailyTaskUI::setMarks(uint8_t flag, uint8_t level) {
    if (surface == nullptr) return;
    if (ui::UEPImageBox* f = surface->findImageBox("finish0")) f->setVisible(flag == 1);
    if (level == 0) return;
    for (int i = 1; i <= 3; ++i) {
        if (ui::UEPImageBox* f = surface->findImageBox(qv::formatPlaceholders("finish{0%d}", i))) {
            f->setVisible(i == int(level));
        }
    }
}

// Works on the children drawTile made for the claimable state. The label goes at once, the tile
// fades out, and the reward fades in over the same time.
void DailyTaskUI::claimAnimation(size_t n) {
    ui::UEPCanvas* c = tileCanvas(n);
    if (c == nullptr) return;
    if (sg2d::SGNode* tile = c->getChildByTag(kPictureTag)) {
        if (sg2d::SGNode* label = tile->getChildByTag(kLabelTag)) label->setVisible(false);
        tile->runAction(sg2d::SGSequence::create(sg2d::SGFadeOut::create(kFade), sg2d::SGHide::create(), nullptr));
    }
    if (sg2d::SGNode* reward = c->getChildByTag(kRewardTag)) {
        reward->setVisible(true);
        // The tag now carries the tile number to onClaimShown, which receives nothing but the
        // node. After this the picture can no longer be found under kRewardTag.
        reward->setTag(int(n));
        // Starts fully transparent, so the picture does not flash up before the fade begins.
        if (auto* rgba = dynamic_cast<sg2d::SGSprite*>(reward)) rgba->setOpacity(0);
        reward->runAction(sg2d::SGSequence::create(
            sg2d::SGFadeIn::create(kFade),
            sg2d::SGCallFuncN::create(this, callfuncN_selector(DailyTaskUI::onClaimShown)), nullptr));
    }
}

void DailyTaskUI::onClaimShown(sg2d::SGNode* reward) {
    // The matching waits until the reward is in view. The entry already has its new state by then,
    // so this tile can complete a group of three.
    if (reward != nullptr) markMatches(size_t(reward->getTag()));
}

void DailyTaskUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    if (component == nullptr) return;
    const int n = component->getUserTag();
    // The name has to fit the tag, as "bt4" fits 4, so other components with a number in range are
    // not taken for tiles.
    if (n < 0 || size_t(n) >= shownTiles() || name != tileName(size_t(n))) return;
    const DailyTaskEntry& t = list.tasks[size_t(n)];
    // One task at a time: while one is running, other open tiles are refused here without asking
    // the server. Claimable and finished tiles still react.
    if (activeIndex != kNoTask && activeIndex != n && t.state == kOpen) {
        notice::red(UITextLookup::kMenu, kTaskRunning);
        return;
    }
    switch (t.state) {
        case kOpen: {
            // An open tile needs no request, as the board has all the popup shows. The cost is 0
            // because this mode offers no quick finish.
            DailyTaskDetail* popup = DailyTaskDetail::create(
                DailyTaskDetail::kAccept, uint8_t(n), missions::text(UITextLookup::kMenu, kAcceptTitle),
                rewardIcon(t.reward.kind, t.reward.value), t.reward.text, 0);
            if (popup != nullptr && getMenuManage() != nullptr) getMenuManage()->addMenu(popup, 0);
            break;
        }
        case kRunning:
            // The title and the cost of finishing are not in the list, so they are asked for; the
            // popup opens when the reply arrives.
            SendHandler::sendMission2722(uint8_t(n));
            notice::startWaiting();
            break;
        case kFinished:
        case kDone:
            if (allFinished()) {
                PopUpNode::addPopUp(popUps(), "ok", "", missions::text(UITextLookup::kMenu, kAllDone), nullptr, 0, 0, 0,
                                    0, false, ui::kWhite);
            }
            break;
        case kClaimable:
            // The tile stays as it is until the reply confirms the claim and starts the animation.
            SendHandler::sendMission272C(uint8_t(n));
            notice::startWaiting();
            break;
        default:
            break;
    }
}

// ---- the tile popup

DailyTaskDetail* DailyTaskDetail::create(uint8_t mode, uint8_t index, const std::string& title, ui::UIComponent* icon,
                                         const std::string& description, int32_t cost) {
    // Callers must be ready for null, as the set-up fails when the layout cannot be loaded.
    return ui::SetUpMaker::setUpOrDrop(new DailyTaskDetail(), &DailyTaskDetail::initPopup, mode, index, title, icon, description, cost);
}

// The questions asked from this popup hold it as their listener, so they must not stay open after
// it is gone.
DailyTaskDetail::~DailyTaskDetail() { PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this)); }

bool DailyTaskDetail::initPopup(uint8_t m, uint8_t index, const std::string& title, ui::UIComponent* icon,
                           const std::string& description, int32_t c) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "DailyTaskDetail");
    if (surface == nullptr) return false;
    mode = m;
    taskIndex = index;
    cost = c;
    auto centred = [](ui::UEPCanvas* canvas, const std::string& text) {
        if (canvas == nullptr) return;
        sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::create(text.c_str(), "song", 18, canvas->getContentSize(),
                                                       sg2d::kSGTextAlignmentCenter,
                                                       sg2d::kSGVerticalTextAlignmentCenter);
        if (l == nullptr) return;
        l->setScaleY(-1);
        l->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        l->setPosition(centreOf(canvas));
        canvas->addChild(l);
    };
    // Only the running mode writes the title, in the place of the image "task2"; when accepting,
    // that image stays and the title is not used.
    if (mode == kRunning) {
        centred(surface->findCanvas("task3"), title);
        if (ui::UEPImageBox* b = surface->findImageBox("task2")) b->setVisible(false);
    }
    if (icon != nullptr) {
        if (ui::UEPCanvas* slot = surface->findCanvas("task6")) {
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            icon->setPosition(centreOf(slot));
            slot->addChild(icon);
        }
    }
    std::string flat;
    // Drops the line breaks made for the narrow tile, so that the text wraps to this wider box. No
    // space is put in their place.
    for (char ch : description) {
        if (ch != '\n') flat += ch;
    }
    if (qv_uiedit::UEComponent* box = surface->findComponent("task5")) {
        sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::create(flat.c_str(), "song", 18, box->getContentSize(),
                                                       sg2d::kSGTextAlignmentCenter,
                                                       sg2d::kSGVerticalTextAlignmentCenter);
        if (l != nullptr) {
            l->setScaleY(-1);
            l->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            l->setPosition(centreOf(box));
            box->addChild(l);
        }
    }
    // The first pair is hidden when accepting, which leaves accept and close. The second is hidden
    // for a running task, which leaves abandon and quick finish.
    const char* hidden[2][2] = {{"button3", "button4"}, {"button1", "button2"}};
    for (const char* name : hidden[mode == kAccept ? 0 : 1]) {
        if (qv_uiedit::UEComponent* b = surface->findComponent(name)) b->setVisible(false);
    }
    return true;
}

void DailyTaskDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    PopUpNode* node = popUps();
    if (name == "close" || name == "button2") {
        close();
    } else if (name == "button1") {
        SendHandler::sendMission2724(taskIndex);
        notice::startWaiting();
        // The popup does not wait for the answer. The board receives it and updates the tile.
        close();
    } else if (name == "button3") {
        // Asks first and stays open; the request goes out from actionPerformed when the player
        // agrees.
        PopUpNode::addPopUp(node, "abandon_ok", "abandon_no", missions::text(UITextLookup::kMenu, kAbandonQuestion),
                            this, 0, 0, 0, 0, false, ui::kWhite);
    } else if (name == "button4") {
        // A balance equal to the cost is enough: with a cost of 50, 49 diamonds lead to the top-up
        // question and 50 to the finish question. Without user data the player is not held to be
        // short.
        const bool poor = g_userData != nullptr && g_userData->getDiamond() < cost;
        const std::string text = qv::formatPlaceholders(
            missions::text(UITextLookup::kMenu, poor ? kNotEnoughDiamonds : kQuickFinishQuestion), cost);
        PopUpNode::addPopUp(node, poor ? "recharge_ok" : "quickFinish_ok", poor ? "recharge_no" : "quickFinish_no",
                            text, this, 0, 0, 0, 0, false, ui::kWhite);
    }
}

void DailyTaskDetail::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event == nullptr) return;
    // An event without an action gives an empty command, which matches nothing below. The
    // declining commands match nothing either, so the popup simply stays.
    const std::string command = event->getAction() != nullptr ? event->getAction()->getCommand() : std::string();
    if (command == "recharge_ok") {
        MenuArgs args;
        args.numbers = {0};
        // The popup stays open behind the top-up window, so the player can press quick finish
        // again with the new balance.
        MenuOpeners::open(getMenuManage(), MenuOpeners::kTopUp, args);
    } else if (command == "quickFinish_ok") {
        SendHandler::sendMission2728(taskIndex);
        notice::startWaiting();
        close();
    } else if (command == "abandon_ok") {
        SendHandler::sendMission2726(taskIndex);
        notice::startWaiting();
        close();
    }
}

}  // namespace quorvel
