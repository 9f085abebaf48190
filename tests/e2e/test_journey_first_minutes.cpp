// The first minutes of a new user, by mouse and keys on the whole editor: choosing another
// program (or the initial one) while the program holds unsaved edits asks first, and so does
// quitting; a pick in the "By ID" search is taken; the WRITE button keeps its place in multi
// mode; every window opens titled, in front and on screen from a visible menu item or button;
// the factory set reaches the FM page, the organ editor and a multi with no instrument; the
// Help menu shows the documentation shipped with the editor.
#include "app/App.h"
#include "app/HelpPages.h"
#include "app/MenuBars.h"
#include "app/ProgramCommonWiring.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ButtonLayerClass.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/ControlLog.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/info/VinfoP.h"
#include "editors/fm/fmContainer.h"
#include "editors/arp/ArpEdit.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/layer/LAYR.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/SetupRibbonCon.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/New_SetupModule.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SeqClass.h"
#include "controls/QvrVirFMCont.h"
#include "model/FM_Class.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "platform/Notice.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "midi/InstrumentPresence.h"
#include "model/Program_Banks_Module.h"
#include "platform/Files.h"
#include "support/JourneyHelpers.h"
#include "support/UrlCatcher.h"
#include "support/WhileOpen.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "midi/DumpReq_Module.h"
#include "controls/ControlDomains.h"
#include "model/ObjProgramClass.h"
#include "support/MenuClicks.h"
#include "support/TextFit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::chooseFromMenu;

using testsupport::whenShown;

namespace {

using testsupport::clickButton;


// Whether anything light (text, a field's face) is drawn in columns x0..x1 - 1 of a shot, from
// row top down to two rows above its bottom, on the dark ground of the multi window's pages.
bool lightPixelIn(const QImage& shot, int x0, int x1, int top)
{
    for (int x = x0; x < x1; ++x)
        for (int y = top; y < shot.height() - 2; ++y)
            if (qGray(shot.pixel(x, y)) > 120)
                return true;
    return false;
}

// A window a musician can reach: titled, and its frame on the screen (whole, where it fits).
void expectReachable(QWidget& w, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowTitle().isEmpty());
    EXPECT_NE(w.windowTitle(), QStringLiteral("Untitled"));
    ASSERT_NE(w.screen(), nullptr);
    const QRect area = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    EXPECT_TRUE(area.contains(frame.topLeft())) << frame.x() << "," << frame.y();
    if (frame.width() <= area.width())
        EXPECT_LE(frame.right(), area.right());
    if (frame.height() <= area.height())
        EXPECT_LE(frame.bottom(), area.bottom());
    // Room for the title bar a window manager still adds (the frame's top-left corner stays).
    constexpr int kTitle = 20;
    if (frame.height() + kTitle <= area.height())
        EXPECT_LE(frame.bottom() + kTitle, area.bottom()) << frame.y() << "+" << frame.height();
}

class FirstMinutes : public ::testing::Test {
protected:
    void start(bool instrument)
    {
        if (!instrument)
            editor.sim().setSilent(true);
        editor.start();
        if (instrument)
            ASSERT_TRUE(editor.identify());
        D::CUR_CHANNEL = 0;
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        clickButton(*bank->FrameView_prg->button("All Programs"));
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        PopupMenu::setPopper({});
        testsupport::EditorOnSimulator::closeWindows();
    }

