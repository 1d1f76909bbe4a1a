// Reading, replacing and finding files.
#include "toolkit/files.h"

#include "toolkit/internal/qt_types.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace gravelop {
namespace {

Error errorOf(const QFileDevice& file) {
    return {file.errorString().toStdString() + "."};
}

/// Goes by the file's own marks, since the system lets an administrator write anything.
bool isReadOnly(const QFileInfo& file) {
    constexpr auto anyWriter = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return file.exists() && !(file.permissions() & anyWriter);
}

} // namespace

Result<std::string> readFile(const std::filesystem::path& path) {
    QFile file(fromPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return errorOf(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return errorOf(file);
    return bytes.toStdString();
}

std::optional<Error> replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    if (isReadOnly(QFileInfo(fromPath(path))))
        return Error{"The file is read-only."};

    // commit() overlooks a failure of its own last flush, and would put half a file in place.
    QSaveFile file(fromPath(path));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
                         file.flush() && file.commit();
    return written ? std::nullopt : std::optional(errorOf(file));
}

std::filesystem::path matchCase(const std::filesystem::path& path) {
    const QFileInfo wanted(fromPath(path));
    if (wanted.exists())
        return path;
    const QString wantedName = wanted.fileName();
    for (const QString& name : wanted.dir().entryList(QDir::Files, QDir::Name))
        if (name.compare(wantedName, Qt::CaseInsensitive) == 0)
            return path.parent_path() / toPath(name);
    return path;
}

} // namespace gravelop
