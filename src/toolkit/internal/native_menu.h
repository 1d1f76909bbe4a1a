// What a menu's handle stands for, known to the menu and to the window that holds it.
#pragma once

#include "toolkit/menu.h"

#include <QMenu>

namespace gravelop {

struct Menu::Native : QMenu {
    Native(const QString& title, QWidget* parent);
};

} // namespace gravelop
