/*
 * Keeps the last skill list the server sent and redraws the whole tree from it. The constructor
 * queries the list and starts listening; each good list reply replaces skillList and runs refresh,
 * which resets the slots, draws the listed skills with their prerequisite lines, then covers the
 * rows not open yet. A granted reset only queries the list again, so the screen changes when that
 * reply arrives. Taps come in on two paths: layout buttons through onComponentClicked, icon
 * buttons and the reset pop-up through actionPerformed. The surface is loaded by the first refresh
 * and is null before it.
 */
#include "game/features/skills/SkillMenu.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillsSupport.h"
#include "game/net/HeraldryData.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr uint16_t kListenedTypes[] = {SkillMenu::kListReply, SkillMenu::kResetReply, SkillMenu::kEmblemReply};

constexpr int kTextResetConfirm = 144;
constexpr int kTextResetLocked = 55;
constexpr int kTextResetFailed = 56;
constexpr int kTextNoticeCount = 226;
constexpr int kTextNoticeHint = 227;
constexpr int kResetLockedResult = 17;

constexpr const char* kMarkerEffect = "uieffect/chongwu/jiahao/jia.xml";
constexpr const char* kMarkerSprite = "gif";
constexpr const char* kCoverPicture = "ui_edit/res/big_picture/jn2.png";
constexpr const char* kSelected = "skillSelected";

// Prerequisite line pieces of the atlas: across a row and down a column,
// each for a learned and a not yet learned prerequisite.
constexpr int kLineHeight = 34;
// Picked in drawPrerequisiteLine: Learned when the prerequisite has a level above 0, Open when it
// has none, and Short for a step of one column from an even column.
constexpr int kRowLineShortLearned = 19;
constexpr int kRowLineShortOpen = 23;
constexpr int kRowLineLearned = 16;
constexpr int kRowLineOpen = 20;
constexpr int kColumnLineUpLearned = 18;
constexpr int kColumnLineUpOpen = 22;
constexpr int kColumnLineLearned = 17;
constexpr int kColumnLineOpen = 21;
constexpr int kShortUnit = 48;
constexpr int kLongUnit = 115;

// The last group's size decides which rows are open.
constexpr size_t kOneRowOpen = 4;
// Both limits are inclusive: 4 skills leave one row open, 5 to 10 leave two, 11 or more leave all
// three.
constexpr size_t kTwoRowsOpen = 10;

const float kBlack[4] = {0, 0, 0, 1};

using skilltree::slotName;

std::string iconPath(const char* folder, uint16_t iconId) {
    return std::string(folder) + "/" + std::to_string(iconId) + ".png";
}

}  // namespace

SkillMenu* SkillMenu::create() {
    auto* page = new SkillMenu();
    page->autorelease();
    return page;
}

SkillMenu::SkillMenu() {
    skilltree::clearSkillArrow();
    SendHandler::sendSkill3300();
    skilltree::listen(this, kListenedTypes);
}

// Listening ends first, so no reply can reach onReceived while the list is being given back.
SkillMenu::~SkillMenu() {
    skilltree::stopListening(this, this, kListenedTypes);
    if (skillList != nullptr) {
        skillList->release();
        skillList = nullptr;
    }
}

// The record lies inside skillList and may go with it, so do not hold the pointer across a list
// reply.
const SkillMenu::Skill* SkillMenu::findSkill(uint32_t skillId) const {
    return skillList != nullptr ? skillList->findSkill(skillId) : nullptr;
}

void SkillMenu::openSkillDetail(uint32_t skillId) {
    MenuManage* stack = getMenuManage();
    // A null record makes the window ask the server for the skill itself.
    SkillDetail* detail = SkillDetail::create(skillId, SkillDetail::kNormalMode, nullptr);
    if (stack == nullptr || detail == nullptr) {
        sg2d::SGLogWarning("SkillMenu: the detail of skill %u cannot be opened", skillId);
        return;
    }
    stack->addMenu(detail, 0);
}

void SkillMenu::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    switch (packet->getType()) {
        case kListReply: {
            ReplyHolder<SkillListReponse> list = ui::loggedReply<SkillListReponse>(
                packet, kListReply, "SkillMenu", "skill list refused or damaged, the tree stays as it was");
            // Leaving before the release below keeps the old list and the tree on screen.
            if (!list) return;
            if (skillList != nullptr) {
                skillList->release();
            }
            // The holder gives up its reference to the member; the next good list or the
            // destructor releases it.
            skillList = list.release();
            refresh();
            break;
        }
        case kResetReply:
            if (packet->getFlag() == 0) {
                SendHandler::sendSkill3300();
            } else {
                // Result 17 shows text 55, any other nonzero flag text 56.
                notice::red(UITextLookup::kWarning,
                                  packet->getFlag() == kResetLockedResult ? kTextResetLocked : kTextResetFailed);
            }
            break;
        case kEmblemReply:
            onEmblemReply(packet);
            break;
        default:
            break;
    }
}

