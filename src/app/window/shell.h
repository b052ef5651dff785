#pragma once

#include "app/window/word_wrap.h"
#include "engine/widget.h"

namespace vendaro {

class Engine;

/// All that QML knows of the application: the scene to show, the texts, and where input goes.
class Shell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* idleView READ idleView CONSTANT)
    Q_PROPERTY(QObject* systemOverlay READ systemOverlay CONSTANT)
    /// Sets captions in lines that break only between words.
    Q_PROPERTY(QObject* words READ words CONSTANT)
    STATE(QObject*, scene, Scene, nullptr)
    STATE(int, language, Language, 0)
    /// The language whose letters the texts are set for. It follows the choice at once, ahead of
    /// the texts, so that no new text is laid out in a family without its letters.
    STATE(int, fontLanguage, FontLanguage, 0)
    /// Whether the sentences of the caption language read from right to left, whatever letter
    /// begins them. Only the sentences do: the layout is the same in every language.
    Q_PROPERTY(bool readsRightToLeft READ readsRightToLeft NOTIFY languageChanged)

public:
    explicit Shell(Engine& engine) : engine_(engine) {}

    /// The views that outlast scenes. A platform that draws for itself has no overlay.
    QObject* idleView() const;
    QObject* systemOverlay() const;
    QObject* words() { return &words_; }
    bool readsRightToLeft() const;
    const WordWrap& wordWrap() const { return words_; }

    Q_INVOKABLE QString text(int language, const QString& key) const;
    /// How many characters a reader counts in `text`: a letter with its marks, or an emoji with
    /// its joiners and modifiers, is one.
    Q_INVOKABLE int characters(const QString& text) const;
    Q_INVOKABLE void pressBackKey();
    Q_INVOKABLE void requestClose();

private:
    Engine& engine_;
    WordWrap words_;
};

} // namespace vendaro
