/*
 * Reads the XML answer of the update check into a reply object and, as a separate step, hands the
 * settings it carries to the downloader, the resource data and the channel code. parse only fills
 * the reply; applyToUpdater passes on just the optional values that were present, so an absent
 * element leaves the current setting alone.
 */
#include "game/features/update/UpdateCheckReply.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/SdkChannel.h"
#include "game/features/update/DownLoadResources.h"
#include "game/core/ResourceData.h"

namespace quorvel {

namespace {

// Accepts an optional minus and at least one digit: "-12" passes, while "", "-", "+5" and " 5" do
// not.
bool isDecimal(const std::string& text) {
    if (text.empty()) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

UpdateCheckReply UpdateCheckReply::parse(const std::string& body, bool appStore) {
    UpdateCheckReply r;
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseReply(body));
    // An unreadable body gives a reply with parsed still unset and the other fields at their
    // defaults.
    if (!root) return r;
    r.parsed = true;
    auto text = [&](const char* name) -> const qv::XMLNode* { return root->findChild(name); };
    auto integer = [&](const char* name, int32_t& out) {
        if (const qv::XMLNode* n = text(name)) out = qv::toInt(n->getText());
    };
    auto string = [&](const char* name, std::string& out) {
        if (const qv::XMLNode* n = text(name)) out = n->getText();
    };
    integer("status", r.status);
    integer("isupdate", r.isupdate);
    string("updateurl", r.updateurl);
    integer("srvstate", r.srvstate);
    string("starttime", r.starttime);
    string("endtime", r.endtime);
    string("bbsurl", r.bbsurl);
    if (const qv::XMLNode* n = text("content")) r.content.reset(qv::AttributedString::createFromXML(n));
    string("message", r.message);
    if (const qv::XMLNode* n = text("restype")) r.restype = qv::toInt(n->getText());
    if (const qv::XMLNode* n = text("update_version_url")) r.updateVersionUrl = n->getText();
    if (const qv::XMLNode* n = text("resckeck")) r.resckeck = qv::toInt(n->getText());
    if (appStore) {
        if (const qv::XMLNode* n = text("appadcheck")) {
            r.appAdCheckSeen = true;
            const std::string value = n->getText();
            const size_t comma = value.find(',');
            // Exactly one comma is required. "1,0" gives the pair 1 and 0; "1", "1,0,2" and "1,x"
            // leave the pair empty, though the element still counts as seen.
            if (comma != std::string::npos && value.find(',', comma + 1) == std::string::npos) {
                const std::string first = value.substr(0, comma), second = value.substr(comma + 1);
                if (isDecimal(first) && isDecimal(second))
                    r.appAdCheck = std::make_pair(qv::toInt(first), qv::toInt(second));
            }
        }
    }
    return r;
}

void UpdateCheckReply::applyToUpdater() const {
    // Only 1 turns the setting on; another number turns it off.
    if (restype) ResourceData::getInstance()->fullResources.store(*restype == 1);
    if (updateVersionUrl) DownLoadResources::setVersionBaseUrl(*updateVersionUrl);
    if (resckeck) DownLoadResources::setResourceCheck(*resckeck == 1);
    if (appAdCheck) {
        SdkChannel::setAppAdCheckLoading(appAdCheck->first);
        SdkChannel::setAppAdCheckContact(appAdCheck->second);
    }
    // Comes after the setters, so it sees the new pair: "1,0" makes the call because the second
    // value is 0. If the element was malformed, the values the channel already held decide.
    if (appAdCheckSeen &&
        (SdkChannel::getAppAdCheckLoading() == 0 || SdkChannel::getAppAdCheckContact() == 0))
        SdkChannel::onAppAdCheck(60);
}

}  // namespace quorvel
