// The account service's answer to the version check (HTTP request code 1),
// read from the reply body the service client hands over (its elements are
// children of one root). An element that is missing keeps its reset value:
// integers 0, strings empty, no content, and the values meant for the
// resource updater and the part registry absent.
//
//   UpdateCheckReply r = UpdateCheckReply::parse(record->body, SdkChannel::isAppStore() == 1);
//   if (r.status == 1) ...; r.applyToUpdater();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/quorvelsoft/ui/AttributedString.h"

namespace quorvel {

struct UpdateCheckReply {
    int32_t status = 0;
    // False when the body was not well-formed XML: no message to show.
    bool parsed = false;
    int32_t isupdate = 0;
    std::string updateurl;
    int32_t srvstate = 0;
    std::string starttime;
    std::string endtime;
    std::string bbsurl;
    std::unique_ptr<qv::AttributedString> content;
    std::string message;

    // For the resource-part registry and the resource updater.
    std::optional<int32_t> restype;
    std::optional<std::string> updateVersionUrl;
    std::optional<int32_t> resckeck;
    // Both ad-check values, only when "appadcheck" held exactly two decimal
    // numbers and the edition is the App Store one.
    std::optional<std::pair<int32_t, int32_t>> appAdCheck;
    bool appAdCheckSeen = false;  // the element came, on the App Store edition

    // A body that does not parse reads as an empty reply.
    static UpdateCheckReply parse(const std::string& body, bool appStore);
    // Hands restype, the version address, the check switch and the ad-check
    // values to the registry and the updater; after an "appadcheck" element,
    // a stored ad-check value of 0 tells the channel (onAppAdCheck with 60).
    void applyToUpdater() const;
};

}  // namespace quorvel
