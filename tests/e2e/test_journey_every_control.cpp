// Every control once: the whole editor, off line and on the simulated instrument, with every
// button of the main window pressed, every item of the application's menus chosen and every
// developer command run by name, and every window either opens walked in turn: its buttons
// pressed, the controls drawn on its canvases clicked and the items of its own menu bar chosen,
// each once, with whatever each opens closed again (questions answered Cancel or No, file dialogs
// cancelled). The editor must live through
// it with no modal window left open and no failure reaching the unhandled-failure handler; off
// line every press does its work or says so in one line, and none sends a dump request.
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "midi/InstrumentPresence.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/LFAVORG.h"
#include "editors/layer/LayerFavourites.h"
#include "librarian/Prg_LIB.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/Arp_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/GuardedApplication.h"
#include "platform/Notice.h"
#include "support/BusyMachine.h"
#include "support/DumpRequests.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/UrlCatcher.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <QTimer>


#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

namespace {

// Appended to a press made while a list of the librarian had no row chosen.
constexpr const char* kLibrarianChoseNothing = " (a list of the librarian with no row chosen)";
// Appended to the favourites organiser's Up or Down pressed with no favourite it could move.
constexpr const char* kFavouriteCannotMove = " (no favourite the organiser could move)";

std::string className(const QWidget& w) { return testsupport::demangledName(typeid(w)); }

// The warnings of the unhandled-failure handler (App::Event_UnhandledException) and of the
// event guard: the walk records them all, whoever calls the handler.
std::vector<std::string>* g_handlerWarnings = nullptr;
QtMessageHandler g_previousQtHandler = nullptr;
void recordHandlerWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_handlerWarnings && text.startsWith(QStringLiteral("unhandled failure")))
        g_handlerWarnings->push_back(text.toStdString());
    if (g_previousQtHandler)
        g_previousQtHandler(type, context, text);
}

bool isButton(QWidget& w)
{
    if (qobject_cast<QAbstractButton*>(&w))
        return true;
    const std::string name = className(w);
    // The editor's own buttons draw themselves; ButtonFrame is the frame that holds some.
    return name != "ButtonFrame" && (name.find("Button") != std::string::npos || name.find("But") != std::string::npos);
}

// The windows shown now (menus and tool tips are not windows a user walks).
std::vector<QPointer<QWidget>> shownWindows()
{
    std::vector<QPointer<QWidget>> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip)
            out.emplace_back(w);
    return out;
}

bool contains(const std::vector<QPointer<QWidget>>& set, QWidget* w)
{
    for (const auto& p : set)
        if (p == w)
            return true;
    return false;
}

class Walk {
public:
    static constexpr std::size_t kLongPopup = 40;
    // Windows opened from the main window or a menu are walked, so are those their controls open;
    // what opens from there is closed again.
    static constexpr int kWalkDepth = 3;

    // What the run found: failures that reached the handler, with the step that caused them.
    std::vector<std::string> failures;
    // Modal windows still open after a step.
    std::vector<std::string> modalsLeftOpen;
    // Presses that wait in a loop of their own with no window to answer.
    std::vector<std::string> hangs;
    // Windows a waiting press opened that the guard cancelled (a dialog declined).
    std::vector<std::string> modalsCancelled;
    std::set<std::string> windowsWalked;
    int controlsPressed = 0;
    int menuItemsChosen = 0;
    std::string step = "start";

    // ---- What each press answered ----
    // Off line every button and menu item either does its work (something shown changes: a
    // window, a menu, a file dialog, what a window shows, the editor's programs, multi,
    // clipboards or library) or says so in one line (one box or notice); none is silent, and none
    // that did its work says afterwards that it needs the instrument. (Canvas controls are
    // clicked, not dragged or turned, so they are left out.)
    bool judgeAnswers = false;
    std::vector<std::string> silent, manyLines, failureAfterWork;
    // Off line nothing answers a dump request: none goes, whatever is pressed (what needs the
    // instrument is refused, what the editor's copy serves is shown from it at once). What the
    // editor sent, and the dump requests found in it with the step that sent them.
    const std::vector<std::string>* sent = nullptr;
    std::vector<std::string> askedOffLine;
    // What shows outside the editor's windows and counts as work (the help pages' browser).
    std::function<std::size_t()> outside;

