// Pans, scrolls, paints and picks, and hands cells to the armed tool.
#include "view/mouse.h"

#include "core/documents.h"
#include "core/modes.h"
#include "core/state.h"
#include "core/ui.h"
#include "view/layers.h"
#include "view/marks.h"
#include "view/sprites_menu.h"
#include "view/status_strip.h"
#include "view/tools/blocks.h"
#include "view/tools/letters.h"
#include "view/tools/tool_table.h"
#include "view/viewport.h"

namespace gravelop {
namespace {

/// Returns whether the event began, carried on or ended a pan; it then does nothing else.
bool pan(const MouseEvent& event) {
    const bool wanted = event.shift || event.middleHeld;
    if (wanted && mouse.panAnchor) {
        // Keeps the grabbed document pixel under the pointer: with the anchor at x 300 and the
        // pointer at 120 unzoomed, scrollX becomes 180.
        const Point scroll = *mouse.panAnchor - unzoomed(event.at);
        shownDocument().scrollX = scroll.x;
        shownDocument().scrollY = scroll.y;
        levConstrain();
    } else if (wanted) {
        // The first event just notes the anchor; scrolling starts with the next one.
        mouse.panAnchor = documentPixelAt(event.at);
        ui.mainWindow.setMousePointer(MousePointer::move);
    } else if (mouse.panAnchor) {
        // The event that ends the pan is used up as well, so it cannot paint.
        mouse.panAnchor.reset();
        ui.mainWindow.setMousePointer(MousePointer::arrow);
    } else {
        return false;
    }
    return true;
}

/// The wheel runs along the document's longer side, and turns the corner at its end.
void scrollByWheel(const MouseEvent& event) {
    const bool wide = shownDocument().width() > shownDocument().height();
    // Control swaps the axes: a wide document scrolls sideways, or up and down with Control held.
    // A square one counts as not wide.
    const Axis primary = wide != event.control ? Axis::horizontal : Axis::vertical;
    const Axis secondary = primary == Axis::horizontal ? Axis::vertical : Axis::horizontal;
    if (event.wheel > 0)
        scrollOffset(scrollOffset(primary) != 0 ? primary : secondary) -= view.scrollStep();
    else
        scrollOffset(scrollOffset(primary) < scrollEnd(primary) ? primary : secondary) +=
            view.scrollStep();
    levConstrain();
}

void useTool(Cell cell, const MouseEvent& event) {
    const Cell target = previewTool(cell);
    if (event.leftReleased)
        takeToolCell(target);
    if (modes.coordinatesMode)
        setStatus();
    ui.mainWindow.repaintFG();
}

void pickFromPalette(Cell cell, const MouseEvent& event) {
    // A hand that slips during the click must not replace the block by its last tile.
    const Cell current = paletteCellOf(brush.currentTile());
    // A press copies even on the current cell, a held button only on another. This must come
    // before the brush takes the new tile, while it still holds the old one.
    if (event.rightPressed || (event.rightHeld && cell != current))
        paletteCopy(cell, current);
    brush.currentTile() = paletteTileAt(cell);
    setMode(modes.spriteMode, false);
    addExtras();
}

// Leaves the repaint to showStatus at the end of useButtons.
void paintSprite(Cell cell) {
    currentLevel().spritePlane[cell] = brush.curSprite;
    currentLevel().modified = true;
    addSprites();
}

void pickSprite(Cell cell) {
    const Word word = currentLevel().spritePlane[cell];
    if (word == brush.curSprite)
        return;
    brush.curSprite = word;
    markCurrentSprite();
}

void paintTile(Cell cell) {
    LevelDocument& level = currentLevel();
    const Word tile = brush.currentTile();
    // A held button reports the same cell again and again. Leaving here saves the work, and keeps
    // an unchanged level from being marked as modified.
    if (level.tilePlane[cell] == tile)
        return;
    setTile(cell, tile);
    level.modified = true;
    mouse.tileStroke = true;
    // Automagic may have changed the cells around this one too, so drawing the single cell would
    // not be enough.
    if (modes.automagicMode) {
        addSprites();
        ui.mainWindow.repaintFG();
        return;
    }
    // To keep up with the hand, the layers in between wait for the end of the stroke.
    drawTile(layers.viewImage, squareOf(cell), level.episode, tile);
    ui.mainWindow.repaintFG(windowAreaOf(cell));
}

void pickTile(Cell cell) {
    brush.currentTile() = currentLevel().tilePlane[cell];
    followCurrentTile();
}

void useButtons(Cell cell, const MouseEvent& event) {
    // Control turns the mode round for this event: in Sprite Mode it reaches the tiles, in Tile
    // Mode the sprites.
    const bool onSprites = event.control != modes.spriteMode;
    if (!levelIsShown()) {
        pickFromPalette(cell, event);
    } else if (typing) {
        placeLettersCursor(cell);
        showLettersCursor();
    } else if (onSprites) {
        event.leftHeld ? paintSprite(cell) : pickSprite(cell);
    } else if (event.leftHeld) {
        paintTile(cell);
        showStrokeStatus();
        return; // each has repainted what it changed
    } else {
        pickTile(cell);
    }
    showStatus();
}

void hover(Cell cell) {
    // The first move without a button after a stroke rebuilds the layers, which brings back
    // sprites that the quick tile drawing covered.
    if (mouse.tileStroke) {
        mouse.tileStroke = false;
        addSprites();
        ui.mainWindow.repaintFG();
    } else if (modes.coordinatesMode) {
        addExtras(only(cell));
        showStatus();
    }
}

} // namespace

void levMouse(const MouseEvent& event) {
    // pan is asked last, so no pan begins without a level or behind a secondary window.
    if (!levelIsOpen() || secondaryWindowIsOpen() || pan(event))
        return;
    // The event goes on after scrolling, so the preview or highlight is worked out for the cell
    // now under the pointer.
    if (event.wheel != 0)
        scrollByWheel(event);
    if (event.at.y >= view.viewHeight) {
        if (event.leftHeld)
            chooseSlot(slotAt(event.at.x));
        return;
    }

    const Cell cell = cellAt(event.at);
    // The functions that paint and pick index the planes without a check of their own and rely on
    // this one.
    if (!shownDocument().cells().contains(cell))
        return;
    if (tool.armed())
        useTool(cell, event);
    else if (event.leftHeld || event.rightHeld)
        useButtons(cell, event);
    else
        hover(cell);
}

// The made-up event has a position but no buttons, so it can preview or highlight but not paint.
// Otherwise addExtras without cells takes the highlight away.
void refreshPointer() {
    if (tool.armed() || modes.coordinatesMode)
        levMouse({.at = ui.mainWindow.getPointerRelPos()});
    else
        addExtras();
}

} // namespace gravelop