void SkillMenu::onEmblemReply(NetPackage* packet) {
    ReplyHolder<HeraldryData> data =
        ui::answer<HeraldryData>(packet, kEmblemReply, "SkillMenu", "a damaged emblem reply");
    if (data) {
        // An open emblem screen takes the data; else one opens with it.
        MenuArgs args;
        args.reply = MenuArgs::holdReply(data.release());
        MenuOpeners::open(skills::hudStack(), MenuOpeners::kSkillEmblem, args);
    }
    // Runs for a damaged reply too; otherwise the waiting begun by the "wenzhang" button would not
    // be ended here.
    notice::stopWaiting();
}

void SkillMenu::refresh() {
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SkillMenu");
        if (surface == nullptr) return;
        ui::passTouchesThrough(surface);
        // The emblem button's pending-count badge comes with the badge widget.
    }
    // This guard also covers the front() and back() calls below, which are undefined on an empty
    // container.
    if (skillList == nullptr || skillList->groups.empty()) {
        return;
    }
    // Must come before the drawing: keepMarker puts into an icon canvas the hidden marker that
    // drawSkill then looks up by tag.
    skilltree::resetSlots(surface, &SkillMenu::keepMarker);
    const uint16_t points = skillList->headerNumber;
    for (const SkillListReponse::Group& g : skillList->groups) {
        for (size_t j = 0; j < g.skills.size(); ++j) {
            drawSkill(g.skills[j], j, points);
        }
    }
    // The guide's skill step waits on this page; the guide comes later.
    if (ui::UEPLabel* l = surface->findLabel("tx2")) {
        l->setText(" " + std::to_string(points));
    }
    if (ui::UEPLabel* l = surface->findLabel("tx1")) {
        l->setText(" " + std::to_string(skillList->groups.front().carried3));
    }
    drawCovers(surface, skillList->groups.back().skills.size(), skillList->closingFirst, skillList->closingSecond);
}

void SkillMenu::keepMarker(ui::UEPCanvas* icon) {
    // The marker is kept across rebuilds, so its pulse runs on from the
    // page's opening instead of starting again whenever a list arrives.
    if (sg2d::SGNode* kept = icon->getChildByTag(kMarkerTag)) {
        kept->setVisible(false);
    } else if (ui::SimpleAnimat* marker = ui::SimpleAnimat::createFromFile(kMarkerEffect, kMarkerSprite)) {
        marker->setAnimation(0);
        marker->setLoopForever(true);
        marker->play(true);
        // Starts hidden like a kept one; drawSkill shows it later if the skill can be raised.
        marker->setVisible(false);
        marker->setPosition(sg2d::SGPoint(icon->getWidth() * 4.0f / 5.0f, icon->getHeight() / 6.0f));
        icon->addChild(marker, 9999, kMarkerTag);
    }
}

void SkillMenu::drawSkill(const Skill& skill, size_t index, uint16_t points) {
    // Row 1, column 2 gives 2 + 10 + 11 = 23; a place off the grid gives 0 and the skill is left
    // out.
    const int n = slotNumber(skill.carried1, skill.carried2);
    if (n == 0) {
        return;
    }
    ui::UEPCanvas* icon = surface->findCanvas(slotName("skillicon", n));
    if (icon == nullptr) {
        return;
    }
    icon->setVisible(true);
    ui::UEPLabel* levelLabel = surface->findLabel(slotName("skilllevel", n));
    const bool levelled = skill.carried11 != 0;
    if (levelled && levelLabel != nullptr) {
        levelLabel->setVisible(true);
    }
    // The first two skills of a group start its branches: no line to them.
    if (skill.carried10 != 0 && index >= 2) {
        const Skill* before = findSkill(skill.carried10);
        if (before == nullptr) {
            return;
        }
        drawPrerequisiteLine(surface, skill, *before);
    }
    if (skill.carried9 != 0) {
        if (ui::UEPCanvas* mark = surface->findCanvas(slotName("zd", n))) {
            mark->setVisible(true);
        }
    }
    const uint8_t level = skill.carried6;
    const uint8_t maxLevel = skill.carried7;
    const bool canRaise = skill.carried8 != 0;
    // Grey is left only for a skill with carried11 zero, level 0 and no raise on offer.
    const bool coloured = levelled || level != 0 || canRaise;
    const std::string path = iconPath(coloured ? "skillicon" : "skillicongray", skill.carried5);
    // The button carries the skill id under kSelected; a tap brings both back to actionPerformed,
    // which opens the detail window.
    skilltree::addIconButton(icon, path, skill.skillId, this, kSelected, "SkillMenu");
    if (!levelled) {
        return;
    }
    if (levelLabel != nullptr) {
        levelLabel->setText(skilltree::levelText(level, maxLevel));
    }
    sg2d::SGNode* marker = icon->getChildByTag(kMarkerTag);
    // A maximum of 0 counts as not full, so the tag becomes 0. Level 3 of 5 gives tag 0 and level
    // 5 of 5 gives tag 1.
    if (maxLevel == 0 || level != maxLevel) {
        icon->setTag(0);
        if (marker != nullptr) {
            // Both are needed: a points value above 0 and the skill's own raise flag.
            marker->setVisible(points != 0 && canRaise);
        }
    } else {
        icon->setTag(1);
        if (marker != nullptr) {
            marker->setVisible(false);
        }
    }
    if (levelLabel != nullptr) {
        // With a maximum of 5, level 5 is yellow, level 3 green, and level 0 green if it can be
        // raised and white if not.
        levelLabel->setTextColor(level == maxLevel ? qv::kColorYellow
                                 : (level != 0 || canRaise) ? qv::kColorGreen
                                                            : qv::kColorWhite);
    }
}

