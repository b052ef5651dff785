#pragma once

#include "common/seat.h"

#include <QObject>
#include <QString>

#include <memory>
#include <ranges>
#include <vector>

namespace vendaro {

class Stage;
class Widget;

/// The stacking order of the screen. A modal panel blocks every control on a lower layer.
namespace Layer {
inline constexpr int Screen = 0;
inline constexpr int Card = 10;
inline constexpr int Dialog = 20;
inline constexpr int Prompt = 30;
inline constexpr int Message = 40;
inline constexpr int Chrome = 50; ///< controls that stay within reach over a game's own panels
inline constexpr int Chat = 55;
inline constexpr int Result = 60;
inline constexpr int Overlay = 70; ///< waiting and reconnecting
inline constexpr int Exit = 80;
inline constexpr int Alert = 90;
inline constexpr int Advert = 100;
} // namespace Layer

/// How a widget starts out. Without a layer of its own it lies on its parent's.
struct Presence {
    bool shown = true;
    int layer = Layer::Screen;
    bool modal = false;
};

inline constexpr Presence hidden{.shown = false};

/// Hidden at first; while shown it blocks everything below `layer`.
constexpr Presence modal(int layer)
{
    return {.shown = false, .layer = layer, .modal = true};
}

/// On `layer` without blocking anything.
constexpr Presence onLayer(int layer, Presence presence = {})
{
    return {.shown = presence.shown, .layer = layer};
}

/// Where a widget is made: under which parent, by which name, and how it starts out.
struct Placement {
    Widget* parent;
    const char* name;
    Presence presence = {};
};

/// Declares a child widget together with the constant property through which QML reaches it:
/// `WIDGET(Button, doneButton)`, `WIDGET(Panel, hint, hidden)`, `WIDGET(Card, card, modal(10))`.
#define WIDGET(Type, name, ...)                                                                    \
    Q_PROPERTY(QObject* name READ name##Object CONSTANT)                                           \
public:                                                                                            \
    Type name{Placement{this, #name, Presence{__VA_ARGS__}}};                                      \
    QObject* name##Object()                                                                        \
    {                                                                                              \
        return &name;                                                                              \
    }

/// Declares a WidgetList that starts with `count` children. QML reads `name.items`.
#define WIDGETS(Type, name, count, ...)                                                            \
    Q_PROPERTY(QObject* name READ name##Object CONSTANT)                                           \
public:                                                                                            \
    WidgetList<Type> name{Placement{this, #name}, count, Presence{__VA_ARGS__}};                   \
    QObject* name##Object()                                                                        \
    {                                                                                              \
        return &name;                                                                              \
    }

/// Declares a value that C++ sets and QML shows: `name()`, `setName()` and `nameChanged`.
#define STATE(Type, name, Name, initial)                                                           \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                           \
public:                                                                                            \
    Type const& name() const                                                                       \
    {                                                                                              \
        return name##_;                                                                            \
    }                                                                                              \
    void set##Name(Type const& value)                                                              \
    {                                                                                              \
        if (name##_ == value)                                                                      \
            return;                                                                                \
        name##_ = value;                                                                           \
        Q_EMIT name##Changed();                                                                    \
    }                                                                                              \
    Q_SIGNAL void name##Changed();                                                                 \
                                                                                                   \
private:                                                                                           \
    Type name##_ = initial;                                                                        \
                                                                                                   \
public:

/// The state of one thing on the screen. Widgets form a tree under the Stage; QML mirrors them and
/// decides nothing.
class Widget : public QObject {
    Q_OBJECT
    Q_PROPERTY(int layer READ layer CONSTANT)
    STATE(bool, shown, Shown, true)
    /// Whether the widget takes touches. One that does not lets them through to what lies below
    /// it, and its controls are out of reach: so a modal panel that is still coming in never takes
    /// a touch meant for what it covers.
    STATE(bool, blocking, Blocking, true)

public:
    explicit Widget(const Placement& placement);
    ~Widget() override;

    void show() { setShown(true); }
    void hide() { setShown(false); }

    /// Shown, and so are all its parents.
    bool isVisible() const;

    /// Visible, and neither covered nor under a modal panel.
    bool isReachable() const;

    /// Puts this widget and its children out of reach whenever `cover` is visible.
    void setCover(const Widget& cover) { cover_ = &cover; }

    int layer() const { return layer_; }

    /// The names from the stage down to this widget, between dots; for logs and test failures.
    QString path() const;

protected:
    /// Makes the root of a tree.
    explicit Widget(Stage* stage) : stage_(stage) {}

    Stage& stage() const { return *stage_; }

private:
    Stage* stage_;
    const Widget* parent_ = nullptr;
    const Widget* cover_ = nullptr;
    int layer_ = Layer::Screen;
    bool isModal_ = false;
};

/// A widget that only groups others. Views derive from it.
class Panel : public Widget {
    Q_OBJECT

public:
    using Widget::Widget;
};

/// The part of a WidgetList that QML sees.
class WidgetListBase : public Widget {
    Q_OBJECT
    Q_PROPERTY(QObjectList items READ items NOTIFY itemsChanged)

public:
    using Widget::Widget;

    const QObjectList& items() const { return items_; }
    int size() const { return static_cast<int>(items_.size()); }

Q_SIGNALS:
    void itemsChanged();

protected:
    Widget& at(int index) const { return static_cast<Widget&>(*items_.at(index)); }
    void add(std::unique_ptr<Widget> item);
    void removeFirst(int count);

private:
    QObjectList items_;
    std::vector<std::unique_ptr<Widget>> owned_;
};

/// Widgets of one kind: the squares of the board, the rows of a table.
template <class Item>
class WidgetList : public WidgetListBase {
public:
    WidgetList(const Placement& placement, int count, Presence itemPresence)
        : WidgetListBase(placement), itemPresence_(itemPresence)
    {
        while (size() < count)
            append();
    }

    Item& operator[](int index) const { return static_cast<Item&>(at(index)); }
    Item& operator[](Seat seat) const { return (*this)[seat.index()]; }

    /// For range-for: `for (Button& button : buttons.all())`.
    auto all() const
    {
        return items() | std::views::transform(
                             [](QObject* item) -> Item& { return static_cast<Item&>(*item); });
    }

    Item& append()
    {
        add(std::make_unique<Item>(Placement{this, "", itemPresence_}));
        return (*this)[size() - 1];
    }

    using WidgetListBase::removeFirst;
    void clear() { removeFirst(size()); }

private:
    Presence itemPresence_;
};

} // namespace vendaro
