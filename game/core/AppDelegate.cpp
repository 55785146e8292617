/*
 * Carries the game through its life on the engine: launch, going to the background, coming back,
 * termination and the per-frame tick. Launch sets up the director step by step and hands it a
 * first scene. What depends on the game is asked through m_pServices, which the constructor and
 * setGameServices keep non-null. Going to the background only raises m_bPurgePending, and onUpdate
 * does the purge later. The choices made at launch, such as the design resolution and the revision
 * number, sit in static helpers that use no object state.
 */
#include "game/core/AppDelegate.h"

#include <climits>
#include <map>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGDirectorStatsLabels.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/audio/SoundEngine.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/texture/QVTexture2DManager.h"
#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "engine/sprites/SGAnimationCache.h"
#include "engine/sprites/SGSpriteFrameCache.h"
#include "engine/support/SGResourceLoader.h"
#include "engine/textures/SGTexture2D.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/MyTexture2DManager.h"
#include "game/core/ShowcaseServices.h"
#include "game/net/SocketController.h"

using sg2d::SGDirector;

namespace {

constexpr double kFrameInterval = 1.0 / 30;

// The game's texture manager is made once and kept for the whole process;
// a later launch (tests) puts it back in place.
void installTextureManager() {
    static MyTexture2DManager* s_manager = new MyTexture2DManager();
    qv::QVTexture2DManager::setInstance(s_manager);
}

}  // namespace

AppDelegate::AppDelegate(GameServices* services)
    : m_bPurgePending(false), m_pServices(services) {
    // Without services from the caller the object makes and owns the showcase ones, so the calls
    // through m_pServices need no null check.
    if (m_pServices == nullptr) {
        m_pDefaultServices.reset(new quorvel::ShowcaseServices());
        m_pServices = m_pDefaultServices.get();
    }
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::setGameServices(GameServices* services) {
    if (services == nullptr) {
        // The default services are made at most once and stay alive while others are in use, so
        // going back to them by null reuses the same object and an earlier pointer to it stays
        // valid.
        if (!m_pDefaultServices) {
            m_pDefaultServices.reset(new quorvel::ShowcaseServices());
        }
        services = m_pDefaultServices.get();
    }
    m_pServices = services;
}

void AppDelegate::installEngineHooks() {
    sg2d::SGResourceLoader::setDataLoader(&qv::loadFileData);
    sg2d::SGTexture2D::setPathResolver(&qv::QVTexture2DManager::resolveEnginePath);
    SGDirector::setGLCapabilityProbe(&qv::initCompressedTextureSupport);
}

AppDelegate::DesignResolution AppDelegate::chooseDesignResolution(int platform,
                                                                  const sg2d::SGSize& frame,
                                                                  bool autoView) {
    const DesignResolution fixed = {800.0f, 480.0f, sg2d::kSGDesignPolicyShowAll, 1.0f};
    if ((platform == sg2d::kTargetDesktop && !autoView) || platform == 3 || platform == 11) {
        return fixed;
    }
    // Both sides must reach the larger design. A 2048x1536 frame gets 1024x768, while 1280x720
    // fails on its height and falls to 800x480; both use the fixed-scale policy with 1.2.
    if (frame.width >= 1024.0f && frame.height >= 768.0f) {
        return {1024.0f, 768.0f, sg2d::kSGDesignPolicyFixedScale, 1.2f};
    }
    return {800.0f, 480.0f, sg2d::kSGDesignPolicyFixedScale, 1.2f};
}

bool AppDelegate::readAutoView(const char* iniPath) {
    qv::IniSimpleToolA ini;
    // loadFile answers 0 for success; a file that cannot be read leaves AutoView off.
    if (ini.loadFile(iniPath) != 0) {
        return false;
    }
    return ini.GetBoolValue("Win32_Scrren", "AutoView", false);
}

std::string AppDelegate::parseRevisionText(const std::string& fileText) {
    std::map<std::string, std::string> values;
    if (qv::parseKeyValueLines(values, fileText, ":") <= 0) {
        return std::string();
    }
    auto it = values.find(kRevisionKey);
    return it == values.end() ? std::string() : it->second;
}

int AppDelegate::revisionNumber(const std::string& revisionText) {
    // The length is tested before the blanks are trimmed: "7" gives 0, but " 7" has two characters
    // and gives 7.
    if (revisionText.size() < 2) {
        return 0;
    }
    const std::string digits = qv::trim(revisionText);
    if (digits.empty()) {
        return 0;
    }
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // The limit is tested after each digit, so value is at most INT_MAX before the next
        // multiplication and cannot overflow 64 bits. 2147483647 passes, 2147483648 gives 0.
        value = value * 10 + (c - '0');
        // A number past the build number's range is no revision: it must not
        // wrap into some other, valid-looking one.
        if (value > INT_MAX) {
            sg2d::SGLog("AppDelegate: revision %s out of range, build number 0", digits.c_str());
            return 0;
        }
    }
    return static_cast<int>(value);
}

// Byte counts are shown in whole kilobytes by dropping the low ten bits: 3072 shows as 3KB and
// 1023 as 0KB.
std::string AppDelegate::buildStatsText(int freeMB, int usedMB, const std::string& textureFamily,
                                        uint32_t bytesReceived, uint32_t bytesSent, int ping,
                                        const std::string& deviceId) {
    std::string text = "r";
    text += " MEM :";
    text += " Free=" + std::to_string(freeMB) + "M";
    text += " Self=" + std::to_string(usedMB) + "M";
    text += " : " + textureFamily + " :";
    text += " R=" + std::to_string(static_cast<int>(bytesReceived >> 10)) + "KB";
    text += " S=" + std::to_string(static_cast<int>(bytesSent >> 10)) + "KB";
    text += " Ping=" + std::to_string(ping);
    text += " : " + deviceId;
    return text;
}