    // A click on the program's row of the list (every ID has its row, from the top); each click
    // lands elsewhere on the row, so two in a row are never a double click.
    void clickProgram(Int id)
    {
        QvrPrgGridControl& grid = *bank->PRGGrid;
        const int y = int(grid.HeadHeight + (id - 1) * grid.RowHeight + grid.RowHeight / 2);
        clicks_ = (clicks_ + 1) % 4;
        ctl::click(grid, 60 + 40 * clicks_, y);
    }
    int clicks_ = 0;
    // EDIT opens the program window on its common page; one wheel notch on a common control.
    void editTheProgram()
    {
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(PrgCOMM::isOpen());
        ASSERT_TRUE(testsupport::settle()) << "the program window's requests never finished";
        clickButton(*PrgCOMM::instance().ButC(3)); // "Common"
        QvrVirPRGCont* c = New_ProgramModule::QVRCOM(53);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->Visible);
        const Int before = c->mValue;
        testsupport::HostDriver(PrgCOMM::instance().CMN_Com()).wheel(*c, int(c->width / 2), int(c->Height / 2), 1);
        ASSERT_NE(c->mValue, before);
    }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[0](); }
    std::string lastQuestion() const
    {
        return testsupport::shownMessages().empty() ? std::string() : testsupport::shownMessages().back();
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(FirstMinutes, ChoosingAnotherProgramOrQuittingAsksBeforeUnsavedEditsAreLost)
{
    start(true);
    clickProgram(1);
    ASSERT_EQ(D::CUR_Prg[0], 1);
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    editTheProgram();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Int> edited(editBuffer().CMN_E.begin(), editBuffer().CMN_E.end());

    // Cancel: the program and its edit stay, the list shows the program that plays.
    testsupport::setMessageAnswer(2);
    clickProgram(3);
    EXPECT_NE(lastQuestion().find("has unsaved edits"), std::string::npos) << lastQuestion();
    EXPECT_EQ(D::CUR_Prg[0], 1);
    EXPECT_EQ(bank->PRGGrid->GetValue(), 1);
    EXPECT_EQ(std::vector<Int>(editBuffer().CMN_E.begin(), editBuffer().CMN_E.end()), edited);

    // Write: the write dialog of the edited program; the program stays.
    bool writeOffered = false;
    whenShown<WritePRG>([](WritePRG& d) { clickButton(*d.CancelB); }, writeOffered);
    testsupport::setMessageAnswer(0);
    clickProgram(3);
    EXPECT_TRUE(writeOffered);
    EXPECT_EQ(D::CUR_Prg[0], 1);
    EXPECT_TRUE(editBuffer().UnsavedEdits);

    // Quitting names the edit; "Cancel" keeps the editor running.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(0);
    main->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_NE(lastQuestion().find("channel 1 has unsaved edits"), std::string::npos) << lastQuestion();

    // Discard: the other program comes in, and the next choice asks nothing.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(1);
    clickProgram(3);
    EXPECT_EQ(D::CUR_Prg[0], 3);
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    testsupport::shownMessages().clear();
    clickProgram(1);
    EXPECT_EQ(D::CUR_Prg[0], 1);
    EXPECT_TRUE(testsupport::shownMessages().empty());

    // The program window's File menu "Initial Program" asks too.
    editTheProgram();
    ASSERT_FALSE(HasFatalFailure());
    testsupport::setMessageAnswer(2);
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(3); });
    clickButton(*PrgCOMM::instance().ButC(0));
    EXPECT_NE(lastQuestion().find("has unsaved edits"), std::string::npos) << lastQuestion();
    EXPECT_EQ(D::CUR_Prg[0], 1);
    testsupport::setMessageAnswer(1);
    clickButton(*PrgCOMM::instance().ButC(0));
    EXPECT_EQ(D::CUR_Prg[0], ProgramCommonWiring::kInitialProgram);
}

TEST_F(FirstMinutes, AProgramPickedInTheByIdSearchIsChosen)
{
    start(true);
    clickButton(*bank->FrameView_prg->button("By ID"));
    QComboBox& box = *bank->FrameView_prg->searchBox();
    ASSERT_TRUE(box.isVisible());
    const int entry = box.findData(QVariant::fromValue<qlonglong>(3));
    ASSERT_GE(entry, 0);
    box.showPopup();
    QAbstractItemView& list = *box.view();
    ASSERT_TRUE(list.isVisible());
    const QRect r = list.visualRect(list.model()->index(entry, 0));
    ctl::click(*list.viewport(), r.center().x(), r.center().y());
    EXPECT_EQ(D::CUR_Prg[0], 3);
    EXPECT_EQ(bank->PRGGrid->GetValue(), 3);
}

