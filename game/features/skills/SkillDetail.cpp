#include "game/features/skills/SkillDetail.h"

#include <algorithm>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/skills/SkillsSupport.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SkillListReponse.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

using skills::kUtilTable;
using skills::kWarningTable;

constexpr uint16_t kDetailReply = SkillInfoReponse::kTypeField;
constexpr uint16_t kLearnReply = msg::skills::kLearnReply;
constexpr uint16_t kConfirmedReply = msg::skills::kConfirmedReply;
constexpr uint16_t kUpgradeReply = msg::skills::kUpgradeReply;
constexpr uint16_t kShortcutReply = msg::skills::kShortcutReply;
constexpr uint16_t kUndercityReply = msg::skills::kUndercityReply;
constexpr uint16_t kEquipReply = msg::skills::kEquipReply;
constexpr uint16_t kRemoveReply = msg::kSoulSkillSlot;
constexpr uint16_t kSoulDetailReply = msg::skills::kSoulDetailReply;
constexpr uint16_t kMoveReply = msg::items::kQuickSlotMoved;
// Registered for the window's whole life; the detail replies only while
// one is awaited.
constexpr uint16_t kAlwaysListened[] = {kUpgradeReply, kConfirmedReply, kLearnReply, kShortcutReply,
                                        kEquipReply,   kRemoveReply,    kMoveReply,  kUndercityReply};
constexpr uint16_t kAllListened[] = {kDetailReply, kUpgradeReply, kConfirmedReply, kLearnReply,    kShortcutReply,
                                     kEquipReply,  kRemoveReply,  kMoveReply,      kSoulDetailReply, kUndercityReply};

constexpr uint8_t kLearnIgnoredResult = 3;

constexpr int kTextConfirmed = 143;
constexpr int kTextRemoveSoul = 66;
constexpr int kTextShortcutSet = 37;
constexpr int kTextNoEmblem = 341;
constexpr int kTextPassive = 104;
constexpr int kTextTimeFormat = 263;
constexpr int kTextInstant = 256;
constexpr int kTextSeconds = 63;
constexpr int kTextSoulLevel = 200;
constexpr int kTextStrength = 264;
constexpr int kTextSecondTime = 266;
constexpr int kTextNeeds = 94;
constexpr int kTextLevelWord = 95;
constexpr int kTextTypeStart = 93;
constexpr int kTextTypeEnd = 100;
constexpr int kEmblemTable = 3;
constexpr int kTextEmblemValue = 88;

constexpr int kWhite = 0xffffff;
constexpr int kSoulYellow = 0xffff00;
constexpr int kDescriptionGrey = 0xe7e7e7;
constexpr int kLineGreen = 0x00de00;
constexpr int kGreen = 0x00ff00;
constexpr int kLineGap = 7;
constexpr float kEmblemDescriptionY = 70;
constexpr float kEmblemScale = 0.3f;

// The button face of each kind but the layout's own "but2".
constexpr int kFaceFrames[SkillDetail::kKinds] = {82, 83, 88, 0, 89, 90, 88, 82};

const float kBlack[4] = {0, 0, 0, 1};

SkillDetail* g_instance = nullptr;

// The record's fields under the names this window reads.
struct View {
    explicit View(const SkillInfoReponse& r) : r(r) {}
    const SkillInfoReponse& r;
    const std::string& description() const { return r.secondText; }
    const std::string& requirement1Label() const { return r.thirdText; }
    uint8_t requirement1Value() const { return r.byte4a; }
    uint8_t requirement1Needed() const { return r.byte4b; }
    const std::string& requirement2Label() const { return r.fourthText; }
    uint8_t requirement2Value() const { return r.byte6a; }
    uint8_t requirement2Needed() const { return r.byte6b; }
    uint16_t secondaryTime() const { return r.firstTime; }
    uint16_t primaryTime() const { return r.secondTime; }
    uint8_t valueA() const { return r.bytes8[0]; }
    uint8_t typeCode() const { return r.bytes8[1]; }
    uint8_t valueB() const { return r.bytes8[2]; }
    uint8_t valueC() const { return r.bytes8[3]; }
    bool active() const { return r.flag; }
    uint32_t skillId() const { return r.number14; }
    uint16_t iconId() const { return r.number15; }
    bool levelled() const { return r.byte16 != 0; }
    uint32_t requiredSoulLevel() const { return r.briefNumber; }
    uint8_t emblemButton() const { return r.byte17; }
    uint8_t emblemSection() const { return r.hasNextLevel; }
    const std::string& emblemName() const { return r.nextLevelText; }
    int emblemLevel() const { return static_cast<int8_t>(r.nextLevelByte); }
    uint8_t emblemPresent() const { return r.hasRequirement; }
    uint32_t emblemPicture() const { return r.requirementNumber; }
    const std::string& emblemText() const { return r.requirementText; }
    int emblemValue() const { return static_cast<int8_t>(r.requirementByte); }
};

