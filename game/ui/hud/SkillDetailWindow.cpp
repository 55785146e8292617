/*
 * Shows the server's record of one skill and sends the player's choices on through the functions
 * in setup, so windows for different kinds of skill can share the code. takeRecord must store a
 * record before build, which loads the layout anew and fills in icon, buttons, texts, emblem and
 * description. A click is told apart by component name and then by user tag; it sends a request,
 * opens a pop-up or the shortcut menu, or goes to a hook such as onOtherKind. Pop-up answers
 * return through actionPerformed, and the shortcut replies close the window.
 */
#include "game/ui/hud/SkillDetailWindow.h"

#include <algorithm>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

// These ids belong to different text tables: 143, 37, 341 and 320 are read from kWarning, 93 to 95
// and 100 from kUtil, and 88 from kAttribute. An id looked up in the wrong table gives another
// text.
constexpr int kTextConfirmed = 143;
constexpr int kTextShortcutSet = 37;
constexpr int kTextNoEmblem = 341;
constexpr int kTextNeeds = 94;
constexpr int kTextLevelWord = 95;
constexpr int kTextTypeStart = 93;
constexpr int kTextTypeEnd = 100;
constexpr int kTextEmblemValue = 88;
constexpr int kTextRefusedHere = 320;

constexpr int kSnowBattle = 16;
constexpr int kQuiz = 18;

constexpr int kDescriptionGrey = 0xe7e7e7;
constexpr int kLineGreen = 0x00de00;
constexpr int kLineGap = 7;
constexpr float kEmblemScale = 0.3f;

// The button faces in the game atlas, by kind; the shortcut has the
// layout's own "but2".
constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kAtlasSet = "dongtai";
// Indexed by action kind, so the order must follow the kinds. The entry for kShortcut is never
// read, because placeActionButtons skips that kind before drawing a face.
constexpr int kFaceFrames[SkillDetailWindow::kKinds] = {82, 83, 88, 0, 89, 90, 88, 82};

const float kBlack[4] = {0, 0, 0, 1};

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// May return null, and each caller checks for it before placing the widget.
TextShow* textWidget(int width, const std::string& s, int rgb) {
    TextShow* t = TextShow::create(width, 0, kBlack);
    if (t != nullptr) {
        t->setText(s, rgb, 0, nullptr);
    }
    return t;
}

}  // namespace

SkillDetailWindow::SkillDetailWindow(const Setup& s) : setup(s) {
    setMenuType(kMenuType);
    // Reads the member copy, so the caller's Setup need not outlive the constructor.
    for (uint16_t type : setup.listened) {
        SendHandler::addListener(type, this);
    }
}

SkillDetailWindow::~SkillDetailWindow() {
    // An upgrade or learn request was sent from here, so the waiting notice is ended with the
    // window.
    if (pending) {
        notice::stopWaiting();
    }
    if (TopMessage* top = TopMessage::getInstance()) {
        top->clearWaitingListener(this);
    }
    // Pop-ups opened by confirm hold this window as their listener and would call a dead object if
    // they stayed. The cast matters: with several bases the listener's address can differ from
    // that of the window, and it is the one confirm handed over.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // The types to drop come from setup.released, a list of its own beside setup.listened.
    for (uint16_t type : setup.released) {
        SendHandler::removeListener(type, this);
    }
    takeRecord(nullptr);
}

bool SkillDetailWindow::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    // Stays hidden until build has a record to show.
    setVisible(false);
    buttonCount = 0;
    return true;
}

// Retains the new record before releasing the old one, so passing the record already held is
// harmless: its count goes from 1 to 2 and back to 1 instead of touching 0. Null just drops the
// held record.
void SkillDetailWindow::takeRecord(SkillInfoReponse* record) {
    if (record != nullptr) {
        record->retain();
    }
    if (detail != nullptr) {
        detail->release();
    }
    detail = record;
}

void SkillDetailWindow::requestShortcut(int slot) {
    notice::startWaiting(nullptr);
    // The slot is narrowed to one byte, so it must lie within 0 to 255. onShortcutReply ends the
    // waiting started above.
    setup.sendShortcut(shownSkillId(), static_cast<uint8_t>(slot));
}

