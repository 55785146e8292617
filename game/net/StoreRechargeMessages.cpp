/*
 * Decodes the two store answers; the receipt's body is read only when the packet's flag is not 0.
 */
#include "game/net/StoreRechargeMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

namespace {

std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(space);
    // Empty or all-blank input ends here, because npos is no valid start for substr.
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

void AppReceiptReply::read(NetPackage* packet) {
    flag = packet->getFlag();
    text.clear();
    transactionId.clear();
    // The strings are cleared before this return, so a reused reply keeps no old transaction id.
    if (flag == 0) return;
    text = packet->readString();
    transactionId = trimmed(packet->readString());
}

void StoreOrderReply::read(NetPackage* packet) { order = packet->readString(); }

}  // namespace quorvel
