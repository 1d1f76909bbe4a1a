// Message boxes and file dialogs.
#include "toolkit/prompts.h"

#include "toolkit/files.h"
#include "toolkit/internal/front_window.h"
#include "toolkit/internal/qt_types.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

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

        // Enter does nothing for a name that is not found, so it is put right before that.
        nameEdit_ = findChild<QLineEdit*>();
        connect(nameEdit_, &QLineEdit::returnPressed, [this] { matchTypedCase(); });
    }

    std::vector<std::filesystem::path> ask() {
        std::vector<std::filesystem::path> chosen;
        if (exec() != Accepted)
            return chosen;
        for (const QString& file : selectedFiles()) {
            const std::filesystem::path& path = chosen.emplace_back(toPath(QDir::cleanPath(file)));
            lastFolder = fromPath(path.parent_path());
        }
        return chosen;
    }

    std::optional<std::filesystem::path> askForOne() {
        const std::vector<std::filesystem::path> chosen = ask();
        return chosen.empty() ? std::nullopt : std::optional(chosen.front());
    }

protected:
    void accept() override {
        matchTypedCase();
        QFileDialog::accept();
    }

private:
    void matchTypedCase() {
        const std::filesystem::path typed = toPath(directory().filePath(nameEdit_->text()));
        if (const std::filesystem::path found = matchCase(typed); found != typed)
            nameEdit_->setText(fromPath(found));
    }

    static inline QString lastFolder;
    QLineEdit* nameEdit_ = nullptr;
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