// The index counts the buttons placed, not the action kinds: 0 is the first copy, whatever its
// kind. Null before a layout is loaded.
sg2d::SGNode* SkillDetailWindow::findActionButton(int index) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("wk") : nullptr;
    return canvas != nullptr ? canvas->getChildByTag(kButtonTag + index) : nullptr;
}

// Can run again for a new record: it clears the window and starts from a fresh layout. Without a
// record it changes nothing.
void SkillDetailWindow::build() {
    if (detail == nullptr) {
        return;
    }
    setVisible(true);
    removeAllChildrenWithCleanup(true);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, setup.who);
    if (surface == nullptr) {
        return;
    }
    drawSkillIcon(surface->findCanvas("jineng"), detail);
    // A new layout holds no clones of the last one.
    buttonCount = 0;
    // Asks the isActionHidden hook about each kind up front, so placeActionButtons can stay free
    // of the record and work from plain flags.
    bool offered[kKinds];
    for (int kind = 0; kind < kKinds; ++kind) {
        offered[kind] = !isActionHidden(kind);
    }
    buttonCount = placeActionButtons(surface, buttonCount, offered, centreSingleButton());
    fillTexts();
    const SkillRecordView v(*detail);
    if (qv_uiedit::UEComponent* emblems = surface->findComponent("but3")) {
        emblems->setVisible(v.emblemButton() == 1);
    }
    // The description starts at the top of its view, or at kEmblemDescriptionY when the emblem
    // section takes the space above it.
    float startY = 0;
    if (v.emblemSection() == 1) {
        drawEmblem(surface, detail);
        startY = kEmblemDescriptionY;
    }
    fillDescription(ui::scrollViewOf(surface, "nk1"), detail, startY);
}

// The okCommand comes back through actionPerformed, so nothing is sent until the player agrees.
// With clearFirst an open pop-up is removed before the new one is added.
void SkillDetailWindow::confirm(const std::string& okCommand, int textId, bool clearFirst) {
    if (clearFirst) {
        PopUpNode::removeInstance();
    }
    PopUpUI* popUp = PopUpNode::addPopUp(GameScene::currentPopUps(), okCommand, "back",
                                         qv::formatPlaceholders(text(UITextLookup::kWarning, textId)), this, 0, 0, 0, 0,
                                         false, ui::kWhite);
    if (popUp != nullptr) {
        // The key is the address of the window itself, while the listener passed above is its
        // ActionListener part; the two values may differ.
        popUp->setOwnerKey(reinterpret_cast<intptr_t>(this));
    }
}

void SkillDetailWindow::fillLabel(ui::UESurfaceNode* surface, const char* name, const std::string& s, int rgb) {
    qv_uiedit::UEComponent* label = surface != nullptr ? surface->findComponent(name) : nullptr;
    if (label == nullptr) {
        return;
    }
    // The text gets the label's width. A component the layout doesn't have is skipped, so layouts
    // may leave labels out.
    if (TextShow* t = textWidget(label->getWidth(), s, rgb)) {
        label->addContentChild(t);
    }
}

// Tells the player as well as answering, so the caller only has to return on true. Without user
// data nothing is refused.
bool SkillDetailWindow::refusedHere() {
    if (g_userData == nullptr || (g_userData->scene().sceneKind != kSnowBattle && g_userData->scene().sceneKind != kQuiz)) {
        return false;
    }
    notice::red(UITextLookup::kWarning, kTextRefusedHere);
    return true;
}

