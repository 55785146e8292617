#include "game/features/skills/SkillHeraldry.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/GameUtils.h"
#include "game/core/SoundController.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillHeraldryInfo.h"
#include "game/features/skills/SkillsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/ClockText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

namespace mh = msg::heraldry;

constexpr int kTextLocked = 339;
constexpr int kTextChooseFirst = 340;
constexpr int kTextLevel = 88;
constexpr const char* kUpgradeSound = "bsxq";
constexpr const char* kLevelUpFile = "uieffect/chongwu/lvup1.zip/output/leup.xml";
constexpr const char* kLevelUpSprite = "lvup";
constexpr float kLevelUpFrame = 0.035f;
constexpr float kLevelUpDrop = 30;
constexpr int kZLevelUp = 1;

const float kBlack[4] = {0, 0, 0, 1};

bool normalDetailOpen() { return SkillDetail::getInstance() != nullptr; }

bool avatarDetailOpen() {
    const auto open = skillDetailHooks().avatarDetailOpen;
    return open != nullptr && open();
}

std::string rowName(const char* format, int n) { return qv::formatPlaceholders(format, n); }

// The canvas's children give way to one centred, upright picture.
void putPicture(ui::UEPCanvas* canvas, const std::string& path) {
    if (canvas == nullptr) {
        return;
    }
    canvas->removeAllChildrenWithCleanup(true);
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str());
    if (picture == nullptr) {
        sg2d::SGLogWarning("HeraldryScreen: no picture %s", path.c_str());
        return;
    }
    picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    picture->setPosition(sg2d::SGPoint(canvas->getWidth() * 0.5f, canvas->getHeight() * 0.5f));
    picture->setScaleY(-1);
    canvas->addChild(picture);
}

// The server's text is its own markup, as the item texts are; it gets no
// link listener, so a link in it opens nothing.
void putMarkup(qv_uiedit::UEComponent* label, int tag, const std::string& markup, bool reuse) {
    if (label == nullptr) {
        return;
    }
    TextShow* shown = reuse ? dynamic_cast<TextShow*>(label->getChildByTag(tag)) : nullptr;
    if (shown == nullptr) {
        if (!reuse) {
            label->removeAllChildrenWithCleanup(true);
        }
        shown = TextShow::create(label->getWidth(), 0, kBlack);
        if (shown == nullptr) {
            return;
        }
        label->addChild(shown, 0, tag);
    } else {
        shown->clear();
    }
    shown->appendXml(markup.c_str(), nullptr);
}

void setShown(qv_uiedit::UEComponent* c, bool shown) {
    if (c != nullptr) {
        c->setVisible(shown);
    }
}

// The avatar's total and time, captions and values.
void showTotals(ui::UESurfaceNode* surface, bool shown) {
    for (const char* name : {"ljjbnum_t", "ljjbnum", "ljsjnum_t", "ljsjnum"}) {
        setShown(surface->findComponent(name), shown);
    }
}

}  // namespace

const HeraldryKind SkillHeraldry::kKind = {
    "SkillHeraldry",           false,
    mh::kInfoReply,            mh::kEquipReply,
    mh::kRemoveReply,          mh::kUpgradeReply,
    mh::kFinishReply,          &SendHandler::sendSkillLearn,
    &SendHandler::sendSkill3322, &SendHandler::sendSkill3324,
    &SendHandler::sendSkill3326, &SendHandler::sendSkill3328,
    &SendHandler::sendSkill332A, &SendHandler::sendSkillDetailQuery,
    &normalDetailOpen,
};

const HeraldryKind AvatarSkillHeraldry::kKind = {
    "AvatarSkillHeraldry",           true,
    mh::kAvatarInfoReply,            mh::kAvatarEquipReply,
    mh::kAvatarRemoveReply,          mh::kAvatarUpgradeReply,
    mh::kAvatarFinishReply,          &SendHandler::sendAvatarSkill7420,
    &SendHandler::sendAvatarSkill7422, &SendHandler::sendAvatarSkill7424,
    &SendHandler::sendAvatarSkill7426, &SendHandler::sendAvatarSkill7428,
    &SendHandler::sendAvatarSkill742A, &SendHandler::sendAvatarSkill7410,
    &avatarDetailOpen,
};

