#pragma once

#include "app/window/shell.h"
#include "app/window/sliced_incubation.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

namespace vendaro {

/// Shows an engine in a window, and hands it the window's input and state.
class GameWindow : public QObject {
public:
    explicit GameWindow(Engine& engine);
    ~GameWindow() override;

    /// Lets the layout's own captions follow the language that the game has chosen.
    void syncLanguage();

    Engine& engine() const { return engine_; }
    QQmlEngine& qml() { return qml_; }
    QQuickWindow& window() const { return *window_; }
    const Shell& shell() const { return shell_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reportApplicationState();

    Engine& engine_;
    Shell shell_;
    SlicedIncubation incubation_;
    QQmlApplicationEngine qml_;
    QQuickWindow* window_ = nullptr;
};

} // namespace vendaro
