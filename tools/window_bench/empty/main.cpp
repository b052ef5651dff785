// The least that a Qt Quick program can be, in a window of the game's size: the reference for the
// game's start-up time and memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 576; height: 1024; visible: true }");
    return QGuiApplication::exec();
}
