#include "studio.h"

#include "common/resource_manager.h"

namespace vendaro::shots {

Studio::Studio(const QDir& folder, int language, QSize size, const test::DeviceOptions& options)
    : device(options), window(device, size), folder_(folder)
{
    device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, language);
    device.engine.record.lanTagValue = language;
}

void Studio::shoot(const QString& name)
{
    if (!window.grab().save(folder_.filePath(name + ".png")))
        failures_.append("cannot save " + name);
}

void Studio::shoot(const QString& name, const Widget& subject)
{
    if (!device.runUntil([&subject] { return subject.isVisible(); }))
        failures_.append(name + ": " + subject.path() + " never showed");
    shoot(name);
}

void Studio::click(const Control& control)
{
    if (!device.runUntil([&control] { return control.isUsable(); }) || !window.click(control))
        failures_.append(control.path() + " cannot be clicked");
}

QStringList Studio::failures()
{
    window.close();
    return failures_ + window.warnings() + window.fontWarnings();
}

} // namespace vendaro::shots
