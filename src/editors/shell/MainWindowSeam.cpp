/*
 * Forwards each request from an editor window to the function installed for it in one shared Hooks
 * object. Every forwarder tests its hook first, because calling an empty std::function throws;
 * without a hook, commands do nothing and questions answer false. Hooks are looked up at each
 * call, so one installed or replaced later takes effect at once.
 */
#include "editors/shell/MainWindowSeam.h"

#include <QContextMenuEvent>

namespace MainWindowSeam {

Hooks& hooks()
{
    // Built on the first call, so code that installs hooks during static initialization finds it
    // ready whatever the order of the source files.
    static Hooks h;
    return h;
}

void frontEditor(Int code)
{
    if (hooks().frontEditor)
        hooks().frontEditor(code);
}

bool quitting() { return hooks().quitting && hooks().quitting(); }

void listUserPrograms(Int id)
{
    if (hooks().listUserPrograms)
        hooks().listUserPrograms(id);
}

void programWrittenOver(Int id)
{
    if (hooks().programWrittenOver)
        hooks().programWrittenOver(id);
}

void storedProgramsWritten()
{
    if (hooks().storedProgramsWritten)
        hooks().storedProgramsWritten();
}

void listUserMultis(Int id)
{
    if (hooks().listUserMultis)
        hooks().listUserMultis(id);
}

bool windowMenuOnContextClick() { return hooks().windowMenuOnContextClick && hooks().windowMenuOnContextClick(); }

void windowMenu(QWidget* window, Int x, Int y)
{
    if (hooks().windowMenu)
        hooks().windowMenu(window, x, y);
}

// Ignoring the event lets Qt offer it to the parent widget. Otherwise the menu gets the global
// position, since it opens at a screen point.
void offerWindowMenu(QWidget* window, QContextMenuEvent* e)
{
    if (!windowMenuOnContextClick()) {
        e->ignore();
        return;
    }
    const QPoint at = e->globalPos();
    windowMenu(window, at.x(), at.y());
}

void copyZone(Int zone)
{
    if (hooks().copyZone)
        hooks().copyZone(zone);
}

// False can mean a missing hook as well as a paste that failed; the caller cannot tell which.
bool pasteZone(Int zone) { return hooks().pasteZone && hooks().pasteZone(zone); }

bool selectProgram(Int channel, Int id) { return hooks().selectProgram && hooks().selectProgram(channel, id); }

bool selectMulti(Int id) { return hooks().selectMulti && hooks().selectMulti(id); }

void writeStoredMulti(Int number)
{
    if (hooks().writeStoredMulti)
        hooks().writeStoredMulti(number);
}

void selectChannel(Int channel)
{
    if (hooks().selectChannel)
        hooks().selectChannel(channel);
}

void pressChannelButton(Int channel)
{
    if (hooks().pressChannelButton)
        hooks().pressChannelButton(channel);
}

void editMultiChanged()
{
    if (hooks().editMultiChanged)
        hooks().editMultiChanged();
}

void hideProgramSearch()
{
    if (hooks().hideProgramSearch)
        hooks().hideProgramSearch();
}

void clearObjectStatus()
{
    if (hooks().clearObjectStatus)
        hooks().clearObjectStatus();
}

} // namespace MainWindowSeam
