// Builds the level image, the sprite layer and the view image.
#include "view/layers.h"

#include "core/colours.h"
#include "core/modes.h"
#include "core/state.h"
#include "core/ui.h"
#include "view/marks.h"
#include "view/tools/magic.h"

#include <string>

namespace gravelop {
namespace {

// Composes what the main window shows in three pictures, each copied whole from the one before and
// then drawn upon. putTile, setTile and putTiles change the level image alone, so their caller
// must run addSprites to bring the change into view. addSprites ends in addExtras, which can also
// run by itself when just the grid, the search or the selection has changed.
constexpr int gridPenWidth = 2;
constexpr int searchPenWidth = 5;
constexpr Point mapNumberInset{1, 3};

/// A sprite stands on the floor of the lowest row that it reaches into.
void addSprite(Cell cell, const Picture& picture) {
    const int height = picture.size().height;
    // Rounds up to whole rows. A picture one and a half tiles high counts as 2 rows and is drawn
    // half a tile below the top of its cell, so its feet meet the bottom of the second row.
    const int rows = (height + tileSize - 1) / tileSize;
    layers.spriteLayer.transBlt(cornerOf(cell) + Point{0, rows * tileSize - height}, picture);
}

void addSpriteWord(Cell cell, Word word) {
    Picture& layer = layers.spriteLayer;
    const std::vector<Picture>& pictures = currentEpisode().spritePictures;
    // Map Mode comes first, so that a word is written as a number even where it would also match a
    // sprite.
    if (modes.mapMode) {
        drawBox(layer, cell);
        layer.setTextColor(red);
        layer.wPuts(cornerOf(cell) + mapNumberInset, std::to_string(word));
    } else if (const auto index = spriteIndex(word, pictures.size())) {
        addSprite(cell, pictures[*index]);
    } else {
        // A word without a picture in this episode is taken as a link, whose target is counted
        // from this cell.
        drawBox(layer, cell);
        if (modes.showLinksMode)
            drawLinkMark(layer, cell, cell + linkOffset(word));
    }
}

void addGrid() {
    Picture& image = layers.viewImage;
    const Rect level = areaOf(currentLevel().cells());
    image.setPenColor(brightGreen);
    image.setPenWidth(gridPenWidth);
    for (int x = tileSize; x <= level.right; x += tileSize)
        image.drawLine({x, 0}, {x, level.bottom});
    for (int y = tileSize; y <= level.bottom; y += tileSize)
        image.drawLine({0, y}, {level.right, y});
}

/// Outlines the cells that hold the current tile.
void addTileSearch() {
    Picture& image = layers.viewImage;
    const Plane& tiles = currentLevel().tilePlane;
    const auto found = [&, wanted = brush.currentTile()](Cell c) { return tiles[c] == wanted; };
    image.setPenColor(magenta);
    image.setPenWidth(searchPenWidth);
    // The test looks one cell down and one to the right, so the range ends a row and a column
    // early.
    for (const Cell cell : CellRange{firstCell, {tiles.height - 1, tiles.width - 1}}) {
        const Rect square = squareOf(cell);
        // Draws a line just where one of the two neighbours matches and the other does not, so
        // matching cells that touch share one outline.
        if (found(cell) != found({cell.row + 1, cell.col}))
            image.drawLine({square.left, square.bottom}, {square.right, square.bottom});
        if (found(cell) != found({cell.row, cell.col + 1}))
            image.drawLine({square.right, square.top}, {square.right, square.bottom});
    }
}

/// The palette, with a cross through the current tile.
void showTile() {
    Picture& image = layers.viewImage;
    const LevelDocument& palette = paletteOf(currentLevel().episode);
    const Rect whole = areaOf(palette.cells());
    const Rect tile = tileSquare(brush.currentTile());
    image.setPenColor(black); // as the tiles beyond the bitmap are
    image.fillRectangle(whole);
    image.copyBlt({}, palette.image);
    image.setPenColor(red);
    image.setPenWidth(1);
    // Both rectangles start at -1, outside the image, so that their long sides show as the column
    // and the row of the tile.
    image.drawRectangle({tile.left, -1, tile.right, whole.bottom});
    image.drawRectangle({-1, tile.top, whole.right + 1, tile.bottom});
    ui.mainWindow.repaintFG();
}

} // namespace

// Both pictures come out blank, so addSprites must follow, and chooseShownDocument must have run
// before.
void makeLayers() {
    layers.spriteLayer.reset(shownDocument().pixelSize());
    layers.viewImage.reset(shownDocument().pixelSize());
}

void putTile(Cell cell) {
    LevelDocument& level = currentLevel();
    // Cells on the level's rim are left out, because the block of 3 by 3 cells given to magic
    // would reach past the edge.
    if (modes.automagicMode && grown(level.cells(), -1).contains(cell)) {
        const CellRange around = grown(only(cell), 1);
        magic(around.first, around.last);
    }
    drawCell(level, cell);
}

void setTile(Cell cell, Word tile) {
    currentLevel().tilePlane[cell] = tile;
    putTile(cell);
}

void drawCell(LevelDocument& level, Cell cell) {
    drawTile(level.image, squareOf(cell), level.episode, level.tilePlane[cell]);
}

void putTiles(LevelDocument& level) {
    for (const Cell cell : level.cells())
        drawCell(level, cell);
}

// The fresh copy of the level image wipes the old sprites, which is how a removed one disappears.
void addSprites() {
    const LevelDocument& level = currentLevel();
    layers.spriteLayer.copyBlt({}, level.image);
    for (const Cell cell : level.cells())
        if (const Word word = level.spritePlane[cell]; word != noSprite)
            addSpriteWord(cell, word);
    addExtras();
}

void addExtras(std::optional<CellRange> inverted) {
    if (modes.tilePaletteMode) {
        showTile();
        return;
    }
    layers.viewImage.copyBlt({}, layers.spriteLayer);
    if (modes.gridMode)
        addGrid();
    if (modes.tileSearchMode)
        addTileSearch();
    // Comes last, so that the grid and search lines in these cells are inverted too.
    if (inverted)
        layers.viewImage.invert(areaOf(*inverted));
}

void followCurrentTile() {
    if (modes.tilePaletteMode || modes.tileSearchMode)
        addExtras();
}

} // namespace gravelop
