#pragma once

#include "engine/engine.h"
#include "engine/stage.h"

namespace vendaro {

/// One whole screen: its views, as WIDGET members, and the components that drive them. Declare the
/// views first, so that they outlive their components.
class Scene : public Panel {
    Q_OBJECT

public:
    Scene(Engine& engine, const char* name) : Panel(Placement{&engine.stage(), name}) {}

    /// The player has asked to close the window. Unless a scene knows better, that quits.
    virtual void onCloseRequested(Engine& engine) { engine.quit(); }

    /// The language of the captions that belong to the layout.
    virtual int captionLanguage(const RunRecord& record) const { return record.lanTagValue; }
};

} // namespace vendaro