    struct Seen {
        std::vector<std::string> windows;
        std::vector<std::size_t> pictures;
        std::string model;
        bool operator==(const Seen&) const = default;
    };
    struct Mark {
        Seen seen;
        std::size_t sent = 0;
        std::size_t lines = 0;
        int elsewhere = 0;
        std::size_t outside = 0;
        int notices = 0; // a notice repeated while its window is open is counted there
        bool librarianChoseNothing = false;
        bool upCannotMove = false, downCannotMove = false;
    };
    // The favourites organiser open with no favourite chosen, or the first (for Up) or the last
    // (for Down): the button has nothing to move.
    static bool favouriteCannotMove(bool up)
    {
        const LFAVORG* o = LFAVORG::existing();
        if (!o || !o->isVisible())
            return false;
        const int row = o->ListF->currentRow();
        return up ? row < 1 : row < 0 || row >= o->ListF->count() - 1;
    }
    // The librarian open with no row chosen in its bank or in its library: the row commands,
    // pastes and moves on that list have nothing to act on and do nothing, without a word.
    static bool librarianChoseNothing()
    {
        const Prg_LIB* lib = Prg_LIB::existing();
        return lib && lib->isVisible() &&
               (lib->PRGGrid->GetValue() < 1 || lib->LIBGrid->Rows == 0 || lib->LIBGrid->GetValue() < 1);
    }
    Mark markNow() const
    {
        if (!judgeAnswers)
            return {};
        return {seenNow(), sent ? sent->size() : 0, testsupport::shownMessages().size(), shownElsewhere_,
                outside ? outside() : 0, platform::noticeCount(), librarianChoseNothing(), favouriteCannotMove(true),
                favouriteCannotMove(false)};
    }
    void judge(const Mark& before)
    {
        if (judgeAnswers && sent)
            for (const std::string& request : testsupport::dumpRequestsIn(*sent, before.sent))
                askedOffLine.push_back(step + ": " + request);
        // A control that lies wholly outside its window (a developer's button parked above it)
        // is one no musician reaches.
        if (!judgeAnswers || step.find("/ canvas control ") != std::string::npos || walkingModal_ || offWindow_ ||
            unreachable_)
            return;
        // A box's row of buttons is pressed between its buttons, on none of them.
        if (step.find("(QDialogButtonBox@") != std::string::npos)
            return;
        const auto& messages = testsupport::shownMessages();
        const std::size_t recorded = messages.size() >= before.lines ? messages.size() - before.lines : 0;
        const int repeated = platform::noticeCount() - before.notices;
        const std::size_t lines = std::max(recorded, std::size_t(std::max(repeated, 0)));
        const Seen now = seenNow();
        const bool modelChanged = now.model != before.seen.model;
        const bool changed = !(now == before.seen) || shownElsewhere_ != before.elsewhere ||
                             (outside ? outside() : 0) != before.outside;
        std::string said;
        for (std::size_t i = messages.size() - recorded; i < messages.size(); ++i)
            said += " \"" + messages[i] + "\"";
        if (!changed && lines == 0)
            silent.push_back(step + (before.librarianChoseNothing ? std::string(kLibrarianChoseNothing) : "") +
                             ((step.find("/ button \"Up\"") != std::string::npos && before.upCannotMove) ||
                                      (step.find("/ button \"Down\"") != std::string::npos && before.downCannotMove)
                                  ? std::string(kFavouriteCannotMove)
                                  : ""));
        if (lines > 1 && shownElsewhere_ == before.elsewhere)
            manyLines.push_back(step + ":" + said);
        if (modelChanged && said.find("needs the instrument") != std::string::npos)
            failureAfterWork.push_back(step + ":" + said);
    }

