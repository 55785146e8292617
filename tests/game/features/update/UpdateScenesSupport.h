// The test bed of the update, download and sliced download scenes: a
// running director on a controlled clock, the message box, notice board and
// download tip layouts in the resource tree, texts "t<table>/<id>", the
// network kind chosen by the test, and the ways out of the game (quit,
// exit, web addresses, scene switches) recorded instead of taken.
#pragma once

#include <gtest/gtest.h>

#include <net/if.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/platform/QVReachability.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/features/update/UpdateScreens.h"
#include "game/net/HttpServiceController.h"
#include "game/net/SocketController.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UiStartupConfig.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "tests/support/qv/CellFixtureWriter.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace updatetest {

using widgettest::button;
using widgettest::element;
using widgettest::layout;

inline std::string noticeBoardLayout() {
    return layout("gonggao", 400, 300,
                  element("UEScrollPan", "name=\"neirong\" x=\"20\" y=\"20\" width=\"360\" height=\"200\" "
                                         "ShowSlider=\"true\" EnableScrollV=\"true\" EnableElasticity=\"true\"") +
                      button("close", 350, 240) + button("ok", 150, 240) + button("enter", 20, 240));
}

inline std::string downloadTipLayout() {
    return layout("ziyuangengxin", 400, 300,
                  element("UELabel", "name=\"1\" x=\"20\" y=\"20\" width=\"360\" height=\"30\"") +
                      element("UELabel", "name=\"2\" x=\"20\" y=\"60\" width=\"360\" height=\"30\"") +
                      button("b1", 40, 240) + button("b2", 150, 240) + button("close", 300, 240));
}

// The progress star of the download scenes: sprite "star", one animation
// of four steps over an 8 x 8 tile.
inline bool writeProgressStar(qvtest::QVTestRoots& roots) {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, "star", {{"spin", 4}}));
    std::string png;
    return qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/celltiles/grp.png", png) &&
           qvtest::QVTestTempDir::writeFile(roots.res("load/jinduxingxing/output/effect.xml"),
                                            qvtest::CellFixtureWriter::xml(f)) &&
           qvtest::QVTestTempDir::writeFile(roots.res("load/jinduxingxing/output/tiles.png"), png);
}

// Wi-Fi, the mobile network, or none (PlatformHelper's kinds 1, 2, 3).
inline void setNetwork(int kind) {
    QVReachability::setInterfaceSource([kind](std::vector<QVNetInterface>& out) {
        out.clear();
        QVNetInterface lo;
        lo.name = "lo";
        lo.flags = IFF_UP | IFF_RUNNING | IFF_LOOPBACK;
        lo.hasIPv4 = true;
        out.push_back(lo);
        if (kind == 1 || kind == 2) {
            QVNetInterface link;
            link.name = kind == 1 ? "wlan0" : "wwan0";
            link.flags = IFF_UP | IFF_RUNNING | (kind == 1 ? IFF_BROADCAST : IFF_POINTOPOINT);
            link.hasIPv4 = true;
            link.hasDefaultRoute = true;
            out.push_back(link);
        }
        return true;
    });
}

class UpdateScenesTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }

    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        std::string bytes;
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/ui_edit/ui_messageBox.gui.xml", bytes));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/ui_messageBox.gui.xml"), bytes));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/ui_gonggao.gui.xml"), noticeBoardLayout()));
        ASSERT_TRUE(
            qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/ui_ziyuangengxin.gui.xml"), downloadTipLayout()));
        quorvel::UiStartupConfig::get() = quorvel::UiStartupConfig::gameDefaults();
        quorvel::UITextLookup::set(&widgettest::fixedText);
        setNetwork(1);
        quorvel::SocketController::setLastError(-1);
        quorvel::SocketController::setPackageDispatchEnabled(true);
        savedLoginType = quorvel::PublicConst::getInstance()->getLoginType();
        quorvel::UpdateScreens::setQuitHandler([this] { ++quits; });
        quorvel::UpdateScreens::setExitHandler([this] { ++exits; });
        sg2d::SGUrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.empty() ? std::string() : argv.back());
            return true;
        });
        for (int code : {quorvel::MainController::kSceneLogin, quorvel::MainController::kSceneDownload}) {
            savedFactories[code] = quorvel::MainController::getSceneFactory(code);
        }
        s_switches = &switches;
        quorvel::MainController::registerSceneFactory(quorvel::MainController::kSceneLogin, &recordLogin);
    }
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        frame();
        for (int code : {quorvel::MainController::kSceneLogin, quorvel::MainController::kSceneDownload}) {
            quorvel::MainController::registerSceneFactory(code, savedFactories[code]);
        }
        s_switches = nullptr;
        quorvel::SocketController::close();
        quorvel::HttpServiceController::destroyInstance();
        QVReachability::setInterfaceSource(nullptr);
        quorvel::PublicConst::getInstance()->setLoginType(savedLoginType);
        quorvel::SocketController::setLastError(-1);
        quorvel::UpdateScreens::setQuitHandler(nullptr);
        quorvel::UpdateScreens::setExitHandler(nullptr);
        sg2d::SGUrlOpener::setLauncher(nullptr);
        quorvel::UITextLookup::set(nullptr);
        // The one box of the process keeps its texts: give back its own.
        ui::SimpleMessageBox::shared()->setButtonTexts("Ok", "Cancel");
        uitest::UIFixture::TearDown();
        roots.reset();
    }

    // A scene switch records its code and builds nothing, so the test's
    // own scene keeps running.
    static sg2d::SGScene* recordLogin() {
        if (s_switches) s_switches->push_back(1);
        return nullptr;
    }
    static sg2d::SGScene* recordDownload() {
        if (s_switches) s_switches->push_back(4);
        return nullptr;
    }

    // Frames of 1/60 s until done() or `seconds` of frame time passed; each
    // frame also gives the network a moment. On a busy machine the stand-in
    // answers later than 600 quick frames last, so the frames go on until
    // `seconds` of real time have passed too.
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (int i = 0; i < static_cast<int>(seconds * 60) || std::chrono::steady_clock::now() < until; ++i) {
            if (done()) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void runSeconds(double seconds, double step = 0.5) {
        for (double t = 0; t < seconds - 1e-9; t += step) frame(step);
    }

    // Presses a button of a box: the component by name, through the decoder
    // as a tap would.
    static void press(ui::UESurfaceNode* surface, const std::string& name) {
        ASSERT_NE(surface, nullptr) << name;
        qv_uiedit::UEComponent* c = surface->findComponent(name);
        ASSERT_NE(c, nullptr) << name;
        ui::UEEditDecode::shared()->onComponentClicked(c);
    }
    static std::string okName() { return ui::SimpleMessageBox::shared()->getOkButtonName(); }
    static std::string cancelName() { return ui::SimpleMessageBox::shared()->getCancelButtonName(); }
    static std::string singleName() { return ui::SimpleMessageBox::shared()->getSingleButtonName(); }
    static std::string boxText(ui::UESurfaceNode* surface) {
        ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("neikuang") : nullptr;
        sg2d::SGLabelTTF* label = canvas != nullptr ? canvas->getLeftLabel() : nullptr;
        return label != nullptr ? label->getString() : std::string();
    }
    static std::string buttonText(ui::UESurfaceNode* surface, const std::string& name) {
        ui::UEPButton* b = surface != nullptr ? surface->findButton(name) : nullptr;
        return b != nullptr ? b->getText() : std::string("<none>");
    }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    int quits = 0;
    int exits = 0;
    std::vector<std::string> opened;
    std::vector<int> switches;
    static inline std::vector<int>* s_switches = nullptr;
    int32_t savedLoginType = 0;
    quorvel::MainController::SceneFactory savedFactories[quorvel::MainController::kSceneCodeCount] = {};
};

}  // namespace updatetest
