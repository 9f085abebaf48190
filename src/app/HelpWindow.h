#pragma once
// The editor's own documentation, shipped with it: the Help menu's "Help On-Line" (and the user's
// guide command) show the README in a window of its own, with its pictures, without a network.
// They do not hand a web address to the browser: the editor has no help page on the web, so a
// configured address would open a page that is not there, and the shipped README handed to a
// browser shows as its raw text without its pictures.
// The build puts README.md and docs/ into the bundle's Resources/docs; run from the source tree,
// the window reads them there.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <string>

class QTextBrowser;

class HelpWindow : public QWidget, public SingleWindow<HelpWindow> {
    friend class SingleWindow<HelpWindow>;

public:
    // Shows the documentation in front; false (and one message) when none is found.
    static bool showDocumentation();
    // Where the README is read from: the bundle's copy, else the source tree's; empty when neither.
    static std::string documentPath();

    QTextBrowser* text() const { return text_; }

private:
    HelpWindow();
    QTextBrowser* text_ = nullptr;
};
