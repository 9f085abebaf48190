// Escape against every small box the musician can meet outside the write dialogs and the
// load-mode boxes (their own tests hold that Escape closes nothing there): where the box's own
// rules give Escape no part, it closes the box as its Cancel does, applying nothing; the rename
// box and the rename panel keep Escape for the text field, and stay.
#include "controls/RenameContainer.h"
#include "editors/layer/RenWin.h"
#include "editors/setup/NoteCatch.h"
#include "editors/setup/VeloCatch.h"
#include "model/Declaration_Module.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Int = int64_t;

} // namespace

TEST(EscapeAsCancel, EveryBoxClosesAsItsCancelDoesOrKeepsEscapeForItsText)
{
    std::vector<std::string> applied;
    NoteCatch::setTarget("TEscape", [&](Int, Int, Int lo, Int hi) {
        applied.push_back("notes " + std::to_string(lo) + "-" + std::to_string(hi));
    });
    QWidget renameHost;
    renameHost.resize(600, 400);
    RenameContainer renamePanel(&renameHost);
    renamePanel.RenameObj = [&](const std::string&, Int, const std::string& text) { applied.push_back(text); };

    const struct Box {
        const char* what;
        std::function<QWidget*()> open; // the box, shown and active, its text changed where it has one
        bool escapeCloses;
    } boxes[] = {
        {"note catch", [] {
             NoteCatch& w = NoteCatch::instance();
             w.ShowMe("TEscape", 3, 7, 30, 90);
             return static_cast<QWidget*>(&w);
         }, true},
        {"velocity catch", [] {
             VeloCatch& w = VeloCatch::instance();
             w.ShowMe("Szone", 0, 2, 10, 100);
             return static_cast<QWidget*>(&w);
         }, true},
        {"rename box", [] {
             RenWin& w = RenWin::instance();
             w.ShowMe("Escape", 0, "Old Name", 12, 0xFFFFFF, 0, 100, 100, 390, 38);
             w.RenText->setText("New Name");
             return static_cast<QWidget*>(&w);
         }, false},
        {"rename panel", [&] {
             renameHost.show();
             renamePanel.ShowMe("Bank", "Old Name", 0, 0, 600, 400, 4200, 290);
             renamePanel.field()->setText("New Name");
             return static_cast<QWidget*>(&renamePanel);
         }, false},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.what);
        QWidget* box = b.open();
        const QPointer<QWidget> shown(box);
        box->window()->activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == box->window(); }));
        ASSERT_TRUE(box->isVisible());
        testsupport::events::keyAtFocus(*box->window(), Qt::Key_Escape, QString(QChar(27)));
        if (b.escapeCloses) {
            EXPECT_TRUE(testsupport::pumpUntil([&] { return !shown || !shown->isVisible(); })) << "Escape left it up";
        } else {
            EXPECT_TRUE(testsupport::settle());
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->isVisible()) << "Escape closed what keeps it for its text";
            shown->hide();
        }
        EXPECT_TRUE(applied.empty()) << applied.front();
    }
    renameHost.hide();
}
