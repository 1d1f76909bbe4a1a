// Secondary windows and their controls.
#include "toolkit/dialog.h"

#include "toolkit/internal/front_window.h"
#include "toolkit/internal/keyboard.h"
#include "toolkit/internal/qt_types.h"
#include "toolkit/internal/run_alone.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace gravelop {
namespace {

// Builds modal secondary windows out of Qt widgets and fills them with controls. A Dialog has to
// be constructed after the main window, since it becomes that window's child, and before its
// controls, which become its own children through Control::create. Qt deletes each widget with its
// parent, so the handles hold bare pointers, can be copied freely and free nothing. A
// default-constructed handle points to nothing and must be replaced by a constructed one before
// its methods are called.
constexpr int dialogFontPoints = 8;

// AlignCenter centres vertically as well, while the other two settle only the horizontal side;
// ListView therefore adds AlignVCenter itself.
Qt::Alignment toAlignment(Align align) {
    switch (align) {
    case Align::centre:
        return Qt::AlignCenter;
    case Align::right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

struct Dialog::Native : QDialog {
    using QDialog::QDialog;
    // Set by the first create() on this dialog, so the order in which controls are constructed
    // decides which one openWindow() focuses.
    QWidget* firstControl = nullptr;
};

Dialog::Dialog(std::string_view caption, Size size, Frame frame)
    : native_(new Native(mainWidget())) {
    native_->setWindowTitle(toQString(caption));
    native_->setFixedSize(size.width, size.height);
    native_->setFont(dialogFont(dialogFontPoints));
    native_->setModal(true);
    if (frame == Frame::titleBar) {
        native_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
    } else {
        native_->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // Made before any control, so it lies beneath them, and without create(), so it does not
        // take the first focus. Its size comes from setFixedSize() above.
        auto* border = new QFrame(native_);
        border->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        border->setGeometry(native_->rect());
    }
    Keyboard::listenTo(*native_);
}

void Dialog::openWindow() const {
    if (native_->firstControl)
        native_->firstControl->setFocus();
    // The centre of rect() is about half the dialog's size, so subtracting it turns a centre into
    // a corner: a main window centred on (500, 400) and a 200 by 100 dialog give (401, 351).
    native_->move(mainWidget()->frameGeometry().center() - native_->rect().center());
    native_->show();
}

void Dialog::closeWindow() const {
    // A window that is only hidden can remain the one to which Qt sends the keys.
    native_->close();
}

bool Dialog::isOpen() const {
    return native_->isVisible();
}

template <typename Widget>
Widget& Control::create(Dialog parent, Rect place) {
    auto* widget = new Widget(parent.native_);
    widget->setGeometry(toQRect(place));
    if (!parent.native_->firstControl)
        parent.native_->firstControl = widget;
    widget_ = widget;
    return *widget;
}

// Widget must be the very type given to create(), because the pointer has passed through void* and
// the cast checks nothing.
template <typename Widget>
Widget& Control::widget() const {
    return *static_cast<Widget*>(widget_);
}

Label::Label(Dialog parent, Rect place, std::string_view text, Align align) {
    auto& label = create<QLabel>(parent, place);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(toAlignment(align));
    setText(text);
}

void Label::setText(std::string_view text) const {
    widget<QLabel>().setText(toQString(text));
}

void Label::setFont(int points) const {
    widget<QLabel>().setFont(dialogFont(points));
}

EditText::EditText(Dialog parent, Rect place, std::string_view text) {
    create<QLineEdit>(parent, place).setText(toQString(text));
}

void EditText::limitText(int characters) const {
    widget<QLineEdit>().setMaxLength(characters);
}

void EditText::setText(std::string_view text) const {
    widget<QLineEdit>().setText(toQString(text));
    widget<QLineEdit>().selectAll();
}

std::string EditText::getText() const {
    return widget<QLineEdit>().text().toStdString();
}

DropDownList::DropDownList(Dialog parent, Rect place, const std::vector<std::string>& items) {
    auto& list = create<QComboBox>(parent, place);
    for (const std::string& item : items)
        list.addItem(toQString(item));
}

int DropDownList::getIndex() const {
    // Qt counts from 0 and gives -1 for no selection, so an empty list yields 0.
    return widget<QComboBox>().currentIndex() + 1;
}

DefPushButton::DefPushButton(Dialog parent, Rect place, std::string_view caption,
                             std::function<void()> onClick) {
    auto& button = create<QPushButton>(parent, place);
    button.setText(toQString(caption));
    button.setDefault(true);
    // The click is dropped if another handler is still running.
    QObject::connect(&button, &QPushButton::clicked,
                     [onClick = std::move(onClick)] { runAlone(onClick); });
}

ListView::ListView(Dialog parent, Rect place, const std::vector<Column>& columns) {
    constexpr int rowHeight = 17;
    auto& table = create<QTableWidget>(parent, place);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    table.horizontalHeader()->setHighlightSections(false);
    table.verticalHeader()->hide();
    table.verticalHeader()->setMinimumSectionSize(rowHeight);
    table.verticalHeader()->setDefaultSectionSize(rowHeight);
    for (const Column& column : columns) {
        const int index = table.columnCount();
        auto* heading = new QTableWidgetItem(toQString(column.heading));
        // Stored here for addLVItem() too, which copies the heading's alignment to each cell below
        // it.
        heading->setTextAlignment(toAlignment(column.align) | Qt::AlignVCenter);
        table.insertColumn(index);
        table.setHorizontalHeaderItem(index, heading);
        table.setColumnWidth(index, column.width);
    }
}

void ListView::eraseItems() const {
    widget<QTableWidget>().setRowCount(0);
}

// Needs at least one text for each column, as at() throws for a missing one; extra texts are
// ignored.
void ListView::addLVItem(const std::vector<std::string>& texts) const {
    auto& table = widget<QTableWidget>();
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < table.columnCount(); ++column) {
        auto* cell = new QTableWidgetItem(toQString(texts.at(column)));
        cell->setTextAlignment(Qt::Alignment(table.horizontalHeaderItem(column)->textAlignment()));
        table.setItem(row, column, cell);
    }
    // The last column has room to grow, and a number cut short would be a wrong number.
    const int last = table.columnCount() - 1;
    const int needed = table.sizeHintForIndex(table.model()->index(row, last)).width();
    // This only widens: from 60 pixels, a text needing 72 makes it 72, and a later one needing 50
    // leaves it there. eraseItems() does not undo it.
    table.setColumnWidth(last, std::max(table.columnWidth(last), needed));
}

} // namespace gravelop