    void install()
    {
        handlerWarnings_.clear();
        g_handlerWarnings = &handlerWarnings_;
        g_previousQtHandler = qInstallMessageHandler(recordHandlerWarnings);
        platform::setFailureHook([this](const std::exception& e) {
            failures.push_back(step + ": " + e.what());
            return true;
        });
        droppedAtStart_ = platform::droppedFailureCount();
        // Questions are answered Cancel, No or the last button: nothing is wiped or lost.
        platform::setMessageHandler([this](const std::string& text, const std::vector<std::string>& buttons) {
            testsupport::shownMessages().push_back(text);
            for (const char* safe : {"Cancel", "No", "Don't Save", "Keep"})
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    if (buttons[i] == safe)
                        return int(i);
            return buttons.empty() ? 0 : int(buttons.size() - 1);
        });
        platform::setFileDialogHandler([this](const platform::FileDialogRequest&) {
            ++shownElsewhere_;
            return std::optional<std::string>();
        });
        // A pop-up menu is a choice the walk declines: closed. A modal window is walked like any
        // other (in its own loop, from a timer of its own); one that stays open after its walk, or
        // one inside it, is cancelled.
        guard_.setInterval(10);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                auto* menu = qobject_cast<QMenu*>(popup);
                if (menu && choicePending_) {
                    choicePending_ = false;
                    chooseItem(*menu, choice_);
                    return;
                }
                if (menu && recordPopup_) {
                    recordPopup_ = false;
                    std::vector<int> prefix;
                    leafPaths(*menu, prefix, popupItems_);
                    // A long pop-up is a list of values (programs, notes, numbers), not of
                    // commands: its first, middle and last values stand for the rest.
                    if (popupItems_.size() > kLongPopup)
                        popupItems_ = {popupItems_.front(), popupItems_[popupItems_.size() / 2], popupItems_.back()};
                }
                ++shownElsewhere_; // a menu the press popped up
                popup->close();
                return;
            }
            // A press that has not returned waits in a loop of its own, on a window it opened (a
            // dialog's exec, modal or not): that window is walked like any other, from a timer of
            // its own; one that waits inside it, or stays after its walk, is cancelled.
            if (presses_.empty())
                return;
            const Press& press = presses_.back();
            if (QThread::currentThread()->loopLevel() <= press.loopLevel) {
                waitTicks_ = 0;
                return;
            }
            QWidget* waitOn = nullptr;
            if (QWidget* modal = QApplication::activeModalWidget(); modal && !isWalking(modal))
                waitOn = modal;
            for (const auto& w : shownWindows())
                if (!waitOn && w && !contains(press.before, w) && !isWalking(w))
                    waitOn = w;
            if (waitOn)
                ++shownElsewhere_; // a window the press waits on
            if (!waitOn) {
                if (++waitTicks_ == 1000)
                    hangs.push_back(step + ": waits with no window to answer");
                return;
            }
            if (!walkingModal_ && !windowsWalked.count(className(*waitOn))) {
                walkingModal_ = waitOn;
                QPointer<QWidget> target = waitOn;
                QTimer::singleShot(0, waitOn, [this, target] { walkModal(target); });
                return;
            }
            if (++waitTicks_ < 20)
                return; // a window that closes itself gets the time to
            waitTicks_ = 0;
            modalsCancelled.push_back(step + ": " + className(*waitOn) + " \"" + waitOn->windowTitle().toStdString() + "\"");
            cancel(waitOn);
        });
        guard_.start();
    }

    void uninstall()
    {
        guard_.stop();
        platform::setFileDialogHandler({});
        platform::setMessageHandler([](const std::string& text, const std::vector<std::string>&) {
            testsupport::shownMessages().push_back(text);
            return 0;
        });
        qInstallMessageHandler(g_previousQtHandler);
        g_handlerWarnings = nullptr;
    }

    // Everything that reached the handler, the event guard or the modal guard.
    std::vector<std::string> faults() const
    {
        std::vector<std::string> out = failures;
        for (const std::string& w : handlerWarnings_)
            out.push_back("handler: " + w);
        if (const int dropped = platform::droppedFailureCount() - droppedAtStart_; dropped > int(failures.size()))
            out.push_back(std::to_string(dropped) + " failures dropped by the event guard");
        for (const std::string& h : hangs)
            out.push_back("hang: " + h);
        for (const std::string& m : modalsLeftOpen)
            out.push_back("modal window left open: " + m);
        return out;
    }

    // Lets posted events, queued calls and zero timers run.
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void expectNoModal()
    {
        settle();
        // A notice is modal to its window and answered with its OK, as questions are answered.
        platform::closeNotice();
        QWidget* modal = QApplication::activeModalWidget();
        for (const auto& w : walking_)
            if (w == modal)
                return; // the window being walked
        if (modal)
            modalsLeftOpen.push_back(step + ": " + className(*modal) + " still open");
    }

    // Closes every window shown now that was not in `keep`; one that will not close is hidden.
    void closeAllBut(const std::vector<QPointer<QWidget>>& keep)
    {
        for (int round = 0; round < 3; ++round) {
            bool any = false;
            for (const auto& w : shownWindows()) {
                if (!w || contains(keep, w))
                    continue;
                any = true;
                // A window may ask on closing (write the edits?): a press like the others.
                run([w] {
                    if (w)
                        w->close();
                });
                settle();
                if (w && w->isVisible())
                    w->hide();
            }
            if (!any)
                return;
        }
    }

    // ---- Windows --------------------------------------------------------------------------------

    // Walks a window opened by `open` (which answers it, or nullptr when it did not open): each
    // button, canvas control and menu bar item once; what they open is walked too while `depth` is below
    // kWalkDepth, else closed. The window is opened again when one of its controls closed it.
    void walkWindow(const std::string& name, const std::function<QWidget*()>& open, int depth)
    {
        QPointer<QWidget> w = open();
        if (!w)
            return;
        windowsWalked.insert(className(*w));
        walking_.push_back(w);
        struct Pop {
            std::vector<QPointer<QWidget>>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{walking_};
        std::set<std::string> done;
        for (int guard = 0; guard < 5000; ++guard) {
            // Asked before every press: the window as the walk wants it (opened again when a
            // control closed it, in its mode again when a control changed that).
            if (!w || !w->isVisible())
                step = name + " (opened again)";
            w = open();
            walking_.back() = w;
            if (!w || !w->isVisible())
                return;
            const std::vector<QPointer<QWidget>> before = shownWindows();
            popupItems_.clear();
            recordPopup_ = true;
            const Mark mark = markNow();
            const bool pressed = pressNext(*w, name, done);
            recordPopup_ = false;
            if (!pressed) {
                if (depth >= 1 && !walkingModal_)
                    checkClosingKeys(name, w, open);
                return;
            }
            settle();
            judge(mark);
            const std::string cause = step;
            const std::function<void()> press = repress_;
            const std::vector<std::vector<int>> items = popupItems_;
            afterPress(w, before, cause, press, depth);
            // A press that popped a menu up: each of its items chosen in turn, with the same press.
            for (const std::vector<int>& item : items) {
                if (!w || !w->isVisible()) {
                    w = open();
                    walking_.back() = w;
                    if (!w || !w->isVisible())
                        return;
                }
                const std::vector<QPointer<QWidget>> beforeItem = shownWindows();
                auto chooseThis = [this, press, item] {
                    choice_ = item;
                    choicePending_ = true;
                    if (press)
                        run(press);
                    choicePending_ = false;
                };
                step = cause + " / pop-up item " + itemText(item);
                const Mark itemMark = markNow();
                chooseThis();
                ++menuItemsChosen;
                settle();
                judge(itemMark);
                afterPress(w, beforeItem, step, chooseThis, depth);
            }
        }
    }

    // Every window the menus and buttons open closes with Escape and with Ctrl+W, typed as the
    // window system delivers them (to its focus widget); a window that asks on closing (unsaved
    // edits) has answered the key with its question.
    bool checkKeys = false;
    std::vector<std::string> keysLeftOpen;
    void checkClosingKeys(const std::string& name, QPointer<QWidget> w, const std::function<QWidget*()>& open)
    {
        // A modal window (a question, a dialog waited on) is declined with Escape by the walk;
        // the developer's windows (opened by a command no menu offers, or by a button parked
        // outside its window) are left out.
        if (!checkKeys || !judgeAnswers || unreachable_ || !w || w->isModal())
            return;
        // A control's frameless value pop-up closes as a menu does (Escape, a click elsewhere).
        if (w->windowFlags() & Qt::FramelessWindowHint)
            return;
        const std::string kind = className(*w);
        for (const auto& [key, mods, what] : {std::tuple{Qt::Key_Escape, Qt::KeyboardModifiers(), "Escape"},
                                              std::tuple{Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier), "Ctrl+W"}}) {
            // The program chooser closes by Escape alone: there Command-W goes to the
            // computer-keyboard piano, as every other key does.
            if (kind == "ProgSelect" && key == Qt::Key_W)
                continue;
            step = name + " / " + what;
            if (!w || !w->isVisible())
                w = open();
            if (!w || !w->isVisible())
                return;
            w->activateWindow();
            settle();
            const std::size_t asked = testsupport::shownMessages().size();
            QPointer<QWidget> target = w;
            run([target, key = key, mods = mods] {
                if (target)
                    testsupport::events::typeInWindow(*target, key, mods);
            });
            settle();
            settle();
            if (w && w->isVisible() && testsupport::shownMessages().size() == asked)
                keysLeftOpen.push_back(kind + ": " + what + " (" + name + ")");
            expectNoModal();
        }
    }

    // Walks (below kWalkDepth) or closes what a press opened; `again` repeats the press.
    void afterPress(QPointer<QWidget> w, const std::vector<QPointer<QWidget>>& before, const std::string& cause,
                    const std::function<void()>& again, int depth)
    {
        // What a control no musician reaches opens is the developer's, and so is all below it.
        const bool wasUnreachable = unreachable_;
        unreachable_ = unreachable_ || offWindow_;
        struct Back {
            bool& flag;
            bool value;
            ~Back() { flag = value; }
        } back{unreachable_, wasUnreachable};
        for (const auto& opened : shownWindows()) {
            if (!opened || contains(before, opened) || opened == w)
                continue;
            const std::string kind = className(*opened);
            if (depth < kWalkDepth && !windowsWalked.count(kind)) {
                walkWindow(kind + " (from " + cause + ")", [this, kind, again]() -> QWidget* {
                    for (const auto& s : shownWindows())
                        if (s && className(*s) == kind)
                            return s;
                    if (again)
                        run(again);
                    settle();
                    for (const auto& s : shownWindows())
                        if (s && className(*s) == kind)
                            return s;
                    return nullptr;
                }, depth + 1);
            }
        }
        step = cause + " (closing what it opened)";
        closeAllBut(before);
        expectNoModal();
    }

    // Chooses a menu item as a click on it does: from the event loop, so a failure in its command
    // meets the application's event guard as it would in use.
    static void chooseAction(QAction& action)
    {
        QPointer<QAction> a = &action;
        runFromEventLoop([a] {
            if (a)
                a->trigger();
        });
    }

    // Runs code from the event loop, as a menu choice runs, and returns once it has started.
    static void runFromEventLoop(const std::function<void()>& code)
    {
        bool ran = false;
        QTimer::singleShot(0, qApp, [&code, &ran] {
            ran = true;
            code();
        });
        while (!ran)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }

    // ---- Pop-up menus -------------------------------------------------------------------------------

    // The places (index in each menu down to the item) of the items a user can choose.
    static void leafPaths(QMenu& menu, std::vector<int>& prefix, std::vector<std::vector<int>>& out)
    {
        const QList<QAction*> actions = menu.actions();
        for (int i = 0; i < int(actions.size()); ++i) {
            QAction* a = actions[i];
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            prefix.push_back(i);
            if (QMenu* sub = a->menu())
                leafPaths(*sub, prefix, out);
            else
                out.push_back(prefix);
            prefix.pop_back();
        }
    }

    std::string itemText(const std::vector<int>& item) const
    {
        std::string out;
        for (int i : item)
            out += (out.empty() ? "" : ".") + std::to_string(i);
        return out;
    }

    // Chooses an item of a shown pop-up the way the keyboard does: each submenu opened with Right,
    // the item taken with Return.
    static void chooseItem(QMenu& menu, const std::vector<int>& item)
    {
        QMenu* m = &menu;
        for (std::size_t k = 0; k < item.size(); ++k) {
            const QList<QAction*> actions = m->actions();
            if (item[k] >= int(actions.size())) {
                menu.close();
                return;
            }
            QAction* a = actions[item[k]];
            m->setActiveAction(a);
            if (k + 1 == item.size()) {
                ctl::key(*m, Qt::Key_Return);
                return;
            }
            ctl::key(*m, Qt::Key_Right);
            if (!a->menu() || !a->menu()->isVisible()) {
                menu.close();
                return;
            }
            m = a->menu();
        }
    }

    // Presses the window's next control not pressed yet; false when every one was.
    bool pressNext(QWidget& w, const std::string& name, std::set<std::string>& done)
    {
        offWindow_ = false;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (!c->isVisible() || !c->isEnabled() || c->window() != &w)
                continue;
            const QPoint at = c->mapTo(&w, QPoint(0, 0));
            // The same place in another mode is another control (the main window's arrangements).
            const std::string where = className(*c) + "@" + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                                      " mode " + std::to_string(Win_Manage_Module::Mtn_Mode);
            if (isButton(*c)) {
                std::string caption;
                if (auto* b = dynamic_cast<Button_Class*>(c))
                    caption = b->Caption;
                else if (auto* q = qobject_cast<QAbstractButton*>(c))
                    caption = q->text().toStdString();
                const std::string key = where + " " + caption;
                if (done.count(key))
                    continue;
                done.insert(key);
                step = name + " / button \"" + caption + "\" (" + where + ")";
                offWindow_ = !QRect(QPoint(0, 0), w.size()).intersects(QRect(at, c->size()));
                QPointer<QWidget> target = c;
                repress_ = [target] {
                    if (target && target->isVisible())
                        ctl::click(*target, target->width() / 2, target->height() / 2);
                };
                // WALK_TRACE=1 lists every button press, to find where a walk stopped.
                if (std::getenv("WALK_TRACE"))
                    std::printf("%s\n", step.c_str());
                run([c] { ctl::click(*c, c->width() / 2, c->height() / 2); });
                ++controlsPressed;
                return true;
            }
            if (auto* host = dynamic_cast<ControlHost*>(c)) {
                const auto& controls = host->controls();
                for (std::size_t i = 0; i < controls.size(); ++i) {
                    QvrVirPRGCont* control = controls[i];
                    if (!control || !control->Visible || control->width <= 0 || control->Height <= 0)
                        continue;
                    const std::string key = where + " control " + std::to_string(i) + "/" +
                                            std::to_string(control->Left) + "," + std::to_string(control->Top);
                    if (done.count(key))
                        continue;
                    done.insert(key);
                    step = name + " / canvas control " + std::to_string(i) + " of " + where;
                    QPointer<QWidget> target = host;
                    const int x = int(control->width / 2), y = int(control->Height / 2);
                    const QPoint p = testsupport::HostDriver::at(*control, x, y);
                    repress_ = [target, p] {
                        if (target && target->isVisible())
                            ctl::click(*target, p.x(), p.y());
                    };
                    run([host, control, x, y] { testsupport::HostDriver(*host).click(*control, x, y); });
                    ++controlsPressed;
                    return true;
                }
            }
            if (auto* bar = qobject_cast<QMenuBar*>(c)) {
                if (bar == App::instance().menuBar())
                    continue; // the application's bar: walked on its own
                for (QAction* item : menuItems(*bar)) {
                    const std::string key = where + " item " + item->objectName().toStdString() + " " +
                                            item->text().toStdString();
                    if (done.count(key))
                        continue;
                    done.insert(key);
                    step = name + " / menu item \"" + item->text().toStdString() + "\"";
                    QPointer<QAction> target = item;
                    repress_ = [target] {
                        if (target)
                            chooseAction(*target);
                    };
                    run([item] { chooseAction(*item); });
                    ++menuItemsChosen;
                    return true;
                }
            }
        }
        return false;
    }

    // ---- Menus ----------------------------------------------------------------------------------

    // The items a user can choose in a bar or menu: shown, enabled, no separators or submenu titles.
    static std::vector<QAction*> menuItems(QWidget& menuOrBar)
    {
        std::vector<QAction*> out;
        for (QAction* a : menuOrBar.actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (QMenu* sub = a->menu()) {
                emit sub->aboutToShow(); // menus that fill themselves when they open
                for (QAction* inner : menuItems(*sub))
                    out.push_back(inner);
                continue;
            }
            if (a->isEnabled())
                out.push_back(a);
        }
        return out;
    }

    // Chooses the application menu items of the top-level menus named, each once, walking the
    // windows each opens.
    void walkMenus(const std::set<std::string>& topMenus)
    {
        std::vector<std::string> names;
        QMenuBar* bar = App::instance().menuBar();
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu || !topMenus.count(menu->objectName().toStdString()))
                continue;
            emit menu->aboutToShow();
            for (QAction* item : menuItems(*menu))
                names.push_back(item->objectName().toStdString());
        }
        ASSERT_FALSE(names.empty());
        for (const std::string& itemName : names) {
            // Quit ends the application the walk runs in; the start-and-quit journeys cover it.
            if (itemName == "FileExit")
                continue;
            QAction* item = MenuBars::item(App::instance().menuBar(), itemName);
            if (!item || !item->isEnabled())
                continue;
            walkChoice("menu item " + itemName, [itemName] {
                if (QAction* a = MenuBars::item(App::instance().menuBar(), itemName))
                    chooseAction(*a);
            });
        }
    }

    // Runs the developer commands (no menu bar offers them) by name, each once, walking the
    // windows each opens.
    void walkDeveloperCommands()
    {
        std::vector<std::string> names;
        for (const std::string& name : App::instance().registeredMenuNames())
            if (name.rfind("Debug", 0) == 0 || name == "ReceiveDataGetFXAlgParam")
                names.push_back(name);
        ASSERT_FALSE(names.empty());
        // No menu offers them: what they and their windows answer is the developer's.
        const bool judging = judgeAnswers;
        judgeAnswers = false;
        for (const std::string& name : names)
            walkChoice("developer command " + name, [name] { runFromEventLoop([name] { App::instance().menuItemChosen(name); }); });
        judgeAnswers = judging;
    }

