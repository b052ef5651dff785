#pragma once

#include "support/window/test_window.h"

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <vector>

namespace vendaro::test {

/// A widget as QML items hold it in their `model` or `view`, for comparing with their properties.
inline QVariant refer(const QObject& widget)
{
    return QVariant::fromValue(const_cast<QObject*>(&widget));
}

/// The first visible item under `root` whose property `name` holds `value`.
inline QQuickItem* findItem(QQuickItem& root, const char* name, const QVariant& value)
{
    if (!root.isVisible())
        return nullptr;
    if (root.property(name) == value)
        return &root;
    for (QQuickItem* child : root.childItems())
        if (QQuickItem* found = findItem(*child, name, value))
            return found;
    return nullptr;
}

/// Every visible item under `root` whose property `name` holds `value`, in the order of the tree.
inline void findItems(QQuickItem& root, const char* name, const QVariant& value,
                      std::vector<QQuickItem*>& found)
{
    if (!root.isVisible())
        return;
    if (root.property(name) == value)
        found.push_back(&root);
    for (QQuickItem* child : root.childItems())
        findItems(*child, name, value, found);
}

/// The first visible item in the window whose property `name` holds `value`.
inline QQuickItem* findItem(const TestWindow& window, const char* name, const QVariant& value)
{
    return findItem(*window.window().contentItem(), name, value);
}

} // namespace vendaro::test
