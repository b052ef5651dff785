#pragma once

#include <QLoggingCategory>

namespace vendaro {

/// Warnings always show. QT_LOGGING_RULES="vendaro.online.info=true" adds connection errors.
inline Q_LOGGING_CATEGORY(onlineLog, "vendaro.online", QtWarningMsg)

} // namespace vendaro
