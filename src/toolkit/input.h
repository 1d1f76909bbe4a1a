// What the keyboard and the mouse report.
#pragma once

#include "toolkit/geometry.h"

#include <optional>

namespace gravelop {

/// Virtual-key codes: they name the key, whatever Shift and Caps Lock would make it type.
enum class Key {
    other = 0,
    backspace = 8,
    enter = 13,
    escape = 27,
    space = 32,
    pageUp = 33,
    pageDown = 34,
    left = 37,
    up = 38,
    right = 39,
    down = 40,
    padPlus = 107,
    padMinus = 109,
    f1 = 112,
    plus = 187,
    minus = 189,
};

/// The key of a capital letter, or of a digit on the main row.
constexpr Key keyOf(char character) {
    return static_cast<Key>(character);
}

/// How far the key comes after `first`, if it is one of those from `first` to `last`.
constexpr std::optional<int> placeAmong(Key key, char first, char last) {
    if (key < keyOf(first) || key > keyOf(last))
        return std::nullopt;
    return static_cast<int>(key) - first;
}

/// The key of a digit on the numeric pad.
constexpr Key padKeyOf(char digit) {
    constexpr int padZero = 96;
    return static_cast<Key>(padZero + digit - '0');
}

struct KeyEvent {
    Key key = Key::other;
    bool shift = false;
    bool control = false;
};

/// With nothing but its place given, this is a move with no button held.
struct MouseEvent {
    Point at; // in client pixels
    bool shift = false;
    bool control = false;
    bool leftHeld = false;
    bool rightHeld = false;
    bool middleHeld = false;
    bool leftReleased = false;
    bool rightPressed = false;
    int wheel = 0; // whole steps; away from the user is positive
};

} // namespace gravelop
