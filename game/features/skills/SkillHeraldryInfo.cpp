/*
 * Builds a small detail window in two steps: create makes the object, and init fills the loaded
 * surface with an icon, a title, a number and a marked-up text. Only a layout that fails to load
 * makes create return null; a missing icon canvas, icon picture or text area is passed over. Its
 * one click handler closes it.
 */
#include "game/features/skills/SkillHeraldryInfo.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {
const float kBlack[4] = {0, 0, 0, 1};
}  // namespace

SkillHeraldryInfo* SkillHeraldryInfo::create(int number, int skillIcon, const std::string& title,
                                             const std::string& text) {
    auto* tip = new SkillHeraldryInfo();
    if (!tip->init(number, skillIcon, title, text)) {
        // Not yet autoreleased here, so a plain delete ends it; after autorelease the pool would
        // release it a second time.
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool SkillHeraldryInfo::init(int number, int skillIcon, const std::string& title, const std::string& text) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SkillHeraldryInfo");
    if (surface == nullptr) {
        return false;
    }
    if (ui::UEPCanvas* canvas = surface->findCanvas("1")) {
        const std::string path = qv::formatPlaceholders("skillicon/{0%d}.png", skillIcon);
        if (sg2d::SGSprite* icon = ui::UIResourcesManage::createSprite(path.c_str())) {
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            icon->setPosition(sg2d::SGPoint(canvas->getWidth() * 0.5f, canvas->getHeight() * 0.5f));
            // The centre anchor keeps the mirrored icon in place: scaling by -1 turns it over
            // about its middle.
            icon->setScaleY(-1);
            canvas->addChild(icon);
        } else {
            sg2d::SGLogWarning("SkillHeraldryInfo: no icon %s", path.c_str());
        }
    }
    surface->setLabelText("2", title);
    surface->setLabelText("3", std::to_string(number));
    if (qv_uiedit::UEComponent* label = surface->findComponent("4")) {
        // The server's own markup, without a link listener.
        if (TextShow* shown = TextShow::create(label->getWidth(), 0, kBlack)) {
            // The wrapper gives the server's text one root element, even when it holds bare words
            // or several tags side by side.
            shown->appendXml(("<a>" + text + "</a>").c_str(), nullptr);
            shown->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            shown->setPosition(sg2d::SGPoint(label->getWidth() * 0.5f, label->getHeight() * 0.5f));
            label->addChild(shown);
        }
    }
    return true;
}

void SkillHeraldryInfo::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    }
}

}  // namespace quorvel