bool AppDelegate::applicationDidFinishLaunching() {
    sg2d::SGLogDebug("AppDelegate: applicationDidFinishLaunching");
    // The hooks go in before the view and the scene are set up, so that what the engine loads from
    // here on can go through them.
    installEngineHooks();
    sg2d::SGTexture2D::setDefaultAlphaPixelFormat(sg2d::kSGTexture2DPixelFormat_RGBA8888);
    installTextureManager();

    SGDirector* director = SGDirector::sharedDirector();
    director->setOpenGLView(&sg2d::SGEGLView::sharedOpenGLView());
    director->setLayoutTextMode(1);
    sg2d::SGDirectorStatsLabels::install();

    const int platform = getTargetPlatform();
    const sg2d::SGSize frame = director->getFrameSize();
    // The ini file is read on the desktop only, the one platform for which chooseDesignResolution
    // looks at autoView.
    const bool autoView = platform == sg2d::kTargetDesktop && readAutoView(kSystemIniPath);
    const DesignResolution design = chooseDesignResolution(platform, frame, autoView);
    director->setDesignResolution(design.width, design.height, design.policy, design.scale);

    director->setAnimationInterval(kFrameInterval);
    director->setProjection(sg2d::kSGDirectorProjection2D);
    sg2d::SGTexture2D::setDefaultAlphaPixelFormat(sg2d::kSGTexture2DPixelFormat_RGBA8888);

    sg2d::SGScene* first = m_pServices->createFirstScene();
    if (first == nullptr) {
        sg2d::SGLog("AppDelegate: no first scene, starting an empty one");
        first = sg2d::SGScene::create();
    }
    director->runWithScene(first);

    m_deviceId = PlatformHelper::getDeviceId();
    // Cleared first, so that a repeated launch whose revision file cannot be read does not keep
    // the earlier text.
    m_revisionText.clear();
    std::string revisionFile;
    // Here 1 means success, unlike the ini loader's 0.
    if (qv::loadFileString(kRevisionPath, revisionFile) == 1) {
        m_revisionText = parseRevisionText(revisionFile);
    }
    // Sent even without a revision, then as 0. It comes after createFirstScene, so the first scene
    // cannot count on this number while it is being made.
    m_pServices->setSvn(revisionNumber(m_revisionText));

    director->setExtraStatsShown(false);
    director->setDisplayStats(false);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    sg2d::SGLogDebug("AppDelegate: applicationDidEnterBackground");
    SGDirector::sharedDirector()->pause();
    // Only marks the purge; the next onUpdate carries it out. setPurgePending raises the same
    // flag.
    m_bPurgePending = true;
    sgaudio::SoundEngine* sound = sgaudio::SoundEngine::sharedEngine();
    sound->pauseBackgroundMusic();
    sound->pauseAllEffects();
}

void AppDelegate::applicationWillTerminate() {
    quorvel::MainController::getInstance()->shutdown();
}

void AppDelegate::applicationWillEnterForeground() {
    sg2d::SGLogDebug("AppDelegate: applicationWillEnterForeground");
    SGDirector::sharedDirector()->resume();
    sgaudio::SoundEngine* sound = sgaudio::SoundEngine::sharedEngine();
    // Music that the player has switched off stays silent on return; effects resume either way.
    if (m_pServices->isMusicOn()) {
        sound->resumeBackgroundMusic();
    }
    sound->resumeAllEffects();
}

// Called from onUpdate alone, so the caches are dropped on a tick and not in the middle of a
// background event.
void AppDelegate::purgeCaches() {
    SGDirector* director = SGDirector::sharedDirector();
    // Frames and animations hold their textures: drop them first so the
    // texture cache can let go of what only they used.
    sg2d::SGAnimationCache::purgeSharedAnimationCache();
    sg2d::SGSpriteFrameCache::purgeSharedSpriteFrameCache();
    director->dropCachedData();
    MyResourceManager::getInstance(1)->releaseUnusedResources(kReleaseUnusedPriority);
    m_pServices->purgeLayoutResources();
}

void AppDelegate::onUpdate() {
    // Several requests before a tick cost one purge, and one raised while purgeCaches runs is
    // cleared with it.
    if (m_bPurgePending) {
        purgeCaches();
        m_bPurgePending = false;
    }
    SGDirector* director = SGDirector::sharedDirector();
    // The memory and network figures are gathered only while the line is shown, which launch turns
    // off.
    if (director->isExtraStatsShown()) {
        director->setExtraStatsText(buildStatsText(
            m_pServices->getFreeMemoryMB(), m_pServices->getUsedMemoryMB(),
            MyTexture2DManager::getTextureFamilyName(), qv::NetWork::getTotalBytesReceived(),
            qv::NetWork::getTotalBytesSent(), quorvel::SocketController::getPing(), m_deviceId));
    }
}

bool AppDelegate::isPurgePending() {
    return m_bPurgePending;
}

// False withdraws a purge that onUpdate has not done yet.
void AppDelegate::setPurgePending(bool pending) {
    m_bPurgePending = pending;
}
