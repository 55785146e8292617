/*
 * Supplies the settings windows with texts, platform lines and web addresses. The addresses are
 * read from the ini file anew at each call, with nothing cached, and a key that is not set gives
 * an empty string for the caller to test.
 */
#include "game/features/settings/SettingsSupport.h"

#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/GameFont.h"
#include "game/ui/TextShow.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

std::string linkSetting(const char* key) {
    qv::IniSimpleToolA ini;
    ini.loadFile(kLinksIniPath);
    const char* value = ini.GetValue(kLinksSection, key, nullptr);
    std::string address = value != nullptr ? qv::trim(value) : std::string();
    // The page path is appended to the site: no trailing slash of its own.
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

}  // namespace

std::string settingsText(int table, int id) { return UITextLookup::get(table, id); }

TextShow* platformLine(const std::string& text, int width) {
    static const float kBlack[4] = {0, 0, 0, 1};
    TextShow* line = TextShow::create(width, 8, kBlack);
    if (line == nullptr) {
        return nullptr;
    }
    line->setFont(18, ui::kGameFont);
    // The trimmed copy serves only to find a leading '<', which marks the text as markup even
    // after spaces. What is appended is the text as it came, with its spaces.
    const std::string trimmed = qv::trim(text);
    if (!trimmed.empty() && trimmed[0] == '<') {
        line->appendXml(text.c_str(), nullptr);
    } else {
        const int white = 0xffffff;
        line->appendText(text, &white, nullptr, nullptr);
    }
    return line;
}

std::string guideSiteAddress() { return linkSetting("guide"); }

std::string forumAddress() { return linkSetting("forum"); }

}  // namespace quorvel
