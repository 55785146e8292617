/*
 * Shows the avatar page: equipment on a figure, attribute numbers in two sets, and hp and mp bars.
 * init sends the requests and the page fills as replies reach onReceived: equipment passes through
 * onEquipment to showItems, attributes through onAttributes to the labels and bars. followsUser,
 * fixed in init, decides which of two requests is sent and whether a timer keeps the bars on the
 * player's own values. What an equipment answer builds is dropped by releaseShownData before the
 * next one is built and when the page goes.
 */
#include "game/features/avatar/AvatarBag.h"

#include <array>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/avatar/AvatarEquipShow.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarRules.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/Player.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

AvatarBag* g_page = nullptr;

constexpr uint16_t kListened[] = {msg::avatar::kEquipReply, msg::avatar::kLookReply, msg::avatar::kAttributesReply};

enum class Form { kInt, kRange, kPercent };
// Maps a label to its place in a value set. A range uses two values, so places and labels drift
// apart: label 5 reads values 4 and 5, label 6 reads 6 and 7, label 7 reads 8, and label 20 reads
// 21. A set therefore needs at least 22 values.
struct Row {
    int first;  // value index; a range takes the next one too
    Form form;
};
// Labels "1" to "20".
constexpr std::array<Row, AvatarBag::kAttributeLabels> kRows = {{
    {0, Form::kInt},      {1, Form::kInt},      {2, Form::kInt},      {3, Form::kInt},      {4, Form::kRange},
    {6, Form::kRange},    {8, Form::kPercent},  {9, Form::kPercent},  {10, Form::kPercent}, {11, Form::kPercent},
    {12, Form::kPercent}, {13, Form::kInt},     {14, Form::kInt},     {15, Form::kPercent}, {16, Form::kPercent},
    {17, Form::kPercent}, {18, Form::kPercent}, {19, Form::kPercent}, {20, Form::kPercent}, {21, Form::kInt},
}};
constexpr int kWeaponPart = 1;

// The longest result, 4294967295/4294967295, takes 21 characters and the closing zero, so it fits
// the 32 bytes.
std::string lifeText(uint32_t value, uint32_t maximum) {
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u", value, maximum);
    return text;
}

}  // namespace

AvatarBag* AvatarBag::getInstance() { return g_page; }

AvatarBag::AvatarBag(MenuManage* pages) : framePages(pages), listening(this, kListened) {
    g_page = this;
    MailRepair::setAvatarTimeListener(this);
}

AvatarBag::~AvatarBag() {
    releaseShownData();
    MailRepair::clearAvatarTimeListener(this);
    unschedule(schedule_selector(AvatarBag::refreshBarsFromUser));
    // A newer page may have registered itself before this one is destroyed; clearing the pointer
    // without the test would lose that page.
    if (g_page == this) g_page = nullptr;
}

AvatarBag* AvatarBag::create(MenuManage* framePages) {
    return ui::inited(new AvatarBag(framePages));
}

bool AvatarBag::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AvatarBag");
    if (surface == nullptr) return false;
    // The frame's tabs stay tappable through the page.
    ui::passTouchesThrough(surface);
    firstSetTab = surface->findToggleButton("bqbut1");
    secondSetTab = surface->findToggleButton("bqbut2");
    if (firstSetTab != nullptr) {
        firstSetTab->setKeepChecked(true);
        firstSetTab->setChecked(true);
    }
    if (secondSetTab != nullptr) {
        secondSetTab->setChecked(false);
        secondSetTab->setKeepChecked(true);
    }
    timeLabel = surface->findLabel("time");
    timeCaption = surface->findLabel("timesmwz");
    if (timeCaption != nullptr) timeCaption->setVisible(false);
    // The full widths have to be measured before the first showBars call, because setBar shrinks
    // these same components. Clipping makes the contents of a bar end where the shortened bar
    // ends.
    for (auto [name, width] : {std::pair{"hpshow", &hpFullWidth}, std::pair{"spshow", &spFullWidth}}) {
        if (qv_uiedit::UEComponent* bar = surface->findComponent(name)) {
            *width = float(int(bar->getContentSize().width));
            bar->setClipChildren(true);
        }
    }
    // Read once, so the buttons, the request and the timer agree with each other for the life of
    // the page. In avatar form but2 shows and the bars are refreshed every kBarRefresh; otherwise
    // but1 shows and the bars change with attribute replies alone.
    followsUser = g_userData != nullptr && g_userData->getAvatarState() == Player::kInAvatarForm;
    ui::UESurfaceNode::setShown(surface, "but1", !followsUser);
    ui::UESurfaceNode::setShown(surface, "but2", followsUser);
    notice::startWaiting();
    if (followsUser) {
        SendHandler::sendAvatar732A();
        schedule(schedule_selector(AvatarBag::refreshBarsFromUser), kBarRefresh);
    } else {
        SendHandler::sendAvatar732C();
    }
    ui::sendWaited(AvatarAttributeRequest());
    return true;
}

