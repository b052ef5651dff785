#pragma once

#include <QRectF>
#include <QStringList>

#include <vector>

class QQuickItem;

namespace vendaro::shots {

/// The boxes of the letters that a text item draws, in the scene's coordinates: each glyph's own
/// ink, placed where the item lays out its lines. Empty for an item that shows nothing to read.
std::vector<QRectF> inkOf(const QQuickItem& text);

/// Every text shown under `root` that an item drawn after it covers in part, each described on one
/// line: a filled rectangle or the opaque pixels of a picture over some of its letters and not all.
/// A text hidden whole is no fault, nor one whose covered letters its own clip has cut away.
QStringList coveredTexts(QQuickItem& root);

/// Every text shown under `root` whose letters are drawn smaller than `smallest` pixels of the
/// scene, each described on one line.
QStringList smallTexts(QQuickItem& root, double smallest);

/// Every line that names a player whose name, of twelve characters or fewer, it shortens, each
/// described on one line.
QStringList shortenedNames(QQuickItem& root);

} // namespace vendaro::shots
