// The operations every application object answers: the game's launch and
// its background and foreground handlers (the game's own), and the
// frame-rate, language, platform and per-frame entry points (answered by
// the engine's SGApplication unless the game overrides them).
#pragma once

namespace sg2d {

// Language codes of getCurrentLanguage; every language not listed is English.
enum SGLanguageType {
    kLanguageEnglish = 0,
    kLanguageChinese = 1,
    kLanguageFrench = 2,
    kLanguageItalian = 3,
    kLanguageGerman = 4,
    kLanguageSpanish = 5,
    kLanguageDutch = 6,
    kLanguageRussian = 7,
    kLanguageKorean = 8,
    kLanguageJapanese = 9,
    kLanguageHungarian = 10,
    kLanguagePortuguese = 11,
    kLanguageArabic = 12,
};

// Platform codes of getTargetPlatform. A desktop build answers 0 and takes
// its window option from res://system.ini; phones and tablets answer 4 and 5.
enum SGTargetPlatform {
    kTargetDesktop = 0,
    kTargetPhone = 4,
    kTargetTablet = 5,
};

class SGApplicationProtocol {
public:
    virtual ~SGApplicationProtocol() = default;

    // The game's launch; false keeps the frame loop from starting.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The process is about to end (window closed, interrupted, or the game
    // asked to exit): the last chance to save. Called at most once.
    virtual void applicationWillTerminate() {}
    // Seconds per frame, passed on to the display-link caller.
    virtual void setAnimationInterval(double interval) = 0;
    virtual int getCurrentLanguage() = 0;
    virtual int getTargetPlatform() = 0;
    // Called by the director once per frame, after the scheduler and
    // before drawing.
    virtual void onUpdate() = 0;
};

}  // namespace sg2d
