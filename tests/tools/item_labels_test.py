"""The item pop-up's action buttons say what they do: each action names
the label picture (or the button of the pop-up's layout) it wears in the
client's action table, and the sample content draws that picture with its
word. A word meant for another action leaves a button that lies (the
auction's sell read "Take back", the withdrawal of an own listing "Buy
order", the price check "Details"). The dialog the name scroll opens is
titled by whom it renames: the hero, whose name the sample world changes
(it read "Rename the item"). The auction's bag page is the purchase
orders' catalogue too (both windows load it), so its words speak of no
selling there (it read "Choose an item to sell")."""

import os
import re
import sys
from xml.etree import ElementTree

import sample_content
import make_content  # noqa: E402  (on the path sample_content gives)
import auction  # noqa: E402
import item_services  # noqa: E402
import items  # noqa: E402

ACTIONS = os.path.join(sample_content.ROOT, "game", "features", "items", "ItemDetailActions.cpp")

# action -> the word its button must read
WORDS = {
    "kMarketPick": "Sell",
    "kMarketWithdraw": "Take back",
    "kMarketTell": "Prices",
    "kMarketBuy": "Buy",
    "kSellToNpc": "Sell",
    "kCancelOrder": "Cancel",
    "kDepotTake": "Take",
    "kDepotStore": "Store",
}


def action_table():
    """{action: (label picture, own button)} from the client's table rows
    `{ItemAction::kX, &act, &state, picture, "button"}`."""
    with open(ACTIONS, encoding="utf-8") as f:
        text = f.read()
    rows = re.findall(r'\{ItemAction::(k\w+),[^{}]*?,\s*(-?\d+),\s*"(\w*)"\}', text)
    return {name: (int(picture), button) for name, picture, button in rows}


def own_buttons():
    """{button name: caption} of the pop-up's layout."""
    layout = ElementTree.fromstring(items.layouts(make_content)["wupin/ui_wupin.gui.xml"].encode("utf-8"))
    return {node.get("name"): node.get("text") for node in layout.iter() if node.get("text") is not None}


def faults():
    out = []
    table = action_table()
    captions = own_buttons()
    for action, word in WORDS.items():
        if action not in table:
            out.append("%s is not in the action table" % action)
            continue
        picture, button = table[action]
        shown = captions.get(button) if button else items.LABELS.get(picture)
        if shown != word:
            out.append("%s wears %s, which reads %r; want %r" % (action, button or "picture %d" % picture, shown, word))
    return out


def rename_faults():
    title = item_services.TEXTS["menu.txt"][1103]
    return [] if "hero" in title.lower() else ["the rename dialog is titled %r: the name scroll renames the hero" % title]


def item_page_faults():
    page = ElementTree.fromstring(auction.bag_page(make_content))
    words = [node.get("text") for node in page.iter() if node.get("text")]
    return ["the item page both markets share reads %r" % w for w in words if "sell" in w.lower()]


def main():
    return sample_content.report(faults() + rename_faults() + item_page_faults(), "item action words")


if __name__ == "__main__":
    sys.exit(main())
