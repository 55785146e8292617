// The layouts the game's pop-ups and dialogs load, in a small pack mounted
// for the test (layouts without a scheme come out of the packs), and a text
// lookup giving "t<table>/<id>" for every fixed text.
#pragma once

#include <memory>
#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/ui/UITextLookup.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/TestPackWriter.h"

namespace widgettest {

std::string element(const std::string& kind, const std::string& attrs, const std::string& childs = "");

std::string layout(const std::string& name, int w, int h, const std::string& childs);

std::string button(const std::string& name, int x, int y, int w = 40, int h = 30);

std::string popUpLayout();

std::string keypadLayout();

std::string textDialogLayout(const std::string& name);

std::string fixedText(int table, int id);

// Mounts the pack for the test's lifetime and sets the fixed-text lookup.
class GameLayouts {
public:
    GameLayouts();
    ~GameLayouts();
    bool mounted = false;
    std::unique_ptr<qvtest::QVTestRoots> roots;
};

}  // namespace widgettest
