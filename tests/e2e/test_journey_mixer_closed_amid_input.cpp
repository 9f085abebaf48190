// The channel mixer closed while the musician's input for it still comes: a wheel turn on a
// fader, Ctrl+W, a click on an aux send knob and Escape, queued as a window system queues them and
// delivered in every order of the event loop's turns, on and off line, round after round. Nothing
// may touch the window or its strips once it went (the sanitizer build stops at the first such
// touch), and the editor goes on: the mixer opens again and answers.
#include "controls/MixComp.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/shell/Openers.h"
#include "midi/InstrumentPresence.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using Int = int64_t;

// The input of one round, each event posted (queued) at the widget the window system gives it.
enum Step { WheelOnFader, ControlW, ClickOnAuxKnob, Escape, CloseBox, HoverOnStrip, OpenAgain };

QPoint centre(const QvrVirPRGCont& c) { return QPoint(int(c.Left + c.width / 2), int(c.Top + c.Height / 2)); }

void post(QWidget* to, QEvent* e) { QCoreApplication::postEvent(to, e); }

void postStep(MixerP& window, MixComp& strip, Step step)
{
    switch (step) {
    case WheelOnFader: {
        const QPoint p = centre(strip.control(12));
        post(&strip, new QWheelEvent(QPointF(p), QPointF(strip.mapToGlobal(p)), QPoint(), QPoint(0, -120),
                                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
        break;
    }
    case ControlW: {
        QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
        post(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, QStringLiteral("\x17")));
        post(to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_W, Qt::ControlModifier, QStringLiteral("\x17")));
        break;
    }
    case ClickOnAuxKnob: {
        const QPoint p = centre(strip.control(4));
        const QPointF g(strip.mapToGlobal(p));
        post(&strip, new QMouseEvent(QEvent::MouseButtonPress, QPointF(p), g, Qt::LeftButton, Qt::LeftButton,
                                     Qt::NoModifier));
        post(&strip, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(p), g, Qt::LeftButton, Qt::NoButton,
                                     Qt::NoModifier));
        break;
    }
    case Escape: {
        QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
        post(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
        post(to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
        break;
    }
    case CloseBox:
        // The window manager's close, as Ctrl+W asks it of the window.
        QMetaObject::invokeMethod(&window, [w = QPointer<MixerP>(&window)] {
            if (w)
                w->close();
        }, Qt::QueuedConnection);
        break;
    case HoverOnStrip: {
        const QPoint p = centre(strip.control(8));
        post(&strip, new QMouseEvent(QEvent::MouseMove, QPointF(p), QPointF(strip.mapToGlobal(p)), Qt::NoButton,
                                     Qt::NoButton, Qt::NoModifier));
        break;
    }
    case OpenAgain:
        // The mixer chosen again from its menu while the closed one waits to go.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { TMAIN_Module::open("mixer"); },
                                  Qt::QueuedConnection);
        break;
    }
}

// Opens the mixer as its menu item does and waits until it is shown.
MixerP* openMixer()
{
    if (!TMAIN_Module::open("mixer"))
        return nullptr;
    if (!testsupport::pumpUntil([] { return MixerP::isOpen() && MixerP::existing()->isVisible(); }))
        return nullptr;
    return MixerP::existing();
}

// One round: the steps queued, with a turn of the event loop after those `turns` marks; then
// the window, if it still stands, closed by Escape, and every deferred deletion run.
void round(const std::vector<Step>& steps, unsigned turns, int channel)
{
    MixerP* window = openMixer();
    ASSERT_NE(window, nullptr) << "the mixer did not open again";
    QPointer<MixerP> alive(window);
    MixComp* strip = window->Mix().ChnV(channel);
    ASSERT_NE(strip, nullptr);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!alive)
            break;
        postStep(*window, *strip, steps[i]);
        if (turns & (1u << i))
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // The window still standing (this one, or the one opened again) goes by Escape.
    for (int i = 0; i < 3 && MixerP::isOpen(); ++i) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QApplication::sendEvent(MixerP::existing(), &esc);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(testsupport::pumpUntil([] { return !MixerP::isOpen(); })) << "Escape left the mixer open";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(testsupport::settle());
}

void everyOrder(int rounds)
{
    const std::vector<std::vector<Step>> orders = {
        {WheelOnFader, ControlW, ClickOnAuxKnob, Escape},
        {WheelOnFader, Escape, ClickOnAuxKnob, ControlW},
        {ClickOnAuxKnob, WheelOnFader, Escape, ControlW},
        {Escape, WheelOnFader, ClickOnAuxKnob},
        {WheelOnFader, ClickOnAuxKnob, Escape, WheelOnFader, ClickOnAuxKnob},
        {ControlW, WheelOnFader, ClickOnAuxKnob, Escape},
        {WheelOnFader, CloseBox, ClickOnAuxKnob, Escape, HoverOnStrip},
        {WheelOnFader, ControlW, CloseBox, OpenAgain, ClickOnAuxKnob, Escape},
        {ClickOnAuxKnob, Escape, OpenAgain, WheelOnFader, HoverOnStrip, Escape},
        {HoverOnStrip, WheelOnFader, WheelOnFader, CloseBox, WheelOnFader, ClickOnAuxKnob},
    };
    int n = 0;
    for (int r = 0; r < rounds; ++r)
        for (const auto& steps : orders)
            for (unsigned turns = 0; turns < (1u << steps.size()); turns += 5) {
                SCOPED_TRACE("round " + std::to_string(n));
                round(steps, turns, n++ % 16);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
}

} // namespace

TEST(JourneyMixerClosedAmidInput, OnLineTheMixerGoesWithItsInputStillComingAndOpensAgain)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    everyOrder(2);
    EXPECT_NE(openMixer(), nullptr);
    testsupport::EditorOnSimulator::closeWindows();
    editor.quit();
}

TEST(JourneyMixerClosedAmidInput, OffLineTheMixerGoesWithItsInputStillComingAndOpensAgain)
{
    testsupport::EditorOnSimulator editor;
    ASSERT_TRUE(editor.startOffLine());
    ASSERT_TRUE(InstrumentPresence::offLine());
    everyOrder(2);
    EXPECT_NE(openMixer(), nullptr);
    testsupport::EditorOnSimulator::closeWindows();
    editor.quit();
}