// Static and handed the surface, since the avatar skill tree calls it through SkillTreeHooks with
// its own. Draws only along one row or one column; a diagonal pair gets no line.
void SkillMenu::drawPrerequisiteLine(ui::UESurfaceNode* surface, const Skill& skill, const Skill& before) {
    if (surface == nullptr) {
        return;
    }
    ui::UEPCanvas* background = surface->findCanvas("background");
    ui::UEPCanvas* from = surface->findCanvas(slotName("skillicon", slotNumber(before.carried1, before.carried2)));
    if (background == nullptr || from == nullptr) {
        return;
    }
    // The line becomes a child of "background", so the prerequisite's place is converted into that
    // node's space.
    const sg2d::SGPoint p = background->convertToNodeSpace(from->convertToWorldSpace(from->getPosition()));
    const float w = static_cast<float>(from->getWidth());
    const float h = static_cast<float>(from->getHeight());
    const bool learned = before.carried6 != 0;
    int tile = 0;
    int width = 0;
    sg2d::SGPoint at;
    if (skill.carried1 == before.carried1) {
        const int d = int(skill.carried2) - int(before.carried2);
        const bool oddColumn = before.carried2 % 2 == 1;
        const int unit = oddColumn ? kLongUnit : d < 2 ? kShortUnit : kLongUnit;
        // From column 0 to 1 the width is 48 and from 1 to 2 it is 115, as the second term is 0.
        // From 0 to 2 with w = 80 it is 2 x 115 + 64 x 1 = 294: the term adds the icon passed
        // over, less 16.
        width = static_cast<int>(float(d * unit) + (w - 16) * float(int(skill.carried2) - 1 - int(before.carried2)));
        const bool shortPiece = !oddColumn && d < 2;
        tile = learned ? (shortPiece ? kRowLineShortLearned : kRowLineLearned)
                       : (shortPiece ? kRowLineShortOpen : kRowLineOpen);
        at = sg2d::SGPoint(p.x + w - 19, p.y + h / 2 - 8);
        // For column 2 back to 1 with w = 80, the width is -48 - 128 = -176, so nothing is drawn.
        if (width < 1) {
            // A prerequisite to the right of its skill has no piece to show.
            return;
        }
    } else if (skill.carried2 == before.carried2) {
        // Never 0 here, because equal rows took the branch above. Row 0 to 1 gives 34 and a width
        // of 44; row 2 to 0 gives -68 and a width of 78.
        const int length = kLineHeight * (int(skill.carried1) - int(before.carried1));
        if (length < 1) {
            tile = learned ? kColumnLineUpLearned : kColumnLineUpOpen;
            at = sg2d::SGPoint(p.x - 10, p.y - h / 2);
        } else {
            tile = learned ? kColumnLineLearned : kColumnLineOpen;
            at = sg2d::SGPoint(p.x - 10, p.y + 1.5f * h - 5);
        }
        width = (length < 0 ? -length : length) + 10;
    } else {
        return;
    }
    ui::UIComponent* line = ui::UIComponent::create(width, kLineHeight);
    if (ui::UEEditDecode* decoder = ui::UEEditDecode::shared()) {
        line->setBackground(decoder->makeAtlasLayerRect(skills::kAtlas, skills::kAtlasSet, tile, 10, 1, nullptr));
    }
    line->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    line->setPosition(at);
    line->setUserFlag(1);
    // Order -1 keeps the line under the children of "background" that have order 0 or more.
    background->addChild(line, -1, kLineTag);
}

