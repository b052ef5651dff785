#pragma once

#include "engine/widgets.h"

namespace vendaro::sim {

/// The whole number with which a label ends, or 0.
inline int amountIn(const Label& label)
{
    const QString& text = label.text();
    const auto lastOther =
        std::find_if_not(text.rbegin(), text.rend(), [](QChar c) { return c.isDigit(); });
    return QStringView(lastOther.base(), text.end()).toInt();
}

} // namespace vendaro::sim
