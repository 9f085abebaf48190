// The layer window as one window among the editor's: its open flag follows its showing, updates
// never make it, keys go through the shared window key handler, a contextual click pops the
// window menu, and the key-capture button catches a range played on the instrument.
#include "editors/layer/LayerWindowBench.h"
#include "support/MenuSafety.h"

#include "app/Menu_Module.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "controls/Button_Class.h"
#include "controls/ControlHost.h"
#include "controls/ControlDomains.h"
#include "controls/KeyZoneClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValuePopups.h"
#include "editors/layer/KeyZones.h"
#include "editors/layer/LAYR.h"
#include "controls/LCDClass.h"
#include "editors/layer/LayerBarButton.h"
#include "controls/JustCont.h"
#include "editors/setup/NoteCatch.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/EditBufferTestImages.h"
#include "support/HostDriver.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

using namespace layertest;

namespace {

void key(QWidget* w, int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

// A mouse button pressed and released on a shown window through its window-system window, the
// way the platform delivers it (so a right press also raises the contextual-menu event).
void windowClick(QWidget& w, QPoint at, Qt::MouseButton button)
{
    QWindow* handle = w.windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPointF global = w.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
}

void mouse(QWidget* w, QEvent::Type type, QPoint p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs act on the pop-up menu once it is open and records its captions; a menu left open is
// closed after 30 seconds so a failing test cannot hang.
void whenMenuOpens(QStringList& captions, std::function<void(QMenu&)> act)
{
    QTimer::singleShot(0, [&captions, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        testsupport::closeIfLeftOpen(*menu);
        for (const QAction* a : menu->actions())
            captions << a->text();
        act(*menu);
    });
}

void pressOnMenu(QMenu& menu, int k)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&menu, &e);
}

// A note-on as it comes in from the instrument's port.
void playNote(int channel, int note, int velocity = 100)
{
    Mtn_MIDI_Module::SysexFilter(std::string{char(0x90 | channel), char(note), char(velocity)});
}

// The dispatch, and the control values read from the pages' cache as the program pages do.
class ReadingLayerDispatch : public LayerDispatch {
public:
    std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        if (q.source != controls::Source::PRG_LAY || q.channel < 0 || q.channel > 16 || q.layer < 0 ||
            q.layer >= Int(New_ProgramModule::PRG_LAY[0].size()) || q.index < 0 ||
            q.index >= Int(New_ProgramModule::PRG_LAY[0][0].size()))
            return std::nullopt;
        return New_ProgramModule::PRG_LAY[size_t(q.channel)][size_t(q.layer)][size_t(q.index)];
    }
};

class LayerWindowEvents : public LayerWindowBench<ReadingLayerDispatch> {
protected:
    void TearDown() override
    {
        delete NoteCatch::existing();
        // Gone before the pointed-at control is forgotten: closing the window may still point at one.
        delete LAYR::existing();
        controls::QVRACT = nullptr;
        Win_Manage_Module::PlayNoteON = nullptr;
        D::ALG_Win = 0;
        LayerWindowBench::TearDown();
    }
    LAYR& open(int layer) { return openWindow(layer, false); }
};

} // namespace

TEST_F(LayerWindowEvents, TheFlagIsTrueFromTheMakingToTheClosing)
{
    load(2, Kind::Standard);
    LAYR& w = LAYR::instance();
    // Made, hidden: open, and updates reach it.
    EXPECT_TRUE(D::LAYR_Win);
    EXPECT_TRUE(LAYR::isOpen());
    w.show();
    EXPECT_TRUE(D::LAYR_Win);
    w.hide();
    EXPECT_TRUE(D::LAYR_Win);
    EXPECT_TRUE(LAYR::isOpen());
    w.show();
    QPointer<LAYR> watch(&w);
    w.close();
    EXPECT_FALSE(D::LAYR_Win);
    EXPECT_FALSE(LAYR::isOpen());
    // A closed window is on its way out: the next opening makes a fresh one.
    EXPECT_EQ(LAYR::existing(), nullptr);
    testsupport::pumpUntil([&] { return watch.isNull(); });
    EXPECT_TRUE(watch.isNull());
    // A window hidden, never shown, closes on a mode change too.
    LAYR::instance();
    ASSERT_TRUE(D::LAYR_Win);
    Win_Manage_Module::CleanUp();
    EXPECT_FALSE(D::LAYR_Win);
    EXPECT_EQ(LAYR::existing(), nullptr);
}

