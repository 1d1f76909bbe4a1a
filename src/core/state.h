// The program-wide state beside the documents, the episodes and the modes.
#pragma once

#include "core/cell.h"
#include "core/plane.h"
#include "core/sprite_word.h"
#include "core/tiles.h"
#include "toolkit/menu.h"
#include "toolkit/picture.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gravelop {

constexpr int slotCount = 5;

/// What the user paints and pastes with.
struct Brush {
    std::array<Word, slotCount> tileSlots{skyTile, skyTile, skyTile, skyTile, skyTile};
    int activeSlot = 1; // counted from 1
    Word curSprite = noSprite;
    TileBlock copyBlock = makePlane(1, 1, skyTile);
    int snapRow = 1; // a cell of the grid that Snap Paste keeps to
    int snapCol = 1;

    Word& currentTile() { return tileSlots.at(activeSlot - 1); }
};

using OneCellTool = void (*)(Cell);
using TwoCellTool = void (*)(Cell, Cell);
using ToolRoutine = std::variant<std::monostate, OneCellTool, TwoCellTool>;

struct ToolState {
    MenuItem toolMenuItem; // the item chosen last
    ToolRoutine toolRoutine;
    std::string_view toolName;
    int toolClicksLeft = 0;
    std::vector<Cell> toolPoints; // in the order of the clicks

    bool armed() const { return toolClicksLeft != 0; }
};

/// Where the Letters tool types next, and the column that a new line returns to.
struct LettersCursor {
    int lettersRow;
    int lettersCol;
    int lettersStartCol;

    Cell cell() const { return {lettersRow, lettersCol}; }
};

constexpr std::array zoomSteps{0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

struct ViewState {
    int zoomIndex = 3; // counted from 1
    int viewWidth = 0;
    int viewHeight = 0; // below zero when the window is too low even for the status strip

    double zoom() const { return zoomSteps.at(zoomIndex - 1); }
    int zoomedTileSize() const { return static_cast<int>(tileSize * zoom()); }
    /// Two tiles' worth of window pixels, in unzoomed ones.
    int scrollStep() const { return static_cast<int>(2 * tileSize / zoom()); }
};

/// The two pictures above the level image, at the size of the shown document.
struct Layers {
    Picture spriteLayer;
    Picture viewImage;
};

/// All that a stroke of tiles can change in the status strip.
struct StrokeStatus {
    bool modified;
    std::optional<Cell> coordinates;

    friend bool operator==(const StrokeStatus&, const StrokeStatus&) = default;
};

struct StatusState {
    Picture statusStrip;
    Colour btnFaceColour = black;
    std::string busyMessage;           // shown once, by the next redraw
    std::optional<StrokeStatus> drawn; // none while a notice is shown
};

struct MouseState {
    std::optional<Point> panAnchor; // while panning: the level's pixel that stays under the pointer
    bool tileStroke = false;        // painted tiles still cover the sprites and overlays
};

struct SpritesMenuState {
    std::vector<MenuItem> spriteMenuItems;
    MenuItem otherSpriteItem;
    std::optional<Word> shownSprite; // the word in the caption of otherSpriteItem

    // The handlers live in the shell, which the code that builds the menu cannot see.
    void (*onSprite)(std::size_t index) = nullptr;
    void (*onOtherSprite)() = nullptr;
};

inline Brush brush;
inline ToolState tool;
inline std::optional<LettersCursor> typing;
inline ViewState view;
inline Layers layers;
inline StatusState status;
inline MouseState mouse;
inline SpritesMenuState spriteChoices;
inline std::filesystem::path programDir;

} // namespace gravelop
