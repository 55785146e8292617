// Shared pieces of the layout tests: a UI fixture (director, stage, flipped
// layer) with fresh resource roots and a reader whose root is "res://ui",
// so pictures live in <bundle>/ui/res/ and layouts in <bundle>/ui/.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace uiedittest {

inline const std::string kTag = "com.z2u.studio.ui.edit.gui.";

// Colours the layouts paint with, as read back.
inline constexpr sg2dtest::RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

inline bool makeDirs(const std::string& path) {
    for (size_t k = 1; k <= path.size(); ++k) {
        if (k != path.size() && path[k] != '/') continue;
        mkdir(path.substr(0, k).c_str(), 0755);
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

inline bool copyFile(const std::string& from, const std::string& to) {
    std::string bytes;
    return qvtest::QVTestTempDir::readFile(from, bytes) && qvtest::QVTestTempDir::writeFile(to, bytes);
}

class LayoutFixture : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        ASSERT_TRUE(makeDirs(roots->res("ui/res")));
        reader = std::make_unique<qv_uiedit::UIEdit>("res://ui", nullptr);
    }
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        reader.reset();
        uitest::UIFixture::TearDown();
        roots.reset();
    }
    void writePicture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        ASSERT_TRUE(makeDirs(roots->res("ui/res")));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui/res/" + name), qvtex::solidPNG(w, h, r, g, b, a)));
    }
    // The 16 x 16 "sparks" picture cut in four 8 x 8 tiles (and a fifth),
    // with the sprite "body", as <res>/ui/res/cell/cell.xml.
    void installCell() {
        ASSERT_TRUE(makeDirs(roots->res("ui/res/cell")));
        ASSERT_TRUE(copyFile(std::string(QV_FIXTURES) + "/z2u/cell.xml", roots->res("ui/res/cell/cell.xml")));
        ASSERT_TRUE(copyFile(std::string(QV_FIXTURES) + "/z2u/sparks.png", roots->res("ui/res/cell/sparks.png")));
    }
    void writeLayout(const std::string& name, const std::string& xml) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui/" + name), xml));
    }
    void installFixture(const std::string& name) {
        ASSERT_TRUE(copyFile(std::string(QV_FIXTURES) + "/uiedit/" + name, roots->res("ui/" + name)));
    }
    // Builds a document given as text; the result, when any, goes on the layer.
    sg2d::SGNode* build(const std::string& xml) {
        std::unique_ptr<qv::XMLNode> doc(qv::XMLNode::parseString(xml));
        if (!doc) return nullptr;
        sg2d::SGNode* n = reader->buildFromDocument(doc.get());
        if (n) layer->addChild(n);
        return n;
    }
    template <class T>
    T* buildAs(const std::string& xml) {
        return dynamic_cast<T*>(build(xml));
    }
    // One element of `type` with attributes and inner elements, under a root.
    static std::string wrap(const std::string& inner) {
        return "<" + kTag + "UERoot width=\"160\" height=\"120\" visible=\"true\" enable=\"true\" enable_childs=\"true\"><childs>" + inner + "</childs></" +
               kTag + "UERoot>";
    }
    static std::string element(const std::string& type, const std::string& attrs, const std::string& inner = "") {
        return "<" + kTag + type + " " + attrs + ">" + inner + "</" + kTag + type + ">";
    }
    template <class T>
    T* child(sg2d::SGNode* root, const std::string& name) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(root);
        return c ? dynamic_cast<T*>(c->findChildByName(name, true)) : nullptr;
    }
    // The view pixel at a point of the flipped layer.
    sg2dtest::RGBA at(int x, int y) { return sg2dtest::readPixel(x, kH - 1 - y); }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    std::unique_ptr<qv_uiedit::UIEdit> reader;
};

}  // namespace uiedittest