HeraldryScreen::HeraldryScreen(const HeraldryKind& k) : kind(k) {
    for (uint16_t type : {kind.infoReply, kind.equipReply, kind.removeReply, kind.upgradeReply, kind.finishReply}) {
        SendHandler::addListener(type, this);
    }
}

HeraldryScreen::~HeraldryScreen() {
    cooldownRemaining = 0;
    tabs.clear();
    emblems.clear();
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    for (uint16_t type : {kind.infoReply, kind.equipReply, kind.removeReply, kind.upgradeReply, kind.finishReply}) {
        SendHandler::removeListener(type, this);
    }
    stopTick();
}

bool HeraldryScreen::init(const HeraldryData& data) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, kind.who);
    if (surface == nullptr) {
        return false;
    }
    ui::hideWorldBehind(surface);
    cooldownLabel = surface->findLabel("cd1");
    cooldownFrame = surface->findCanvas("cdkuang");
    upgradeReadyLabel = surface->findLabel("ksj");
    finishCooldownButton = surface->findButton("but3");
    setShown(cooldownFrame, false);
    setShown(upgradeReadyLabel, true);
    setShown(finishCooldownButton, false);
    // The total and time come with the avatar's upgrade answers only: until
    // then, and on the normal screen, their captions would stand empty.
    showTotals(surface, false);
    readHeraldryData(data);
    return true;
}

