#pragma once
// The application object: the editor's life cycle (opening routine, closing routine, restart),
// the registry of menu commands and the front-editor bookkeeping of the Edit menu.
//
// The opening routine builds the global state in a fixed order and opens no window; the splash
// window finishes the start-up on its timer. The closing routine closes the MIDI ports and
// saves the MIDI settings, the settings file, the object data files and the program library,
// in that order; a failing step does not keep the later ones from saving.
#include "editors/shell/MenuCommandWindow.h"

#include <QMenuBar>
#include <QPointer>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

class App {
public:
    using Int = int64_t;
    using MenuHandler = std::function<bool()>;

    // The running application object (made on first use).
    static App& instance();
    static bool exists();
    // Creates the Qt application, runs the start-up, the event loop and the shut-down.
    static int run(int argc, char** argv);
    // Inside a running Qt application: registers the menu commands, runs the opening routine,
    // shows the splash window, runs the event loop until the editor quits, then the closing
    // routine.
    int runEditor();

    // ---- Events ----
    // Every failure that no handler caught ends here: it is logged and the editor goes on.
    bool Event_UnhandledException(const std::exception& error);
    void Event_Open();
    void Event_Close();

    // ---- Menu commands ----
    // Registers a handler under a menu item name; names compare without regard to case.
    void _AddMenuHandler(const std::string& name, MenuHandler handler);
    void _ApplicationAddMenuHandlers();
    // A menu item was chosen: the front window's own handler, else the registered one.
    // Answers the handler's result (false when no handler took it).
    bool menuItemChosen(const std::string& itemName);
    bool hasMenuHandler(const std::string& name) const;
    std::vector<std::string> registeredMenuNames() const;

    // ---- Front editor and Edit menu ----
    void FRM_FunctionSet(Int code);
    void LangAppMenu();

    // ---- Life cycle ----
    // A run of the editor begins (the opening routine's first step): no quit under way, nothing
    // closed yet.
    void beginRun();
    void Open_Editor();
    void RestartApp();
    void Close_Editor();

    // ---- Application services ----
    QMenuBar* menuBar() const { return menuBar_; }
    void setMenuBar(QMenuBar* bar) { menuBar_ = bar; }
    static std::string shortVersion();
    // Quits once the user has agreed: closes every window, none can refuse, and ends the event loop
    // with every loop nested in it (the closing routine runs once, on the way out).
    void quit();
    // The system asks the editor to end (a logout, a shutdown, its terminal closed: SIGTERM,
    // SIGHUP, SIGINT; platform/Ending.h): it quits without a question, nobody being there to
    // answer one, and its closing routine saves as at any quit, telling the error output what it
    // could not save. A long loop under way finishes first.
    void endOnRequest(int signal);
    // True from the quit on, until the editor opens again.
    bool quitting() const { return quitting_; }
    // The one question before quitting (File -> Quit and closing the main window alike): with
    // unsaved edits it names them and asks whether to discard them; without, it asks only while
    // "Prompt on exit" is on. True when the editor may quit.
    bool confirmQuit();
    // An edit that quitting would lose, named for the question (data-driven: one line per kind);
    // `plural` for a name the verb agrees with as with many ("the global settings have").
    void addUnsavedEdits(const std::string& what, std::function<bool()> unsaved, bool plural = false);

    // Raised only around the main window's close inside the restart, so that the close keeps
    // the application running.
    bool cancelquit = false;

    // The steps of the opening and closing routines in the order they ran (newest last).
    const std::vector<std::string>& lifecycleTrace() const { return trace_; }
    void clearLifecycleTrace() { trace_.clear(); }
    // True when the closing routine has run for this quit.
    bool closed() const { return closed_; }
    // True when the opening routine found another running editor using the settings or data
    // folders, or could not claim one for itself alone: it said so and stopped, and the closing
    // routine writes nothing.
    bool foldersInUse() const { return foldersInUse_; }

private:
    App() = default;
    void step(const char* name, const std::function<void()>& code);
    bool speechToggle();
    // Claims the settings and data folders (platform/FolderClaim.h); says so when another editor
    // holds them or when one cannot be claimed.
    bool claimFolders();
    bool fileExit();
    // The closing routine run by an exit nobody planned from the opening routine to the end of the
    // event loop (the display's connection lost): without a box and without entering the event
    // loop again.
    void closeAtExit();
    void hideItem(const char* name);

    std::map<std::string, std::pair<std::string, MenuHandler>> handlers_; // by lower-case name
    std::vector<std::string> handlerOrder_;
    QPointer<QMenuBar> menuBar_;
    std::vector<std::string> trace_;
    struct UnsavedKind {
        std::string what;
        std::function<bool()> unsaved;
        bool plural = false;
    };
    std::vector<UnsavedKind> unsaved_;
    bool closed_ = false;
    bool quitting_ = false;
    bool foldersInUse_ = false;
    int endSignal_ = 0; // the request the editor ended on, 0 for none
};
