/*
 * Shows one map as a scrollable picture with its points drawn on it, next to a list of the same
 * points. show replaces the whole content: it drops the old picture, rebuilds the list, then loads
 * the new picture and puts the path, the marker and the points on it. Picture children use the
 * picture's own coordinates, with y running up, while the scroll view counts y down from the top,
 * so scroll targets are height minus y. Taps on the picture's buttons arrive in actionPerformed
 * and taps on layout controls and list rows in onComponentClicked; both pass the work to the
 * manager. update keeps the marker on the hero and the arrows in step with the scroll positions.
 */
#include "game/features/worldmap/WorldMap.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

#include <cmath>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkChannel.h"
#include "game/features/worldmap/WorldMapEntry.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/features/worldmap/WorldMapPath.h"
#include "game/features/worldmap/WorldMapRules.h"
#include "game/features/worldmap/WorldMapSupport.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr const char* kTeleportEffect = "uieffect/wm_transfer/chuansong.xml";
constexpr const char* kTeleportSprite = "chuansong";
constexpr int kIconSize = 32;
constexpr int kMonsterFrame = 22;
constexpr int kObjectFrame = 55;
constexpr float kMapFontSize = 16;
constexpr float kMonsterNameLift = 30;
constexpr float kTeleportNameLift = 20;
constexpr const char* kRowFont = "song";
constexpr float kRowFontSize = 22;
constexpr float kRowTextY = 16;
// The layout's row template stays hidden and is cloned for each row; the clones are renamed to
// kRowName, the name onComponentClicked looks for.
constexpr const char* kRowName = "LegionItem";
constexpr const char* kRowTemplate = "xuanzhong";
const sg2d::sgColor3B kRowTeleport{0x00, 0xC4, 0xFF};
const sg2d::sgColor3B kRowMonster{0xFF, 0x00, 0x00};
const sg2d::sgColor3B kWhite{0xFF, 0xFF, 0xFF};
// The arrows in the layout's order of Arrow.
constexpr const char* kArrowNames[WorldMap::kArrowCount] = {"but1", "but3", "but4", "but2", "but7", "but6"};

// Null when the label cannot be made, so callers test the result before placing it.
sg2d::SGLabelTTF* label(const std::string& text, const char* font, float size, const sg2d::sgColor3B& colour) {
    sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::create(text.c_str(), font, size);
    if (l != nullptr) l->setColor(colour);
    return l;
}

// A 32 by 32 component showing an icon: a frame of the game atlas, or the
// teleport animation at `teleportAt`. `mirrored` for the picture, whose
// y axis runs up.
ui::UIComponent* iconComponent(const worldmap::Icon& icon, const sg2d::SGPoint& teleportAt, bool mirrored) {
    ui::UIComponent* c = ui::UIComponent::create(kIconSize, kIconSize);
    if (c == nullptr) return nullptr;
    if (icon.kind == worldmap::Icon::kFrame) {
        if (qv::UICompoment* frame = createMapIcon(icon.frame)) {
            // Mirrored about the component's middle line: a frame at y 8 moves to 32 - 8 = 24 and
            // is flipped, which cancels the picture's upward axis.
            if (mirrored) {
                frame->setScaleY(-1);
                frame->setPositionY(float(kIconSize) - frame->getPositionY());
            }
            c->addChild(frame);
        }
    } else if (icon.kind == worldmap::Icon::kTeleport) {
        if (ui::SimpleAnimat* a = worldmap::loopingAnimation(kTeleportEffect, kTeleportSprite)) {
            a->setPosition(teleportAt);
            c->addChild(a);
        }
    }
    return c;
}

// The teleport animation's place inside the 32 by 32 icon: (7, 16).
sg2d::SGPoint iconTeleportPoint() { return sg2d::SGPoint(kIconSize - 25.0f, kIconSize / 2.0f); }

worldmap::Icon pointIcon(const MapInfoPoint& p) {
    switch (p.kind) {
        case WorldMap::kNpc: return worldmap::npcIcon(p.number);
        case WorldMap::kMonster: return {worldmap::Icon::kFrame, kMonsterFrame};
        case WorldMap::kObject: return {worldmap::Icon::kFrame, kObjectFrame};
        // Teleport points get no icon here, since drawPoint draws them itself before it asks for
        // one. Unknown kinds also end as kNone and are left off the picture.
        default: return {};
    }
}

}  // namespace

WorldMap::WorldMap(WorldMapManager* m) : manager(m) {}

WorldMap* WorldMap::create(WorldMapManager* manager) {
    return ui::SetUpMaker::setUpOrDrop(new WorldMap(manager), &WorldMap::init);
}

