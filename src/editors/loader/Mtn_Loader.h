#pragma once
// "Object Loader": opens an all-data file of the editor into a store of its own (the panel's),
// apart from the editor's store, and either writes every user object of the file into the
// instrument under its own ID, or lets the user browse the file's multis, programs, FX chains and
// algorithms, see what each multi or program depends on, and send a choice. Its own menu bar:
// File (load, save, close), Send Objects (all user data, each kind, programs or multis with what
// they depend on) and Display Dependencies (the reports of every program or multi of the file).
//
// Opened only by the application's File > Load command (ShowMe). A file is read whole or refused
// with the reason; a file read into the window never empties it (its objects take the places of
// their IDs, the earlier file's other objects stay), and a cancelled open dialog changes nothing.
#include "editors/shell/MenuCommandWindow.h"
#include "platform/SingleWindow.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class MtnClass;
class MtnLoadCont;
class QLabel;
class QMenuBar;
class QProgressBar;

class Mtn_Loader : public QMainWindow, public SingleWindow<Mtn_Loader>, public MenuCommandWindow {
    friend class SingleWindow<Mtn_Loader>;

public:
    using Int = int64_t;

    MtnLoadCont* MtnPrgC = nullptr;
    QLabel* PathL = nullptr;
    QProgressBar* pbAR = nullptr;
    QWidget* content() const { return content_; }

    // Asks for a file, shows what it holds in "Select Load Mode" and acts on the answer.
    void ShowMe();
    // Reads a file chosen in the open dialog (ask, or an empty path) or the file at path into the
    // panel, joining what it held, and shows its path; false (nothing changed) when the dialog was
    // cancelled or the file was refused, which the user is told with the reason.
    bool LoadTo_ALLarr(bool ask, const std::string& path);
    void ResizeMe();

    // The window's menu commands by item name (the same names as its menu bar's items).
    bool handlesMenuCommand(const std::string& itemName) const override;
    bool runMenuCommand(const std::string& itemName) override;
    QMenuBar* loaderMenuBar() const { return menuBar_; }

protected:
    void paintEvent(class QPaintEvent*) override;
    // Escape and Ctrl+W close the window, as they close every window the menus open.
    void keyPressEvent(class QKeyEvent* event) override;
    bool eventFilter(QObject* watched, class QEvent* event) override;

private:
    Mtn_Loader();
    // The store of a file (dialog or path); nullptr when cancelled or refused (the user is told).
    std::unique_ptr<MtnClass> readFile(bool ask, const std::string& path, std::string* shownPath);
    std::unique_ptr<MtnClass> mergedWith(const MtnClass& file) const;
    void apply(std::unique_ptr<MtnClass> store, const std::string& shownPath);
    void AddMenuHandlers();
    void buildMenuBar();
    void showReport(bool multi);
    bool saveEditorData();

    QWidget* content_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<std::string, std::function<bool()>> handlers_;
};
