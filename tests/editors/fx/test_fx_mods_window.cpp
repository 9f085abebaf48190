// The FX modulation window on a chain of the simulated instrument: opening shows the modulation
// page with the rows the chain uses and the info entry of the controller that drives them;
// edits of a modulation row, a function, an LFO and an ASR (graphic and knob both ways) go out
// byte for byte and the instrument's copy agrees; renaming an entry sends the block and shows it
// as it comes back; every press on a selector or panel asks for the chain once, later.
#include "editors/fx/FXModsBench.h"

#include "controls/Button_Class.h"
#include "controls/ControlPictures.h"
#include "controls/ControlEvents.h"
#include "midi/MIDI_codec_Module.h"
#include "controls/EnvASRClass.h"
#include "controls/FXVP_LabelClass.h"
#include "controls/HSlider.h"
#include "controls/LscrollClass.h"
#include "controls/QvrCCont.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/RenameContainer.h"
#include "controls/ValuePopups.h"
#include "midi/FXTransferView.h"
#include "model/New_FXModule.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"
#include "editors/fx/FXHostPages.h"
#include "tables/Modul_Module.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

using namespace fxmodstest;

namespace {

class FXModsWindow : public FXModsBench {
protected:
    // The instrument's answers have been taken and no request of the editor waits.
    bool answersTaken()
    {
        const auto quiet = [&] { return sim->transport().pending() == 0 && !New_FXModule::chainRequestPending(); };
        return testsupport::pumpUntil(quiet) && testsupport::settle() && quiet();
    }
};

QvrVirFXMCont& cell(Int index) { return *New_FXModule::modControl(index); }

} // namespace

TEST_F(FXModsWindow, OpeningShowsTheUsedRowsAndTheirInfoEntry)
{
    controls::setCur_Form(nullptr);
    NRPN_Module::NRPN_1 = 5;
    FXMODWin& w = open();
    EXPECT_EQ(w.windowTitle(), QString("FX Mods"));
    EXPECT_EQ(D::FXMODWin_Win, 1);
    // In front, it is the window the value pop-ups come back to, and the next parameter message
    // carries its whole address.
    EXPECT_EQ(controls::Cur_Form(), &w);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_TRUE(w.FXMOD->isVisible());
    EXPECT_EQ(w.FXMOD->y(), 22);
    EXPECT_FALSE(w.FXFUN->isVisible());
    EXPECT_FALSE(w.FX_LFO->isVisible());
    EXPECT_FALSE(w.FX_ASR->isVisible());
    // Row 0 uses box 1 (algorithm 9, six parameters), row 1 no box.
    EXPECT_EQ(New_FXModule::QVR_FXM[0], 1);
    EXPECT_EQ(cell(0).Max, 1);
    EXPECT_EQ(cell(30).Max, 5);
    EXPECT_TRUE(cell(30).Visible && cell(60).Visible && cell(90).Visible && cell(120).Visible);
    EXPECT_FALSE(cell(31).Visible || cell(61).Visible || cell(91).Visible || cell(121).Visible);
    EXPECT_EQ(cell(120).Min, -104) << "parameter 3 is a depth of display type 49";
    EXPECT_EQ(New_FXModule::QVR_FXM[120], -20);
    // Source 7 matches the entry for controller 7: its plate and its knob.
    EXPECT_TRUE(w.FXMOD->InfoON[0]);
    EXPECT_TRUE(w.FXMOD->MP_Cnt[0]->Visible);
    EXPECT_FALSE(w.FXMOD->MP_Cnt[1]->Visible);
    EXPECT_TRUE(w.FXMOD->CC_Cnt[0]->Visible);
    EXPECT_EQ(w.FXMOD->CC_Cnt[0]->CC_NO, 7);
    EXPECT_EQ(w.FXMOD->CC_Cnt[0]->caption, Modul_Module::get_FXModControl(7));
    EXPECT_EQ(w.FXMOD->INFOFX.FX_String[0], "Volume");
    // The plate's LCD face is drawn at its place in row 0, the metal where row 1's would be.
    const QImage shot = ctl::shot(*w.FXMOD);
    EXPECT_NE(shot.pixel(430, 50), shot.pixel(430, 150));
}

