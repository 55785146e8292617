#include "game/features/update/UpdateScreens.h"

#include <climits>
#include <cstdio>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MainController.h"
#include "game/features/update/DownloadAside.h"
#include "game/ui/GameFont.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint64_t kMegabyte = 1048576;

std::function<void()>& quitHandler() {
    static std::function<void()> handler;
    return handler;
}

std::function<void()>& exitHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

std::string UpdateScreens::text(int table, int id) { return UITextLookup::get(table, id); }

ui::UESurfaceNode* UpdateScreens::showBox(sg2d::SGNode* scene, ui::UECompTouchListener* listener, int tag,
                                          const std::string& message, const std::string& first,
                                          const std::string& second, unsigned flags) {
    ui::SimpleMessageBox* box = ui::SimpleMessageBox::shared();
    box->setButtonTexts(first, second);
    ui::UESurfaceNode* surface = box->show(message.c_str(), flags, listener, nullptr);
    if (surface == nullptr) {
        sg2d::SGLog("UpdateScreens: box %d could not be shown", tag);
        return nullptr;
    }
    surface->setTag(tag);
    if (scene->getPositionX() != 0 || scene->getPositionY() != 0) surface->resetOrigin();
    scene->addChild(surface);
    return surface;
}

UpdateScreens::Button UpdateScreens::buttonOf(qv_uiedit::UEComponent* component) {
    if (component == nullptr) return kNone;
    const std::string& name = component->getName();
    ui::SimpleMessageBox* box = ui::SimpleMessageBox::shared();
    if (name == box->getOkButtonName()) return kOk;
    if (name == box->getCancelButtonName()) return kCancel;
    if (name == box->getSingleButtonName()) return kSingle;
    return kNone;
}

void UpdateScreens::closeBox(ui::UESurfaceNode* box) {
    if (box != nullptr) box->setRemoveRequested(true);
}

ui::UESurfaceNode* UpdateScreens::findBox(sg2d::SGNode* scene, int tag) {
    sg2d::SGArray* children = scene != nullptr ? scene->getChildren() : nullptr;
    if (children == nullptr) return nullptr;
    for (uint32_t i = 0; i < children->count(); ++i) {
        auto* surface = dynamic_cast<ui::UESurfaceNode*>(children->objectAtIndex(i));
        if (surface != nullptr && surface->getTag() == tag && !surface->isRemoveRequested()) return surface;
    }
    return nullptr;
}

void UpdateScreens::splitRemaining(int seconds, int& number, int& unitEntry) {
    if (seconds >= 3600) {
        number = seconds / 3600;
        unitEntry = 10;
    } else if (seconds / 60 != 0) {
        number = seconds / 60;
        unitEntry = 9;
    } else {
        number = seconds;
        unitEntry = 8;
    }
}

std::string UpdateScreens::remainingTimeText(int seconds) {
    int number = 0;
    int unit = 8;
    splitRemaining(seconds, number, unit);
    return qv::formatPlaceholders(text(15, 7), std::to_string(number) + text(15, unit));
}

std::string UpdateScreens::timeLeftMarkup(int seconds, double bytesPerSecond) {
    if (bytesPerSecond <= 0.0) return asMarkup(qv::formatPlaceholders(text(15, 7), std::string("--")));
    return asMarkup(remainingTimeText(seconds));
}

int UpdateScreens::remainingSeconds(uint64_t bytesLeft, double bytesPerSecond) {
    if (bytesPerSecond <= 0.0) return kRemainingWithoutSpeed;
    const double seconds = static_cast<double>(bytesLeft) / bytesPerSecond;
    return seconds >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(seconds);
}

std::string UpdateScreens::speedString(double bytesPerSecond) {
    const float v = static_cast<float>(bytesPerSecond);
    const float megabytes = v / 1048576.0f;
    if (megabytes < 1.0f) return qv::formatPlaceholders("{0%.0f}K/S", v / 1024.0f);
    return qv::formatPlaceholders("{0%.2f}M/S", megabytes);
}

const char* UpdateScreens::speedColour(double bytesPerSecond) {
    return bytesPerSecond < kSlowSpeed ? kRed : kGreen;
}

std::string UpdateScreens::colouredLine(const std::string& head, const char* colour, const std::string& tail) {
    return qv::formatPlaceholders("<f>{0%s}<a color=\"{1%s}\">{2%s}</a></f>", head, colour, tail);
}

std::string UpdateScreens::speedLine(double bytesPerSecond) {
    return colouredLine(text(15, 24), speedColour(bytesPerSecond), speedString(bytesPerSecond));
}