TEST_F(LayerWindowEvents, ALayerDumpRefreshesTheOpenWindowAndNeverMakesOne)
{
    load(2, Kind::Standard);
    // With no window, a layer arriving for the current layer makes none.
    program(2).Set_Layer(1, editbuftest::layerImage(1));
    D::CUR_LAYER = 1;
    program(2).Display_Layer(2, 1);
    EXPECT_EQ(LAYR::existing(), nullptr);

    LAYR& w = open(1);
    program(2).LAY_X[1].RenameLayer("Fresh Strings");
    program(2).Display_Layer(2, 1);
    EXPECT_EQ(w.LCD->Caption[0], "02   Fresh Strings");
}

TEST_F(LayerWindowEvents, EscapeClosesTheWindowInItsKeyEvent)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    QPointer<LAYR> watch(&w);
    key(&w, Qt::Key_Escape, "\x1b");
    // Closed by the key, its close handling run; the key event that asked for the close still
    // finds its window, which goes on the next turn.
    ASSERT_FALSE(watch.isNull());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(LAYR::isOpen());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }));
    EXPECT_FALSE(D::LAYR_Win);
    EXPECT_FALSE(LAYR::isOpen());
}

TEST_F(LayerWindowEvents, EscapeOnAWindowClosedMeanwhileTouchesNothing)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    QPointer<LAYR> watch(&w);
    key(&w, Qt::Key_Escape, "\x1b");
    delete &w; // gone before its deferred delete runs
    testsupport::pumpFor(20); // the deferred delete's turn passes and must touch nothing
    EXPECT_TRUE(watch.isNull());
    EXPECT_FALSE(D::LAYR_Win);
}

TEST_F(LayerWindowEvents, OtherKeysPlayNotesAndArrowsStepTheControlUnderTheMouse)
{
    load(2, Kind::Standard);
    LAYR& w = open(1);
    std::vector<std::string> played;
    Win_Manage_Module::PlayNoteON = [&](const std::string& k) { played.push_back(k); };
    key(&w, Qt::Key_Z, "z");
    key(&w, Qt::Key_S, "s");
    EXPECT_EQ(played, (std::vector<std::string>{"z", "s"}));

    // The mouse rests on a layer control of the shown page: Up raises it for this layer.
    ControlHost* host = nullptr;
    QvrVirPRGCont* control = nullptr;
    // The hosts are plain widgets to Qt's meta-object system: found by their C++ type.
    for (QWidget* child : w.findChildren<QWidget*>()) {
        auto* h = dynamic_cast<ControlHost*>(child);
        if (!h || !h->isVisible())
            continue;
        for (QvrVirPRGCont* c : h->controls())
            if (!control && c && c->Visible && c->DomainType == controls::kLayer && c->Max - c->Min > 4 &&
                h->rect().contains(testsupport::HostDriver::at(*c, 2, 2))) {
                control = c;
                host = h;
            }
    }
    ASSERT_NE(control, nullptr);
    const Int parameter = control->xIndex;
    const Int start = control->Min + 2;
    program(2).LAY_X[1].SetParameter(parameter, start);
    New_ProgramModule::APL_StdLayer(2, 1, program(2).LAY_X[1].DAT_L);
    w.UpdateLR();
    control->f_ImageX(2, 1); // drawn as its page draws it
    ASSERT_EQ(control->mValue, start);
    testsupport::HostDriver(*host).hover(*control, 2, 2);
    ASSERT_EQ(controls::QVRACT, control);
    const Int otherLayer = dat(2, 0, parameter);
    key(&w, Qt::Key_Up);
    EXPECT_EQ(dat(2, 1, parameter), start + 1) << "control " << parameter;
    key(&w, Qt::Key_Down);
    key(&w, Qt::Key_Down);
    EXPECT_EQ(dat(2, 1, parameter), start - 1);
    EXPECT_EQ(dat(2, 0, parameter), otherLayer);
    EXPECT_EQ(played.size(), 2u); // arrows play nothing
    EXPECT_TRUE(w.isVisible()); // none of these closes the window
}

