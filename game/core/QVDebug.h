// The testers' console in the chat input: a text that starts with "/debug"
// is a command ("help", "fps", "version"), is not sent to the server, and
// its answers go to the chat as messages from "debug".
//
//   if (quorvel::QVDebug::getInstance()->handleChatText(text)) return;  // not sent
//
// Words are split at ".", else "_", else a blank ("/debug fps 1",
// "/debug.fps.0", "/debug_help"). Until the chat store is there the answers
// go to a print sink (the log by default; tests put their own).
// Main thread only.
#pragma once

#include <functional>
#include <string>

namespace quorvel {

class QVDebug {
public:
    static constexpr const char* kPrefix = "/debug";
    static constexpr const char* kSenderName = "debug";
    // The chat channel flags of the console's messages: bit 25 alone.
    static constexpr unsigned kChannelFlags = 1u << 25;
    static constexpr int kCommandSlots = 10;

    using PrintSink = std::function<void(const std::string& text)>;

    // Created on first use, never destroyed.
    static QVDebug* getInstance();
    // Null restores the log.
    static void setPrintSink(PrintSink sink);

    virtual ~QVDebug() = default;

    // True when the text is a console command (then it has run and must
    // not be sent); false, doing nothing, for every other text.
    bool handleChatText(const std::string& text);
    // True when a command ran; a text without a separator or with an
    // unknown word prints "Command Error".
    bool runCommand(const std::string& text);
    void execute(int index, const std::string& argument);
    void print(const std::string& text);

    const std::string& getCommandName(int index) const;

    QVDebug(const QVDebug&) = delete;
    QVDebug& operator=(const QVDebug&) = delete;

private:
    QVDebug();
    std::string commands[kCommandSlots];
};

}  // namespace quorvel
