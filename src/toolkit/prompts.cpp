// Message boxes and file dialogs.
#include "toolkit/prompts.h"

#include "toolkit/files.h"
#include "toolkit/internal/front_window.h"
#include "toolkit/internal/qt_types.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace gravelop {
namespace {

/// Qt's own dialog, since those of the desktops take LEVEL01.CK1 and level01.ck1 for two names.
class FileDialog : public QFileDialog {
public:
    FileDialog(FileMode mode, const std::vector<FileFilter>& filters) : QFileDialog(frontWindow()) {
        // The options come before the search, because the name field is a widget of Qt's own
        // dialog and a native one has none to find.
        setOptions(DontUseNativeDialog | HideNameFilterDetails);
        nameField_ = findChild<QLineEdit*>();
        setFileMode(mode);
        setAcceptMode(mode == AnyFile ? AcceptSave : AcceptOpen);
        // The folder is shared by all these dialogs for as long as the program runs, and changes
        // only when one of them is accepted.
        setDirectory(lastFolder.isEmpty() ? QDir::currentPath() : lastFolder);

        QStringList nameFilters;
        for (const auto& [description, pattern] : filters) {
            // "*.*" means every file, also one with no dot in its name.
            const std::string wildcard = pattern == "*.*" ? "*" : pattern;
            // Qt takes the wildcard from the parentheses, as in "Levels (*.ck1)";
            // HideNameFilterDetails keeps that part from the user.
            nameFilters << QString("%1 (%2)").arg(toQString(description), toQString(wildcard));
        }
        setNameFilters(nameFilters);

        // Qt greys the button out for a name that it finds only in another letter case.
        connect(nameField_, &QLineEdit::textChanged, [this](const QString& name) {
            // Slots run in the order of their connection, so this one comes after those that Qt
            // connected while building the dialog, and has the last word. Whether the name will do
            // is left to accept().
            const auto which =
                acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
            findChild<QDialogButtonBox*>()->button(which)->setEnabled(!name.isEmpty());
        });
    }

    std::vector<std::filesystem::path> ask() {
        if (exec() != Accepted)
            return {};
        // The names are read again after the dialog has closed. There is at least one, as accept()
        // does not close on an empty list.
        std::vector<std::filesystem::path> chosen = namedFiles();
        lastFolder = fromPath(chosen.front().parent_path());
        return chosen;
    }

    std::optional<std::filesystem::path> askForOne() {
        const std::vector<std::filesystem::path> chosen = ask();
        return chosen.empty() ? std::nullopt : std::optional(chosen.front());
    }

protected:
    /// In place of Qt's, which would read the names its own way once more.
    void accept() override {
        const std::vector<std::filesystem::path> files = namedFiles();
        if (files.empty())
            return;
        const QFileInfo first(fromPath(files.front()));
        // A folder is entered, not returned. Clearing the field also disables the button, through
        // the handler connected in the constructor. Only the first of several names is looked at.
        if (first.isDir()) {
            setDirectory(first.filePath());
            nameField_->clear();
        } else if (mayAnswerWith(first)) {
            QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
        }
    }

private:
    /// Qt takes every double quote for the edge of a name, and of several names it keeps only
    /// those that it finds as they are spelt.
    QStringList names() const {
        const QString typed = nameField_->text();
        if (!typed.contains('"'))
            return selectedFiles();
        // The outer quotes are stripped and the rest is split at each closing and opening pair:
        // "A.CK1" "B.CK1" gives A.CK1 and B.CK1. When saving, or when the quotes do not enclose
        // the whole text, what was typed stays a single name, quotes included.
        static const QRegularExpression list(R"re(^ *"(.+)" *$)re");
        const QRegularExpressionMatch quoted = list.match(typed);
        QStringList names{typed};
        if (quoted.hasMatch() && acceptMode() == AcceptOpen)
            names = quoted.captured(1).split(QRegularExpression(R"(" *")"));
        return names.replaceInStrings(QRegularExpression("^~/"), QDir::homePath() + '/');
    }

    std::vector<std::filesystem::path> namedFiles() const {
        std::vector<std::filesystem::path> files;
        // A relative name counts from the folder on show, while an absolute one stays as it is.
        // The path is cleaned of "." and ".." before matchCase() gets it.
        for (const QString& name : names())
            files.push_back(matchCase(toPath(QDir::cleanPath(directory().absoluteFilePath(name)))));
        return files;
    }

    /// A missing file among several is the caller's to report.
    bool mayAnswerWith(const QFileInfo& file) {
        // Only Yes makes this true. The box that offers just Ok therefore always refuses, and the
        // file dialog stays open for another name.
        const auto warn = [&](const char* text, QMessageBox::StandardButtons buttons) {
            QMessageBox box(QMessageBox::Warning, windowTitle(), file.fileName() + text, buttons,
                            this);
            // A file name may contain characters that Qt would otherwise take for markup.
            box.setTextFormat(Qt::PlainText);
            // Pressing Enter without reading must not replace a file.
            box.setDefaultButton(QMessageBox::No);
            return box.exec() == QMessageBox::Yes;
        };
        if (fileMode() == ExistingFile && !file.exists())
            return warn(" was not found.", QMessageBox::Ok);
        if (fileMode() == AnyFile && file.exists())
            return warn(" already exists.\nDo you want to replace it?",
                        QMessageBox::Yes | QMessageBox::No);
        return true;
    }

    QLineEdit* nameField_ = nullptr;
    static inline QString lastFolder;
};

} // namespace

Answer messageBox(MessageKind kind, std::string_view caption, std::string_view text) {
    QMessageBox box(frontWindow());
    box.setWindowTitle(toQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    // Errors and notices have a single button, so however the box is closed the answer is ok.
    if (kind != MessageKind::question) {
        box.setIcon(kind == MessageKind::error ? QMessageBox::Critical : QMessageBox::Information);
        box.exec();
        return Answer::ok;
    }

    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::yes;
    case QMessageBox::No:
        return Answer::no;
    // Escape and the close box arrive here too, since Qt reports them as the Cancel button.
    default:
        return Answer::cancel;
    }
}

std::optional<std::filesystem::path> getOpenFileName(const std::vector<FileFilter>& filters) {
    return FileDialog(QFileDialog::ExistingFile, filters).askForOne();
}

std::vector<std::filesystem::path> getOpenFileNames(const std::vector<FileFilter>& filters) {
    // In this mode mayAnswerWith() lets every name pass, so the result may include files that do
    // not exist. It is empty if the user cancels.
    return FileDialog(QFileDialog::ExistingFiles, filters).ask();
}

std::optional<std::filesystem::path> getSaveFileName(const std::vector<FileFilter>& filters) {
    // AnyFile makes the constructor choose a save dialog, and mayAnswerWith() ask before an
    // existing file is accepted.
    return FileDialog(QFileDialog::AnyFile, filters).askForOne();
}

} // namespace gravelop