void AvatarBag::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "but1" || name == "but2") {
        // Into the form waits for the answer; back out does not.
        if (name == "but1") notice::startWaiting();
        SendHandler::sendAvatarChange();
        close();
        if (AvatarMenuUI* frame = AvatarMenuUI::getInstance()) frame->close();
    } else if (name == "bqbut1") {
        // Both tabs are set on each tap, so one is checked and the other not. If no attributes
        // have arrived yet, the tabs change but the labels stay.
        if (firstSetTab != nullptr) firstSetTab->setChecked(true);
        if (secondSetTab != nullptr) secondSetTab->setChecked(false);
        showFirstAttributeSet();
    } else if (name == "bqbut2") {
        if (firstSetTab != nullptr) firstSetTab->setChecked(false);
        if (secondSetTab != nullptr) secondSetTab->setChecked(true);
        showSecondAttributeSet();
    }
}

// A look reply with a nonzero flag is dropped, while an equipment reply is decoded whatever its
// flag. The attribute reply ends the waiting notice even if it cannot be decoded, so a damaged
// answer does not leave the player waiting.
void AvatarBag::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::avatar::kEquipReply: onEquipment(packet); return;
        case msg::avatar::kLookReply:
            if (packet->getFlag() == 0) onEquipment(packet);
            return;
        case msg::avatar::kAttributesReply:
            onAttributes(packet);
            notice::stopWaiting();
            return;
        default: return;
    }
}

// Two message types share this path, so the response is told which one to decode. A damaged answer
// returns before anything is released, and the page keeps what it showed.
void AvatarBag::onEquipment(NetPackage* packet) {
    const uint16_t type = packet->getType();
    ReplyHolder<AvatarEquipResponse> reply(new AvatarEquipResponse(type));
    if (!reply->decode(packet)) {
        sg2d::SGLogWarning("AvatarBag: a damaged equipment answer");
        return;
    }
    // A later answer replaces what the page shows.
    releaseShownData();
    Player* shown = reply->hasLook() ? buildFigure(*reply) : worldscene::ownPlayer();
    showItems(*reply, shown);
}

// Each item is released from the reply and handed to the pack, which leaves the reply's holders
// empty; the reply cannot be shown twice. The pack has to be filled before setup passes it to the
// view.
void AvatarBag::showItems(AvatarEquipResponse& reply, Player* shown) {
    items = new Pack(kPackSize, 0);
    for (ReplyHolder<PropItemDisplay>& item : reply.items) items->update(Pack::kOpAdd, item.release());
    equipView = AvatarEquipShow::create(surface, framePages);
    equipView->setup(shown, items);
    equipView->detachPreview();
}

// The part number comes from the packet and is used as an index, so one of kLooks or more is
// skipped. The array has to hold at least kLooks entries. weaponKind may be null and is written
// for part 1 alone.
void AvatarBag::applyLookParts(int32_t looks[], const std::vector<AvatarEquipResponse::Part>& parts,
                               int16_t* weaponKind) {
    for (const AvatarEquipResponse::Part& p : parts) {
        if (p.part >= avatar::kLooks) {
            sg2d::SGLogWarning("AvatarBag: look part %u skipped", unsigned(p.part));
            continue;
        }
        looks[p.part] = p.look;
        if (p.part == kWeaponPart && weaponKind != nullptr) *weaponKind = int16_t(p.weaponKind);
    }
}

// Starts from the default look for the gender and profession, then lays the received parts over a
// copy of it, so a part the answer does not name keeps its default. The nation is taken from the
// own player, or 0 without one.
Player* AvatarBag::buildFigure(const AvatarEquipResponse& look) {
    figure = Player::create();
    if (figure == nullptr) return nullptr;
    User* me = worldscene::ownPlayer();
    figure->setGender(look.gender);
    figure->setNation(me != nullptr ? me->getNation() : 0);
    figure->setProfession(look.profession);
    figure->loadDefaultAppearance(look.gender, look.profession);
    int32_t looks[Player::kPartCount];
    std::copy(figure->getAppearance(), figure->getAppearance() + Player::kPartCount, looks);
    int16_t weaponKind = int16_t(figure->getWeaponKind());
    applyLookParts(looks, look.parts, &weaponKind);
    figure->copyAppearance(looks);
    figure->setAppearanceAll(looks);
    // Applying the looks resets the weapon kind: part 1's goes on after.
    figure->setWeaponKind(weaponKind);
    figure->setAction(0);
    if (look.firstEffect != 0) figure->addParticleEffect(int(look.firstEffect), 1);
    if (look.secondEffect != 0) figure->addParticleEffect(int(look.secondEffect), 2);
    // The node is hidden but still a child of the page, which keeps it alive while the equipment
    // view uses it.
    figure->setVisible(false);
    addChild(figure, 0, kFigureTag);
    return figure;
}