void SkillDetailWindow::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close" || name == "totalcontainers") {
        close();
        return;
    }
    if (name == "but3") {
        // The tree below hears the answer and opens the emblems.
        notice::startWaiting(nullptr);
        setup.sendEmblems(shownSkillId());
        return;
    }
    // Copies of but1 answer to the same name, so the name only shows that an action button was hit
    // and the user tag gives its kind. Closing and the emblem request are handled above and so are
    // not subject to refusedHere.
    if ((name != "but1" && name != "but2") || component == nullptr) {
        return;
    }
    if (refusedHere()) {
        return;
    }
    switch (component->getUserTag()) {
        case kUpgrade:
            setup.sendUpgrade(shownSkillId());
            // Makes the destructor end the waiting notice if the window goes after this request.
            pending = true;
            break;
        case kConfirmed:
            // Only asks; the request leaves from actionPerformed once "confirm" comes back.
            confirm("confirm", kTextConfirmed, true);
            break;
        case kLearn:
            setup.sendLearn(shownSkillId());
            pending = true;
            break;
        case kShortcut:
            // Opens the shortcut menu and sends nothing; the request with the chosen slot is made
            // by requestShortcut.
            if (MenuManage* stack = getMenuManage()) {
                if (FastShow* shortcuts = FastShow::create(setup.shortcutSource)) {
                    stack->addMenu(shortcuts, 0);
                }
            }
            break;
        default:
            onOtherKind(component->getUserTag());
            break;
    }
}

void SkillDetailWindow::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    const std::string& command = action->getCommand();
    if (command == "close") {
        close();
    } else if (command == "confirm") {
        notice::startWaiting(nullptr);
        setup.sendConfirmed(shownSkillId());
    } else {
        // Unknown commands, among them the pop-up's "back", are left to the hook.
        onOtherCommand(command);
    }
}

void SkillDetailWindow::onShortcutReply(NetPackage* packet) {
    // The steps after close() use the packet and static helpers but none of the window's members;
    // keep it so when adding to them.
    close();
    if (packet->getFlag() == 0) {
        if (TopMessage* top = TopMessage::getInstance()) {
            top->showCenterMessage(text(UITextLookup::kWarning, kTextShortcutSet));
        }
    } else {
        notice::redServer(Response::readServerMessage(packet));
    }
    notice::stopWaiting();
}

// Flag 0 means success here too, but the message goes out as a green notice and the window closes
// last.
void SkillDetailWindow::onQuickSlotMoved(NetPackage* packet) {
    if (packet->getFlag() == 0) {
        notice::green(UITextLookup::kWarning, kTextShortcutSet);
    } else {
        notice::redServer(Response::readServerMessage(packet));
    }
    close();
}

// Places a copy of but1 for each offered kind except the shortcut, which uses the layout's own
// but2, and returns the number of copies. The caller hands that number back as previousCount when
// the same layout is filled again, so the old copies can be found by tag and removed.
int SkillDetailWindow::placeActionButtons(ui::UESurfaceNode* surface, int previousCount, const bool offered[kKinds],
                                    bool centreSingle) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("wk") : nullptr;
    if (canvas == nullptr) {
        return 0;
    }
    for (int k = 0; k < previousCount; ++k) {
        canvas->removeChildByTag(kButtonTag + k, true);
    }
    const float w = static_cast<float>(canvas->getWidth());
    // Whole-number quarters: a canvas 402 wide gives 100 on the left and 301 on the right. The
    // first copy stands left, later ones right.
    float x = static_cast<float>(static_cast<int>(w / 4));
    const float rightX = static_cast<float>(static_cast<int>(3 * w / 4));
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* templateButton = surface->findComponent("but1");
    int copies = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!offered[kind]) {
            continue;
        }
        // Does not count as a copy and leaves x alone, so the next kind still gets the left place.
        // The tag set here is what onComponentClicked reads.
        if (kind == kShortcut) {
            if (qv_uiedit::UEComponent* own = surface->findComponent("but2")) {
                own->setUserTag(kShortcut);
                own->setVisible(true);
            }
            continue;
        }
        qv_uiedit::UEComponent* copy = decoder != nullptr ? decoder->cloneComponent(surface, "but1", 0) : nullptr;
        if (copy == nullptr) {
            sg2d::SGLogWarning("SkillDetailWindow: no button template in %s", kLayout);
            continue;
        }
        copy->setUserTag(kind);
        // The tag follows the number of copies, not the kind, which leaves no gaps for skipped
        // kinds; removal and findActionButton both rely on that.
        canvas->addChild(copy, 0, kButtonTag + copies);
        ++copies;
        // The face takes the template's size, or the copy's own if the template is not found.
        const unsigned tw = templateButton != nullptr ? unsigned(templateButton->getWidth()) : unsigned(copy->getWidth());
        const unsigned th =
            templateButton != nullptr ? unsigned(templateButton->getHeight()) : unsigned(copy->getHeight());
        qv::UICompoment* face = qv::UICompoment::create(tw, th);
        if (face != nullptr && decoder != nullptr) {
            face->setBackground(decoder->makeAtlasLayerRect(kAtlas, kAtlasSet, kFaceFrames[kind], 10,
                                                            8, nullptr));
            copy->addChild(face);
        }
        copy->setVisible(true);
        // Anchored at the middle of its edge, so x names the button's centre.
        copy->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        copy->setPosition(sg2d::SGPoint(x, kButtonY));
        x = rightX;
    }
    // A lone copy is moved from the left place by its kind. On a canvas 400 wide it goes to 200
    // when centred, to 300 for kConfirmed or kRemove and to 100 for kLearn; other kinds take the
    // template's x. The shortcut is not counted, so but2 may still stand beside it.
    if (copies != 1) {
        return copies;
    }
    sg2d::SGNode* only = canvas->getChildByTag(kButtonTag);
    auto* single = dynamic_cast<qv_uiedit::UEComponent*>(only);
    if (single == nullptr) {
        return copies;
    }
    float singleX;
    if (centreSingle) {
        singleX = static_cast<float>(static_cast<int>(w / 2));
    } else if (single->getUserTag() == kConfirmed || single->getUserTag() == kRemove) {
        singleX = rightX;
    } else if (single->getUserTag() == kLearn) {
        singleX = static_cast<float>(static_cast<int>(w / 4));
    } else {
        singleX = templateButton != nullptr ? static_cast<float>(static_cast<int>(templateButton->getPositionX()))
                                            : single->getPositionX();
    }
    single->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
    single->setPosition(sg2d::SGPoint(singleX, kButtonY));
    return copies;
}