WorldMap::~WorldMap() {
    // The path may still be a child of the picture and so outlive this release. It is emptied,
    // stopped from drawing and cut off from its owner first, so that it cannot reach back into a
    // destroyed window.
    if (path != nullptr) {
        path->clearPoints();
        path->setDrawEnabled(false);
        path->setOwner(nullptr);
        path->release();
    }
    // An open return trip question holds this object as its listener, so it must close with it.
    // The cast gives the address of the ActionListener part, which is what the pop-up was handed.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

bool WorldMap::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "WorldMap");
    if (surface == nullptr) return false;
    for (int a = 0; a < kArrowCount; ++a) arrows[a] = surface->findImageBox(kArrowNames[a]);
    // The map's arrows take their taps (which would walk the hero to the
    // picture under them) and pan the picture.
    for (Arrow a : {kMapUp, kMapDown, kMapLeft, kMapRight}) {
        if (arrows[a] != nullptr) arrows[a]->setTouchEnabled(true);
    }
    if (ui::UEPScrollPan* pan = surface->findScrollPan("kuang2")) {
        mapView = pan->getScrollView();
        if (mapView != nullptr) {
            mapView->elastic = false;
            mapView->dragThreshold = kMapDragThreshold;
        }
    }
    if (ui::UEPScrollPan* pan = surface->findScrollPan("kuang1")) {
        listView = pan->getScrollView();
        if (listView != nullptr) listView->elastic = false;
    }
    if (ui::UEPToggleButton* row = surface->findToggleButton(kRowTemplate)) {
        // The template only lends its looks and its size; rowSize is also the step from one list
        // row to the next.
        row->setVisible(false);
        rowSize = sg2d::SGSize(float(row->getWidth()), float(row->getHeight()));
    }
    path = WorldMapPath::create(manager);
    // This reference, released in the destructor, keeps the path alive between pictures, because
    // dropPicture takes it out of one before show adds it to the next.
    if (path != nullptr) path->retain();
    const sg2d::SGSize screen = ui::getVisibleSize();
    setSize(unsigned(screen.width), unsigned(screen.height));
    scheduleUpdate();
    return true;
}

// Turns a world position in pixels into a point on the picture. It depends on both picture and
// mapSizeCells, so show sets these before anything is placed.
sg2d::SGPoint WorldMap::toMapPoint(int px, int py) const {
    if (picture == nullptr) return sg2d::SGPoint(0, 0);
    return worldmap::toPicture(picture->getContentSize(), mapSizeCells, px, py);
}

sg2d::SGPoint WorldMap::ownPlayerPoint() const {
    User* me = worldscene::ownPlayer();
    if (me == nullptr) return sg2d::SGPoint(0, 0);
    return toMapPoint(int(me->getPosition().x), int(me->getPosition().y));
}

// Takes the old picture away but saves the path, which is removed without cleanup before its
// parent goes. The marker is a child of the picture and goes with it, so its pointer is cleared
// too; update tests both pointers. The view is scrolled back to the origin so the next picture
// starts at its top left corner.
void WorldMap::dropPicture() {
    if (picture == nullptr) return;
    if (mapView != nullptr) mapView->scrollTo(0, 0, true);
    if (path != nullptr) path->removeFromParentAndCleanup(false);
    if (mapView != nullptr) {
        mapView->removeContent(picture, true);
    } else {
        picture->removeFromParentAndCleanup(true);
    }
    picture = nullptr;
    marker = nullptr;
}