std::string text(int table, int id) { return skills::text(table, id); }

std::string tenths(uint16_t value) { return qv::formatPlaceholders("{0%.1f}", double(value) / 10.0); }

TextShow* textWidget(int width, const std::string& s, int rgb, int alignment = 0) {
    TextShow* t = TextShow::create(width, 0, kBlack);
    if (t != nullptr) {
        t->setText(s, rgb, alignment, nullptr);
    }
    return t;
}

// A text widget as wide as the label, in its content.
void fillLabel(ui::UESurfaceNode* surface, const char* name, const std::string& s, int rgb) {
    qv_uiedit::UEComponent* label = surface != nullptr ? surface->findComponent(name) : nullptr;
    if (label == nullptr) {
        return;
    }
    if (TextShow* t = textWidget(label->getWidth(), s, rgb)) {
        label->addContentChild(t);
    }
}

Fast* specialShortcut() {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    if (User* user = world != nullptr ? world->getUser() : nullptr) {
        return user->getQuickSlot(SkillDetail::kSpecialSlot);
    }
    return g_userData != nullptr ? g_userData->getQuickSlot(SkillDetail::kSpecialSlot) : nullptr;
}

}  // namespace

SkillDetail::SkillDetail(uint32_t id, uint8_t m) : requestId(static_cast<int32_t>(id)), mode(m) {
    setMenuType(kMenuType);
    for (uint16_t type : kAlwaysListened) {
        SendHandler::addListener(type, this);
    }
    g_instance = this;
}

SkillDetail::~SkillDetail() {
    if (pending != 0) {
        notice::stopWaiting();
    }
    if (TopMessage* top = TopMessage::getInstance()) {
        top->clearWaitingListener(this);
    }
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    for (uint16_t type : kAllListened) {
        SendHandler::removeListener(type, this);
    }
    takeRecord(nullptr);
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

SkillDetail* SkillDetail::getInstance() { return g_instance; }

SkillDetail* SkillDetail::make(uint32_t id, uint8_t m) {
    auto* window = new SkillDetail(id, m);
    window->autorelease();
    window->init();
    return window;
}

SkillDetail* SkillDetail::create(uint32_t skillId, uint8_t mode, SkillInfoReponse* record) {
    SkillDetail* window = make(skillId, mode);
    if (record != nullptr) {
        window->ownsRecord = 0;
        window->takeRecord(record);
        window->build();
        return window;
    }
    window->ownsRecord = 1;
    notice::startWaiting(window);
    window->listen(kDetailReply);
    SendHandler::sendSkillDetailQuery(skillId);
    return window;
}

SkillDetail* SkillDetail::createForSoulSkill(uint32_t soulSkillId) {
    SkillDetail* window = make(soulSkillId, kSoulSkillMode);
    notice::startWaiting(window);
    window->listen(kSoulDetailReply);
    SendHandler::sendSkill3384(soulSkillId);
    return window;
}

SkillDetail* SkillDetail::createForUndercity(uint32_t a, uint32_t b) {
    SkillDetail* window = make(a, kUndercityMode);
    notice::startWaiting(window);
    SendHandler::sendSkill3317(a, b);
    return window;
}

void SkillDetail::listen(uint16_t type) { SendHandler::addListener(type, this); }

bool SkillDetail::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    setVisible(false);
    buttonCount = 0;
    return true;
}

void SkillDetail::takeRecord(SkillInfoReponse* record) {
    // Counted both ways: a record handed in is the caller's too, so the
    // window only gives back its own reference.
    if (record != nullptr) {
        record->retain();
    }
    if (detail != nullptr) {
        detail->release();
    }
    detail = record;
}

void SkillDetail::close() { requestClose(); }

void SkillDetail::onWaitTimeout() { close(); }

bool SkillDetail::isSameMenu(MenuController* other) {
    // In soul-skill mode the soul menu below is this window's kin: finding
    // it gives the soul experience the upgrade cost is held against.
    const auto isSoulMenu = soulMenuHooks().isSoulMenu;
    return mode == kSoulSkillMode && other != nullptr && isSoulMenu != nullptr && isSoulMenu(other);
}