TEST_F(FirstMinutes, TheWriteButtonKeepsItsPlaceInMultiMode)
{
    start(true);
    EXPECT_EQ(bank->mButWRITE->geometry(), QRect(652, 160, 92, 25));
    clickButton(*bank->ButMLT);
    main->grab(); // the panel's painting places the buttons too
    EXPECT_FALSE(bank->mButMIDI->isVisible());
    EXPECT_EQ(bank->mButWRITE->geometry(), QRect(652, 160, 92, 25));
    clickButton(*bank->ButPRG);
    main->grab();
    EXPECT_EQ(bank->mButWRITE->geometry(), QRect(652, 160, 92, 25));
}

TEST_F(FirstMinutes, EveryWindowOpensTitledInFrontAndOnScreenFromAMenuOrButton)
{
    start(true);
    clickProgram(1);
    // "Master FX" from the Channel Mixer's EFFECT button.
    ASSERT_TRUE(chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::isOpen());
    auto* mixer = MixerP::existing()->findChild<MixerMtnClass*>();
    ASSERT_NE(mixer, nullptr);
    clickButton(*mixer->ButFX());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Master_AFX::isOpen(); }));
    expectReachable(*Master_AFX::existing(), "master FX");
    EXPECT_TRUE(testsupport::pumpUntil(
        [] { return Master_AFX::existing()->isActiveWindow() || QApplication::activeWindow() == nullptr; }))
        << "the master FX window never came in front";
    Master_AFX::existing()->close();
    MixerP::existing()->close();

    // The info page from PARAMS.
    clickButton(*bank->ButINFO);
    ASSERT_TRUE(VinfoP::isOpen());
    expectReachable(*VinfoP::existing(), "info page");
    VinfoP::existing()->close();
}

TEST_F(FirstMinutes, WithNoInstrumentTheFactorySetReachesTheFmPageTheOrganEditorAndAMulti)
{
    start(false);
    const MtnClass& store = *D::MtnOBJ;
    ASSERT_TRUE(store.Program[2].OK());
    EXPECT_TRUE(store.Program[2].is_FM(0));
    ASSERT_TRUE(store.Program[3].OK());
    EXPECT_TRUE(store.Program[3].Zuvon());
    ASSERT_TRUE(store.Multi[1].OK());
    EXPECT_EQ(store.Multi[1].FUN_Zone_Count(), 1);
    EXPECT_EQ(store.Multi[1].FUN_Zone_Program(0), 1);

    // The FM program: EDIT, then its layer's tile opens the layer window on the FM page.
    clickProgram(2);
    ASSERT_EQ(D::CUR_Prg[0], 2);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    controls::clearLog();
    ctl::click(PrgCOMM::instance().tile(0), 200, 10);
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    LAYR& layer = LAYR::instance();
    EXPECT_TRUE(layer.FM);
    clickButton(*layer.ButF(0)); // "FM OPER"
    EXPECT_TRUE(layer.fmPage->isVisibleTo(&layer));
    // Every control shows a value of its range, though no FM part came from an instrument.
    for (const std::string& line : controls::loggedLines())
        EXPECT_EQ(line.find("below its minimum"), std::string::npos) << line;
    // Until the FM part comes the operators hold the zero byte, which shows the detune -7.
    ASSERT_TRUE(testsupport::settle());
    // The groups scrolled out of sight draw their values when they come into sight: bring each
    // one's picture up as its paint would.
    for (const QWidget* child : layer.fmPage->findChildren<QWidget*>())
        if (const auto* group = dynamic_cast<const ControlHost*>(child))
            group->backBuffer();
    for (Int op = 0; op < 6; ++op) {
        SCOPED_TRACE(op);
        const Int detune = FM_Class::fm_oper_02_Detune(op);
        EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().L_FM[0]->FM_Value_get(0, detune), -7);
        QvrVirFMCont* shown = FMPageControls::QVR_FM(detune);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->mValue, -7);
        EXPECT_EQ(shown->ValueLabel, "-7");
    }
    LAYR::instance().close();
    PrgCOMM::instance().close();

    // The organ program: EDIT opens the organ editor.
    clickProgram(3);
    ASSERT_EQ(D::CUR_Prg[0], 3);
    clickButton(*bank->ButEDIT);
    EXPECT_TRUE(ZuvWin::isOpen());
    // "Upper XPose" starts at no transposition: the first layer holds the organ's zero (40),
    // and the organ editor shows 0 ST, not the -40 ST of a zero byte.
    ASSERT_TRUE(testsupport::settle());
    Program_Banks_Module::configLayerMap();
    LayerIntClass organLayer;
    organLayer.SETLayer(0, store.Program[3].GET_Layer(0), false);
    EXPECT_EQ(organLayer.lprm(2), LayerIntClass::kOrganXposeOffset);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[0][0][2], 0);
    const QvrVirPRGCont& xpose = New_ProgramModule::layerControl(2);
    EXPECT_EQ(xpose.caption, "Upper XPose");
    EXPECT_EQ(xpose.mValue, 0);
    EXPECT_EQ(xpose.ValueLabel, "0 ST");
    if (ZuvWin* w = ZuvWin::existing())
        w->close();

    // The multi list holds the factory multi.
    clickButton(*bank->ButMLT);
    EXPECT_EQ(bank->SpGrid->GetCaption(1, 1), "Init Multi");
}

