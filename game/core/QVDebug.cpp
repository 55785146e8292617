/*
 * Turns a chat text with the console prefix into a command and prints its answer. handleChatText
 * checks the prefix, runCommand cuts out the word between the first two separators and finds its
 * index among the command names, and execute acts on that index. Answers go through print to the
 * sink that printSink holds, or to the log while it is empty.
 */
#include "game/core/QVDebug.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/PublicConst.h"

namespace quorvel {

namespace {

QVDebug::PrintSink& printSink() {
    static QVDebug::PrintSink s_sink;
    return s_sink;
}

// "." first; only without one from `from` on, "_"; only without either, a
// blank. The earlier kind wins even when a later kind comes first.
size_t findSeparator(const std::string& text, size_t from) {
    if (from > text.size()) return std::string::npos;
    for (char separator : {'.', '_', ' '}) {
        const size_t at = text.find(separator, from);
        if (at != std::string::npos) return at;
    }
    return std::string::npos;
}

}  // namespace

QVDebug* QVDebug::getInstance() {
    static QVDebug* s_instance = new QVDebug();
    return s_instance;
}

void QVDebug::setPrintSink(PrintSink sink) { printSink() = std::move(sink); }

// Each name's slot is its case number in execute, and runCommand searches just these three; the
// other slots stay empty.
QVDebug::QVDebug() {
    commands[0] = "help";
    commands[1] = "fps";
    commands[2] = "version";
}

const std::string& QVDebug::getCommandName(int index) const {
    static const std::string s_none;
    return index >= 0 && index < kCommandSlots ? commands[index] : s_none;
}

bool QVDebug::handleChatText(const std::string& text) {
    // A text shorter than the prefix compares unequal, so it counts as ordinary chat.
    if (text.compare(0, std::char_traits<char>::length(kPrefix), kPrefix) != 0) return false;
    runCommand(text);
    // True even when runCommand fails, so a mistyped command is not sent either.
    return true;
}

bool QVDebug::runCommand(const std::string& text) {
    const size_t a = findSeparator(text, 0);
    if (a == std::string::npos) {
        print("Command Error");
        return false;
    }
    const size_t b = findSeparator(text, a + 1);
    // "/debug fps 1" has blanks at 6 and 10, which gives the word "fps" and the argument "1";
    // without a second separator the word runs to the end.
    const std::string word = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - (a + 1));
    for (int index = 0; index < 3; ++index) {
        if (word == commands[index]) {
            execute(index, b == std::string::npos ? std::string() : text.substr(b + 1));
            return true;
        }
    }
    print("Command Error");
    return false;
}

void QVDebug::execute(int index, const std::string& argument) {
    switch (index) {
        case 0:
            print("Command List:");
            for (int i = 0; i < 3; ++i) print(commands[i]);
            break;
        case 1: {
            const bool off = argument.empty() || argument == "f" || argument == "false" || argument == "c" ||
                             argument == "close";
            // A missing argument means off; other texts switch the display on when they parse to a
            // nonzero number.
            const bool on = !off && qv::toInt(argument) != 0;
            sg2d::SGDirector::sharedDirector()->setDisplayStats(on);
            break;
        }
        case 2:
            print(qv::formatPlaceholders("version:{0%d}", PublicConst::getInstance()->getVersionNumber()));
            break;
        default:
            break;
    }
}

void QVDebug::print(const std::string& text) {
    if (printSink()) {
        printSink()(text);
        return;
    }
    sg2d::SGLog("QVDebug: %s", text.c_str());
}

}  // namespace quorvel