bool SkillDetail::soulExpBelow(uint32_t cost) {
    MenuManage* stack = getMenuManage();
    MenuController* soulMenu = stack != nullptr ? stack->findMenu(this) : nullptr;
    uint32_t exp = 0;
    const auto soulExp = soulMenuHooks().soulExp;
    return soulMenu != nullptr && soulExp != nullptr && soulExp(soulMenu, &exp) && exp < cost;
}

uint32_t SkillDetail::shownSkillId() const { return detail != nullptr ? detail->number14 : 0; }

void SkillDetail::refreshSoulSkill() {
    if (mode != kSoulSkillMode) {
        return;
    }
    buttonCount = 0;
    SendHandler::sendSkill3384(static_cast<uint32_t>(requestId));
    notice::startWaiting(this);
}

void SkillDetail::requestShortcut(int slot) {
    notice::startWaiting(nullptr);
    SendHandler::sendSkill3312(shownSkillId(), static_cast<uint8_t>(slot));
}

sg2d::SGNode* SkillDetail::findActionButton(int index) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("wk") : nullptr;
    return canvas != nullptr ? canvas->getChildByTag(kButtonTag + index) : nullptr;
}

bool SkillDetail::isActionHidden(int kind) const {
    if (detail == nullptr) {
        return true;
    }
    const View v(*detail);
    const uint8_t level = detail->level;
    const uint8_t maxLevel = detail->maxLevel;
    const bool raisable = v.requirement2Value() >= v.requirement2Needed() && level != maxLevel;
    switch (kind) {
        case kUpgrade:
            return !(mode == kNormalMode && v.levelled() && level != 0 && level < maxLevel);
        case kConfirmed:
            return !(mode == kNormalMode && v.levelled() && level != 0);
        case kLearn:
            return !(mode == kNormalMode && v.levelled() && level == 0);
        case kShortcut:
            return !(mode == kNormalMode && v.active() && level != 0);
        case kEquip: {
            if (mode != kSoulPackMode) {
                return true;
            }
            Fast* special = specialShortcut();
            return special != nullptr && special->isSpecialSkill() &&
                   static_cast<uint32_t>(special->getId()) == v.skillId();
        }
        case kRemove:
            return mode != kSoulPackMode;
        case kSoulLearn:
            return !(mode == kSoulSkillMode && raisable && level == 0);
        case kSoulRaise:
            return !(mode == kSoulSkillMode && raisable && level != 0);
        default:
            return true;
    }
}

void SkillDetail::build() {
    if (detail == nullptr) {
        return;
    }
    setVisible(true);
    removeAllChildrenWithCleanup(true);
    surface = nullptr;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SkillDetail");
    if (surface == nullptr) return;
    drawSkillIcon(surface->findCanvas("jineng"), detail);
    buttonCount = 0;
    buildActionButtons(surface->findCanvas("wk"));
    fillInfoLabels(detail);
    ui::UEPScrollPan* pan = surface->findScrollPan("nk1");
    qv::UIScrollView* view = pan != nullptr ? pan->getScrollView() : nullptr;
    if (qv_uiedit::UEComponent* emblem = surface->findComponent("but3")) {
        emblem->setVisible(View(*detail).emblemButton() == 1);
    }
    if (View(*detail).emblemSection() == 1) {
        drawEmblem(surface, detail);
        fillDescription(view, detail, kEmblemDescriptionY);
    } else {
        fillDescription(view, detail, 0);
    }
}

void SkillDetail::drawEmblem(ui::UESurfaceNode* surface, const SkillInfoReponse* reply) {
    if (surface == nullptr || reply == nullptr) {
        return;
    }
    const View v(*reply);
    fillLabel(surface, "wz2", qv::formatPlaceholders("{0%s}:{1%d}", v.emblemName(), v.emblemLevel()), kWhite);
    if (v.emblemPresent() != 1) {
        fillLabel(surface, "wz7", text(kWarningTable, kTextNoEmblem), skills::kRed);
        return;
    }
    if (ui::UEPCanvas* canvas = surface->findCanvas("wz3")) {
        const std::string path =
            qv::formatPlaceholders("ui_edit/res/big_picture/wz/wz/wz{0%d}a.png", v.emblemPicture());
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            picture->setPosition(sg2d::SGPoint(canvas->getWidth() / 2.0f, canvas->getHeight() / 2.0f));
            picture->setScale(kEmblemScale);
            canvas->addChild(picture);
        }
    }
    fillLabel(surface, "wz4", v.emblemText(), kGreen);
    fillLabel(surface, "wz5",
              qv::formatPlaceholders("{0%s} {1%d}", text(kEmblemTable, kTextEmblemValue), v.emblemValue()), kWhite);
}

