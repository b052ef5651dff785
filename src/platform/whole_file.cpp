#include "platform/whole_file.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace vendaro {

QString replaceFile(const QString& path, const QByteArray& content,
                    QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    // Unbuffered, so that the write itself meets a full disk. In Qt 6.4 a buffer that fails to
    // reach the disk only shows at the flush inside commit(), and commit() then still renames the
    // short new file into place and returns true.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A folder that keeps no permissions still keeps the file.
    if (permissions)
        file.setPermissions(permissions);
    // Left uncommitted, the new file is removed with `file`.
    if (file.write(content) != content.size())
        return file.errorString();
#ifdef Q_OS_UNIX
    // commit() syncs the new file too, but goes on when that fails: a file system that finds
    // itself full only then, as one over the network may, would get a short file in place.
    if (fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
#endif
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace vendaro
