// The chat's three text forms and the converters between them: raw text
// with "/" + two-character codes (faces 0-19, the item link's place 20, the
// pet link's place 21), the wire text with link elements, and the display
// markup the rich text reader shows.
//
//   std::string shown = quorvel::chat::convertFaces(quorvel::chat::safeText(fromServer));
//
// Text from the server or other players goes through safeText first: it is
// escaped whole, and only link elements of the exact form the game sends
// (an eight-digit colour, a "ird="/"prd="/"trd=" payload of digits) are
// built again, so a line can never open a tag, a picture or a forged link.
// Every scan here is linear in its text. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvel {

struct ChatMessage;

namespace chat {

// The channel word's bits.
inline constexpr uint32_t kChannel0 = 0x40000000;
inline constexpr uint32_t kChannel1 = 0x08000000;
inline constexpr uint32_t kPrivate = 0x04000000;
inline constexpr uint32_t kTeam = 0x10000000;
inline constexpr uint32_t kLegion = 0x20000000;
inline constexpr uint32_t kChannel5 = 0x80000000;
inline constexpr uint32_t kSystem = 0x01000000;
inline constexpr uint32_t kDebug = 0x02000000;
// The strip's own lines carry no channel.
inline constexpr uint32_t kNoChannel = 0xFFFFFFFF;

inline constexpr int kSendChannels = 6;
inline constexpr int kPrivateSendChannel = 2;
inline constexpr int kFaceCount = 20;
inline constexpr int kItemCode = 20;
inline constexpr int kPetCode = 21;
inline constexpr int kFacePictureBase = 210;

// The store's limit group 0-5 (5: system lines, counted nowhere).
int storeIndex(uint32_t type);
// The line tag 0-7: the send channel for the six channels, 6 system, 7 other.
int tagIndex(uint32_t type);
// The channel word of send channel 0-5; 0 outside.
uint32_t channelWord(int sendChannel);
// The colour of a tag's lines (0xRRGGBB); tag 7's for anything outside.
uint32_t tagColour(int tag);

// Eight upper-case hex digits, alpha first: 0xFF0000 gives "FFFF0000".
std::string colourHex(uint32_t rgb);

// The face, item or pet code index at text[i] + 1, i + 2 (i at a "/"), or
// -1; needs i + 2 < size.
int codeAt(const std::string& text, size_t i);
std::string faceElement(int code);

// Outside text made safe for markup (see the header comment); a byte that
// is not UTF-8 becomes "?", a NUL is dropped, so the line always reads.
std::string safeText(const std::string& raw);
// Spaces at the edges of the text between tags become no-break spaces,
// which the markup reader keeps (it drops spaces at an element's edges).
std::string keepSpaces(const std::string& markup);
// Faces become pictures; the rest goes through wrapSegments.
std::string convertFaces(const std::string& text);
std::string wrapSegments(const std::string& segment);
std::string wrapAroundElement(const std::string& segment, size_t start, size_t close, size_t closeLength);
// Every tag removed (for the HUD's scrolling posts).
std::string stripTags(const std::string& markup);

std::string buildVoiceContent(const std::string& file, const std::string& seconds);
// False, both emptied, unless a file name and seconds are both found.
bool parseVoiceContent(const std::string& text, std::string* file, std::string* seconds);

// The link payload of a line's sender; empty when the line has no name or
// the name holds "|" or "=" (it would forge the payload's keys).
std::string playerLink(const ChatMessage& message);
// What follows `key` up to the next "|"; empty when either is missing.
std::string linkValue(const std::string& payload, const std::string& key);
// Decimal digits only, else 0 (the unit id keys).
uint64_t linkUnitId(const std::string& payload, const std::string& key);

}  // namespace chat
}  // namespace quorvel