void SkillDetail::buildActionButtons(ui::UEPCanvas* canvas) {
    if (canvas == nullptr || surface == nullptr) {
        return;
    }
    bool offered[kKinds];
    for (int kind = 0; kind < kKinds; ++kind) {
        offered[kind] = !isActionHidden(kind);
    }
    buttonCount = static_cast<uint8_t>(placeActionButtons(surface, buttonCount, offered, mode == kSoulSkillMode));
}

int SkillDetail::placeActionButtons(ui::UESurfaceNode* surface, int previousCount, const bool offered[kKinds],
                                    bool centreSingle) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("wk") : nullptr;
    if (canvas == nullptr) {
        return 0;
    }
    for (int k = 0; k < previousCount; ++k) {
        canvas->removeChildByTag(kButtonTag + k, true);
    }
    const float w = static_cast<float>(canvas->getWidth());
    float x = static_cast<float>(static_cast<int>(w / 4));
    const float rightX = static_cast<float>(static_cast<int>(3 * w / 4));
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* templateButton = surface->findComponent("but1");
    int copies = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!offered[kind]) {
            continue;
        }
        if (kind == kShortcut) {
            if (qv_uiedit::UEComponent* own = surface->findComponent("but2")) {
                own->setUserTag(kShortcut);
                own->setVisible(true);
            }
            continue;
        }
        qv_uiedit::UEComponent* copy = decoder != nullptr ? decoder->cloneComponent(surface, "but1", 0) : nullptr;
        if (copy == nullptr) {
            sg2d::SGLogWarning("SkillDetail: no button template in %s", kLayout);
            continue;
        }
        copy->setUserTag(kind);
        canvas->addChild(copy, 0, kButtonTag + copies);
        ++copies;
        const unsigned tw = templateButton != nullptr ? unsigned(templateButton->getWidth()) : unsigned(copy->getWidth());
        const unsigned th =
            templateButton != nullptr ? unsigned(templateButton->getHeight()) : unsigned(copy->getHeight());
        qv::UICompoment* face = qv::UICompoment::create(tw, th);
        if (face != nullptr && decoder != nullptr) {
            face->setBackground(decoder->makeAtlasLayerRect(skills::kAtlas, skills::kAtlasSet, kFaceFrames[kind], 10,
                                                            8, nullptr));
            copy->addChild(face);
        }
        copy->setVisible(true);
        copy->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        copy->setPosition(sg2d::SGPoint(x, kButtonY));
        x = rightX;
    }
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

void SkillDetail::drawSkillIcon(sg2d::SGNode* canvas, const SkillInfoReponse* reply) {
    if (canvas == nullptr || reply == nullptr) {
        return;
    }
    const View v(*reply);
    const bool coloured = !v.levelled() || reply->level != 0;
    const std::string path =
        qv::formatPlaceholders(coloured ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png", v.iconId());
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str());
    if (picture == nullptr) {
        sg2d::SGLogWarning("SkillDetail: no icon %s", path.c_str());
        return;
    }
    picture->setScaleY(-1);
    picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = canvas->getContentSize();
    picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    canvas->addChild(picture);
}

void SkillDetail::drawSkillTitle(sg2d::SGNode* canvas, const SkillInfoReponse* reply) {
    if (canvas == nullptr || reply == nullptr) {
        return;
    }
    const std::string title =
        View(*reply).levelled()
            ? qv::formatPlaceholders("{0%s}({1%d}/{2%d})", reply->name, int(reply->level), int(reply->maxLevel))
            : reply->name;
    const sg2d::SGSize size = canvas->getContentSize();
    TextShow* t = textWidget(SdkChannel::isTwGroupA() ? static_cast<int>(size.width) : 0, title, skills::kRed);
    if (t == nullptr) {
        return;
    }
    t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    t->setPosition(sg2d::SGPoint(0, size.height / 2));
    canvas->addChild(t);
}

