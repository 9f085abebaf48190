// A failure in the code a control calls from one of its event handlers (a host callback, a page
// module) is dropped once, at the application's delivery of the event, and written to the log:
// the application and the control go on, and the next event is handled as if nothing happened.
#include "ControlTestBench.h"

#include "ControlEvents.h"
#include "controls/Button_Class.h"
#include "controls/LEDClass.h"
#include "controls/LabelClass.h"
#include "controls/QvrBut.h"
#include "controls/msCheckClass.h"
#include "platform/Exceptions.h"
#include "platform/GuardedApplication.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

class HandlerFailures : public ControlTestBench {
protected:
    void SetUp() override
    {
        ControlTestBench::SetUp();
        platform::setFailureHook([this](const std::exception& e) {
            failures.emplace_back(e.what());
            return true;
        });
    }
    void TearDown() override
    {
        platform::setFailureHook(nullptr);
        ControlTestBench::TearDown();
    }
    std::vector<std::string> failures;
};

// A widget whose host callback fails while `failing` is set, and the events that reach it.
struct Case {
    const char* name;
    std::function<std::unique_ptr<QWidget>(bool& failing, int& calls)> make;
    std::function<void(QWidget&)> act;
};

void failIf(bool failing, int& calls)
{
    ++calls;
    if (failing)
        throw std::runtime_error("host failed");
}

} // namespace

TEST_F(HandlerFailures, AFailingHostCallbackIsDroppedOnceAndTheWidgetGoesOn)
{
    const Case cases[] = {
        {"button click",
         [](bool& failing, int& calls) {
             auto b = std::make_unique<Button_Class>();
             b->resize(60, 20);
             b->Click = [&] { failIf(failing, calls); };
             return std::unique_ptr<QWidget>(std::move(b));
         },
         [](QWidget& w) { ctl::click(w, 10, 10); }},
        {"button key",
         [](bool& failing, int& calls) {
             auto b = std::make_unique<Button_Class>();
             b->resize(60, 20);
             b->Key_Down = [&](const std::string&) {
                 failIf(failing, calls);
                 return true;
             };
             return std::unique_ptr<QWidget>(std::move(b));
         },
         [](QWidget& w) { ctl::key(w, Qt::Key_A, "a"); }},
        {"label click",
         [](bool& failing, int& calls) {
             auto l = std::make_unique<LabelClass>();
             l->resize(60, 20);
             l->Click = [&] { failIf(failing, calls); };
             return std::unique_ptr<QWidget>(std::move(l));
         },
         [](QWidget& w) { ctl::click(w, 10, 10); }},
        {"LED click",
         [](bool& failing, int& calls) {
             auto l = std::make_unique<LEDClass>();
             l->resize(20, 20);
             l->Click = [&](int64_t) { failIf(failing, calls); };
             return std::unique_ptr<QWidget>(std::move(l));
         },
         [](QWidget& w) { ctl::click(w, 5, 5); }},
        {"check box",
         [](bool& failing, int& calls) {
             auto c = std::make_unique<msCheckClass>();
             c->Clicked = [&] { failIf(failing, calls); };
             return std::unique_ptr<QWidget>(std::move(c));
         },
         [](QWidget& w) { ctl::press(w, 5, 5); }},
        {"mixer button",
         [](bool& failing, int& calls) {
             auto b = std::make_unique<QvrBut>();
             b->resize(40, 20);
             b->QvrButAct = [&](int64_t, int64_t, int64_t) { failIf(failing, calls); };
             return std::unique_ptr<QWidget>(std::move(b));
         },
         [](QWidget& w) { ctl::click(w, 10, 10); }},
    };
    for (const Case& c : cases) {
        failures.clear();
        bool failing = true;
        int calls = 0;
        auto w = c.make(failing, calls);
        w->show();
        const int dropped = platform::droppedFailureCount();
        c.act(*w);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(failures, std::vector<std::string>{"host failed"}) << c.name;
        EXPECT_EQ(platform::droppedFailureCount(), dropped + 1) << c.name;
        // The same widget takes the next event as usual.
        failing = false;
        c.act(*w);
        EXPECT_EQ(calls, 2) << c.name;
        EXPECT_EQ(failures.size(), 1u) << c.name;
        EXPECT_EQ(platform::droppedFailureCount(), dropped + 1) << c.name;
    }
}

namespace {
// A page module that fails on every routed call while `failing` is set.
class FailingPage : public RecordingDomain {
public:
    bool failing = true;
    void route(QvrVirPRGCont& control, const controls::RouteCall& call) override
    {
        RecordingDomain::route(control, call);
        if (failing)
            throw platform::NilObjectException("page failed");
    }
};
} // namespace

TEST_F(HandlerFailures, AFailingPageLeavesTheHostReadyForTheNextEdit)
{
    auto failingPage = std::make_shared<FailingPage>();
    controls::setDomain(709, failingPage);
    QvrVirPRGCont& knob = add(knobRow(709, 100, 50));
    failingPage->set(controls::Source::PRG_LAY, 3, 2, knob.xIndex, 64);
    host.show();
    host.repaintAll();
    HostDriver drive(host);
    const int dropped = platform::droppedFailureCount();

    drive.wheel(knob, 20, 20, 1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("page failed"), std::string::npos);
    EXPECT_EQ(platform::droppedFailureCount(), dropped + 1);
    const std::size_t routed = failingPage->calls.size();
    EXPECT_GE(routed, 1u);

    // The next turn of the wheel over the same control reaches the page again.
    failingPage->failing = false;
    drive.wheel(knob, 20, 20, 1);
    EXPECT_GT(failingPage->calls.size(), routed);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(platform::droppedFailureCount(), dropped + 1);
}
