// The chat window: the kept chat lines under five tabs (all, channel 1,
// private, legion, team), the button of the channel the player sends on,
// and the composition line where the player types, inserts faces and item
// or pet links and sends. At most one exists; the HUD chat strip opens it
// (or anyone, by name):
//
//   quorvel::MenuOpeners::open(stack, quorvel::MenuOpeners::kChatRoom, {{tab}});   // tab 0 all, else private
//
// It is a listener of the chat store from construction to destruction and
// keeps copies of the lines it shows, so the store may trim its own. On
// destruction it turns the strip's new-private-line effect off. Main thread
// only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/features/chat/ChatMessage.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/TextLinkListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ChatVoice;
class ItemDetail;
class TextInputUI;
class TextShow;

class ChatRoomUI : public MenuController,
                   public ChatListener,
                   public TextLinkListener,
                   public ui::UECompTouchListener,
                   public qv::IMEListener,
                   public ui::ActionListener {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_zhan.gui.xml";
    static constexpr int kTabs = 5;
    static constexpr int kListFontSize = 20;
    static constexpr int kPrivateRunSize = 18;
    static constexpr int kInputFontSize = 18;
    static constexpr int kMaxInput = 30;
    static constexpr size_t kComposeLimit = 37;
    static constexpr int kHintLevel = 15;
    static constexpr int kRowGap = 10;

    // A link waiting in the composition, tied to its code there.
    struct PendingLink {
        uint32_t colour = 0;
        std::string shownText;
        std::string id;
        uint8_t flag = 0;
    };

    // The existing window, or a new autoreleased one; null when the layout
    // cannot be loaded.
    static ChatRoomUI* create(int tabArgument);
    static ChatRoomUI* getInstance();
    ~ChatRoomUI() override;

    void close() override { requestClose(); }
    // Lays one more older line out when the list is scrolled near its top.
    void visit() override;

    void selectTab(int tab);
    void setChannel(int channel, int force);
    void refreshList();
    // Lays one line out into a row (also the HUD strip's lines); hideTag
    // not 0 leaves the channel label out.
    static void formatMessage(const ChatMessage& m, TextShow* row, int hideTag, int fontSize);

    // Composition.
    void send();
    void renderComposition();
    void updateHint();
    void insertFace(int code);
    void insertItemLink(uint64_t unitId, const std::string& name, uint32_t colour, uint8_t flag);
    void insertPetLink(uint32_t low, uint32_t high, const std::string& name, uint32_t colour);
    void startPrivateChat(const std::string& name);

    // Voice: the hold-to-talk part, told of the server's permission (0x8007)
    // and, by the voice chain, of a finished upload.
    ChatVoice* getVoice() const { return voice.get(); }
    void onVoicePermission(bool allowed);
    void doSendVoiceChat(const std::string& file, const std::string& seconds);
    // The pet-card list as last received for the item picker; null when none.
    const std::string* getPetList() const { return petList ? &*petList : nullptr; }
    void setPetList(std::string list) { petList = std::move(list); }

    void onChatMessage(const ChatMessage& m) override;
    void onTextLinkClicked(const std::string& link, const sg2d::SGPoint& worldPoint) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    int getTab() const { return tab; }
    int getSendChannel() const { return sendChannel; }
    const std::vector<ChatMessage>& getShown() const { return shown; }
    const std::string& getComposed() const { return composed; }
    void setComposed(const std::string& text) { composed = text; }
    const PendingLink* getPendingItem() const { return pendingItem.get(); }
    const PendingLink* getPendingPet() const { return pendingPet.get(); }
    ui::UESurfaceNode* getSurface() const { return surface; }
    TextInputUI* getInput() const { return input; }
    TextShow* getDisplay() const { return display; }
    bool isHintShown() const;
    qv::UIScrollView* getList() const;
    // Rows in the list, oldest first.
    std::vector<TextShow*> getRows() const;
    // Older lines not laid out yet.
    int getUnshown() const { return unshown; }

    ChatRoomUI(const ChatRoomUI&) = delete;
    ChatRoomUI& operator=(const ChatRoomUI&) = delete;

private:
    ChatRoomUI();
    bool init() override;
    void buildComposition();
    bool belongs(const ChatMessage& m) const;
    TextShow* makeRow(const ChatMessage& m);
    void layoutList();
    void appendRow(const ChatMessage& m);
    void adjustScroll();
    std::string prefix() const;
    void dropPendingLinks();
    void insertLink(std::unique_ptr<PendingLink>& slot, int code, int busyText, PendingLink link);
    void openDialog(const std::string& name);
    // A link's item detail on this window's stack; false when it could not go there.
    bool showLinkDetail(ItemDetail* detail);
    bool voiceOffered() const;

    ui::UESurfaceNode* surface = nullptr;
    int tab = -1;
    std::vector<ChatMessage> shown;
    int sendChannel = 1;
    float lastContentHeight = 0;
    TextInputUI* input = nullptr;
    TextShow* display = nullptr;
    sg2d::SGNode* hint = nullptr;
    std::string composed;
    std::unique_ptr<PendingLink> pendingItem, pendingPet;
    int unshown = 0;
    std::unique_ptr<ChatVoice> voice;
    std::optional<std::string> petList;
};

}  // namespace quorvel