std::string UpdateScreens::networkLine(int kind) {
    if (kind == PlatformHelper::kNetworkMobile) return colouredLine(text(15, 21), kRed, text(15, 27));
    return colouredLine(text(15, 21), kGreen, text(15, 26));
}

sg2d::SGProgressTimer* UpdateScreens::addProgressBar(sg2d::SGSprite* background, const char* scene) {
    sg2d::SGProgressTimer* bar = sg2d::SGProgressTimer::create(sprite(scene, "res://fonts/21.png"));
    if (bar == nullptr) return nullptr;
    bar->setType(sg2d::kSGProgressTimerTypeBarFromLeft);
    bar->setMidpoint(sg2d::SGPoint(0, 1));
    bar->setBarChangeRate(sg2d::SGPoint(1, 0));
    bar->setPercentage(0);
    background->addChild(bar);
    return bar;
}

bool UpdateScreens::makeWaitingOverlay(sg2d::SGNode* scene, TopMessage*& overlay, int z, float barY) {
    if (overlay != nullptr) return true;
    overlay = TopMessage::create();
    if (overlay == nullptr) return false;
    scene->addChild(overlay, z);
    overlay->setWaitingPosition(0, 0);
    const sg2d::SGSize visible = ui::getVisibleSize();
    overlay->setPosition(sg2d::SGPoint(visible.width / 2, visible.height - barY - 100));
    return true;
}

sg2d::SGLabelTTF* UpdateScreens::addUnzipLine(TopMessage* overlay, const char* first) {
    sg2d::SGLabelTTF* line = sg2d::SGLabelTTF::createWithStringFontStyle(first, ui::kGameFont, 16, 8, 0x00FFFFFF, 0);
    if (line != nullptr) {
        line->setScaleY(-1);
        overlay->addChild(line);
    }
    return line;
}

void UpdateScreens::dropWaitingOverlay(TopMessage*& overlay, sg2d::SGLabelTTF*& unzipLine) {
    if (overlay == nullptr) return;
    overlay->removeFromParentAndCleanup(true);
    overlay = nullptr;
    unzipLine = nullptr;
}

void UpdateScreens::endProgress(sg2d::SGProgressTimer* bar, ui::SimpleAnimat*& star) {
    if (bar != nullptr) bar->setPercentage(100);
    if (star == nullptr) return;
    star->removeFromParentAndCleanup(true);
    star = nullptr;
}

sg2d::SGLabelTTF* UpdateScreens::addPercentageLabel(sg2d::SGSprite* background, const char* first) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::createWithStringFontStyle(first, "Arial", 16, 8, 0x00FFFFFF, 0);
    if (label == nullptr || background == nullptr) return label;
    const sg2d::SGSize back = background->getContentSize();
    label->setPosition(sg2d::SGPoint(back.width / 2, back.height / 2));
    background->addChild(label);
    return label;
}

sg2d::SGLabelTTF* UpdateScreens::addSizeLabel(sg2d::SGSprite* background, const char* first) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(first, "Arial", 16);
    if (label == nullptr || background == nullptr) return label;
    label->setPosition(sg2d::SGPoint(-55, background->getContentSize().height / 2));
    background->addChild(label);
    return label;
}

TextShow* UpdateScreens::addTextLine(sg2d::SGNode* scene, float width, float x, float y) {
    static const float kBlack[4] = {0, 0, 0, 1};
    TextShow* line = TextShow::create(static_cast<int>(width), 0, kBlack);
    if (line == nullptr || scene == nullptr) return line;
    line->setPosition(sg2d::SGPoint(x, y));
    scene->addChild(line);
    return line;
}

sg2d::SGLabelTTF* UpdateScreens::addMobileWarning(sg2d::SGNode* scene, const std::string& text, float x, float y) {
    sg2d::SGLabelTTF* warning = sg2d::SGLabelTTF::create(text.c_str(), "Arial", 16);
    if (warning == nullptr || scene == nullptr) return warning;
    warning->setVisible(false);
    scene->addChild(warning);
    warning->setScaleY(-1);
    warning->setColor(sg2d::sgColor3B{255, 0, 0});
    warning->setPosition(sg2d::SGPoint(x, y));
    return warning;
}

ui::SimpleAnimat* UpdateScreens::addProgressStar(sg2d::SGNode* scene, float x, float y, int z) {
    ui::SimpleAnimat* star = ui::SimpleAnimat::createFromFile("res://load/jinduxingxing/output/effect.xml", "star");
    if (star == nullptr) return nullptr;
    star->setLoopForever(true);
    star->play(false);
    star->setPosition(sg2d::SGPoint(x, y));
    scene->addChild(star, z);
    return star;
}