TEST_F(LayerWindowEvents, AContextualClickPopsTheFullScreenMenu)
{
    if (!Menu_Module::windowMenuOnContextClick())
        GTEST_SKIP() << "macOS keeps its own full-screen control";
    load(2, Kind::Standard);
    LAYR& w = open(0);
    ASSERT_FALSE(w.isFullScreen());

    // Closing the menu with Escape chooses nothing.
    QStringList captions;
    whenMenuOpens(captions, [](QMenu& menu) { pressOnMenu(menu, Qt::Key_Escape); });
    windowClick(w, {500, 300}, Qt::RightButton);
    EXPECT_EQ(captions, QStringList{"Full Screen ON/OFF"});
    EXPECT_FALSE(w.isFullScreen());

    // Down and Return choose the one item: full screen, and again back.
    for (bool expected : {true, false}) {
        captions.clear();
        whenMenuOpens(captions, [](QMenu& menu) {
            pressOnMenu(menu, Qt::Key_Down);
            pressOnMenu(menu, Qt::Key_Return);
        });
        windowClick(w, {500, 300}, Qt::RightButton);
        EXPECT_EQ(captions, QStringList{"Full Screen ON/OFF"});
        EXPECT_EQ(w.isFullScreen(), expected);
    }
    // A left click pops nothing.
    captions.clear();
    windowClick(w, {500, 300}, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(LayerWindowEvents, TheWindowMenuLeavesAWindowClosedMeanwhileAlone)
{
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QPointer<QWidget> watch(w);
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        delete w; // the window goes while its menu is open
        pressOnMenu(*menu, Qt::Key_Down);
        pressOnMenu(*menu, Qt::Key_Return);
    });
    Menu_Module::PopNAMM(w, 10, 10);
    EXPECT_TRUE(watch.isNull());
    Menu_Module::PopNAMM(nullptr, 10, 10); // nothing to pop for
}

TEST_F(LayerWindowEvents, TheCaptureButtonCatchesARangePlayedOnTheInstrument)
{
    load(2, Kind::Standard);
    program(2).LAY_X[1].SetParameter(106, 10);
    program(2).LAY_X[1].SetParameter(107, 110);
    New_ProgramModule::PRG_LAY_SET(2, 1, 106, 10); // the cache holds what the buffer holds
    New_ProgramModule::PRG_LAY_SET(2, 1, 107, 110);
    LAYR& w = open(1);
    ASSERT_EQ(w.KeyZone->ValueL[0], 10);
    ASSERT_NE(w.ButK, nullptr);

    // Pressed on the button and released outside it: the capture window opens all the same.
    mouse(w.ButK, QEvent::MouseButtonPress, {5, 5});
    mouse(w.ButK, QEvent::MouseButtonRelease, {200, 200});
    ASSERT_TRUE(NoteCatch::isOpen());
    NoteCatch& c = *NoteCatch::existing();
    // It hears the instrument once it is the active window.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.isActiveWindow(); }));
    EXPECT_EQ(D::NoteCatch_Win, 1);
    EXPECT_EQ(c.TypeX, "Lzone");
    EXPECT_EQ(c.CIndex, 2);
    EXPECT_EQ(c.Lindex, 1);
    EXPECT_EQ(c.KeyZone->ValueL[0], 10);
    EXPECT_EQ(c.KeyZone->ValueR[0], 110);

    // Two notes played high then low, on any channel: the range 48..72.
    playNote(5, 72);
    playNote(0, 48, 0);
    EXPECT_EQ(c.ValueL, 48);
    EXPECT_EQ(c.ValueH, 72);
    EXPECT_EQ(c.KeyZone->ValueL[0], 48);
    EXPECT_EQ(c.KeyZone->ValueR[0], 72);

    // Another channel became current meanwhile: OK still sets the layer the window was opened on.
    D::CUR_CHANNEL = 4;
    mouse(c.ButOK, QEvent::MouseButtonPress, {10, 8});
    mouse(c.ButOK, QEvent::MouseButtonRelease, {10, 8});
    EXPECT_EQ(dat(2, 1, 106), 48);
    EXPECT_EQ(dat(2, 1, 107), 72);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[2][1][106], 48);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return sim.layerParameters.count({2, 1, 1, 0, 3}) > 0 && sim.layerParameters.count({2, 1, 1, 0, 4}) > 0;
    }));
    EXPECT_EQ((sim.layerParameters[{2, 1, 1, 0, 3}]), 48);
    EXPECT_EQ((sim.layerParameters[{2, 1, 1, 0, 4}]), 72);
    EXPECT_FALSE(NoteCatch::isOpen());
    EXPECT_EQ(D::NoteCatch_Win, 0);

    // The strip of the window shows the range once its channel is current again.
    D::CUR_CHANNEL = 2;
    w.UpdateLR();
    EXPECT_EQ(w.KeyZone->ValueL[0], 48);
    EXPECT_EQ(w.KeyZone->ValueR[0], 72);
}

