#pragma once

#include "platform/settings.h"

#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <mutex>

namespace vendaro {

/// Stored settings in a JSON file. The file is replaced whole and atomically, off the main thread,
/// so that a kill at any moment leaves the old or the new one. A file that cannot be read is set
/// aside under another name, and the settings start empty. A write that fails, on a full disk say,
/// leaves the old file; it is logged, and tried again with the next change or flush.
class SettingsFile : public Settings {
public:
    explicit SettingsFile(QString path);
    ~SettingsFile() override;

    bool flush() override;
    void startFlush() override;
    Values storedValues() const override;
    bool isWriting() const override;

private:
    void changed() override;
    void startWriting();

    QString path_;
    QTimer gather_; ///< lets the changes of one frame go out together
    std::atomic<bool> lastWriteFailed_ = false;
    std::atomic<int> writes_ = 0; ///< begun and not ended
    mutable std::mutex storedLock_;
    Values stored_; ///< what the file holds
    QThreadPool writer_;
};

} // namespace vendaro