void WorldMap::show(const WorldMapEntry* entry, const std::vector<MapInfoPoint>& points, bool isCurrent,
                    const sg2d::SGSize& mapCells, bool pkFlag) {
    // An entry without a map leaves the window as it was.
    if (entry == nullptr || entry->mapId == -1) return;
    isCurrentMap = isCurrent ? 1 : 0;
    shownMapId = entry->mapId;
    mapSizeCells = mapCells;
    dropPicture();

    worldmap::putTitle(surface, "text1", worldmap::titlePicturePath(entry->mapPicture));
    if (ui::UEPImageBox* pk = surface->findImageBox("pk")) pk->setVisible(!pkFlag);
    // The list shows this reply's points whatever the picture does: no
    // row stays behind from an earlier one.
    rebuildList(points);
    // The return button needs at least one point in the reply and a map that is not listed as
    // closed to return trips.
    const bool returnTrip = !points.empty() && !WorldMapListener::getInstance()->isReturnTripUnaccessable(shownMapId);
    if (qv_uiedit::UEComponent* back = surface->findComponent("but9")) back->setVisible(returnTrip);

    picture = worldmap::loadPicture(worldmap::mapPicturePath(shownMapId));
    // Without a picture the title, the list and the buttons are already up to date, so only the
    // drawing is skipped. isCurrentMap may still be set here, which is why update tests picture as
    // well.
    if (picture == nullptr) {
        notice::redOwn(kNoPicture);
        return;
    }
    // Anchored at its top edge and flipped, the picture hangs down from the scroll view's origin.
    // A point at picture height y then lies at height - y in the view: on a picture 600 high, y
    // 450 is 150 below the top.
    picture->setAnchorPoint(sg2d::SGPoint(0, 1));
    picture->setScaleY(-1);
    const sg2d::SGSize size = picture->getContentSize();
    if (path != nullptr) {
        picture->addChild(path);
        path->setOwner(this);
        path->rebuild();
        path->setPosition(sg2d::SGPoint(0, 0));
        path->setSize(unsigned(size.width), unsigned(size.height));
    }
    picture->setPosition(sg2d::SGPoint(0, 0));
    if (mapView != nullptr) {
        mapView->addContent(picture);
        mapView->elastic = false;
        mapView->setSpringDivisor(1);
        mapView->setDeceleration(0);
    } else {
        addChild(picture);
    }
    // Only the hero's current map has a marker; on other maps the hero's position would mean
    // nothing.
    if (isCurrentMap != 0) addMarker();
    for (const MapInfoPoint& p : points) drawPoint(p);
}

void WorldMap::addMarker() {
    if (picture == nullptr) return;
    marker = worldmap::playerMarker();
    if (marker == nullptr) return;
    const sg2d::SGPoint at = ownPlayerPoint();
    marker->setPosition(at);
    marker->setScaleY(-1);
    picture->addChild(marker, kZMarker);
    // Opens the view at the hero's place, with y turned into the view's downward count.
    if (mapView != nullptr) mapView->scrollTo(at.x, picture->getContentSize().height - at.y, true);
}

// Draws one point on the picture, which must be loaded: show calls this only after that. The
// point's two bytes are cell numbers, so they are multiplied by kCellPixels before toMapPoint
// scales them.
void WorldMap::drawPoint(const MapInfoPoint& point) {
    const sg2d::SGPoint at =
        toMapPoint(point.firstByte * worldmap::kCellPixels, point.secondByte * worldmap::kCellPixels);
    if (point.kind == kTeleport) {
        if (ui::SimpleAnimat* a = worldmap::loopingAnimation(kTeleportEffect, kTeleportSprite)) {
            a->setPosition(at);
            picture->addChild(a);
        }
        if (sg2d::SGLabelTTF* name = label(point.name, ui::kGameFont, kMapFontSize, kWhite)) {
            name->setPosition(sg2d::SGPoint(at.x, at.y + kTeleportNameLift));
            picture->addChild(name);
        }
        // Teleports end here with an animation and a name but no button, so on the picture they
        // start no action of their own; their list row does.
        return;
    }
    const worldmap::Icon icon = pointIcon(point);
    if (icon.kind == worldmap::Icon::kNone) return;
    ui::UIContainer* button = ui::UIContainer::create(kIconSize, kIconSize);
    if (button == nullptr) return;
    button->setTouchEnabled(true);
    // The point's id travels as the action's value and comes back in actionPerformed under the
    // command "function".
    button->setAction(int(point.id), this, "function");
    // Shifted by half the icon so that its centre is on the point: a point at (200, 300) puts the
    // button at (184, 284).
    button->setPosition(sg2d::SGPoint(at.x - kIconSize / 2.0f, at.y - kIconSize / 2.0f));
    if (ui::UIComponent* c = iconComponent(icon, iconTeleportPoint(), true)) button->addChild(c);
    picture->addChild(button);
    if (point.kind == kMonster) {
        if (sg2d::SGLabelTTF* name = label(point.name, ui::kGameFont, kMapFontSize, kRowMonster)) {
            name->setPosition(sg2d::SGPoint(at.x, at.y + kMonsterNameLift));
            picture->addChild(name);
        }
    }
}