// The view goes first because it was set up with the pack and the figure. Each pointer is set to
// null, so this can run before the first answer, between answers and again in the destructor.
void AvatarBag::releaseShownData() {
    delete equipView;
    equipView = nullptr;
    if (items != nullptr) {
        items->release();
        items = nullptr;
    }
    if (figure != nullptr) {
        figure->removeFromParentAndCleanup(true);
        figure = nullptr;
    }
}

// A sheet that fails to decode leaves the previous one and its labels in place. The sheet has to
// be stored before the show methods run, since they read it from attributes.
void AvatarBag::onAttributes(NetPackage* packet) {
    ReplyHolder<AvatarAttributeResponse> sheet =
        decodeReply<AvatarAttributeResponse>(packet, AvatarAttributeResponse::kTypeField);
    if (!sheet) return;
    attributes = std::move(sheet);
    showFirstAttributeSet();
    showProfessionAndBars();
    ui::UESurfaceNode::setLabelText(surface, "shili", qv::formatPlaceholders("{0%d}", int32_t(attributes->power)));
}

void AvatarBag::showFirstAttributeSet() {
    if (attributes) showSet(attributes->firstSet);
}

void AvatarBag::showSecondAttributeSet() {
    if (attributes) showSet(attributes->secondSet);
}

// Labels are named from 1 while rows count from 0: row 4 is a range, reads v[4] and v[5] and fills
// label 5.
void AvatarBag::showSet(const std::array<uint32_t, AvatarAttributeResponse::kSetSize>& v) {
    for (size_t i = 0; i < kRows.size(); ++i) {
        const size_t at = size_t(kRows[i].first);
        std::string text;
        switch (kRows[i].form) {
            case Form::kInt: text = avatar::intText(v[at]); break;
            case Form::kRange: text = avatar::rangeText(v[at], v[at + 1]); break;
            case Form::kPercent: text = avatar::percentText(v[at]); break;
        }
        surface->setLabelText(std::to_string(i + 1), text);
    }
}

void AvatarBag::showProfessionAndBars() {
    const std::string path = avatar::jobPicturePath(attributes->profession);
    qv_uiedit::UEComponent* canvas = surface->findComponent("zymz");
    if (!path.empty() && canvas != nullptr) {
        // A second attribute answer would otherwise stack a new picture on the old one.
        if (canvas->getChildByTag(kJobPictureTag) != nullptr) canvas->removeChildByTag(kJobPictureTag, true);
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            picture->setScaleY(-1);
            // With the anchor in the middle, the vertical flip turns the picture in place and it
            // stays centred on the canvas.
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const sg2d::SGSize size = canvas->getContentSize();
            picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            canvas->addChild(picture, 0, kJobPictureTag);
        }
    }
    showBars(attributes->hp, attributes->maxHp, attributes->mp, attributes->maxMp);
}

void AvatarBag::showBars(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp) {
    surface->setLabelText("hpnum", lifeText(hp, maxHp));
    setBar("hpshow", hpFullWidth, avatar::barRatio(hp, maxHp));
    surface->setLabelText("mpnum", lifeText(mp, maxMp));
    setBar("spshow", spFullWidth, avatar::barRatio(mp, maxMp));
}

// The width is worked out from the full width measured in init, not from the present one, which
// would shrink further on each call. A ratio of 0.5 on a full width of 125 gives 62.5, cut to 62.
void AvatarBag::setBar(const char* name, float fullWidth, float ratio) {
    qv_uiedit::UEComponent* bar = surface->findComponent(name);
    if (bar == nullptr) return;
    bar->setContentSize(sg2d::SGSize(float(int(ratio * fullWidth)), bar->getContentSize().height));
}

// Scheduled only in avatar form. With no own player the bars keep their last values.
void AvatarBag::refreshBarsFromUser(float) {
    User* me = worldscene::ownPlayer();
    if (me == nullptr) return;
    showBars(uint32_t(me->getHp()), uint32_t(me->getMaxHp()), uint32_t(me->getMp()), uint32_t(me->getMaxMp()));
}

// The caption is hidden from init on and appears with the first time text; hideTime hides both
// again. Without the time label neither method does anything.
void AvatarBag::setTimeText(const std::string& text) {
    if (timeLabel == nullptr) return;
    timeLabel->setVisible(true);
    timeLabel->setText(text);
    if (timeCaption != nullptr) timeCaption->setVisible(true);
}

void AvatarBag::hideTime() {
    if (timeLabel == nullptr) return;
    timeLabel->setVisible(false);
    if (timeCaption != nullptr) timeCaption->setVisible(false);
}

}  // namespace quorvel