private:
    // One menu choice or command, with the windows it opens walked.
    void walkChoice(const std::string& what, const std::function<void()>& choose)
    {
        const std::vector<QPointer<QWidget>> before = shownWindows();
        step = what;
        repress_ = choose;
        const Mark mark = markNow();
        run(choose);
        ++menuItemsChosen;
        settle();
        judge(mark);
        afterPress(nullptr, before, step, choose, 0);
    }

    struct Press {
        int loopLevel = 0;
        std::vector<QPointer<QWidget>> before;
    };
    // Runs one press (a click, a menu choice), noting where it started for the guard.
    void run(const std::function<void()>& act)
    {
        if (!act)
            return;
        presses_.push_back({QThread::currentThread()->loopLevel(), shownWindows()});
        act();
        presses_.pop_back();
    }
    bool isWalking(QWidget* w) const
    {
        if (w == walkingModal_)
            return true;
        for (const auto& p : walking_)
            if (p == w)
                return true;
        return false;
    }

    // Declines a window as a user does: Escape, else its close button.
    static void cancel(QWidget* window)
    {
        QPointer<QWidget> w = window;
        ctl::key(*w, Qt::Key_Escape);
        if (w && w->isVisible())
            w->close();
        if (w && w->isVisible())
            w->hide();
    }

    // Walks a modal window in its own loop, then cancels it if it is still open.
    void walkModal(QPointer<QWidget> modal)
    {
        const std::string outerStep = step;
        const std::function<void()> outerRepress = repress_;
        const std::vector<std::vector<int>> outerItems = popupItems_;
        const bool outerRecord = recordPopup_;
        recordPopup_ = false;
        if (modal) {
            const std::string kind = className(*modal);
            walkWindow(kind + " (modal, from " + outerStep + ")", [modal]() -> QWidget* {
                return modal && modal->isVisible() ? modal.data() : nullptr;
            }, kWalkDepth);
            if (modal && modal->isVisible())
                cancel(modal);
        }
        walkingModal_ = nullptr;
        step = outerStep;
        repress_ = outerRepress;
        popupItems_ = outerItems;
        recordPopup_ = outerRecord;
    }

    // What is shown: the windows, their titles and pictures, and what the editor holds.
    static Seen seenNow()
    {
        Seen seen;
        for (const auto& w : shownWindows()) {
            if (!w)
                continue;
            seen.windows.push_back(className(*w) + " \"" + w->windowTitle().toStdString() + "\"");
            const QImage picture = w->grab().toImage();
            seen.pictures.push_back(qHashBits(picture.constBits(), std::size_t(picture.sizeInBytes())));
        }
        std::string& m = seen.model;
        const auto add = [&m](const auto& v) { m += std::to_string(v) + ","; };
        const auto addText = [&m](const std::string& t) { m += std::to_string(qHashBits(t.data(), t.size())) + ","; };
        for (std::size_t ch = 0; ch < 16; ++ch) {
            add(D::CUR_Prg[ch]);
            if (const auto& b = Program_Banks_Module::MtnEDIT[ch]) {
                addText(b->ProgramName());
                add(b->EditCount);
                add(int(b->UnsavedEdits));
                add(b->ProgramLayerNo);
            }
        }
        add(D::CUR_CHANNEL);
        add(D::CUR_LAYER);
        add(W::Mtn_Mode);
        add(D::CUR_SetNo);
        if (const MultiClass* multi = Program_Banks_Module::MtnSET.get())
            addText(multi->DATA.toString());
        add(int(W::SetupHasChanged));
        for (const std::string* clip : {&Copy_Module::Copy_Program[0], &Copy_Module::Copy_Layer, &Copy_Module::Copy_Zone,
                                        &Copy_Module::Copy_ProgCom, &Copy_Module::Copy_Alg, &Mix_Module::COPY_MIXER,
                                        &Mix_Module::COPY_MIXER_CH})
            addText(*clip);
        add(Lib_Prg_Module::TotalPrograms());
        add(GEN_StrLayer_Module::LFav().Count);
        add(int(Arp_Module::SeqDrawSteps));
        if (const Prg_LIB* lib = Prg_LIB::existing()) {
            add(lib->LIB_COPY.size());
            for (const ObjProgramClass& p : lib->LIB_COPY)
                addText(p.Name());
        }
        // The check marks of the menu bars' items (a setting turned on or off).
        const std::function<void(QWidget&)> marks = [&](QWidget& menuOrBar) {
            for (QAction* a : menuOrBar.actions()) {
                if (QMenu* sub = a->menu())
                    marks(*sub);
                else if (a->isCheckable())
                    add(int(a->isChecked()));
            }
        };
        for (const auto& w : shownWindows())
            if (w)
                for (QMenuBar* bar : w->findChildren<QMenuBar*>())
                    marks(*bar);
        if (App::exists())
            marks(*App::instance().menuBar());
        return seen;
    }

    QPointer<QWidget> walkingModal_;
    // Menus popped up, file dialogs asked for and windows a press waited on, so far.
    int shownElsewhere_ = 0;
    bool offWindow_ = false;
    bool unreachable_ = false;
    // Pop-up menus: the items of the one the last press opened, and the item the next one takes.
    bool recordPopup_ = false;
    std::vector<std::vector<int>> popupItems_;
    bool choicePending_ = false;
    std::vector<int> choice_;
    std::vector<QPointer<QWidget>> walking_;
    QTimer guard_;
    int waitTicks_ = 0;
    std::vector<Press> presses_;
    int droppedAtStart_ = 0;
    std::vector<std::string> handlerWarnings_;
    std::function<void()> repress_;
};

