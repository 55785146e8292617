// The engine's application object: exactly one per process (the game's
// subclass, constructed before the shell starts). `run` performs the game's
// launch and then starts the frame clock; the director reaches the object
// for the animation interval and the per-frame hook.
//
//   class MyApp : public sg2d::SGApplication { ... };   // launch, background, foreground
//   MyApp app;                                           // the single object
//   sg2d::SGApplication::sharedApplication()->run();
//
// Main thread only.
#pragma once

#include <string>

#include "engine/platform/SGApplicationProtocol.h"

namespace sg2d {

class SGApplication : public SGApplicationProtocol {
public:
    // Registers this object as the single one (a second one is refused
    // with an assertion line and stays unregistered).
    SGApplication();
    ~SGApplication() override;
    SGApplication(const SGApplication&) = delete;
    SGApplication& operator=(const SGApplication&) = delete;

    // The single object; null (after an assertion line) when there is none.
    static SGApplication* sharedApplication();
    // The single object or null, without the assertion.
    static SGApplication* peekSharedApplication();

    // Launches the game; when the launch succeeds, starts the frame clock.
    // Returns 0 either way: the shell's loop keeps the process alive.
    virtual int run();

    void setAnimationInterval(double interval) override;
    // From the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
    int getCurrentLanguage() override;
    int getTargetPlatform() override;
    void onUpdate() override;

    // The code of a locale name such as "zh_CN.UTF-8", "pt-BR" or "de".
    static int languageForLocale(const std::string& locale);
};

}  // namespace sg2d