void SkillMenu::drawCovers(ui::UESurfaceNode* surface, size_t lastGroupSize, uint16_t secondRowValue,
                           uint16_t thirdRowValue) {
    if (surface == nullptr) {
        return;
    }
    // The notice "ms" belongs to the third row and "ms1" to the second, so thirdRowValue goes to
    // "ms".
    qv_uiedit::UEComponent* ms = surface->findComponent("ms");
    qv_uiedit::UEComponent* ms1 = surface->findComponent("ms1");
    if (lastGroupSize <= kOneRowOpen) {
        coverRow(surface, "panel2");
        coverRow(surface, "panel3");
        fillNotice(surface, "ms", thirdRowValue);
        fillNotice(surface, "ms1", secondRowValue);
    } else if (lastGroupSize <= kTwoRowsOpen) {
        coverRow(surface, "panel3");
        fillNotice(surface, "ms", thirdRowValue);
        if (ms1 != nullptr) {
            ms1->setVisible(false);
        }
    } else {
        if (ms != nullptr) {
            ms->setVisible(false);
        }
        if (ms1 != nullptr) {
            ms1->setVisible(false);
        }
    }
}

void SkillMenu::coverRow(ui::UESurfaceNode* surface, const char* panel) {
    ui::UEPCanvas* canvas = surface->findCanvas(panel);
    if (canvas == nullptr) {
        return;
    }
    // Covers would pile up over repeated refreshes without this removal.
    canvas->removeChildByTag(kCoverTag, true);
    ui::UIContainer* cover = ui::UIContainer::createWithImage(kCoverPicture);
    if (cover == nullptr) {
        sg2d::SGLogWarning("SkillMenu: no cover %s", kCoverPicture);
        return;
    }
    cover->setScaleY(-1);
    // The mirrored cover is placed by its own height plus 15: one 100 high goes to y = 115.
    cover->setPosition(sg2d::SGPoint(3, cover->getContentSize().height + 15));
    canvas->addChild(cover, 0, kCoverTag);
}

void SkillMenu::fillNotice(ui::UESurfaceNode* surface, const char* name, uint16_t value) {
    qv_uiedit::UEComponent* notice = surface->findComponent(name);
    if (notice == nullptr) {
        return;
    }
    notice->setVisible(true);
    // Lines from an earlier list go first, or the new ones would be drawn over them.
    notice->removeAllChildrenWithCleanup(true);
    const int w = notice->getWidth();
    const int h = notice->getHeight();
    const std::string lines[2] = {qv::formatPlaceholders(skills::text(UITextLookup::kWarning, kTextNoticeCount), value),
                                  skills::text(UITextLookup::kWarning, kTextNoticeHint)};
    // A notice 100 high puts the two lines at 20 and 60.
    const float ys[2] = {20.0f, float(h) / 2 + 10};
    for (int k = 0; k < 2; ++k) {
        TextShow* t = TextShow::create(w, 4, kBlack);
        if (t == nullptr) {
            continue;
        }
        t->setFont(20, "Arial");
        t->setText(lines[k], ui::kRed, 1, nullptr);
        t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        t->setPosition(sg2d::SGPoint(float(w) / 2, ys[k]));
        notice->addChild(t);
    }
}

void SkillMenu::confirmReset() {
    PopUpUI* popUp =
        PopUpNode::addPopUp(skills::popUps(), "confirm", "back",
                            qv::formatPlaceholders(skills::text(UITextLookup::kWarning, kTextResetConfirm)), this, 0, 0,
                            0, 0, false, ui::kWhite);
    if (popUp != nullptr) {
        popUp->setOwnerKey(reinterpret_cast<intptr_t>(this));
    }
}

void SkillMenu::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    const std::string& command = action->getCommand();
    if (command == kSelected) {
        openSkillDetail(static_cast<uint32_t>(action->getValue()));
    } else if (command == "confirm") {
        SendHandler::sendSkill330E();
    } else if (command == "resetbutton") {
        confirmReset();
    }
}

void SkillMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "resetbutton") {
        // The refusal notice has already been shown when this is true, so the click just ends.
        if (skills::refusedHere()) {
            return;
        }
        confirmReset();
    } else if (name == "wenzhang") {
        // Waiting starts before the request goes out and ends in onEmblemReply.
        notice::startWaiting(nullptr);
        SendHandler::sendSkillLearn(0);
    }
}

}  // namespace quorvel
