#include "platform/whole_file.h"

#include <QSaveFile>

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
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace vendaro
