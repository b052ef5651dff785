#pragma once

#include <QString>

namespace vendaro {

struct SharedItem {
    QString file; ///< empty when there is only the text
    QString subject;
    QString text;
    QString application; ///< the only one to offer it to; empty lets the player pick
};

/// Hands pictures and texts to other applications.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Writes the whole screen as an RGB PNG of that name in the cache folder. Gives the file's
    /// path, or an empty text if it could not be written.
    virtual QString saveScreenshot(const QString& fileName) = 0;

    virtual bool isInstalled(const QString& application) const = 0;
    virtual void share(const SharedItem& item) = 0;
};

} // namespace vendaro