void HeraldryScreen::close() {
    if (!beginClose()) return;
    // The open detail window draws the shown skill again.
    if (kind.detailOpen != nullptr && kind.detailOpen()) {
        notice::startWaiting(nullptr);
        kind.sendDetail(currentSkillId);
    }
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

void HeraldryScreen::readHeraldryData(const HeraldryData& data) {
    tabs = data.tabs;
    currentSkillId = data.currentSkillId;
    skillName = data.skillName;
    skillIcon = data.skillIcon;
    skillCaption = data.skillCaption;
    skillValue = data.skillValue;
    skillText = data.skillText;
    cooldownRemaining = float(data.cooldown);
    stopTick();
    if (cooldownRemaining > 0) {
        startTick();
    }
    emblems = data.emblems;
    refreshSkillTabs(currentSkillId, tabs.size());
}

void HeraldryScreen::startTick() { schedule(schedule_selector(HeraldryScreen::tickCooldown), kTickSeconds); }

void HeraldryScreen::stopTick() { unschedule(schedule_selector(HeraldryScreen::tickCooldown)); }

void HeraldryScreen::refreshSkillTabs(uint32_t current, size_t count) {
    if (tabs.empty() || surface == nullptr) {
        return;
    }
    for (size_t i = 1; i <= count && i <= tabs.size(); ++i) {
        const HeraldryTab& tab = tabs[i - 1];
        ui::UEPToggleButton* toggle = surface->findToggleButton(rowName("BTB{0%d}", int(i)));
        if (toggle == nullptr) {
            continue;  // the layout has five tabs
        }
        toggle->setImageDown(qv::UILayerImage::create(
            qv::formatPlaceholders("ui_edit/res/big_picture/wz/jineng/jn{0%d}a.png", int(tab.tabPicture))));
        toggle->setImageUp(qv::UILayerImage::create(
            qv::formatPlaceholders("ui_edit/res/big_picture/wz/jineng/jn{0%d}b.png", int(tab.tabPicture))));
        toggle->setTag(int(tab.skillId));
        toggle->setChecked(tab.skillId == current);
        if (tab.skillId == current) {
            fillSkillPanel();
        }
    }
    refreshEmblemRows();
}

void HeraldryScreen::fillSkillPanel() {
    putPicture(surface->findCanvas("z1"), qv::formatPlaceholders("skillicon/{0%d}.png", int(skillIcon)));
    surface->setLabelText("z2", skillName);
    surface->setLabelText("z3", qv::formatPlaceholders("{0%s}:{1%d}", skillCaption, int(skillValue)));
    putMarkup(surface->findComponent("z7"), kSkillTextTag, "<a>" + skillText + "</a>", true);
}

void HeraldryScreen::refreshEmblemRows() {
    if (emblems.empty() || surface == nullptr) {
        return;
    }
    if (selectedEmblemId == 0) {
        setShown(surface->findButton("but1"), false);
        setShown(surface->findButton("but4"), false);
    }
    for (size_t i = 0; i < emblems.size() && i < size_t(kRows); ++i) {
        drawRow(int(i + 1), emblems[i]);
    }
}

void HeraldryScreen::drawRow(int n, const HeraldryEntry& e) {
    if (ui::UEPCanvas* target = surface->findCanvas(rowName("x{0%d}1", n))) {
        target->setTag(int(e.id));
    }
    putPicture(surface->findCanvas(rowName("{0%d}2", n)),
               qv::formatPlaceholders(e.level >= 1 ? "ui_edit/res/big_picture/wz/wz/wz{0%d}a.png"
                                                   : "ui_edit/res/big_picture/wz/wz/wz{0%d}b.png",
                                      e.picture));
    setShown(surface->findLabel(qv::formatPlaceholders("x{0%d}{1%d}3", n, n)),
             e.level >= 1 && e.state == HeraldryEntry::kInUse);
    surface->setLabelText(rowName("x{0%d}4", n), e.name);
    ui::UEPLabel* levelLabel = surface->findLabel(rowName("x{0%d}9", n));
    if (e.state == HeraldryEntry::kLocked) {
        setShown(surface->findImageBox(rowName("x{0%d}3", n)), true);
        if (levelLabel != nullptr) {
            levelLabel->setText(qv::formatPlaceholders("{0%d}{1%s}", e.unlockValue,
                                                       skills::text(UITextLookup::kWarning, kTextLocked)));
            levelLabel->setTextColor(qv::kColorRed);
        }
    } else {
        setShown(surface->findImageBox(rowName("x{0%d}3", n)), false);
        if (levelLabel != nullptr) {
            levelLabel->setText(qv::formatPlaceholders("{0%s} {1%d}/{2%d}",
                                                       skills::text(UITextLookup::kAttribute, kTextLevel), int(e.level),
                                                       int(e.maxLevel)));
            levelLabel->setTextColor(qv::kColorGreen);
        }
    }
    putMarkup(surface->findComponent(rowName("x{0%d}6", n)), kRowTextTag, "<f>" + e.description + "</f>", false);
    surface->setLabelText(rowName("x{0%d}7", n), std::to_string(e.value));
    surface->setLabelText(rowName("x{0%d}8", n), formatDuration(int32_t(std::min<uint32_t>(e.duration, INT32_MAX)), 1));
}

void HeraldryScreen::selectEmblemRow(int n) {
    if (surface == nullptr || n < 0 || n > kRows) {
        return;
    }
    if (n == 0) {
        selectedEmblemId = 0;
    }
    for (int k = 1; k <= kRows; ++k) {
        if (ui::UEPToggleButton* t = surface->findToggleButton(rowName("tb{0%d}", k))) {
            t->setChecked(k != n);
        }
    }
    ui::UEPButton* upgrade = surface->findButton("but2");
    ui::UEPButton* learn = surface->findButton("but5");
    ui::UEPButton* equip = surface->findButton("but1");
    ui::UEPButton* remove = surface->findButton("but4");
    if (n == 0) {
        setShown(upgrade, false);
        setShown(learn, true);
        setShown(equip, false);
        setShown(remove, false);
        return;
    }
    if (emblems.empty() || size_t(n) > emblems.size()) {
        return;
    }
    const HeraldryEntry& e = emblems[size_t(n) - 1];
    setShown(upgrade, e.level >= 1);
    setShown(learn, e.level == 0);
    setShown(equip, e.state == HeraldryEntry::kUnlocked);
    setShown(remove, e.state == HeraldryEntry::kInUse);
}

void HeraldryScreen::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name.size() == 4 && name.compare(0, 3, "BTB") == 0 && name[3] >= '1' && name[3] <= '5') {
        switchTab(component);
    } else if (name == "x11" || name == "x21" || name == "x31") {
        const int row = name[1] - '0';
        // A row that holds no emblem of this skill is no choice.
        if (component == nullptr || size_t(row) > emblems.size()) {
            return;
        }
        selectedEmblemId = uint32_t(component->getTag());
        selectEmblemRow(row);
    } else if (name == "but1") {
        sendWithSelection(kind.sendEquip);
    } else if (name == "but4") {
        sendWithSelection(kind.sendRemove);
    } else if (name == "but2" || name == "but5") {
        sendWithSelection(kind.sendUpgrade);
    } else if (name == "but3") {
        notice::startWaiting(nullptr);
        kind.sendFinish();
    } else if (name == "z1") {
        notice::startWaiting(nullptr);
        kind.sendInfo(currentSkillId);
    }
}

