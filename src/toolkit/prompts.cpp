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

namespace gravelop {
namespace {

/// Qt's own dialog, since those of the desktops take LEVEL01.CK1 and level01.ck1 for two names.
class FileDialog : public QFileDialog {
public:
    FileDialog(FileMode mode, const std::vector<FileFilter>& filters) : QFileDialog(frontWindow()) {
        setOptions(DontUseNativeDialog | HideNameFilterDetails);
        setFileMode(mode);
        setAcceptMode(mode == AnyFile ? AcceptSave : AcceptOpen);
        setDirectory(lastFolder.isEmpty() ? QDir::currentPath() : lastFolder);

        QStringList nameFilters;
        for (const auto& [description, pattern] : filters) {
            // "*.*" means every file, also one with no dot in its name.
            const std::string wildcard = pattern == "*.*" ? "*" : pattern;
            nameFilters << QString("%1 (%2)").arg(toQString(description), toQString(wildcard));
        }
        setNameFilters(nameFilters);

        // Qt greys the button out for a name that it finds only in another letter case.
        connect(findChild<QLineEdit*>(), &QLineEdit::textChanged, [this](const QString& name) {
            const auto which =
                acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
            findChild<QDialogButtonBox*>()->button(which)->setEnabled(!name.isEmpty());
        });
    }

    std::vector<std::filesystem::path> ask() {
        if (exec() != Accepted)
            return {};
        std::vector<std::filesystem::path> chosen = namedFiles();
        lastFolder = fromPath(chosen.front().parent_path());
        return chosen;
    }

    std::optional<std::filesystem::path> askForOne() {
        const std::vector<std::filesystem::path> chosen = ask();
        return chosen.empty() ? std::nullopt : std::optional(chosen.front());
    }

protected:
    void accept() override {
        const std::vector<std::filesystem::path> files = namedFiles();
        if (files.empty())
            return;
        const QString first = fromPath(files.front());
        if (fileMode() == ExistingFiles && !QFileInfo(first).isDir()) {
            // A missing file among several is the caller's to report.
            QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
            return;
        }
        if (first != selectedFiles().front()) // so that Qt asks before that file is replaced
            findChild<QLineEdit*>()->setText(first);
        QFileDialog::accept();
    }

private:
    std::vector<std::filesystem::path> namedFiles() const {
        std::vector<std::filesystem::path> files;
        for (const QString& name : selectedFiles())
            files.push_back(matchCase(toPath(QDir::cleanPath(name))));
        return files;
    }

    static inline QString lastFolder;
};

} // namespace

Answer messageBox(MessageKind kind, std::string_view caption, std::string_view text) {
    QMessageBox box(frontWindow());
    box.setWindowTitle(toQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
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
    default:
        return Answer::cancel;
    }
}

std::optional<std::filesystem::path> getOpenFileName(const std::vector<FileFilter>& filters) {
    return FileDialog(QFileDialog::ExistingFile, filters).askForOne();
}

std::vector<std::filesystem::path> getOpenFileNames(const std::vector<FileFilter>& filters) {
    return FileDialog(QFileDialog::ExistingFiles, filters).ask();
}

std::optional<std::filesystem::path> getSaveFileName(const std::vector<FileFilter>& filters) {
    return FileDialog(QFileDialog::AnyFile, filters).askForOne();
}

} // namespace gravelop