TEST_F(FXModsWindow, AHiddenPlateShowsItsPatchOfTheMetalTaken10PixelsIn)
{
    FXMODWin& w = open();
    ASSERT_FALSE(w.FXMOD->MP_Cnt[1]->Visible);
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    ASSERT_FALSE(metal.isNull());
    const QImage shot = ctl::shot(*w.FXMOD).convertToFormat(QImage::Format_RGB32);
    const QImage patch = metal.convertToFormat(QImage::Format_RGB32);
    // Row 1's plate covers x 426..605 and y 140..159; its pixel (dx, dy) is the metal's (10 + dx, dy).
    for (const QPoint d : {QPoint(0, 0), QPoint(7, 3), QPoint(90, 10), QPoint(179, 19)})
        EXPECT_EQ(shot.pixel(426 + d.x(), 140 + d.y()), patch.pixel(10 + d.x(), d.y())) << d.x() << "," << d.y();
}

TEST_F(FXModsWindow, ADepthDragGoesOutAndTheInstrumentsChainAgrees)
{
    FXMODWin& w = open();
    sim->parameterMessages.clear();
    NRPN_Module::NRPN_1 = 0;
    const QPoint knob(348 + 35, 10 + 30);
    controltest::press(w.FXMOD, knob);
    controltest::drag(w.FXMOD, knob - QPoint(0, 30));
    controltest::release(w.FXMOD, knob - QPoint(0, 30));
    // One pixel per step over the -104..104 range: 30 up from -20 is 10.
    EXPECT_EQ(New_FXModule::QVR_FXM[120], 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim->parameterMessages.empty(); }));
    const auto& m = sim->parameterMessages.back();
    EXPECT_EQ(m.channel, 0);
    EXPECT_EQ(m.msgClass, 7);  // the program's insert chain
    EXPECT_EQ(m.address1, 3);
    EXPECT_EQ(m.address2, 3);  // modulation records
    EXPECT_EQ(m.address3, 0);  // row 0
    EXPECT_EQ(m.parameter, 4); // depth
    EXPECT_EQ(m.value, 10);
    // The bytes on the wire: the full address, then the value 10 + 8192.
    const auto& sent = sim->received();
    ASSERT_GE(sent.size(), 7u);
    const std::vector<std::string> tail(sent.end() - 7, sent.end());
    const std::vector<std::string> expected = {
        platform::bytesToString({0xB0, 110, 7}), platform::bytesToString({0xB0, 111, 3}),
        platform::bytesToString({0xB0, 112, 3}), platform::bytesToString({0xB0, 113, 0}),
        platform::bytesToString({0xB0, 114, 4}), platform::bytesToString({0xB0, 118, 64}),
        platform::bytesToString({0xB0, 119, 10})};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(instrumentChain().base.uint16(58), 10);
    EXPECT_EQ(edit().DAT_C.uint16(58), 10);
    // A depth change asks for no chain.
    EXPECT_FALSE(New_FXModule::chainRequestPending());
}

