#pragma once

#include <QLoggingCategory>

namespace vendaro {

/// Silent unless QT_LOGGING_RULES has "vendaro.adverts.debug=true".
Q_DECLARE_LOGGING_CATEGORY(advertLog)

} // namespace vendaro
