// Activation under a window manager: the algorithm bank (modal) asks for its layer's algorithm
// and the channel mixer for the master volume and pan once each time it comes to the front, the
// first opening too, and the mixer coming back from its own file dialog asks nothing (this program
// runs on a display of its own, see scripts/with-x-display.sh).
#include "app/TMAIN.h"
#include "editors/algorithm/AlgBank.h"
#include "editors/mixer/MixerP.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "model/Declaration_Module.h"
#include "platform/FileDialogs.h"
#include "support/EditorOnSimulator.h"
#include "x11/XWindowSystem.h"

#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;

class ModalActivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
        editor.start();
        TMAIN::instance().showMe();
        ASSERT_TRUE(x.waitActive(TMAIN::instance(), kWaitMs));
        ASSERT_TRUE(testsupport::settle());
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }

    long asks(const std::string& ask)
    {
        const auto& sent = editor.sim().received();
        return long(std::count(sent.begin(), sent.end(), ask));
    }

    xtest::XWindowSystem x;
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(ModalActivation, TheAlgorithmBankAsksOnceAtEachActivationTheFirstToo)
{
    ASSERT_TRUE(ProgramPageHooks::hooks().AlgBank_ShowMe);
    const std::string ask = DumpReq_Module::requestMessage(0, 5, Declaration_Module::CUR_CHANNEL, 1, 1);
    const long before = asks(ask);
    long onFirst = -1, onReturn = -1;
    QTimer::singleShot(0, [&] {
        AlgBank* w = AlgBank::existing();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(x.waitActive(*w, kWaitMs)) << "never activated";
        EXPECT_TRUE(testsupport::settle());
        onFirst = asks(ask) - before;
        // A window of its own takes the front, then the bank comes back.
        QWidget other(w, Qt::Window);
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        EXPECT_TRUE(x.waitActive(other, kWaitMs));
        other.hide();
        w->activateWindow();
        EXPECT_TRUE(x.waitActive(*w, kWaitMs));
        EXPECT_TRUE(testsupport::settle());
        onReturn = asks(ask) - before;
        w->reject();
    });
    ProgramPageHooks::hooks().AlgBank_ShowMe(1);
    EXPECT_EQ(onFirst, 1) << "the first opening asks once";
    EXPECT_EQ(onReturn, 2) << "coming back asks once more";
}

TEST_F(ModalActivation, TheChannelMixerAsksOnceAtEachActivationTheFirstToo)
{
    const std::string ask = DumpReq_Module::requestMessage(0, 4, 0, 3, 0);
    const long before = asks(ask);
    MixerP::open();
    MixerP& w = MixerP::instance();
    ASSERT_TRUE(x.waitActive(w, kWaitMs)) << "never activated";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(asks(ask) - before, 1) << "the first opening asks once";
    QWidget other(nullptr, Qt::Window);
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(x.waitActive(other, kWaitMs));
    other.hide();
    w.activateWindow();
    ASSERT_TRUE(x.waitActive(w, kWaitMs));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(asks(ask) - before, 2) << "coming back asks once more";
    w.close();
}

TEST_F(ModalActivation, TheChannelMixerComingBackFromItsLoadDialogAsksNothing)
{
    const std::string volp = DumpReq_Module::requestMessage(0, 4, 0, 3, 0);
    MixerP::open();
    MixerP& w = MixerP::instance();
    ASSERT_TRUE(x.waitActive(w, kWaitMs));
    ASSERT_TRUE(testsupport::settle());
    const long before = asks(volp);
    // A dialog of the window manager's own takes the front while the file is chosen; cancelled.
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) -> std::optional<std::string> {
        QDialog dialog(&w);
        dialog.resize(300, 200);
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(x.waitActive(dialog, kWaitMs));
            dialog.reject();
        });
        dialog.exec();
        return std::nullopt;
    });
    w.LoadMIXER();
    platform::setFileDialogHandler(nullptr);
    ASSERT_TRUE(x.waitActive(w, kWaitMs));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(asks(volp), before) << "coming back from the dialog asks nothing";
    EXPECT_FALSE(w.LoadON);
    w.close();
}