enum class Line { Off, OnSimulator };
enum class Part { MainWindowPrograms, MainWindowMultis, FileEditModeMenus, MidiMenu, OtherMenus };

struct Case {
    Line line;
    Part part;
    const char* name;
};

const Case kCases[] = {
    {Line::Off, Part::MainWindowPrograms, "OffLine_MainWindowPrograms"},
    {Line::Off, Part::MainWindowMultis, "OffLine_MainWindowMultis"},
    {Line::Off, Part::FileEditModeMenus, "OffLine_FileEditModeMenus"},
    {Line::Off, Part::MidiMenu, "OffLine_MidiMenu"},
    {Line::Off, Part::OtherMenus, "OffLine_OptionsViewHelpMenusAndDeveloperCommands"},
    {Line::OnSimulator, Part::MainWindowPrograms, "OnSimulator_MainWindowPrograms"},
    {Line::OnSimulator, Part::MainWindowMultis, "OnSimulator_MainWindowMultis"},
    {Line::OnSimulator, Part::FileEditModeMenus, "OnSimulator_FileEditModeMenus"},
    {Line::OnSimulator, Part::MidiMenu, "OnSimulator_MidiMenu"},
    {Line::OnSimulator, Part::OtherMenus, "OnSimulator_OptionsViewHelpMenusAndDeveloperCommands"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The presses that rightly change nothing off line: what they choose is what is shown already.
// Each names where it is pressed and why nothing changes.
bool silentByRight(const std::string& step)
{
    struct Right {
        const char* where;
        const char* also; // a second part of the step it must hold ("" for none)
    };
    static const Right rights[] = {
        // The main window's mode button of the mode shown.
        {"main window (multis) / button \"MULTI\"", ""},
        // "A...Z" orders the list shown: the USER list pressed before it is empty off line.
        {"main window (programs) / button \"A...Z\"", ""},
        // "By ID" opens the search box "By Name" opened already; it changes how its text is read.
        {"/ button \"By ID\"", ""},
        // "Found" shows the programs found, the list shown already.
        {"ProgSelect", "/ button \"Found\""},
        {"ArpLib", "/ button \"Found\""},
        // The page buttons of the page shown (the multi window's pads page, the layer window's
        // KEYMAPS page).
        {"/ button \"Pads 1 - 4\"", ""},
        {"(LayerBarButton@183,85", ""},
        // The arpeggiator's "Mode" menu: "Slider", the way of drawing the steps chosen already.
        {"/ button \"Mode\" (Button_Class@", "/ pop-up item 0"},
        // The loaders' Options: "Clear All New Destination IDs" with none set, "Deselect All" with
        // none selected.
        {"/ button \"Options\" (Button_Class@83", "/ pop-up item 0"},
        {"/ button \"Options\" (Button_Class@83", "/ pop-up item 3"},
        // The CC sequencer presets' library: "MANAGER" is a button with no command behind it.
        {"CCSLib", "/ button \"MANAGER\""},
        // The librarian's row commands, pastes and moves, and its Edit button, with no row chosen
        // in the list they act on.
        {"Prg_LIB", kLibrarianChoseNothing},
        // The favourites organiser's Up and Down with no favourite chosen, or Up on the first and
        // Down on the last.
        {"LFAVORG", kFavouriteCannotMove},
        // The librarian's "New Library" and "Clear Category" on an empty library.
        {"Prg_LIB", "/ menu item \"New Library\""},
        {"Prg_LIB", "/ menu item \"Clear Category\""},
    };
    const auto holds = [&step](const Right& r) {
        return step.find(r.where) != std::string::npos && step.find(r.also) != std::string::npos;
    };
    return std::any_of(std::begin(rights), std::end(rights), holds);
}

class EveryControl : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        if (GetParam().line == Line::Off)
            editor.sim().setSilent(true);
        editor.start();
        if (GetParam().line == Line::OnSimulator)
            ASSERT_TRUE(editor.identify());
        D::CUR_CHANNEL = 0;
        main = &TMAIN::instance();
        main->showMe(); // asks for the instrument
        // Off line is when the editor knows no instrument answered.
        if (GetParam().line == Line::Off)
            ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                               InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
        // Every case starts with empty clipboards, as a run does: a copy then shows in what
        // the clipboard holds, whichever case ran before in the same program.
        Copy_Module::Copy_Program.fill({});
        for (std::string* clip : {&Copy_Module::Copy_Layer, &Copy_Module::Copy_Zone, &Copy_Module::Copy_ProgCom,
                                  &Copy_Module::Copy_Alg, &Mix_Module::COPY_MIXER, &Mix_Module::COPY_MIXER_CH})
            clip->clear();
        walk.install();
        walk.judgeAnswers = GetParam().line == Line::Off;
        walk.checkKeys = GetParam().line == Line::Off;
        walk.outside = [this] { return std::size_t(browser.urls.size()); };
        walk.sent = &editor.sim().received();
        Walk::settle();
        // The musician's first act: program 1 of the list chosen.
        BankCont& bank = *main->BankCnt;
        ctl::click(*bank.FrameView_prg->button("All Programs"), 5, 5);
        QvrPrgGridControl& grid = *bank.PRGGrid;
        ctl::click(grid, 60, int(grid.HeadHeight + grid.RowHeight / 2));
        Walk::settle();
        ASSERT_EQ(D::CUR_Prg[0], 1);
    }
    void TearDown() override
    {
        walk.uninstall();
        testsupport::EditorOnSimulator::closeWindows();
    }

    void expectTheEditorLived()
    {
        ASSERT_TRUE(TMAIN::exists());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        std::string list;
        for (const std::string& f : walk.faults())
            list += "\n  " + f;
        EXPECT_TRUE(walk.faults().empty()) << "the walk found:" << list;
        std::string walked;
        for (const std::string& w : walk.windowsWalked)
            walked += " " + w;
        std::printf("walked %d controls, %d menu items; windows:%s\n", walk.controlsPressed, walk.menuItemsChosen,
                    walked.c_str());
        for (const std::string& m : walk.modalsCancelled)
            std::printf("cancelled modal: %s\n", m.c_str());
        // Off line every button and menu item did its work or said so in one line.
        std::string silent;
        for (const std::string& m : walk.silent)
            if (!silentByRight(m))
                silent += "\n  " + m;
        EXPECT_EQ(silent, "") << "pressed or chosen off line, these did nothing and said nothing";
        std::string many;
        for (const std::string& m : walk.manyLines)
            many += "\n  " + m;
        EXPECT_EQ(many, "") << "these said more than one line";
        std::string failed;
        for (const std::string& m : walk.failureAfterWork)
            failed += "\n  " + m;
        EXPECT_EQ(failed, "") << "these did their work, then said they need the instrument";
        std::string asked;
        for (const std::string& m : walk.askedOffLine)
            asked += "\n  " + m;
        EXPECT_EQ(asked, "") << "off line these sent a dump request nothing can answer";
        std::string open;
        for (const std::string& m : walk.keysLeftOpen)
            open += "\n  " + m;
        EXPECT_EQ(open, "") << "these windows stayed open at their closing key";
    }

    testsupport::EditorOnSimulator editor;
    testsupport::UrlCatcher browser; // the help pages open here, never in a browser
    Walk walk;
    TMAIN* main = nullptr;
};

} // namespace

