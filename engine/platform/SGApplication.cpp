/*
 * Keeps the pointer to the single application object and connects it both ways with the director.
 * The constructor registers the object and installs a hook table through which the director's
 * interval changes and per-frame calls come back to it; the destructor undoes both. Launching and
 * interval changes go on to SGDirectorCaller, which owns the frame clock. The language lookup
 * stands apart: it reads the environment and keeps no state.
 */
#include "engine/platform/SGApplication.h"

#include <cstdlib>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGDirectorCaller.h"

namespace sg2d {

namespace {

SGApplication* sm_pSharedApplication = nullptr;

// The director's way up into the application object, without the engine
// core knowing the class.
class ApplicationHooks : public SGDirectorApplicationHooks {
public:
    // The call is virtual, so a game's override is reached. With no application registered the
    // request is dropped.
    void setAnimationInterval(double interval) override {
        if (sm_pSharedApplication != nullptr) {
            sm_pSharedApplication->setAnimationInterval(interval);
        }
    }
    void onUpdate() override {
        if (sm_pSharedApplication != nullptr) {
            sm_pSharedApplication->onUpdate();
        }
    }
};

ApplicationHooks s_hooks;

}  // namespace

// A second object leaves the pointer and the hooks with the first one.
SGApplication::SGApplication() {
    if (sm_pSharedApplication != nullptr) {
        SGLog("assert: ! sm_pSharedApplication (engine/platform/SGApplication)");
        return;
    }
    sm_pSharedApplication = this;
    SGDirector::setApplicationHooks(&s_hooks);
}

// A refused second object ends here without unregistering the real one.
SGApplication::~SGApplication() {
    if (this != sm_pSharedApplication) {
        SGLog("assert: this == sm_pSharedApplication (engine/platform/SGApplication)");
        return;
    }
    sm_pSharedApplication = nullptr;
    // Hooks that someone else installed in the meantime stay in place.
    if (SGDirector::getApplicationHooks() == &s_hooks) {
        SGDirector::setApplicationHooks(nullptr);
    }
}

SGApplication* SGApplication::sharedApplication() {
    if (sm_pSharedApplication == nullptr) {
        SGLog("assert: sm_pSharedApplication (engine/platform/SGApplication)");
    }
    return sm_pSharedApplication;
}

SGApplication* SGApplication::peekSharedApplication() {
    return sm_pSharedApplication;
}

int SGApplication::run() {
    if (applicationDidFinishLaunching()) {
        SGDirectorCaller::sharedDirectorCaller()->startMainLoop();
    }
    return 0;
}

void SGApplication::setAnimationInterval(double interval) {
    SGDirectorCaller::sharedDirectorCaller()->setAnimationInterval(interval);
}

int SGApplication::languageForLocale(const std::string& locale) {
    // The language is what comes before the territory, codeset or modifier.
    const size_t end = locale.find_first_of("_-.@");
    // Without a separator `end` is npos and the whole name is the code: "de" stays "de", "pt-BR"
    // gives "pt". The match is case-sensitive, and names such as "C" fall through to English.
    const std::string code = locale.substr(0, end);
    static const struct {
        const char* code;
        int language;
    } kCodes[] = {
        {"zh", kLanguageChinese},   {"en", kLanguageEnglish},    {"fr", kLanguageFrench},
        {"it", kLanguageItalian},   {"de", kLanguageGerman},     {"es", kLanguageSpanish},
        {"nl", kLanguageDutch},     {"ru", kLanguageRussian},    {"ko", kLanguageKorean},
        {"ja", kLanguageJapanese},  {"hu", kLanguageHungarian},  {"pt", kLanguagePortuguese},
        {"ar", kLanguageArabic},
    };
    for (const auto& c : kCodes) {
        if (code == c.code) {
            return c.language;
        }
    }
    return kLanguageEnglish;
}

int SGApplication::getCurrentLanguage() {
    // LANGUAGE is a preference list; its first entry counts.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string first(value);
        // "zh_CN:en" gives "zh_CN". A value such as ":en" has an empty first entry, so the next
        // variable is tried. The first non-empty entry decides even when its language is unknown.
        first = first.substr(0, first.find(':'));
        if (!first.empty()) {
            return languageForLocale(first);
        }
    }
    return kLanguageEnglish;
}

int SGApplication::getTargetPlatform() {
    return kTargetDesktop;
}

void SGApplication::onUpdate() {}

}  // namespace sg2d