TEST_F(LayerWindowEvents, CancelAndEscapeLeaveTheLayersRange)
{
    load(2, Kind::Standard);
    program(2).LAY_X[0].SetParameter(106, 10);
    program(2).LAY_X[0].SetParameter(107, 110);
    LAYR& w = open(0);
    for (int how = 0; how < 2; ++how) {
        mouse(w.ButK, QEvent::MouseButtonPress, {5, 5});
        mouse(w.ButK, QEvent::MouseButtonRelease, {5, 5});
        ASSERT_TRUE(NoteCatch::isOpen());
        NoteCatch& c = *NoteCatch::existing();
        QPointer<NoteCatch> watch(&c);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return c.isActiveWindow(); }));
        playNote(0, 60);
        playNote(0, 64);
        if (how == 0) {
            mouse(c.ButCancel, QEvent::MouseButtonPress, {10, 8});
            mouse(c.ButCancel, QEvent::MouseButtonRelease, {10, 8});
        } else {
            key(&c, Qt::Key_Return, "\r"); // Return does not apply
            EXPECT_TRUE(c.isVisible());
            key(&c, Qt::Key_Escape, "\x1b");
        }
        ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }));
        EXPECT_EQ(dat(2, 0, 106), 10);
        EXPECT_EQ(dat(2, 0, 107), 110);
        EXPECT_EQ(D::NoteCatch_Win, 0);
    }
    EXPECT_TRUE(sim.layerParameters.empty());
}

TEST_F(LayerWindowEvents, ARealActivationDoesTheActivationWorkUnlessTheAlgorithmWindowIsOpen)
{
    load(2, Kind::Standard, 3);
    LAYR& w = open(0);
    QWidget other;
    other.show();
    auto activate = [](QWidget& target) {
        target.activateWindow();
        return testsupport::pumpUntil([&] { return target.isActiveWindow(); });
    };
    if (!activate(other))
        GTEST_SKIP() << "this platform gives no window the focus";

    // With the algorithm window open, activation leaves title, chooser and front editor alone.
    D::ALG_Win = 1;
    Win_Manage_Module::FRMcur = 1;
    D::CUR_LAYER = 2;
    controls::setCur_Form(nullptr);
    ASSERT_TRUE(activate(w));
    EXPECT_TRUE(w.windowTitle().startsWith("Layer 1 ")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.SwLayer->mValue, 0);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 1);
    EXPECT_NE(controls::Cur_Form(), &w);

    D::ALG_Win = 0;
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(w));
    EXPECT_TRUE(w.windowTitle().startsWith("Layer 3 - Channel ")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.SwLayer->mValue, 2);
    EXPECT_EQ(controls::Cur_Form(), &w);
    Win_Manage_Module::FRMcur = 0;
    controls::setCur_Form(nullptr);
}

TEST_F(LayerWindowEvents, AModeChangeClosesTheLayerAndZoneWindows)
{
    load(2, Kind::Standard, 2);
    open(0);
    KeyZones& zones = KeyZones::instance();
    zones.ShowMe("L");
    VelZones& velocities = VelZones::instance();
    ASSERT_TRUE(D::LAYR_Win);
    ASSERT_EQ(D::KeyZones_Win, 1);
    Win_Manage_Module::CleanUp();
    EXPECT_FALSE(D::LAYR_Win);
    EXPECT_EQ(D::KeyZones_Win, 0);
    EXPECT_FALSE(LAYR::isOpen());
    EXPECT_FALSE(KeyZones::isOpen());
    // The hidden velocity window was never open, and stays as it was.
    EXPECT_EQ(VelZones::existing(), &velocities);
    EXPECT_EQ(D::VelZones_Win, 0);
}

// Command-W closes the window, and the key then goes on to the note player as any other key
// (which plays nothing for w); without the command key, w only goes to the note player.
TEST_F(LayerWindowEvents, CommandWClosesAndThenGoesOnToTheNotePlayer)
{
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QPointer<QWidget> watch(w);
    std::vector<std::string> played;
    Win_Manage_Module::PlayNoteON = [&](const std::string& k) { played.push_back(k); };
    for (int code : {'w', 'W'})
        EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(w, 0, 0, code, std::string(1, char(code)), true));
    EXPECT_EQ(played, (std::vector<std::string>{"w", "W"}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }));
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    QPointer<QWidget> stays(other);
    EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(other, 0, 0, 'w', "w", false));
    EXPECT_EQ(played, (std::vector<std::string>{"w", "W", "w"}));
    QApplication::processEvents(); // a close would come on the next turn
    EXPECT_TRUE(stays && stays->isVisible());
    delete other;
}

TEST_F(LayerWindowEvents, EscapeClosesTheZoneWindows)
{
    load(2, Kind::Standard, 2);
    KeyZones& zones = KeyZones::instance();
    zones.ShowMe("L");
    VelZones& velocities = VelZones::instance();
    velocities.show();
    QPointer<KeyZones> z(&zones);
    QPointer<VelZones> v(&velocities);
    key(&zones, Qt::Key_Escape, "\x1b");
    key(&velocities, Qt::Key_Escape, "\x1b");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return z.isNull() && v.isNull(); }));
    EXPECT_EQ(D::KeyZones_Win, 0);
    EXPECT_EQ(D::VelZones_Win, 0);
}
