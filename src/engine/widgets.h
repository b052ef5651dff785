#pragma once

#include "engine/widget.h"

#include <QColor>
#include <QPointF>

#include <functional>

namespace vendaro {

/// Something that is drawn. An invalid tint leaves the colour to the theme.
class Graphic : public Widget {
    Q_OBJECT
    STATE(QColor, tint, Tint, {})
    /// The resource that plays while `animating` is set: "Animation/..." in ui/Animation.
    STATE(QString, animation, Animation, {})
    STATE(bool, animating, Animating, false)

public:
    using Widget::Widget;

    void animate(const QString& resource);
};

/// The script of the letters of `text` that need a family of their own, as "Devanagari", or
/// nothing. Gujarati and Bengali are tested before Devanagari, whose full stop they share.
QString scriptOf(const QString& text);

/// A text. It is always drawn as plain text.
class Label : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// The `scriptOf` the text. It changes before the text does, so that the screen can be ready
    /// with a family for the new letters before it lays them out.
    Q_PROPERTY(QString script READ script NOTIFY scriptChanged)
    /// A player's name that the text starts or ends with. Where the line does not fit, the screen
    /// ends the name alone in an ellipsis and keeps the rest of the words whole.
    STATE(QString, name, Name, {})

public:
    using Graphic::Graphic;

    const QString& text() const { return text_; }
    const QString& script() const { return script_; }
    void setText(const QString& text);

    /// Shows `words`, which start or end with the player's `name`.
    void setText(const QString& words, const QString& name);

    Q_SIGNAL void textChanged();
    Q_SIGNAL void scriptChanged();

private:
    void setScriptOf(const QString& text);

    QString text_;
    QString script_;
};

/// A picture. The tint multiplies it.
class Image : public Graphic {
    Q_OBJECT
    /// A packaged picture ("Sprites/..."), a "data:" address, or nothing.
    STATE(QString, sprite, Sprite, {})
    /// How much of a progress picture is drawn, from 0 to 1.
    STATE(double, fill, Fill, 1)
    /// The centre, on the canvas, of a picture that the game moves.
    STATE(QPointF, position, Position, {})
    STATE(double, scale, Scale, 1)

public:
    using Graphic::Graphic;

    /// Moves at most `distance` towards `target`, and tells whether it now stands on it.
    bool moveTowards(QPointF target, double distance);
};

/// Something that a player operates. The operations that QML and tests call do nothing unless a
/// player could use the control at that moment.
class Control : public Graphic {
    Q_OBJECT
    STATE(bool, interactable, Interactable, true)
    /// In place but not to be seen, and so not to be used.
    STATE(bool, transparent, Transparent, false)

public:
    explicit Control(const Placement& placement);
    ~Control() override;

    bool isUsable() const { return interactable() && !transparent() && isReachable(); }
};

class Button : public Control {
    Q_OBJECT
    STATE(QString, text, Text, {})
    STATE(QString, sprite, Sprite, {})

public:
    using Control::Control;

    /// Sets what a press does, in place of what it did before.
    void onClick(std::function<void()> handler) { handler_ = std::move(handler); }

    /// A player's press. Tells whether it was taken.
    Q_INVOKABLE bool press();

private:
    std::function<void()> handler_;
};

class Toggle : public Control {
    Q_OBJECT
    STATE(QString, text, Text, {})
    STATE(bool, isOn, IsOn, false)

public:
    using Control::Control;

    /// Sets what follows every change of `isOn`, whether a player or the game made it.
    void onValueChanged(std::function<void()> handler);

    /// A player's press, which flips the toggle. Tells whether it was taken.
    Q_INVOKABLE bool press();
};

/// A value within a range.
class Slider : public Control {
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum NOTIFY changed)
    Q_PROPERTY(double maximum READ maximum NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY changed)

public:
    using Control::Control;

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }

    /// The nearest whole number; an exact half goes to the even neighbour.
    int wholeValue() const;

    /// A maximum below the minimum leaves the minimum as the only value.
    void setRange(double minimum, double maximum);

    /// Holds the value within the range.
    void setValue(double value);

    /// A player's drag. Tells whether it was taken.
    Q_INVOKABLE bool drag(double value);

Q_SIGNALS:
    void changed();

private:
    double minimum_ = 0;
    double maximum_ = 100;
    double value_ = 0;
};

class TextField : public Control {
    Q_OBJECT
    STATE(QString, text, Text, {})
    STATE(QString, placeholder, Placeholder, {})
    /// The most characters that a player can type. A longer text that was set stays, and can only
    /// be shortened.
    STATE(int, limit, Limit, 200)
    /// Whether it has the keyboard. Clearing this takes the keyboard away.
    STATE(bool, editing, Editing, false)
    /// The share of the screen by which its panel is raised over an on-screen keyboard.
    STATE(double, lift, Lift, 0)

public:
    using Control::Control;

    /// Sets what follows a player's typing. `setText` does not run it.
    void onEdited(std::function<void()> handler) { edited_ = std::move(handler); }

    /// Sets what the Enter key does.
    void onSubmitted(std::function<void()> handler) { submitted_ = std::move(handler); }

    /// A player's typing, given as the whole new text. Tells whether it was taken.
    Q_INVOKABLE bool edit(const QString& text);
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void reportFocus(bool hasFocus) { setEditing(hasFocus); }

private:
    std::function<void()> edited_;
    std::function<void()> submitted_;
};

} // namespace vendaro
