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

std::filesystem::path spellingIn(const std::filesystem::path& folder,
                                 const std::filesystem::path& name) {
    if (QFileInfo::exists(fromPath(folder / name)))
        return name;
    const QStringList entries =
        QDir(fromPath(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    const QString wanted = fromPath(name);
    for (const QString& entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return toPath(entry);
    return name;
}

} // namespace

Result<std::string> readFile(const std::filesystem::path& path) {
    // Nothing of ours comes near this size, and a pipe or a device may never end.
    constexpr qint64 largestSize = qint64{64} << 20;
    const QFileInfo info(fromPath(path));
    if (info.exists() && !info.isFile())
        return Error{"It is not a regular file."};
    if (info.size() > largestSize)
        return Error{"The file is larger than 64 MB."};

    QFile file(info.filePath());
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
    std::filesystem::path matched;
    for (const std::filesystem::path& name : path)
        matched /= spellingIn(matched, name);
    return matched;
}

} // namespace gravelop