TEST_F(FirstMinutes, TheMidiSetupStatusSaysWhatTheReadmePromisesBeforeAndAfterTheInstrumentFailedToAnswer)
{
    const std::string readme = platform::readWholeFile(VORLAN_SOURCE_RESOURCES "/../README.md").value_or("");
    ASSERT_FALSE(readme.empty());
    start(false);
    // MIDI -> MIDI Setup at once: the identity request is still waiting for its answer (on a
    // machine slow enough for the wait to have run out already, the next step covers it).
    ASSERT_TRUE(chooseFromMenu(*App::instance().menuBar(), "MIDIMenu", "MIDIMidiSetup"));
    ASSERT_TRUE(MIDI_IO::isOpen());
    if (!InstrumentPresence::noAnswer())
        EXPECT_EQ(MIDI_IO::existing()->StatC->text().toStdString(), MIDI_IO::kOffLineText);
    MIDI_IO::existing()->close();
    // Once the request went unanswered the status line still says so, and the main window's
    // title says that no instrument answered.
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); }, 20000));
    ASSERT_TRUE(chooseFromMenu(*App::instance().menuBar(), "MIDIMenu", "MIDIMidiSetup"));
    ASSERT_TRUE(MIDI_IO::isOpen());
    EXPECT_EQ(MIDI_IO::existing()->StatC->text().toStdString(), MIDI_IO::kOffLineText);
    EXPECT_TRUE(TMAIN::instance().windowTitle().endsWith(QString::fromLatin1(InstrumentPresence::kNoAnswerText)));
    MIDI_IO::existing()->close();
    // The README's account of trying the editor without an instrument names both texts, as
    // they stand.
    for (const std::string text : {std::string(MIDI_IO::kOffLineText), std::string(InstrumentPresence::kNoAnswerText)})
        EXPECT_NE(readme.find("\"" + text + "\""), std::string::npos) << text;
}

TEST_F(FirstMinutes, WithNoInstrumentTheArpeggiatorShowsNoMadeUpValuesAndTheGlobalSettingsTheHeldOnes)
{
    start(false);
    // Program 1 as an older, shorter image holds it: no arpeggiator block of its own to bring.
    ObjProgramClass& stored = Declaration_Module::MtnOBJ->Program[1];
    stored.DATA = stored.DATA.mid(0, std::size_t(stored.OF_ARP()));
    ASSERT_TRUE(stored.OK());
    clickProgram(1);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    controls::clearLog();
    // The program window's "Arp" button.
    clickButton(*PrgCOMM::instance().ButC(9));
    ASSERT_TRUE(ArpEdit::isOpen());
    ArpEdit& arp = *ArpEdit::existing();
    // Nothing of the arpeggiator came: Tempo, Beats and Duration show no made-up text, nor do
    // the steps' beats, and the window says once what is missing.
    for (int64_t p : {17, 1, 2}) {
        ASSERT_NE(arp.control(p), nullptr);
        EXPECT_EQ(arp.control(p)->ValueLabel, "") << p;
    }
    for (int64_t step = 0; step < 4; ++step)
        EXPECT_EQ(arp.ArpSeq()->cellText(SeqClass::kBeat, step), "") << step;
    EXPECT_TRUE(arp.missingLine()->isVisibleTo(&arp));
    EXPECT_EQ(arp.missingLine()->text(), QString::fromLatin1(ArpEdit::kMissingText));
    arp.close();
    PrgCOMM::instance().close();

    // Global settings from the Mode menu: the tempo readout shows the tempo the editor holds, and
    // the status line says that these are the editor's values.
    ASSERT_TRUE(chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeMASTER"));
    ASSERT_TRUE(MasterVorlan::isOpen());
    MasterVorlan& global = *MasterVorlan::existing();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !global.loading(); }, 20000));
    EXPECT_EQ(global.CMN_MST_main3->shownTempo(), std::to_string(MasterClass::kHeldTempo) + ".00");
    EXPECT_TRUE(global.Status->text().contains("did not come")) << global.Status->text().toStdString();
    global.close();
}