DownloadAside* UpdateScreens::addTips(sg2d::SGNode* scene, const std::deque<std::string>& lines, float w, float h,
                                      int z) {
    constexpr float kStripHeight = 52;
    constexpr float kStripBottomAbove = 108;  // clear of the name line's 18-point text at h - 92
    DownloadAside* tips = DownloadAside::create(lines, w, kStripHeight);
    if (tips == nullptr) return nullptr;
    scene->addChild(tips, z);
    tips->setPosition(sg2d::SGPoint(0, h - kStripBottomAbove - kStripHeight));
    return tips;
}

void UpdateScreens::showNetworkLine(sg2d::SGNode* scene, TextShow*& line, int kind) {
    static const float kBlack[4] = {0, 0, 0, 1};
    if (line == nullptr) {
        const sg2d::SGSize size = scene->getContentSize();
        line = TextShow::create(static_cast<int>(size.width / 2), 0, kBlack);
        if (line == nullptr) return;
        line->setPosition(sg2d::SGPoint(size.width / 2 - 320, size.height - 65));
        scene->addChild(line);
    }
    fill(line, networkLine(kind));
}

void UpdateScreens::followNetwork(sg2d::SGNode* scene, TextShow*& line, sg2d::SGLabelTTF* warning, int& shownKind) {
    const int kind = networkType();
    if (warning != nullptr) {
        if (kind == PlatformHelper::kNetworkMobile) {
            warning->setVisible(true);
            warning->setString(text(15, 28).c_str());
        } else {
            warning->setVisible(false);
        }
    }
    if (kind != shownKind) {
        showNetworkLine(scene, line, kind);
        shownKind = kind;
    }
}

std::string UpdateScreens::sizeText(uint64_t downloaded, uint64_t total) {
    if (total < kMegabyte) {
        // Whole megabytes would read "0M/0M" for a small pack.
        auto kilobytes = [](uint64_t bytes) { return std::to_string((bytes + 1023) / 1024); };
        return kilobytes(downloaded) + "K/" + kilobytes(total) + "K";
    }
    return std::to_string(downloaded / kMegabyte) + "M/" + std::to_string(total / kMegabyte) + "M";
}

std::string UpdateScreens::remainingSizeText(uint64_t bytesLeft) {
    if (bytesLeft < kMegabyte) return "< 1M";
    return std::to_string(bytesLeft / kMegabyte) + "M";
}

std::string UpdateScreens::freeSpaceText(int64_t neededKB) {
    // The table's text is content, never a printf format: the checked
    // formatter fills its one placeholder.
    const int64_t megabytes = neededKB / 1024 + 1;
    return qv::formatPlaceholders(text(15, 18), megabytes);
}

int UpdateScreens::networkType() { return PlatformHelper::getNetworkConnectedType(); }

void UpdateScreens::quitGame() {
    if (quitHandler()) {
        quitHandler()();
        return;
    }
    MainController::getInstance()->quitGame();
}

void UpdateScreens::exitApplication() {
    if (exitHandler()) {
        exitHandler()();
        return;
    }
    sg2d::SGDirector::sharedDirector()->exitApplication();
}

void UpdateScreens::setQuitHandler(std::function<void()> handler) { quitHandler() = std::move(handler); }
void UpdateScreens::setExitHandler(std::function<void()> handler) { exitHandler() = std::move(handler); }

double UpdateScreens::currentSpeed() {
    qv::NHttpClient* client = qv::NHttpClient::peekInstance();
    return client != nullptr ? client->getDownloadSpeed() : 0.0;
}

sg2d::SGSprite* UpdateScreens::sprite(const char* scene, const char* path) {
    sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(path);
    if (s == nullptr) {
        sg2d::SGLog("%s: no picture %s", scene, path);
        s = sg2d::SGSprite::create();
    }
    return s;
}

sg2d::SGSprite* UpdateScreens::screenBackground() {
    sg2d::SGSprite* background = ui::UIResourcesManage::createSprite("res://fonts/loadbg.jpg");
    if (background == nullptr) return nullptr;
    const sg2d::SGSize visible = ui::getVisibleSize();
    const sg2d::SGSize size = background->getContentSize();
    if (size.width > 0 && size.height > 0) {
        background->setScaleX(visible.width / size.width);
        background->setScaleY(-(visible.height / size.height));
    }
    return background;
}

void UpdateScreens::fill(TextShow* show, const std::string& markup) {
    if (show == nullptr) return;
    show->clear();
    const int alignment = 0;
    show->appendXml(markup.c_str(), &alignment);
}

}  // namespace quorvel
