// The Effect Chain window on an X display under a window manager, with a box value typed into the
// value pop-up over its knob: Escape and Ctrl+W, typed on the keyboard afterwards, reach the
// window's close check ("Save FX Chain? "). A program of its own, on a display of its own (see
// scripts/with-x-display.sh).
#include "x11/MainWindowOnX.h"

#include "controls/Cnt_POP_nor.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "midi/Master_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "platform/Dialogs.h"
#include "support/FXChainImages.h"
#include "support/HostDriver.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <QApplication>
#include <QPointer>

namespace {
constexpr uint32_t kLetterW = 0x77, kDigitOne = 0x31, kReturn = 0xff0d;
constexpr int64_t kChain = 35; // a program's insert chain
}

TEST_F(MainWindowHandover, EscapeAndCtrlWAfterAValueTypedIntoABoxReachTheEffectChainsCloseCheck)
{
    TMAIN& main = TMAIN::instance();
    ASSERT_TRUE(mainWindowActive(main));
    const int64_t alg = testsupport::fxAlgorithmWithThreeParameters();
    ASSERT_GT(alg, 0);
    editor.sim().fxValueOffsets[int(alg)] = int(FXALGModule::FX_Alg_Obj->algParOffset(alg));
    editor.sim().fxChains[{int(Declaration_Module::CUR_CHANNEL), int(kChain)}] = testsupport::fxChainImage(
        "Keys Hall", 2, alg, [&](int k, int i) { return testsupport::fxValueInside(alg, i, int64_t(10 * k + i)); });
    ObjectModule::Cur_Chain = kChain;
    Master_Module::COM_FXBOXenter(kChain);
    FXWin& w = FXWin::instance();
    const QPointer<FXWin> shown(&w);
    w.openFor(503, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 2 && !New_FXModule::RecFX_ON; }, kWaitMs));
    ASSERT_TRUE(managed(&w));
    ASSERT_TRUE(x.waitActive(w, kWaitMs)) << "the chain editor never came up";
    ASSERT_TRUE(windowManagerDone());

    std::vector<std::string> asked;
    platform::setMessageHandler([&](const std::string& text, const std::vector<std::string>&) {
        asked.push_back(text);
        return 0; // Cancel: the window stays
    });
    const auto popupShown = [] { return controls::Cnt_POP_nor::exists() && controls::Cnt_POP_nor::instance().isVisible(); };
    for (const auto& [key, held, what] : {std::tuple{kEscape, std::vector<uint32_t>{}, "Escape"},
                                          std::tuple{kLetterW, std::vector<uint32_t>{kControl}, "Ctrl+W"}}) {
        SCOPED_TRACE(what);
        // The value text of box 2's first knob clicked: its value pop-up opens over it and takes
        // the keyboard.
        QvrVirPRGCont& knob = *New_FXModule::QVRFXR(1, 1);
        FXRackCon& rack = *w.FXRack[1];
        const QPoint at = rack.mapTo(&w, testsupport::HostDriver::at(knob, int(knob.width / 2), int(knob.Height) - 8));
        x.click(x.onScreen(xid(&w), at));
        ASSERT_TRUE(testsupport::pumpUntil(popupShown, kWaitMs)) << "no value pop-up over the knob";
        ASSERT_TRUE(windowManagerDone());
        QWidget& popup = controls::Cnt_POP_nor::instance();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.inputFocus() == xid(&popup); }, kWaitMs))
            << "the pop-up did not take the keyboard";
        const std::size_t before = asked.size();
        if (key == kEscape) {
            // Escape in the pop-up closes the pop-up only.
            ASSERT_TRUE(x.type(kEscape));
        } else {
            // A value typed and Return: the pop-up takes it and closes; the chain is changed.
            ASSERT_TRUE(x.type(kDigitOne));
            ASSERT_TRUE(x.type(kReturn));
        }
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !popupShown(); }, 5000))
            << "the pop-up took no key: what was typed went nowhere";
        ASSERT_TRUE(windowManagerDone());
        EXPECT_EQ(asked.size(), before);
        FX_Module::FXCHANGED = true; // the chain holds an edit
        // The window's closing key, typed next, reaches its close check.
        ASSERT_TRUE(x.type(key, held));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return asked.size() > before; }, 5000))
            << what << " went nowhere; the keyboard is with " << x.inputFocus() << ", the chain editor is " << xid(&w)
            << (w.isActiveWindow() ? " (active)" : " (not active)");
        if (asked.size() > before)
            EXPECT_EQ(asked.back(), "Save FX Chain? ");
        ASSERT_TRUE(shown && shown->isVisible()) << "Cancel at the question keeps the window";
        if (popupShown())
            controls::Cnt_POP_nor::instance().hide();
    }
    platform::setMessageHandler({});
    FX_Module::FXCHANGED = false;
    w.close();
}
