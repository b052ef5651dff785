#pragma once

#include "engine/component.h"
#include "platform/share_sheet.h"

namespace vendaro {

struct ShareNoticeView;

/// A desktop has no share sheet: the text goes on the clipboard, and a notice says so and tells
/// where the screenshot is. No application counts as installed.
class DesktopShareSheet : public ShareSheet, public Component {
public:
    DesktopShareSheet(Engine& engine, ShareNoticeView& notice, QString cacheFolder);

    QString saveScreenshot(const QString& fileName) override;
    bool isInstalled(const QString& /*application*/) const override { return false; }
    void share(const SharedItem& item) override;

private:
    ShareNoticeView& notice_;
    QString cacheFolder_;
    int shareCount_ = 0;
};

} // namespace vendaro