TEST_F(FirstMinutes, WithNoInstrumentTheMultisArpeggiatorSaysNothingCameAsTheProgramsDoes)
{
    start(false);
    // The factory multi, opened with EDIT in the multi list; its "ARP" button.
    clickButton(*bank->ButMLT);
    ctl::click(*bank->SpGrid, 60, int(bank->SpGrid->HeadHeight + bank->SpGrid->RowHeight / 2));
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    clickButton(*SetupWin::existing()->Butt(6));
    ASSERT_TRUE(ArpEdit::isOpen());
    ArpEdit& arp = *ArpEdit::existing();
    ASSERT_EQ(arp.DomainType, 713);
    // Nothing of the zone's arpeggiator came: Beats and Duration show no made-up text, and the
    // window says once what is missing.
    for (int64_t p : {1, 2}) {
        ASSERT_NE(arp.control(p), nullptr);
        EXPECT_EQ(arp.control(p)->ValueLabel, "") << p;
    }
    EXPECT_TRUE(arp.missingLine()->isVisibleTo(&arp));
    EXPECT_EQ(arp.missingLine()->text(), QString::fromLatin1(ArpEdit::kMissingText));
    EXPECT_EQ(testsupport::textCut(*arp.missingLine()), "");
    arp.close();
    SetupWin::existing()->close();
}

TEST_F(FirstMinutes, WithNoInstrumentTheMultisControllerPagesShowNoAssignmentTheZoneDoesNotHold)
{
    start(false);
    // The factory multi, opened with EDIT in the multi list: its zone came without controllers.
    clickButton(*bank->ButMLT);
    ctl::click(*bank->SpGrid, 60, int(bank->SpGrid->HeadHeight + bank->SpGrid->RowHeight / 2));
    controls::clearLog();
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    SetupWin& w = *SetupWin::existing();
    // The zone page shows values of their ranges (the factory zone's velocity curve too).
    for (const std::string& line : controls::loggedLines())
        EXPECT_EQ(line.find("below its minimum"), std::string::npos) << line;
    for (int64_t code : {1, 3, 20, 24}) {
        SCOPED_TRACE(code);
        clickButton(*w.Butt(code));
        MultiControllerPage& page = *w.controllerPage(code);
        ASSERT_TRUE(page.isVisible());
        MultiControllerRow& row = *page.row(0);
        EXPECT_FALSE(row.held());
        // No field shows ("Bank", "0 %", an empty curve): no control of the row is hit or drawn.
        for (int64_t p : row.CntP) {
            const QvrVirPRGCont& c =
                code == 1 ? New_SetupModule::MLT_CNT.ref(p, "MLT_CNT") : New_SetupModule::MLT_SW.ref(p, "MLT_SW");
            EXPECT_FALSE(c.Visible) << c.caption;
        }
        // Nothing drawn where the fields would stand.
        EXPECT_FALSE(lightPixelIn(ctl::shot(row), 200, 840, 2));
    }
    // The RIBBON page likewise: its sections' own settings show, the controller assignment the
    // first zone came without does not (no "Bank", "0 %", empty curve), and the page says so in
    // a line.
    clickButton(*w.Butt(23));
    ASSERT_TRUE(w.SetupRibbonOn);
    SetupRibbonCon& ribbon = *w.SetupRibbon;
    ASSERT_TRUE(ribbon.isVisible());
    RibbonSectionCon& section = *ribbon.Rib(1);
    EXPECT_FALSE(section.held());
    for (int64_t p : {1003, 1004, 1005})
        EXPECT_TRUE(New_SetupModule::MLT_COMM.ref(p, "MLT_COMM").Visible) << p;
    for (int64_t p : {110, 112, 113, 114, 115, 116})
        EXPECT_FALSE(New_SetupModule::MLT_COMM.ref(p, "MLT_COMM").Visible) << p;
    // The fields' captions stand over their places all the same (y 30 to 42); below them nothing.
    EXPECT_FALSE(lightPixelIn(ctl::shot(section), 290, 830, 44));
    for (const QLabel* label : ribbon.findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(&ribbon)) << label->text().toStdString();
    w.close();
}

