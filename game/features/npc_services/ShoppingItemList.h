// The cash shop's goods data and drawing: the category lists (0x4e01), the
// filter lists of category 14 (msg::cashshop::kFilterLists), the hot goods (the first goods
// reply) and the page shown now (each later one), drawn into the shop's
// cells; a touched cell records the goods' try-on data and opens the item
// pop-up. The shop window makes it, hands it its surface and adds it:
//
//   quorvel::ShoppingItemList* list = quorvel::ShoppingItemList::create();
//   list->setShopSurface(surface);
//   addChild(list);
//
// The shop reads the kept data directly. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ShoppingDetailResponse.h"
#include "game/net/ShoppingResponse.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ShoppingItemList : public ui::UIComponent, public NetPackageListener, public ui::ActionListener {
public:
    static constexpr uint16_t kFilteredCategory = 14;
    static constexpr int kTakeOff = 99;

    using Filter = ShoppingFilter;
    struct TryOnPart {
        uint8_t part = 0;
        uint16_t appearanceId = 0;
    };

    static ShoppingItemList* create();
    ~ShoppingItemList() override;

    void setShopSurface(ui::UESurfaceNode* surface) { shopSurface = surface; }
    // 0 and 1 are the hot cells, i >= 2 page position i - 2.
    void selectGoods(int index);
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // The sale badge: the reference price in sale digits at the canvas' centre.
    static void addSaleBadge(qv_uiedit::UEComponent* canvas, uint32_t referencePrice);

    const ShoppingDetailResponse* getHotGoods() const { return hotGoods.get(); }
    const ShoppingDetailResponse* getPageGoods() const { return pageGoods.get(); }
    const std::vector<ReplyHolder<ShoppingResponse>>& getTabCategories() const { return tabCategories; }
    const std::vector<Filter>& getFilters() const { return filters; }
    bool hasFilters() const { return filtersRead; }
    uint8_t chosenOption1 = 0;
    uint8_t chosenOption2 = 0;
    // The value of the chosen option of filter 1 or 2 (0 without it).
    uint8_t chosenValue(int filter) const;
    // The goods selected last and its try-on data.
    uint16_t selectedGoodsId = 0;
    uint16_t tryOnHorseId = 0;
    int16_t tryOnRideOffset = 0;
    std::vector<TryOnPart> tryOnParts;
    // The try-on state and kind handed to the pop-up of the last selection
    // (-1 when none opened).
    int offeredState = -1;
    int offeredKind = 0;

private:
    ShoppingItemList();
    void onCategories(NetPackage* packet);
    void onFilters(NetPackage* packet);
    void onGoods(NetPackage* packet);
    void showHotGoods();
    void showGoodsPage();
    void fillCell(qv_uiedit::UEComponent* cell, const ShoppingDetailResponse::Goods& goods, bool hot);
    bool recordTryOn(const ShoppingDetailResponse::Goods& goods);

    ReplyHolder<ShoppingDetailResponse> hotGoods;
    ReplyHolder<ShoppingDetailResponse> pageGoods;
    ui::UESurfaceNode* shopSurface = nullptr;
    std::vector<Filter> filters;
    bool filtersRead = false;
    std::vector<ReplyHolder<ShoppingResponse>> hotCategories;
    std::vector<ReplyHolder<ShoppingResponse>> tabCategories;
    ListenerTable listening;
};

}  // namespace quorvel