TEST_F(FXModsWindow, ABoxChoiceRenewsTheRowAndEveryPressOnASelectorHasAChainRequestOfItsOwn)
{
    FXMODWin& w = open();
    // Dismissed: nothing changes, and the chain is asked for again all the same.
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::nullopt; });
    sim->transport().clearSent();
    controltest::click(w.FXMOD, QPoint(100, 36));
    EXPECT_EQ(New_FXModule::QVR_FXM[0], 1);
    EXPECT_EQ(w.changeRequestsDue(), 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return chainRequests() > 0; }));
    ASSERT_TRUE(answersTaken());
    EXPECT_EQ(chainRequests(), 1);
    EXPECT_EQ(New_FXModule::QVR_FXM[0], 1);

    // Row 1 (no box yet) gets box 0 ("Box 1:  ..."), chosen from its menu.
    std::vector<std::string> items;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        for (const auto& c : root.children)
            items.push_back(c.caption);
        return 0;
    });
    sim->parameterMessages.clear();
    sim->transport().clearSent();
    controltest::click(w.FXMOD, QPoint(100, 136));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "NONE");
    EXPECT_EQ(items[1].rfind("Box 1:  ", 0), 0u);
    EXPECT_EQ(New_FXModule::MOD_BoxNum[1], 0);
    EXPECT_EQ(New_FXModule::MOD_BoxFXID[1], 5);
    EXPECT_EQ(cell(31).Max, 3) << "algorithm 5 has four parameters";
    EXPECT_TRUE(cell(31).Visible && cell(61).Visible && cell(91).Visible && cell(121).Visible);
    // Box (1 = box 0), parameter 0, adjust and depth at the lowest of parameter 0's range.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->parameterMessages.size() >= 4; }));
    EXPECT_EQ(instrumentChain().base.uint16(60), 0);
    EXPECT_EQ(instrumentChain().base.uint16(62), 0);
    EXPECT_EQ(int(instrumentChain().base.int16(64)), -10);
    EXPECT_EQ(int(instrumentChain().base.int16(68)), -10);
    EXPECT_EQ(edit().ModExists[1], 0);
    // The box follow-up and the page's change each ask for the chain once, after their waits.
    EXPECT_TRUE(New_FXModule::chainRequestPending());
    EXPECT_EQ(w.changeRequestsDue(), 1);
    EXPECT_EQ(chainRequests(), 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return chainRequests() >= 2; }));
    ASSERT_TRUE(answersTaken());
    testsupport::pumpFor(300); // longer than the waits before a chain request: no third one follows
    EXPECT_EQ(chainRequests(), 2);
}

TEST_F(FXModsWindow, AFunctionSliderAnLFOKnobAndTheASRBothWays)
{
    FXMODWin& w = open();
    // Functions: the input b slider of function 1 sets a constant.
    controltest::click(w.ButFUN, QPoint(20, 10));
    ASSERT_TRUE(w.FXFUN->isVisible());
    EXPECT_EQ(w.FXMOD->y(), 220 + 22);
    HSlider* b = w.FXFUN->slider(116);
    EXPECT_EQ(b->Value(), 140);
    EXPECT_EQ(w.FXFUN->slider(112)->Value(), 133) << "a source puts its slider at the nearer end";
    sim->parameterMessages.clear();
    controltest::press(b, QPoint(70, 6));
    controltest::drag(b, QPoint(b->width() - 2, 6));
    controltest::release(b, QPoint(b->width() - 2, 6));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim->parameterMessages.empty(); }));
    const Int constant = table->values[116];
    EXPECT_GT(constant, 140);
    EXPECT_EQ(instrumentChain().base.byte(37), constant);
    const auto& f = sim->parameterMessages.back();
    EXPECT_EQ(std::vector<int>({f.address2, f.address3, f.parameter}), std::vector<int>({2, 0, 2}));

    // LFO 1 "Min Rate" knob, dragged up 10 pixels.
    controltest::click(w.ButLFO, QPoint(20, 10));
    ASSERT_TRUE(w.FX_LFO->isVisible());
    EXPECT_FALSE(w.FXFUN->isVisible());
    const Int before = table->values[5];
    controltest::press(w.FX_LFO, QPoint(86 + 35, 24 + 30));
    controltest::drag(w.FX_LFO, QPoint(86 + 35, 24 + 20));
    controltest::release(w.FX_LFO, QPoint(86 + 35, 24 + 20));
    EXPECT_EQ(table->values[5], before + 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().base.byte(5) == before + 10; }));

    // ASR 1: dragging the delay point moves the knob's value; the attack knob moves the point.
    controltest::click(w.ButASR, QPoint(20, 10));
    ASSERT_TRUE(w.FX_ASR->isVisible());
    EnvASRClass* env = w.FX_ASR->EnvASR[0];
    const Int delay = table->values[22];
    EXPECT_EQ(env->ValueX[1], delay);
    const QPoint point(int(env->XX[1]), int(env->YY[1]));
    controltest::press(env, point);
    controltest::drag(env, point + QPoint(30, 0));
    controltest::release(env, point + QPoint(30, 0));
    EXPECT_EQ(table->values[22], delay + 30);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().base.byte(22) == delay + 30; }));
    const Int attack = table->values[23];
    controltest::press(w.FX_ASR, QPoint(310 + 30, 25 + 30));
    controltest::drag(w.FX_ASR, QPoint(310 + 30, 25 + 25));
    controltest::release(w.FX_ASR, QPoint(310 + 30, 25 + 25));
    EXPECT_EQ(table->values[23], attack + 5);
    EXPECT_EQ(env->ValueX[2], attack + 5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().base.byte(23) == attack + 5; }));
    // None of these asks for the chain.
    EXPECT_FALSE(New_FXModule::chainRequestPending());
}