TEST_F(FirstMinutes, HelpShowsTheDocumentationShippedWithTheEditor)
{
    start(true);
    ASSERT_FALSE(HelpPages::documentPath().empty());
    testsupport::UrlCatcher browser;
    ASSERT_TRUE(chooseFromMenu(*App::instance().menuBar(), "HelpMenu", "HelpHelpOnLine"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !browser.urls.empty(); }));
    ASSERT_EQ(browser.urls.size(), 1u);
    EXPECT_EQ(testsupport::notTheDocumentationPage(browser.urls[0]), "");
    const std::string page = platform::readWholeFile(browser.urls[0].toLocalFile().toStdString()).value_or("");
    EXPECT_NE(page.find("Set-up on a fresh machine"), std::string::npos) << page.substr(0, 200);
    EXPECT_NE(page.find("Trying it without an instrument"), std::string::npos);
    // The librarian's Help menu opens the same page.
    clickButton(*bank->mButLIB);
    Prg_LIB* lib = Prg_LIB::existing();
    ASSERT_TRUE(lib && lib->isVisible());
    ASSERT_TRUE(chooseFromMenu(*lib->menuBar(), "HelpMenu", "HelpHelpOnLine"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return browser.urls.size() == 2; }));
    EXPECT_EQ(browser.urls[1], browser.urls[0]);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    lib->close();
}

// "Pitch Bend Range Dn" turned up two notches shows 2; the instrument is given the down range
// and holds it as the edit buffer does, and when the window shows the program again (its common
// part asked for anew, as the window does when it comes to the front) it still shows 2.
TEST_F(FirstMinutes, ATurnedDownRangeShowsTheSameValueWhenTheProgramIsShownAgain)
{
    start(true);
    clickProgram(1);
    // The instrument's channel 1 plays the program the editor shows.
    editor.sim().editPrograms[0] = D::MtnOBJ->Program[1].DATA;
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::settle());
    clickButton(*PrgCOMM::instance().ButC(3)); // "Common"
    QvrVirPRGCont& c = *New_ProgramModule::QVRCOM(53);
    ASSERT_TRUE(c.Visible);
    const Int before = c.mValue;
    testsupport::HostDriver drive(PrgCOMM::instance().CMN_Com());
    for (int i = 0; i < 2; ++i)
        drive.wheel(c, int(c.width / 2), int(c.Height / 2), -1); // towards the user: up
    const Int turned = c.mValue;
    ASSERT_EQ(turned, before + 2);
    ASSERT_TRUE(testsupport::settle());
    auto there = [&] {
        ObjProgramClass stored;
        stored.CopyFrom(editor.sim().editPrograms.at(0));
        MtnProgClass p;
        p.CopyFrom_Obj(stored);
        return p.CMN_E[53];
    };
    EXPECT_EQ(there(), editBuffer().CMN_E[53]) << "the instrument holds another down range than the edit buffer";

    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(c.mValue, turned) << "shown again, the down range reads " << c.mValue;
    EXPECT_EQ(c.ValueText(0, 0), controls::labels().Let_PrgCommon_Label(0, 53, turned));
    EXPECT_EQ(there(), editBuffer().CMN_E[53]);
}