void HeraldryScreen::switchTab(qv_uiedit::UEComponent* component) {
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (toggle == nullptr) {
        return;
    }
    // The tap has flipped the toggle already: unchecked now means it was
    // the shown skill's tab.
    if (!toggle->isChecked()) {
        toggle->setChecked(true);
        return;
    }
    toggle->setChecked(false);
    selectEmblemRow(0);
    notice::startWaiting(nullptr);
    kind.sendQuery(uint32_t(toggle->getTag()));
}

void HeraldryScreen::sendWithSelection(bool (*send)(uint32_t, uint32_t)) {
    if (selectedEmblemId == 0) {
        PopUpNode::addPopUp(skills::popUps(), kNoticeCommand, "",
                            skills::text(UITextLookup::kWarning, kTextChooseFirst), this, 0, 0, 0, 0, false,
                            ui::kWhite);
        return;
    }
    notice::startWaiting(nullptr);
    send(currentSkillId, selectedEmblemId);
}

int HeraldryScreen::rowOf(uint32_t id) const {
    for (size_t i = 0; i < emblems.size(); ++i) {
        if (emblems[i].id == id) {
            return int(i + 1);
        }
    }
    return 0;
}

void HeraldryScreen::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    if (notice::refused(packet)) return;
    const uint16_t type = packet->getType();
    const struct {
        uint16_t type;
        Handler handle;
    } handlers[] = {{kind.infoReply, &HeraldryScreen::onInfo},
                    {kind.equipReply, &HeraldryScreen::onEquip},
                    {kind.removeReply, &HeraldryScreen::onRemove},
                    {kind.upgradeReply, &HeraldryScreen::onUpgrade},
                    {kind.finishReply, &HeraldryScreen::onFinish}};
    for (const auto& h : handlers) {
        if (h.type == type) {
            (this->*h.handle)(packet);
            break;
        }
    }
    notice::stopWaiting();
}

void HeraldryScreen::onInfo(NetPackage* packet) {
    ReplyHolder<HeraldryInfoReply> info(new HeraldryInfoReply(packet->getType()));
    if (!info->decode(packet)) {
        sg2d::SGLogWarning("%s: a damaged emblem detail", kind.who);
        return;
    }
    MenuManage* stack = skills::hudStack();
    SkillHeraldryInfo* tip = SkillHeraldryInfo::create(info->number, skillIcon, info->title, info->text);
    if (stack != nullptr && tip != nullptr) {
        stack->addMenu(tip, 0);
    }
}