void WorldMap::rebuildList(const std::vector<MapInfoPoint>& points) {
    if (listView == nullptr) return;
    // The old rows are removed by the old rowCount, so this must run before the count changes.
    // selectedRow pointed into one of them and is cleared with them.
    for (int i = 0; i < rowCount; ++i) listView->removeContentByTag(kRowTagBase + i, true);
    selectedRow = nullptr;
    listPoints = points;
    float y = 0;
    for (size_t i = 0; i < listPoints.size(); ++i) {
        sg2d::SGNode* row = makeRow(int(i), listPoints[i]);
        // A point without a row leaves no gap, because y moves on only for rows made, but its tag
        // number stays unused. If the second of three points has no row, the others keep tags base
        // + 0 and base + 2, at y 0 and one row height.
        if (row == nullptr) continue;
        row->setPosition(sg2d::SGPoint(0, y));
        row->setTag(kRowTagBase + int(i));
        listView->addContent(row);
        y += rowSize.height;
    }
    // Counts points, not rows made, so that the highest tag used is covered at the next rebuild.
    rowCount = int(listPoints.size());
}

sg2d::SGNode* WorldMap::makeRow(int index, const MapInfoPoint& point) {
    worldmap::Icon icon;
    if (point.kind == kNpc) {
        icon = worldmap::npcIcon(point.number);
        // An NPC without an icon gets no row, just as drawPoint leaves it off the picture.
        // Deciding this before the row is made means there is nothing to undo.
        if (icon.kind == worldmap::Icon::kNone) return nullptr;
    }
    auto* row = new ui::UEPCanvas();
    row->autorelease();
    row->setSize(unsigned(rowSize.width), unsigned(rowSize.height));
    if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(
            ui::UEEditDecode::shared()->cloneComponent(surface, kRowTemplate, index))) {
        toggle->setSize(unsigned(rowSize.width), unsigned(rowSize.height));
        toggle->setPosition(sg2d::SGPoint(0, 0));
        toggle->setTouchEnabled(true);
        toggle->setVisible(true);
        // The tag is the index into listPoints. chooseRow reads it to find the point, and
        // findListItem uses it to find the toggle inside its row.
        toggle->setTag(index);
        toggle->setName(kRowName);
        row->addChild(toggle, 1);
    }
    const sg2d::sgColor3B colour =
        point.kind == kTeleport ? kRowTeleport : point.kind == kMonster ? kRowMonster : kWhite;
    float nameWidth = 0;
    if (sg2d::SGLabelTTF* name = label(point.name, kRowFont, kRowFontSize, colour)) {
        name->setUnderlineColor(colour);
        name->setAnchorPoint(sg2d::SGPoint(0, 1));
        name->setPosition(sg2d::SGPoint(0, kRowTextY));
        name->setScaleY(-1);
        nameWidth = name->getContentSize().width;
        row->addChild(name, 2);
    }
    const float w = rowSize.width, h = rowSize.height;
    switch (point.kind) {
        case kMonster:
            if (sg2d::SGLabelTTF* level =
                    label("Lv." + std::to_string(point.shortNumber), kRowFont, kRowFontSize, colour)) {
                level->setAnchorPoint(sg2d::SGPoint(0, 1));
                // The level follows the name with a gap of 10: after a name 80 wide it starts at
                // 90.
                level->setPosition(sg2d::SGPoint(nameWidth + 10, kRowTextY));
                level->setScaleY(-1);
                row->addChild(level, 2);
            }
            break;
        case kTeleport:
            if (ui::SimpleAnimat* a = worldmap::loopingAnimation(kTeleportEffect, kTeleportSprite)) {
                a->setPosition(sg2d::SGPoint(w - 25, h / 2 + (SdkChannel::isTwGroupB() ? 5 : 0)));
                row->addChild(a, 2);
            }
            break;
        case kObject:
        case kNpc: {
            if (point.kind == kObject) icon = {worldmap::Icon::kFrame, kObjectFrame};
            // The same spot as on the picture moved 8 to the right, so (15, 16).
            const sg2d::SGPoint teleportAt(kIconSize - 25.0f + 8, kIconSize / 2.0f);
            if (ui::UIComponent* c = iconComponent(icon, teleportAt, false)) {
                c->setPosition(sg2d::SGPoint(w - 50, point.kind == kObject ? 8 : 12));
                row->addChild(c, 2);
            }
            break;
        }
        default:
            break;
    }
    return row;
}

// Finds the toggle of the first listed point with this id. The result is null while the window is
// hidden, when no row carries the id, or when that row has no toggle; the pointer lasts only until
// the next rebuildList.
ui::UEPToggleButton* WorldMap::findListItem(int pointId) {
    if (listView == nullptr || !isVisible() || rowCount < 0) return nullptr;
    for (int i = 0; i < rowCount && i < int(listPoints.size()); ++i) {
        sg2d::SGNode* row = listView->getContentByTag(kRowTagBase + i);
        // Points that got no row have no content under their tag and are passed over.
        if (row == nullptr || int(listPoints[size_t(i)].id) != pointId) continue;
        return dynamic_cast<ui::UEPToggleButton*>(row->getChildByTag(i));
    }
    return nullptr;
}

