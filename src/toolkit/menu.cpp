// Menus and their items.
#include "toolkit/menu.h"

#include "toolkit/internal/native_menu.h"
#include "toolkit/internal/qt_types.h"
#include "toolkit/internal/run_alone.h"

#include <QAction>

namespace gravelop {

Menu::Native::Native(const QString& title, QWidget* parent) : QMenu(title, parent) {
    // Once Qt has opened a menu of no size at all, it never shows that menu again.
    constexpr QSize emptySize(80, 20);
    setMinimumSize(emptySize);
}

struct MenuItem::Native : QAction {
    using QAction::QAction;
};

std::string plainCaption(std::string_view text) {
    std::string caption;
    for (const char character : text) {
        if (character == '&')
            caption += '&';
        caption += character == '\t' ? ' ' : character;
    }
    return caption;
}

void MenuItem::setText(std::string_view caption) const {
    native_->setText(toQString(caption));
}

void MenuItem::setCheck(bool checked) const {
    // An item is checkable only while it is checked; otherwise Qt draws an empty box beside it.
    native_->setCheckable(checked);
    native_->setChecked(checked);
}

void MenuItem::setEnable(bool enabled) const {
    native_->setEnabled(enabled);
}

void MenuItem::destroy() const {
    delete native_;
}

MenuItem Menu::addItem(std::string_view caption, std::function<void()> onClick) const {
    auto* action = new MenuItem::Native(toQString(caption), native_);
    QObject::connect(action, &QAction::triggered, [action, onClick = std::move(onClick)] {
        action->setChecked(action->isCheckable()); // Qt has just flipped the mark
        runAlone(onClick);
    });
    native_->addAction(action);

    MenuItem item;
    item.native_ = action;
    return item;
}

void Menu::addSeparator() const {
    native_->addSeparator();
}

void Menu::clear() const {
    native_->clear();
}

} // namespace gravelop