// A hosted control made invisible is still drawn on its page, but no press reaches it.
TEST_F(FXModsWindow, AHiddenHostedControlIsStillDrawnButTakesNoPress)
{
    FXMODWin& w = open();
    controltest::click(w.ButLFO, QPoint(20, 10));
    ASSERT_TRUE(w.FX_LFO->isVisible());
    QvrVirPRGCont& knob = *New_FXModule::functionControl(5);
    const QRect place(int(knob.Left), int(knob.Top), int(knob.width), int(knob.Height));
    w.FX_LFO->ShowFXLFO();
    const QImage shown = w.FX_LFO->backBuffer().copy(place);
    knob.Visible = false;
    w.FX_LFO->ShowFXLFO();
    EXPECT_EQ(w.FX_LFO->backBuffer().copy(place), shown) << "the hidden knob is drawn";
    const Int before = table->values[5];
    controltest::press(w.FX_LFO, QPoint(86 + 35, 24 + 30));
    controltest::drag(w.FX_LFO, QPoint(86 + 35, 24 + 20));
    controltest::release(w.FX_LFO, QPoint(86 + 35, 24 + 20));
    EXPECT_EQ(table->values[5], before) << "the hidden knob takes no drag";
    knob.Visible = true;
}

TEST_F(FXModsWindow, RenamingAnEntrySendsTheBlockAndShowsItAsItComesBack)
{
    FXMODWin& w = open();
    controltest::click(w.FXMOD, QPoint(500, 50)); // row 0's plate
    ASSERT_TRUE(w.FXMOD->RenameCon->isVisible());
    QLineEdit* field = w.FXMOD->RenameCon->field();
    EXPECT_EQ(field->text(), QString("Volume"));
    field->setText("Swell");
    // Scrolling meanwhile keeps the panel and its typing.
    w.FXMOD->ScrollMe->Value = 1;
    w.FXMOD->ScrollMe->Changed();
    EXPECT_EQ(w.FXMOD->TopCnt, -100);
    EXPECT_TRUE(w.FXMOD->RenameCon->isVisible());
    EXPECT_EQ(field->text(), QString("Swell"));
    w.FXMOD->SetTop(0);
    sim->transport().clearSent();
    controltest::key(field, Qt::Key_Return, "\r");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.FXMOD->INFOFX.FX_String[0] == "Swell" &&
                                                    instrumentChain().info == infoBlock("Swell"); }));
    // The dump: type 13, ID 0, slot 0, part 4, the chain, mode 1, the packed block.
    const std::string packed = MIDI_codec_Module::Data_Pack(infoBlock("Swell")).toString();
    bool found = false;
    for (const std::string& m : sim->received())
        found = found || m == sim->header() + platform::bytesToString({13, 0, 0, 0, 4, 35, 1}) + packed;
    EXPECT_TRUE(found);
    // And it came back and is shown.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return edit().DAT_FVP == infoBlock("Swell"); }));
}