TEST_P(EveryControl, PressesEachOnceAndTheEditorLives)
{
    switch (GetParam().part) {
    case Part::MainWindowPrograms:
    case Part::MainWindowMultis: {
        // One arrangement of the main window: a mode button pressed on the way, the other
        // arrangement's button puts it back before the next press.
        const bool multis = GetParam().part == Part::MainWindowMultis;
        const W::Int mode = multis ? 1 : 0;
        walk.walkWindow(multis ? "main window (multis)" : "main window (programs)", [this, multis, mode]() -> QWidget* {
            if (!TMAIN::exists())
                return nullptr;
            TMAIN& w = TMAIN::instance();
            if (!w.isVisible())
                w.showMe();
            if (W::Mtn_Mode != mode) {
                Button_Class& b = multis ? *w.BankCnt->ButMLT : *w.BankCnt->ButPRG;
                ctl::click(b, b.width() / 2, b.height() / 2);
                Walk::settle();
            }
            return W::Mtn_Mode == mode ? &w : nullptr;
        }, 0);
        EXPECT_GE(walk.controlsPressed, 20);
        EXPECT_TRUE(walk.windowsWalked.count(multis ? "SetupWin" : "PrgCOMM"));
        break;
    }
    case Part::FileEditModeMenus:
        walk.walkMenus({"FileMenu", "EditMenu", "ModeMenu"});
        break;
    case Part::MidiMenu:
        walk.walkMenus({"MIDIMenu"});
        break;
    case Part::OtherMenus:
        walk.walkMenus({"OptionsMenu", "ViewMenu", "HelpMenu"});
        // Help On-Line opened the documentation page.
        ASSERT_FALSE(browser.urls.empty());
        for (const QUrl& url : browser.urls)
            EXPECT_EQ(testsupport::notTheDocumentationPage(url), "");
        walk.walkDeveloperCommands();
        break;
    }
    expectTheEditorLived();
}

INSTANTIATE_TEST_SUITE_P(Journey, EveryControl, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
