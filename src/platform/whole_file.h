#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace vendaro {

/// Puts `content` in the place of the file at `path`, whole and atomically, and returns an empty
/// text; or, when any step fails, leaves the file as it was, with nothing beside it, and returns
/// why. The new file takes `permissions`, where they are given and the folder keeps them.
QString replaceFile(const QString& path, const QByteArray& content,
                    QFileDevice::Permissions permissions = {});

} // namespace vendaro