void SkillDetail::fillInfoLabels(const SkillInfoReponse* reply) {
    if (reply == nullptr || surface == nullptr) {
        return;
    }
    const View v(*reply);
    fillLabel(surface, "tx1",
              qv::formatPlaceholders("{0%s} {1%d}/{2%d}", reply->name, int(reply->level), int(reply->maxLevel)),
              kWhite);
    if (!v.active()) {
        fillLabel(surface, "tx2", text(kUtilTable, kTextPassive), kWhite);
        if (v.requiredSoulLevel() != 0) {
            fillLabel(surface, "tx3",
                      qv::formatPlaceholders("{0%s}{1%d}", text(kUtilTable, kTextSoulLevel), v.requiredSoulLevel()),
                      soulExpBelow(v.requiredSoulLevel()) ? skills::kRed : kSoulYellow);
        }
        return;
    }
    const std::string format = text(kUtilTable, kTextTimeFormat);
    if (v.primaryTime() == 0) {
        fillLabel(surface, "tx2", qv::formatPlaceholders(format, text(kUtilTable, kTextInstant)), kWhite);
    } else {
        fillLabel(surface, "tx2",
                  qv::formatPlaceholders("{0%s}{1%s}", qv::formatPlaceholders(format, tenths(v.primaryTime())),
                                         text(kUtilTable, kTextSeconds)),
                  kWhite);
    }
    fillLabel(surface, "tx3", reply->secondTexts.empty() ? std::string() : reply->secondTexts.front(), kWhite);
    if (v.valueB() + v.valueC() != 0 || v.valueA() != 0) {
        const int strongest = std::max({int(v.valueA()), int(v.valueB()), int(v.valueC())});
        fillLabel(surface, "tx5",
                  qv::formatPlaceholders(text(kUtilTable, kTextStrength), std::to_string(strongest)), kWhite);
    }
    if (v.secondaryTime() != 0) {
        fillLabel(surface, "tx4",
                  qv::formatPlaceholders("{0%s}{1%s}",
                                         qv::formatPlaceholders(text(kUtilTable, kTextSecondTime),
                                                                tenths(v.secondaryTime())),
                                         text(kUtilTable, kTextSeconds)),
                  kWhite);
    }
}

float SkillDetail::fillDescription(qv::UIScrollView* view, const SkillInfoReponse* reply, float startY) {
    if (view == nullptr || reply == nullptr) {
        return startY;
    }
    const View v(*reply);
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
    if (!v.requirement1Label().empty() && v.requirement1Needed() != 0 &&
        v.requirement1Value() < v.requirement1Needed()) {
        add(qv::formatPlaceholders("{0%s}{1%s}{2%d}{3%s}", v.requirement1Label(), text(kUtilTable, kTextNeeds),
                                   int(v.requirement1Needed()), text(kUtilTable, kTextLevelWord)),
            skills::kRed);
    }
    if (!v.requirement2Label().empty() && v.requirement2Needed() != 0 &&
        v.requirement2Value() < v.requirement2Needed()) {
        add(qv::formatPlaceholders("{0%s}:{1%d}{2%s}", v.requirement2Label(), int(v.requirement2Needed()),
                                   text(kUtilTable, kTextLevelWord)),
            skills::kRed);
    }
    if (!v.description().empty()) {
        add(v.description(), kDescriptionGrey);
    }
    if (v.active() && (v.typeCode() == 0 || v.typeCode() == 1 || v.typeCode() == 3)) {
        const int typeText = v.typeCode() == 0 ? 96 : v.typeCode() == 1 ? 97 : 99;
        add(qv::formatPlaceholders("{0%s}{1%s}{2%s}", text(kUtilTable, kTextTypeStart), text(kUtilTable, typeText),
                                   text(kUtilTable, kTextTypeEnd)),
            kDescriptionGrey);
    }
    for (const std::string& line : reply->firstTexts) {
        add(line, kLineGreen);
    }
    for (const std::string& line : reply->thirdTexts) {
        add(line, kLineGreen);
    }
    if (y < static_cast<float>(view->getHeight())) {
        // Nothing to scroll.
        view->setTouchEnabled(false);
    }
    return y;
}

void SkillDetail::confirm(const std::string& okCommand, int textId, bool clearFirst) {
    if (clearFirst) {
        PopUpNode::removeInstance();
    }
    PopUpUI* popUp = PopUpNode::addPopUp(skills::popUps(), okCommand, "back",
                                         qv::formatPlaceholders(text(kWarningTable, textId)), this, 0, 0, 0, 0, false,
                                         kWhite);
    if (popUp != nullptr) {
        popUp->setOwnerKey(reinterpret_cast<intptr_t>(this));
    }
}

void SkillDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close" || name == "totalcontainers") {
        close();
        return;
    }
    if (name == "but3") {
        notice::startWaiting(nullptr);
        SendHandler::sendSkillLearn(shownSkillId());
        return;
    }
    if ((name != "but1" && name != "but2") || component == nullptr) {
        return;
    }
    if (skills::refusedHere()) {
        return;
    }
    switch (component->getUserTag()) {
        case kUpgrade:
            SendHandler::sendSkill3306(shownSkillId());
            pending = 1;
            break;
        case kConfirmed:
            confirm("confirm", kTextConfirmed, true);
            break;
        case kLearn:
            SendHandler::sendSkill3302(shownSkillId());
            pending = 1;
            break;
        case kShortcut:
            if (MenuManage* stack = getMenuManage()) {
                if (FastShow* shortcuts = FastShow::create(FastShow::kFromSkill)) {
                    stack->addMenu(shortcuts, 0);
                }
            }
            break;
        case kEquip:
            notice::startWaiting(nullptr);
            SendHandler::sendSkill3352(shownSkillId());
            break;
        case kRemove:
            confirm("delsoul", kTextRemoveSoul, false);
            break;
        case kSoulLearn:
        case kSoulRaise:
            notice::startWaiting(nullptr);
            SendHandler::sendSkill3382(static_cast<uint32_t>(requestId));
            break;
        default:
            break;
    }
}

void SkillDetail::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    const std::string& command = action->getCommand();
    if (command == "close") {
        close();
    } else if (command == "confirm") {
        notice::startWaiting(nullptr);
        SendHandler::sendSkill3304(shownSkillId());
    } else if (command == "delsoul") {
        notice::startWaiting(nullptr);
        SendHandler::sendSoulSkillDelete(shownSkillId());
    }
}

void SkillDetail::onDetailReply(NetPackage* packet, bool soulForm) {
    notice::stopWaiting();
    if (Response::isErrorReply(packet)) {
        close();
        return;
    }
    ReplyHolder<SkillInfoReponse> reply(new SkillInfoReponse(kDetailReply));
    const bool decoded = soulForm ? reply->decodeBrief(packet) : reply->decode(packet);
    if (!decoded) {
        sg2d::SGLogWarning("SkillDetail: damaged detail of 0x%x", packet->getType());
        close();
        return;
    }
    ownsRecord = 1;
    takeRecord(reply.get());
    build();
}

void SkillDetail::onChangeReply(NetPackage* packet) {
    const bool ok = packet->getFlag() == 0;
    const uint16_t type = packet->getType();
    if (ok) {
        SendHandler::sendSkill3300();
        SendHandler::sendSkillDetailQuery(shownSkillId());
        return;
    }
    if (type == kLearnReply && packet->getFlag() == kLearnIgnoredResult) {
        return;
    }
    pending = 0;
    const std::string message = Response::readServerMessage(packet);
    if (type == kLearnReply) {
        close();
        notice::redServer(message);
        return;
    }
    notice::redServer(message);
    notice::stopWaiting();
}

void SkillDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    const bool ok = packet->getFlag() == 0;
    switch (packet->getType()) {
        case kLearnReply:
        case kConfirmedReply:
        case kUpgradeReply:
            onChangeReply(packet);
            break;
        case kDetailReply:
        case kUndercityReply:
            onDetailReply(packet, false);
            break;
        case kSoulDetailReply:
            onDetailReply(packet, true);
            break;
        case kShortcutReply:
            close();
            if (ok) {
                if (TopMessage* top = TopMessage::getInstance()) {
                    top->showCenterMessage(text(kWarningTable, kTextShortcutSet));
                }
            } else {
                notice::redServer(Response::readServerMessage(packet));
            }
            notice::stopWaiting();
            break;
        case kMoveReply:
            if (ok) {
                notice::red(kWarningTable, kTextShortcutSet);
            } else {
                notice::redServer(Response::readServerMessage(packet));
            }
            close();
            break;
        case kEquipReply:
            setResultCode(1);
            notice::stopWaiting();
            close();
            break;
        case kRemoveReply: {
            notice::stopWaiting();
            if (!ok) {
                break;
            }
            const uint32_t removed = packet->readInt();
            if (packet->isValid() && removed == shownSkillId()) {
                SendHandler::sendSoulSkillListQuery();
                notice::startWaiting(nullptr);
                close();
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace quorvel
