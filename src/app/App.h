#pragma once
// The application object: the editor's life cycle (opening routine, closing routine, restart),
// the registry of menu commands and the front-editor bookkeeping of the Edit menu.
//
// The opening routine builds the global state in a fixed order and opens no window; the splash
// window finishes the start-up on its timer. The closing routine closes the MIDI ports and
// saves the MIDI settings, the settings file, the object data files and the program library,
// in that order; a failing step does not keep the later ones from saving.
#include <QMenuBar>
#include <QPointer>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A window with menu commands of its own: when it is in front, its handler for an item name
// runs instead of the application's.
class MenuCommandWindow {
public:
    virtual ~MenuCommandWindow() = default;
    // True when the window took the command.
    virtual bool handlesMenuCommand(const std::string& itemName) const = 0;
    virtual bool runMenuCommand(const std::string& itemName) = 0;
};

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
    void Open_Editor();
    void RestartApp();
    void Close_Editor();

    // ---- Application services ----
    QMenuBar* menuBar() const { return menuBar_; }
    void setMenuBar(QMenuBar* bar) { menuBar_ = bar; }
    static std::string shortVersion();
    // Asks the application to quit (the closing routine runs once, on the way out).
    void quit();

    // Raised only around the main window's close inside the restart, so that the close keeps
    // the application running.
    bool cancelquit = false;

    // The steps of the opening and closing routines in the order they ran (newest last).
    const std::vector<std::string>& lifecycleTrace() const { return trace_; }
    void clearLifecycleTrace() { trace_.clear(); }
    // True when the closing routine has run for this quit.
    bool closed() const { return closed_; }

private:
    App() = default;
    void step(const char* name, const std::function<void()>& code);
    bool speechToggle();
    bool fileExit();
    void hideItem(const char* name);

    std::map<std::string, std::pair<std::string, MenuHandler>> handlers_; // by lower-case name
    std::vector<std::string> handlerOrder_;
    QPointer<QMenuBar> menuBar_;
    std::vector<std::string> trace_;
    bool closed_ = false;
};