// A rename of a row's entry text takes the text and sends the block, whichever entry the row
// names, one past the block's last too.
TEST_F(FXModsWindow, ARenameTakesTheTextOfTheEntryTheRowNames)
{
    FXMODWin& w = open();
    FXMODCon& page = *w.FXMOD;
    const Int past = page.INFOFX.FX_Item_Count;
    ASSERT_LT(past, FXVPClass::kEntries);
    page.InfoStrNo[5] = past;
    sim->transport().clearSent();
    page.RenameCon_RenameObj("FXMod", 5, "Spare");
    EXPECT_EQ(page.INFOFX.FX_String[std::size_t(past)], "Spare");
    const std::string dump = sim->header() + platform::bytesToString({13, 0, 0, 0, 4});
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        for (const std::string& m : sim->received())
            if (m.compare(0, dump.size(), dump) == 0)
                return true;
        return false;
    })) << "the block goes out";
    page.RenameCon_RenameObj("Other", 5, "Kept");
    EXPECT_EQ(page.INFOFX.FX_String[std::size_t(past)], "Spare") << "another kind changes nothing";
}

TEST_F(FXModsWindow, EveryPressOnAShownPlateOpensItsRenamePanel)
{
    FXMODWin& w = open();
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"plain press", Qt::LeftButton, Qt::NoModifier},
        {"secondary button", Qt::RightButton, Qt::NoModifier},
        {"control-click", Qt::LeftButton, Qt::MetaModifier},
    };
    for (const Case& c : cases) {
        w.FXMOD->RenameCon->hide();
        w.FXMOD->Cur_MP = -1;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 50), w.FXMOD->mapToGlobal(QPointF(500, 50)), c.button,
                          c.button, c.modifiers);
        QApplication::sendEvent(w.FXMOD, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(500, 50), w.FXMOD->mapToGlobal(QPointF(500, 50)),
                            c.button, Qt::NoButton, c.modifiers);
        QApplication::sendEvent(w.FXMOD, &release);
        EXPECT_EQ(w.FXMOD->Cur_MP, 0) << c.what;
        EXPECT_TRUE(w.FXMOD->RenameCon->isVisible()) << c.what;
        EXPECT_EQ(w.FXMOD->RenameCon->field()->text(), QString("Volume")) << c.what;
    }
}

namespace {
// The FX transfer window as the receive dispatcher meets it: it fetches the chain for action 1015
// and hands the info send on to the window.
class Transfer : public FXTransferView {
public:
    Int flag = 0;
    int closed = 0;
    Int FlagX() const override { return flag; }
    void SetFlagX(Int code) override { flag = code; }
    Int Exchange_A() const override { return 0; }
    Int Exchange_B() const override { return 0; }
    void SetStatus(const std::string&) override {}
    void Action() override { ++closed; }
    void Close() override { ++closed; }
    void ReceiveFX(Int, Int, Int) override {}
    void SendModInfo(Int chain) override { tellAll(&FXChainViews::Views::sendModulationInfo, chain); }
};
} // namespace

TEST_F(FXModsWindow, WithTheTransferWindowTheBlockGoesOutAfterAFreshChain)
{
    FXMODWin& w = open();
    Transfer transfer;
    std::vector<Int> opened;
    FXChainViews::Views views;
    views.openTransferWindow = [&](Int action, Int a, Int) {
        opened.push_back(action);
        opened.push_back(a);
        transfer.flag = action;
        FXTransferView::install(&transfer);
        New_FXModule::RecFX_ON = true;
        DumpReq_Module::ASK_FX_CHAIN(0, D::CUR_CHANNEL, ObjectModule::Cur_Chain);
    };
    ViewRegistration<FXChainViews::Views> registration(&views);
    w.FXMOD->RenameCon_RenameObj("FXMod", 0, "Expression");
    EXPECT_EQ(opened, (std::vector<Int>{FXTransferView::kSendModInfo, 35}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return transfer.closed > 0; }));
    FXTransferView::install(nullptr);
    New_FXModule::RecFX_ON = false;
    EXPECT_EQ(transfer.flag, FXTransferView::kModInfoSent);
    EXPECT_EQ(instrumentChain().info, infoBlock("Expression"));
    EXPECT_EQ(w.FXMOD->INFOFX.FX_String[0], "Expression");
}

