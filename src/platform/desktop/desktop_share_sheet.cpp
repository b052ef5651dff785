/*
 * Saves a picture of the game's window as a PNG, and shares by filling the clipboard and showing a
 * notice for a few seconds.
 */
#include "platform/desktop/desktop_share_sheet.h"

#include "platform/system_overlay.h"
#include "platform/whole_file.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

namespace vendaro {
namespace {

constexpr double noticeSeconds = 4;

// Takes the first Qt Quick window among the top-level ones. If there is none, the null image
// cannot be saved, and saveScreenshot() reports that it cannot be drawn.
QImage grabScreen()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* game = qobject_cast<QQuickWindow*>(window))
            return game->grabWindow().convertToFormat(QImage::Format_RGB888);
    return {};
}

} // namespace

DesktopShareSheet::DesktopShareSheet(Engine& engine, ShareNoticeView& notice, QString cacheFolder)
    : Component(engine), notice_(notice), cacheFolder_(std::move(cacheFolder))
{
}

QString DesktopShareSheet::saveScreenshot(const QString& fileName)
{
    QString path = QDir(cacheFolder_).filePath(fileName);
    // Drawn in memory first, so that a disk that fills up leaves the earlier screenshot whole.
    QBuffer picture;
    // Failure is assumed until the picture has been drawn. After that the file steps set the
    // result, and an empty text means success.
    QString error = "it cannot be drawn";
    if (grabScreen().save(&picture, "PNG"))
        error = QDir().mkpath(cacheFolder_) ? replaceFile(path, picture.data())
                                            : "its folder cannot be made";
    if (error.isEmpty())
        return path;
    qWarning().noquote() << "Cannot write the screenshot" << path + ':' << error;
    return {};
}

void DesktopShareSheet::share(const SharedItem& item)
{
    QGuiApplication::clipboard()->setText(item.text);
    notice_.file.setText(QDir::toNativeSeparators(item.file));
    notice_.show();
    // Each share takes a new number, and its timer hides the notice only if that number is still
    // the latest. With shares at 0 and 3 seconds, the timer at 4 does nothing and the notice goes
    // at 7.
    after(noticeSeconds, [this, count = ++shareCount_] {
        if (count == shareCount_)
            notice_.hide();
    });
}

} // namespace vendaro