void WorldMap::update(float) {
    if (isCurrentMap != 0 && marker != nullptr && picture != nullptr) {
        const sg2d::SGPoint at = ownPlayerPoint();
        marker->setPosition(at);
        const float h = picture->getContentSize().height;
        if (mapView != nullptr) {
            mapView->setBearingTarget(at.x, h - at.y);
            // The view follows the hero only while a path is set; otherwise it stays where the
            // player panned it.
            if (path != nullptr && path->hasPath()) mapView->scrollTo(at.x, h - at.y, true);
        }
    }
    updateArrows();
}

void WorldMap::updateArrows() {
    // The values must stand in the same order as arrows and kArrowNames, since one index reads
    // them all: the map's top, bottom, left and right, then the list's top and bottom. A missing
    // view counts as 0.
    const float overflow[kArrowCount] = {
        mapView != nullptr ? mapView->getScrolledTop() : 0,    mapView != nullptr ? mapView->getRemainingBottom() : 0,
        mapView != nullptr ? mapView->getScrolledLeft() : 0,   mapView != nullptr ? mapView->getRemainingRight() : 0,
        listView != nullptr ? listView->getScrolledTop() : 0, listView != nullptr ? listView->getRemainingBottom() : 0,
    };
    for (int a = 0; a < kArrowCount; ++a) {
        if (arrows[a] != nullptr) arrows[a]->setVisible(worldmap::arrowShown(overflow[a]));
    }
}

void WorldMap::chooseRow(ui::UEPToggleButton* row) {
    // One row is checked at a time. Tapping the chosen row again keeps it checked and repeats its
    // action.
    if (selectedRow != nullptr && selectedRow != row) selectedRow->setChecked(false);
    row->setChecked(true);
    selectedRow = row;
    const int index = row->getTag();
    if (manager == nullptr || index < 0 || index >= int(listPoints.size())) return;
    // A copy, so the point stays valid even if the manager's call leads to a new list.
    const MapInfoPoint point = listPoints[size_t(index)];
    // A teleport is reached by its cell on the shown map, every other kind by its id.
    if (point.kind == kTeleport) {
        manager->goToPoint(shownMapId, point.firstByte, point.secondByte);
    } else {
        manager->goToFunctionTarget(shownMapId, int(point.id));
    }
}

void WorldMap::panMap(Arrow a) {
    if (mapView == nullptr) return;
    const qv::Rectangle2D view = mapView->getViewRect();
    // One tap moves by half the visible area: a view 400 by 300 at (100, 200) goes to (300, 200)
    // for right and to (100, 350) for down.
    const float dx = view.width / 2, dy = view.height / 2;
    float x = view.x, y = view.y;
    switch (a) {
        case kMapUp: y -= dy; break;
        case kMapDown: y += dy; break;
        case kMapLeft: x -= dx; break;
        case kMapRight: x += dx; break;
        default: return;
    }
    mapView->scrollTo(x, y, false);
    // Refreshed at once instead of at the next update.
    updateArrows();
}

void WorldMap::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (manager == nullptr) return;
    // Only the map's four arrows pan; the list's two are just indicators here.
    for (Arrow a : {kMapUp, kMapDown, kMapLeft, kMapRight}) {
        if (name == kArrowNames[a]) {
            panMap(a);
            return;
        }
    }
    if (name == "close") {
        manager->closeWindow();
    } else if (name == "but5") {
        manager->showRegionOf(shownMapId);
    } else if (name == "but8") {
        manager->openNearby();
    } else if (name == kRowName) {
        if (auto* row = dynamic_cast<ui::UEPToggleButton*>(component)) chooseRow(row);
    } else if (name == "but9") {
        const std::string text = qv::formatPlaceholders(UITextLookup::get(UITextLookup::kMenu, kReturnTripText).c_str(),
                                                        manager->getReturnTripCost());
        // Only asks. The manager is told when "returnTrip" reaches actionPerformed; "returnCancel"
        // matches no command there and changes nothing.
        PopUpNode::addPopUp(GameScene::currentPopUps(), "returnTrip", "returnCancel", text, this, 0, 0, 0, 0, false,
                            0xFFFFFF);
    }
}

void WorldMap::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || manager == nullptr) return;
    if (action->getCommand() == "function") {
        // The value is the point id that drawPoint gave the button, and it belongs to the map on
        // show.
        manager->goToFunctionTarget(shownMapId, action->getValue());
    } else if (action->getCommand() == "returnTrip") {
        manager->requestReturnTrip();
    }
}

}  // namespace quorvel