TEST_F(FXModsWindow, WriteProposesTheChainAndClosedWindowsHearNothing)
{
    FXMODWin& w = open();
    std::vector<Int> asked;
    std::string name;
    FXMODWin::writeDialog() = [&](Int id, Int type, Int chain, const std::string& n) {
        asked = {id, type, chain};
        name = n;
    };
    controltest::click(w.ButREQ1, QPoint(20, 10));
    EXPECT_EQ(asked, (std::vector<Int>{4200, 13, 35}));
    EXPECT_EQ(name.rfind("Ring Mod Space", 0), 0u);
    EXPECT_TRUE(w.isVisible());

    // "Receive" asks at once.
    sim->transport().clearSent();
    controltest::click(w.ButREQ, QPoint(20, 10));
    EXPECT_EQ(chainRequests(), 1);

    // Resizing to 600 of height puts OK at 560 and the page down to the bottom.
    w.resize(821, 600);
    QApplication::processEvents();
    EXPECT_EQ(w.ExitC->y(), 560);
    EXPECT_EQ(w.FXMOD->height(), 600 - 22);
    EXPECT_EQ(w.FXMOD->ScrollMe->Max, Int(31 - (600 - 22) / 100.0));

    w.close();
    QApplication::processEvents();
    EXPECT_EQ(D::FXMODWin_Win, 0);
    sim->transport().clearSent();
    instrumentChain().info = infoBlock("Other");
    DumpReq_Module::ASK_FX_CHAIN(0, 0, 35);
    ASSERT_TRUE(answersTaken());
    testsupport::pumpFor(100); // in which no info block may be asked for
    for (const std::string& m : sim->received())
        EXPECT_FALSE(m.size() == 13 && uint8_t(m[9]) == 4) << "no info block is asked for";
}

// An LFO knob dragged and turned is drawn by the page's repaint of its value alone (the FX page
// module asks the page to redraw it): the page draws nothing of its own after the press, the
// drag, the release or the turn, and then looks as drawn whole from the values.
TEST_F(FXModsWindow, AnLFOKnobIsDrawnByThePagesRepaintOfItsValueAlone)
{
    FXMODWin& w = open();
    Win_Manage_Module::Pref_Control[0] = 1;
    controltest::click(w.ButLFO, QPoint(20, 10));
    ASSERT_TRUE(w.FX_LFO->isVisible());
    FXHostPage& page = *w.FX_LFO;
    QvrVirPRGCont& knob = *New_FXModule::functionControl(5);
    int drawn = page.drawings();
    knob.PutValue(0, 0, table->values[5] + 1);
    const int road = page.drawings() - drawn;
    ASSERT_GT(road, 0) << "the road back to the page draws the new value";
    auto asDrawnWhole = [&](const char* what) {
        const QImage shown = page.backBuffer().copy();
        page.repaintAll();
        EXPECT_EQ(page.backBuffer(), shown) << what;
    };

    const QPoint at(86 + 35, 24 + 30);
    // A first press moves the host's focus frame onto the knob; that is drawn apart.
    controltest::click(&page, at);
    drawn = page.drawings();
    Int before = table->values[5];
    controltest::press(&page, at);
    EXPECT_EQ(page.drawings(), drawn) << "the press";
    controltest::drag(&page, at - QPoint(0, 10));
    ASSERT_NE(table->values[5], before);
    EXPECT_EQ(page.drawings(), drawn + road) << "the drag";
    controltest::release(&page, at - QPoint(0, 10));
    EXPECT_EQ(page.drawings(), drawn + road) << "the release";
    asDrawnWhole("the drag");

    controltest::hover(&page, at);
    drawn = page.drawings();
    before = table->values[5];
    controltest::wheel(&page, at, true);
    ASSERT_NE(table->values[5], before) << "the turn stepped the value";
    EXPECT_EQ(page.drawings(), drawn + road) << "the wheel";
    asDrawnWhole("the wheel");
}