void SkillDetailWindow::drawSkillIcon(sg2d::SGNode* canvas, const SkillInfoReponse* reply) {
    if (canvas == nullptr || reply == nullptr) {
        return;
    }
    const SkillRecordView v(*reply);
    // Grey only for a levelled skill still at level 0: icon 12 then comes from
    // skillicongray/12.png, otherwise from skillicon/12.png. A skill without levels is always
    // coloured.
    const bool coloured = !v.levelled() || reply->level != 0;
    const std::string path =
        qv::formatPlaceholders(coloured ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png", v.iconId());
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str());
    if (picture == nullptr) {
        sg2d::SGLogWarning("SkillDetailWindow: no icon %s", path.c_str());
        return;
    }
    // Flipped for the y-down layout; with the anchor in the middle it turns in place.
    picture->setScaleY(-1);
    picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = canvas->getContentSize();
    picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    canvas->addChild(picture);
}

void SkillDetailWindow::drawSkillTitle(sg2d::SGNode* canvas, const SkillInfoReponse* reply) {
    if (canvas == nullptr || reply == nullptr) {
        return;
    }
    // A levelled skill named Fire at level 3 of 10 reads "Fire(3/10)"; others show the bare name.
    const std::string title =
        SkillRecordView(*reply).levelled()
            ? qv::formatPlaceholders("{0%s}({1%d}/{2%d})", reply->name, int(reply->level), int(reply->maxLevel))
            : reply->name;
    const sg2d::SGSize size = canvas->getContentSize();
    TextShow* t = textWidget(SdkChannel::isTwGroupA() ? static_cast<int>(size.width) : 0, title, ui::kRed);
    if (t == nullptr) {
        return;
    }
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    t->setPosition(sg2d::SGPoint(0, size.height / 2));
    canvas->addChild(t);
}

