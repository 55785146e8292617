// What the NPC dialog, the question dialog and the teleport list share: the
// frame layout with the NPC's name and picture, the talk text in its own
// clipped scroll view, the text style, and list rows made from the layout's
// template row "1" that grow with their text.
//
//   ui::UESurfaceNode* s = ui::UEEditDecode::loadBoundSurface(this, this, NpcMenuUI::kFullLayout, "NpcQuestion");
//   npcdialog::showHead(s, npc);
//   npcdialog::showTalk(s->findCanvas("neirong"), text, 20);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/GameFont.h"
#include "game/ui/UiForward.h"

namespace ui {
class UECompTouchListener;
}  // namespace ui

namespace quorvel {

class Npc;
class TextShow;

namespace npcdialog {

constexpr int kTalkColour = 0x00FFFF;
constexpr const char* kRowName = "1";
constexpr const char* kTopicPicture = "ui_edit/res/big_picture/npc2.png";
// Rows keep their position in the list as tag: the first row is 10.
constexpr int kRowTagBase = 10;

// "npcname" shows the NPC's name; the image box "npc" its picture, when it
// has loaded and its first frame has bounds.
void showHead(ui::UESurfaceNode* surface, Npc* npc);
// A text in the dialogs' style (black effect colour, the dialog font).
TextShow* makeText(int width, int size, const std::string& text, int rgb, int alignment);
// Replaces what the canvas shows with the text in a vertical scroll view of
// the canvas's size; the text is a plain run, never markup.
TextShow* showTalk(ui::UEPCanvas* canvas, const std::string& text, int size);
// The topic and answer rows' picture in the row's "b2" canvas, at its
// middle height or (centred false) at its origin.
void addRowPicture(qv_uiedit::UEComponent* row, bool centred);
// Names the row's button "b1", gives it and the row the tag, and sizes the
// button to the row's height.
void armRowButton(qv_uiedit::UEComponent* row, const std::string& name, int tag, int height);
// The text in the dialogs' talk colour where the row's label "b3" stands
// (the label hidden when asked); gives the row's height grown with the
// text, the row's own height without "b3" or a text.
int putRowText(qv_uiedit::UEComponent* row, const std::string& text, int size, bool hideLabel);
// A menu dialog's entry: the template row "1" cloned with `tag` at y, its
// picture, the label's text, sized to it, added to the entry list and armed
// as button "question"; y moves below it. Nothing without the template.
void addEntryRow(ui::UESurfaceNode* surface, int tag, const std::string& label, int size, float& y);
// The entry list ("gongneng") of a menu dialog's layout, and one of its
// rows by tag; null when absent.
qv::UIScrollView* entryList(ui::UESurfaceNode* surface);
qv_uiedit::UEComponent* entryRow(ui::UESurfaceNode* surface, int tag);
// The talk canvas ("neirong") emptied but for a line of dots, shown while
// the dialog's text is on its way.
void showTalkDots(ui::UESurfaceNode* surface, int size);

}  // namespace npcdialog
}  // namespace quorvel