void HeraldryScreen::onEquip(NetPackage* packet) {
    ReplyHolder<HeraldryEquipReply> r(new HeraldryEquipReply(packet->getType()));
    if (!r->decode(packet) || emblems.empty()) {
        return;
    }
    if (const int left = rowOf(r->leftId)) {
        emblems[size_t(left) - 1].state = HeraldryEntry::kUnlocked;
    }
    const int now = rowOf(r->equippedId);
    if (now == 0) {
        return;
    }
    emblems[size_t(now) - 1].state = HeraldryEntry::kInUse;
    selectEmblemRow(now);
    refreshEmblemRows();
}

void HeraldryScreen::onRemove(NetPackage* packet) {
    ReplyHolder<HeraldryRemoveReply> r(new HeraldryRemoveReply(packet->getType()));
    if (!r->decode(packet)) {
        return;
    }
    const int row = rowOf(r->removedId);
    if (row == 0) {
        return;
    }
    emblems[size_t(row) - 1].state = HeraldryEntry::kUnlocked;
    selectEmblemRow(row);
    refreshEmblemRows();
}

void HeraldryScreen::onUpgrade(NetPackage* packet) {
    ReplyHolder<HeraldryUpgradeReply> r(new HeraldryUpgradeReply(packet->getType()));
    stopTick();
    if (!r->decode(packet)) {
        sg2d::SGLogWarning("%s: a damaged emblem upgrade", kind.who);
        return;
    }
    cooldownRemaining = float(r->cooldown);
    skillValue = r->value;
    skillText = r->skillText;
    if (kind.avatar) {
        showTotals(surface, true);
        surface->setLabelText("ljjbnum", std::to_string(r->avatarLevel));
        surface->setLabelText("ljsjnum", formatDuration(int32_t(std::min<uint32_t>(r->avatarDuration, INT32_MAX)), 1));
    }
    if (cooldownRemaining > 0) {
        startTick();
    }
    surface->setLabelText("z3", qv::formatPlaceholders("{0%s}:{1%d}", skillCaption, int(skillValue)));
    putMarkup(surface->findComponent("z7"), kSkillTextTag, "<a>" + skillText + "</a>", true);
    if (SoundController* sound = SoundController::getInstance(0)) {
        sound->playEffect(kUpgradeSound, false);
    }
    playLevelUp();
    const int row = rowOf(r->emblem.id);
    if (row == 0) {
        return;
    }
    emblems[size_t(row) - 1] = r->emblem;
    selectEmblemRow(row);
    refreshEmblemRows();
}

void HeraldryScreen::playLevelUp() {
    ui::UEPRoot* root = surface->getRoot();
    ui::SimpleAnimat* effect = root != nullptr ? ui::SimpleAnimat::createFromFile(kLevelUpFile, kLevelUpSprite) : nullptr;
    if (effect == nullptr) {
        return;
    }
    effect->setAnimation(0);
    effect->setFrameInterval(kLevelUpFrame);
    effect->setLoopCount(1);
    effect->setRemoveOnFinish(true);
    effect->setPosition(sg2d::SGPoint(root->getWidth() * 0.5f, root->getHeight() * 0.5f - kLevelUpDrop));
    root->addChild(effect, kZLevelUp);
    effect->play(false);
}

void HeraldryScreen::onFinish(NetPackage*) {
    stopTick();
    showCooldown(0);
    cooldownRemaining = 0;
}

void HeraldryScreen::tickCooldown(float dt) {
    if (cooldownRemaining <= 0) {
        return;
    }
    cooldownRemaining -= dt;
    if (cooldownRemaining < 0) {
        cooldownRemaining = 0;
        stopTick();
    }
    showCooldown(int(cooldownRemaining));
}

std::string HeraldryScreen::formatCooldown(int seconds) { return ui::hoursMinutesSeconds(seconds); }

void HeraldryScreen::showCooldown(int seconds) {
    if (surface == nullptr) {
        return;
    }
    const bool running = seconds >= 1;
    if (cooldownLabel != nullptr) {
        cooldownLabel->setText(running ? formatCooldown(seconds) : std::string());
    }
    setShown(finishCooldownButton, running);
    setShown(cooldownFrame, running);
    setShown(upgradeReadyLabel, !running);
}

}  // namespace quorvel