// Stacks text lines from startY downwards and returns the y below the last one, gap included. With
// no view or record it returns startY unchanged.
float SkillDetailWindow::fillDescription(qv::UIScrollView* view, const SkillInfoReponse* reply, float startY) {
    if (view == nullptr || reply == nullptr) {
        return startY;
    }
    const SkillRecordView v(*reply);
    const int width = view->getWidth();
    float y = startY;
    auto add = [&](const std::string& line, int rgb) {
        TextShow* t = textWidget(width, line, rgb);
        if (t == nullptr) {
            return;
        }
        t->setPosition(sg2d::SGPoint(0, y));
        view->addContent(t);
        y = t->getPositionY() + t->getContentSize().height + kLineGap;
    };
    // Shown only while unmet: a need of 30 appears at 25 and is gone at 30. A need of 0 or an
    // empty label means there is no such requirement.
    if (!v.requirement1Label().empty() && v.requirement1Needed() != 0 &&
        v.requirement1Value() < v.requirement1Needed()) {
        add(qv::formatPlaceholders("{0%s}{1%s}{2%d}{3%s}", v.requirement1Label(), text(UITextLookup::kUtil, kTextNeeds),
                                   int(v.requirement1Needed()), text(UITextLookup::kUtil, kTextLevelWord)),
            ui::kRed);
    }
    if (!v.requirement2Label().empty() && v.requirement2Needed() != 0 &&
        v.requirement2Value() < v.requirement2Needed()) {
        add(qv::formatPlaceholders("{0%s}:{1%d}{2%s}", v.requirement2Label(), int(v.requirement2Needed()),
                                   text(UITextLookup::kUtil, kTextLevelWord)),
            ui::kRed);
    }
    if (!v.description().empty()) {
        add(v.description(), kDescriptionGrey);
    }
    // The type word is text 96 plus the code, so codes 0, 1 and 3 give 96, 97 and 99; other codes
    // add no line. It stands between texts 93 and 100.
    if (v.active() && (v.typeCode() == 0 || v.typeCode() == 1 || v.typeCode() == 3)) {
        const int typeText = v.typeCode() == 0 ? 96 : v.typeCode() == 1 ? 97 : 99;
        add(qv::formatPlaceholders("{0%s}{1%s}{2%s}", text(UITextLookup::kUtil, kTextTypeStart),
                                   text(UITextLookup::kUtil, typeText), text(UITextLookup::kUtil, kTextTypeEnd)),
            kDescriptionGrey);
    }
    for (const std::string& line : reply->firstTexts) {
        add(line, kLineGreen);
    }
    for (const std::string& line : reply->thirdTexts) {
        add(line, kLineGreen);
    }
    // y includes the gap after the last line, so in a view 200 high, text ending at 190 gives 197
    // and stops scrolling, while text ending at 195 gives 202 and keeps it.
    if (y < static_cast<float>(view->getHeight())) {
        // Nothing to scroll.
        view->setTouchEnabled(false);
    }
    return y;
}

// Name and level are filled in for any record; without an emblem a red note follows and the
// picture, text and value are left out.
void SkillDetailWindow::drawEmblem(ui::UESurfaceNode* surface, const SkillInfoReponse* reply) {
    if (surface == nullptr || reply == nullptr) {
        return;
    }
    const SkillRecordView v(*reply);
    fillLabel(surface, "wz2", qv::formatPlaceholders("{0%s}:{1%d}", v.emblemName(), v.emblemLevel()), ui::kWhite);
    if (v.emblemPresent() != 1) {
        fillLabel(surface, "wz7", text(UITextLookup::kWarning, kTextNoEmblem), ui::kRed);
        return;
    }
    if (ui::UEPCanvas* canvas = surface->findCanvas("wz3")) {
        const std::string path =
            qv::formatPlaceholders("ui_edit/res/big_picture/wz/wz/wz{0%d}a.png", v.emblemPicture());
        // A picture that can't be loaded leaves its place empty, and the texts below are still
        // filled in.
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            // Dividing by 2.0f keeps the half of an odd size: 45 gives 22.5.
            picture->setPosition(sg2d::SGPoint(canvas->getWidth() / 2.0f, canvas->getHeight() / 2.0f));
            picture->setScale(kEmblemScale);
            canvas->addChild(picture);
        }
    }
    fillLabel(surface, "wz4", v.emblemText(), ui::kGreen);
    fillLabel(surface, "wz5",
              qv::formatPlaceholders("{0%s} {1%d}", text(UITextLookup::kAttribute, kTextEmblemValue), v.emblemValue()),
              ui::kWhite);
}

}  // namespace quorvel
