// The manor window's paged list of friends whose manors can be visited:
// one row per friend with the name, a selection mark and, when the server
// says so, a marker that the friend has fields to water. The server holds
// the pages (50 friends a page); paging past the shown page asks it for the
// next or previous one. Selecting a row visits that friend's manor. An
// empty page shows the server's message in place of the list.
//
//   quorvel::ManorFriendList* friends = quorvel::ManorFriendList::create(surface);
//   window->addChild(friends);
//   friends->readPage(page);                 // a decoded 0xd047
//   uint32_t who = friends->getSelectedFriendId();
//
// Made by the manor window when it loads its layout, a child of it until
// it goes. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/net/ManorMessages.h"
#include "game/ui/PageRequest.h"
#include "game/ui/UIListBaseItem.h"
#include "game/ui/UiForward.h"

namespace quorvel {

// One friend's row: a copy of the layout's row template "f1".
class ManorFriendListItem : public ui::UIListBaseItem {
public:
    static constexpr const char* kTemplate = "f1";
    static constexpr const char* kMark = "xz";
    static constexpr const char* kName = "h1";
    static constexpr const char* kWaterMark = "f11";

    static ManorFriendListItem* create(const ManorFriendPageReply::Entry& entry, ui::UESurfaceNode* surface);

    // Selecting visits the friend's manor; deselecting sends nothing.
    void setSelected(bool selected, bool quiet = false) override;
    void setItemSize(const sg2d::SGSize& size) override;

    uint32_t getFriendId() const { return friendId; }
    const std::string& getName() const { return name; }
    uint8_t getFlag() const { return flag; }
    ui::UEPToggleButton* getMark() const { return mark; }
    qv_uiedit::UEComponent* getWaterMark() const { return waterMark; }

private:
    explicit ManorFriendListItem(const ManorFriendPageReply::Entry& entry);
    bool build(ui::UESurfaceNode* surface);

    uint32_t friendId = 0;
    std::string name;
    uint8_t flag = 0;
    ui::UEPToggleButton* mark = nullptr;
    qv_uiedit::UEComponent* waterMark = nullptr;
};

class ManorFriendList : public qv::QVNode, public ui::PageRequest {
public:
    static constexpr const char* kPane = "hygd";
    static constexpr const char* kMessageCanvas = "hyhcsm";
    static constexpr int kMessageTag = 255;
    static constexpr uint8_t kPageSize = 50;

    static ManorFriendList* create(ui::UESurfaceNode* surface);

    // One decoded page reply, shown.
    void readPage(const ManorFriendPageReply& page);
    // The selected row's friend on the shown page; 0 when none is valid.
    uint32_t getSelectedFriendId() const;
    void deselect();
    // True when the name is one of the list's page buttons (acted on).
    bool handleClick(const std::string& name);
    ManorFriendListItem* findItem(uint32_t friendId) const;
    void hideWaterMark(uint32_t friendId);

    void requestPages(int itemsPerPage, int pageCount, int firstPage) override;

    ui::UIScrollList* getList() const { return list; }
    const std::vector<ManorFriendPageReply::Entry>& getEntries() const { return entries; }

private:
    explicit ManorFriendList(ui::UESurfaceNode* surface) : surface(surface) {}
    void showPage(int pages, int pageIndex, int count);
    void showMessage(bool show, const std::string& text);
    int selectedOnPage() const;

    ui::UESurfaceNode* surface;
    ui::UIScrollList* list = nullptr;
    std::vector<ManorFriendPageReply::Entry> entries;
};

}  // namespace quorvel
