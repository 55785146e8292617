// The game's application object: where the game takes over from the
// engine. Its launch wires the engine's upward hooks to the maker's layer
// (file loading, texture path resolution, the compressed-texture probe, the
// statistics labels), makes the texture manager, sets up the director (GL
// view, design resolution, 30 frames per second, 2D projection) and runs the
// first scene, then reads the build revision from res://rev.txt. Going to
// the background pauses the director and the sound, coming back resumes
// them; the per-frame hook purges caches after a memory warning and writes
// the debug statistics line while it is shown.
//
// What the game above provides (first scene, build number, memory figures,
// music switch, layout purge) comes through AppDelegate::GameServices; the
// default answers show the showcase scene until the game controller exists.
//
//   AppDelegate app;   // the process's one sg2d::SGApplication, before main
//   sg2d::AppController::setMemoryWarningHandler([] { app.setPurgePending(true); });
//   return sg2d::SGDesktopShell::run(argc, argv);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/SGSize.h"
#include "engine/platform/SGApplication.h"

namespace sg2d {
class SGScene;
}

class AppDelegate : private sg2d::SGApplication {
public:
    class GameServices {
    public:
        virtual ~GameServices() = default;
        // The game controller's first scene (autoreleased), or null.
        virtual sg2d::SGScene* createFirstScene() = 0;
        // The build number the client reports to its servers.
        virtual void setSvn(int number) = 0;
        virtual int getFreeMemoryMB() = 0;
        virtual int getUsedMemoryMB() = 0;
        // The local settings' background-music switch.
        virtual bool isMusicOn() = 0;
        // The layout decoder's purge of resources no surface uses.
        virtual void purgeLayoutResources() = 0;
    };

    // A design resolution choice for setDesignResolution.
    struct DesignResolution {
        float width;
        float height;
        int policy;
        float scale;
    };

    static constexpr const char* kRevisionPath = "res://rev.txt";
    static constexpr const char* kSystemIniPath = "res://system.ini";
    static constexpr const char* kRevisionKey = "Last Changed Rev";
    // After a memory warning, idle cell resources of at most this priority
    // give their textures back.
    static constexpr unsigned int kReleaseUnusedPriority = 80;

    // Null: the default services (the showcase scene first), owned here.
    explicit AppDelegate(GameServices* services = nullptr);
    ~AppDelegate() override;

    // The game's services from now on; not owned; null restores the defaults.
    void setGameServices(GameServices* services);
    GameServices* getGameServices() const { return m_pServices; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Saves the settings and releases the session through the controller.
    void applicationWillTerminate() override;
    void onUpdate() override;
    virtual bool isPurgePending();
    virtual void setPurgePending(bool pending);

    using sg2d::SGApplication::getTargetPlatform;
    using sg2d::SGApplication::run;

    const std::string& getDeviceIdText() const { return m_deviceId; }
    const std::string& getRevisionText() const { return m_revisionText; }

    // The launch's choices, for tests and tools.
    // autoView: the desktop's "AutoView" switch of res://system.ini.
    static DesignResolution chooseDesignResolution(int platform, const sg2d::SGSize& frame,
                                                   bool autoView);
    // The "AutoView" key of section "Win32_Scrren" (false when absent).
    static bool readAutoView(const char* iniPath);
    // The "Last Changed Rev" value of a revision file's text ("" when none).
    static std::string parseRevisionText(const std::string& fileText);
    // The build number a revision text stands for: its decimal value when it
    // has at least 2 characters, all digits, and fits an int; else 0.
    static int revisionNumber(const std::string& revisionText);
    static std::string buildStatsText(int freeMB, int usedMB, const std::string& textureFamily,
                                      uint32_t bytesReceived, uint32_t bytesSent, int ping,
                                      const std::string& deviceId);
    // Points the engine's upward hooks at the maker's layer.
    static void installEngineHooks();

private:
    void purgeCaches();

    std::string m_deviceId;
    std::string m_revisionText;
    bool m_bPurgePending;
    std::unique_ptr<GameServices> m_pDefaultServices;
    GameServices* m_pServices;
};
