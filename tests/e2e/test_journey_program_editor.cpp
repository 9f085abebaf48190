// The program editor as a musician uses it, on the simulated instrument, through real mouse and
// key events on the real windows: the instrument's bank received and listed, a program chosen on
// channel 2, its common and layer windows opened, knobs dragged, sliders turned, values picked
// from menus and pop-ups and buttons toggled on three layer pages and on the common page, each
// edit agreeing in the control, the edit buffer, the caches and the instrument's own program,
// one parameter message per change; then the program written to a user ID with the write dialog,
// the editor quit and started again, and the program received back with every edit. Programs
// with an FM layer and organ programs open in the windows there are.
#include "model/Declaration_Module.h"
#include "app/MenuBars.h"
#include "model/Program_Banks_Module.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/Cnt_Combo.h"
#include "controls/Cnt_POP_nor.h"
#include "controls/AlgClass.h"
#include "controls/ControlDomains.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LRC_QuironCon.h"
#include "model/ModToVP_module.h"
#include "model/Alg_Fun_Module.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/write/WritePRG.h"
#include "editors/midi/M_REC.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "support/JourneyHelpers.h"
#include "support/WhileOpen.h"
#include "support/EditorOnSimulator.h"
#include "support/MenuClicks.h"
#include "support/FourBoxDiagram.h"
#include "support/HostDriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;
using testsupport::whenMenuOpens;
using Int = int64_t;
using New_ProgramModule::PRG_COM;
using New_ProgramModule::PRG_LAY;

namespace {

constexpr int kChannel = 1; // the musician's channel 2
constexpr int kPad = 4096, kBells = 4097, kTonewheel = 4098, kLead = 4099, kKeep = 4200;

struct BankProgram {
    int id;
    const char* name;
    int category;
    int layers;
    bool fmSecondLayer;
    bool organ;
};
constexpr BankProgram kBank[] = {
    {kPad, "Journey Pad", 2, 3, false, false},  {kBells, "FM Bells", 5, 2, true, false},
    {kTonewheel, "Tonewheel", 4, 1, false, true}, {kLead, "Sync Lead", 7, 1, false, false},
};

// A stored program as the instrument holds it, made from the neutral factory program.
platform::ByteBuffer programImage(const BankProgram& b)
{
    const ObjProgramClass& base = D::MtnOBJ->Program[1];
    platform::ByteBuffer common = base.GET_Common();
    common.setByte(35, b.layers);
    if (b.organ)
        common.setByte(132, 120);
    MtnProgClass p;
    p.Unpack_Common(editbuftest::commonPart(b.name, common));
    for (int n = 0; n < b.layers; ++n) {
        platform::ByteBuffer layer = base.GET_Layer(0);
        if (b.fmSecondLayer && n == 1)
            layer.setByte(17, layer.byte(17) | 0x20);
        p.Set_Layer(n, layer);
    }
    if (b.organ)
        p.DAT_K = base.GET_Zuv();
    ObjProgramClass stored;
    stored.CopyFrom(p.Render_Obj());
    stored.ReCatM(b.category);
    return stored.DATA;
}

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

// The program the instrument plays on a channel, read as the editor's program class reads it.
std::unique_ptr<MtnProgClass> readProgram(const platform::ByteBuffer& image)
{
    ObjProgramClass stored;
    stored.CopyFrom(image);
    auto p = std::make_unique<MtnProgClass>();
    p->CopyFrom_Obj(stored);
    return p;
}


void typeText(QWidget& w, const QString& text)
{
    for (QChar ch : text)
        ctl::key(w, 0, QString(ch));
}

using testsupport::clickButton;

// Select all, then the text typed over it.
void typeInto(QLineEdit& field, const QString& text)
{
    field.setFocus();
    ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
    typeText(field, text);
}

// One edit made on a window, and what must agree afterwards.
struct Edit {
    bool layer; // a layer parameter (of layer 0) or a program-common one
    Int parameter;
    Int value;
};

class ProgramEditorJourney : public ::testing::Test {
protected:
    void SetUp() override { startEditor(); }
    void TearDown() override
    {
        if (LAYR::exists())
            delete &LAYR::instance();
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }

    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[kChannel](); }

    void startEditor()
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        if (!simReady) {
            for (const BankProgram& b : kBank) {
                const platform::ByteBuffer image = programImage(b);
                sim().objects[{2, b.id}] = image;
                sim().transferObjects[{138, b.id}] = {trimmed(image.mid(0, 20).toString()), image.mid(20, image.size() - 20)};
            }
            simReady = true;
        }
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
    }

    // The Receive menu's program bank, the range typed into the dialog, Start pressed; returns when
    // the dialog has closed.
    void receiveBank(int from, int to)
    {
        QAction* item = MenuBars::item(MenuBarAppBlm::instance(), "ReceiveProgramBank");
        ASSERT_NE(item, nullptr);
        bool started = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(M_REC::exists());
            M_REC& d = M_REC::instance();
            for (auto [field, value] : {std::pair{d.E_From, from}, std::pair{d.E_To, to}}) {
                ctl::key(*field, Qt::Key_A, QString(), Qt::ControlModifier);
                typeText(*field, QString::number(value));
            }
            clickButton(*d.StartCom);
            started = true;
        });
        item->trigger();
        ASSERT_TRUE(started);
        EXPECT_FALSE(M_REC::exists() && M_REC::instance().isVisible());
    }

    Int rowOf(Int id) const
    {
        const QvrPrgGridControl& grid = *bank->PRGGrid;
        for (Int r = 0; r < grid.getRows(); ++r)
            if (grid.rowValue(r) == id)
                return r;
        return -1;
    }
    QPoint rowPoint(Int row) const
    {
        const QvrPrgGridControl& grid = *bank->PRGGrid;
        return {100, int(grid.HeadHeight + row * grid.RowHeight + grid.RowHeight / 2)};
    }

    // The channel bar's channel 2, then a click on the program's row.
    void selectOnChannelTwo(int id)
    {
        clickButton(*bank->ButCHN);
        ChannelCon& bar = *bank->SETCHANNEL;
        ASSERT_TRUE(bar.isVisible());
        clickButton(*bar.ChanBut(kChannel));
        ASSERT_EQ(D::CUR_CHANNEL, kChannel);
        const QRect r = bar.BarCan4()->geometry();
        ctl::press(bar, r.left(), r.top() + 5); // a press on the bar's edge closes it
        ASSERT_FALSE(bar.isVisible());
        const Int row = rowOf(id);
        ASSERT_GE(row, 0) << id << " is not listed";
        const QPoint p = rowPoint(row);
        ctl::click(*bank->PRGGrid, p.x(), p.y());
        ASSERT_EQ(D::CUR_Prg[kChannel], id);
    }

    // A double click on the selected row opens the program-common window; a click on a tile of
    // its layer strip the layer window. The click that chose the row is the double click's first
    // while its window is still open; once it has closed, one more click comes first.
    void openEditors(Int layer)
    {
        const QPoint p = rowPoint(rowOf(D::CUR_Prg[kChannel]));
        if (!D::Double_Click_ON)
            ctl::click(*bank->PRGGrid, p.x(), p.y());
        ctl::click(*bank->PRGGrid, p.x(), p.y());
        ASSERT_TRUE(PrgCOMM::isOpen());
        testsupport::settle(); // the window's own request after its activation
        ButtonLayerClass& tile = PrgCOMM::instance().tile(layer);
        ASSERT_TRUE(tile.isVisibleTo(&PrgCOMM::instance()));
        ctl::click(tile, 200, 10);
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        ASSERT_EQ(D::CUR_LAYER, layer);
        // The windows ask the instrument for what they show; its answers come before the musician
        // reaches for a control.
        testsupport::settle();
    }

    void showLayerPage(int pageButton)
    {
        LAYR& w = LAYR::instance();
        clickButton(*w.ButCT(pageButton));
    }

    // What every holder of a value says after an edit.
    void expectAgreement(const QvrVirPRGCont& c, const Edit& e, std::size_t messagesBefore, std::size_t messages)
    {
        SCOPED_TRACE((e.layer ? "layer parameter " : "common parameter ") + std::to_string(e.parameter));
        EXPECT_EQ(c.mValue, e.value);
        EXPECT_EQ(c.nValue, e.value) << "the control's picture shows another value";
        auto& labels = controls::labels();
        const std::string text = e.layer ? labels.Let_Layer_Label(kChannel, 0, e.parameter, e.value)
                                         : labels.Let_PrgCommon_Label(kChannel, e.parameter, e.value);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(const_cast<QvrVirPRGCont&>(c).ValueText(kChannel, 0), text);
        const auto onInstrument = readProgram(sim().editPrograms.at(kChannel));
        if (e.layer) {
            EXPECT_EQ(PRG_LAY[kChannel][0][std::size_t(e.parameter)], e.value);
            EXPECT_EQ(editBuffer().LAY_X[0].lprm(e.parameter), e.value);
            EXPECT_EQ(onInstrument->LAY_X[0].lprm(e.parameter), e.value);
        } else {
            EXPECT_EQ(PRG_COM[kChannel][std::size_t(e.parameter)], e.value);
            EXPECT_EQ(NP::commonShown(e.parameter, editBuffer().CMN_E[std::size_t(e.parameter)]), e.value);
            EXPECT_EQ(NP::commonShown(e.parameter, onInstrument->CMN_E[std::size_t(e.parameter)]), e.value);
        }
        EXPECT_EQ(sim().parameterMessages.size() - messagesBefore, messages);
        for (std::size_t i = messagesBefore; i < sim().parameterMessages.size(); ++i)
            EXPECT_EQ(sim().parameterMessages[i].channel, kChannel);
    }

    // Before the musician touches a control it shows what the edit buffer holds.
    void expectShowsTheProgram(const QvrVirPRGCont& c, bool layer)
    {
        if (layer)
            EXPECT_EQ(c.mValue, editBuffer().LAY_X[0].lprm(c.xIndex)) << "layer control " << c.xIndex;
        else
            EXPECT_EQ(c.mValue, PRG_COM[kChannel][std::size_t(c.xIndex)]) << "common control " << c.xIndex;
    }

    // ---- Gestures ----

    // Press on the knob, two moves upwards, release: two steps, two messages.
    Edit dragKnob(ControlHost& host, QvrVirPRGCont& c, bool layer)
    {
        expectShowsTheProgram(c, layer);
        EXPECT_EQ(c.CntType, 3);
        const Int before = c.mValue;
        const std::size_t sent = sim().parameterMessages.size();
        testsupport::HostDriver d(host);
        const int x = int(c.KnLeft) + 20, y = 30;
        d.press(c, x, y);
        d.drag(c, x, y - 3);
        d.drag(c, x, y - 6);
        d.release(c, x, y - 6);
        const Edit e{layer, c.xIndex, c.mValue};
        EXPECT_NE(e.value, before);
        EXPECT_EQ(e.value, std::clamp<Int>(before + 6, c.Min, c.Max));
        expectAgreement(c, e, sent, 2);
        return e;
    }

    // One wheel notch over a slider or value box: one step, one message.
    Edit wheel(ControlHost& host, QvrVirPRGCont& c, bool layer)
    {
        expectShowsTheProgram(c, layer);
        const Int before = c.mValue;
        const std::size_t sent = sim().parameterMessages.size();
        testsupport::HostDriver(host).wheel(c, int(c.width / 2), int(c.Height / 2), 1);
        const Edit e{layer, c.xIndex, c.mValue};
        EXPECT_EQ(std::abs(e.value - before), 1) << before << " -> " << e.value;
        expectAgreement(c, e, sent, 1);
        return e;
    }

    // A click on the value text opens the value menu; the menu's `item`-th entry is taken with the
    // keys.
    Edit pickFromMenu(ControlHost& host, QvrVirPRGCont& c, bool layer, int item)
    {
        expectShowsTheProgram(c, layer);
        EXPECT_EQ(c.CntType, 0);
        const std::size_t sent = sim().parameterMessages.size();
        QString chosen;
        whenMenuOpens([&](QMenu& menu) {
            ASSERT_GT(menu.actions().size(), item);
            menu.setActiveAction(menu.actions()[item]);
            chosen = menu.actions()[item]->text();
            ctl::key(menu, Qt::Key_Return);
        });
        // The value text lies under the caption, or right of it.
        const int x = c.Align == 1 ? int(c.width) - 8 : 8, y = c.Align == 1 ? int(c.Height / 2) : int(c.Height) - 3;
        testsupport::HostDriver(host).click(c, x, y);
        EXPECT_FALSE(chosen.isEmpty()) << "no menu for " << c.xIndex;
        const Edit e{layer, c.xIndex, c.mValue};
        EXPECT_EQ(QString::fromLatin1(c.ValueText(kChannel, 0).c_str()).trimmed(), chosen.trimmed());
        expectAgreement(c, e, sent, 1);
        return e;
    }

    // A click on a value box opens the value pop-up; each text typed there applies the value it
    // finds, and Return applies it once more: typing 12 sends 1, 12 and 12.
    Edit typeIntoPopup(ControlHost& host, QvrVirPRGCont& c, bool layer, Int value)
    {
        expectShowsTheProgram(c, layer);
        EXPECT_EQ(c.CntType, 5);
        const std::size_t sent = sim().parameterMessages.size();
        testsupport::HostDriver(host).click(c, int(c.KnLeft) + 5, int(c.Height) - 4);
        EXPECT_TRUE(controls::Cnt_POP_nor::exists() && controls::Cnt_POP_nor::instance().isVisible());
        if (controls::Cnt_POP_nor::exists()) {
            QLineEdit& edit = *controls::Cnt_POP_nor::instance().Combo->lineEdit();
            typeText(edit, QString::number(value));
            ctl::key(edit, Qt::Key_Return, "\r");
        }
        EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().parameterMessages.size() > sent; }))
            << "the typed value was never sent";
        EXPECT_TRUE(testsupport::settle()); // and what the pop-up deferred has run
        const Edit e{layer, c.xIndex, c.mValue};
        EXPECT_EQ(e.value, value);
        expectAgreement(c, e, sent, std::size_t(QString::number(value).size()) + 1);
        return e;
    }

    // A click on an LED switch toggles it.
    Edit toggle(ControlHost& host, QvrVirPRGCont& c, bool layer)
    {
        expectShowsTheProgram(c, layer);
        EXPECT_EQ(c.CntType, 1);
        const Int before = c.mValue;
        const std::size_t sent = sim().parameterMessages.size();
        testsupport::HostDriver(host).click(c, int(c.KnLeft) + 8, int(c.KnTop) + 5);
        const Edit e{layer, c.xIndex, c.mValue};
        EXPECT_EQ(e.value, before == c.Min ? c.Max : c.Min) << "control " << c.xIndex;
        expectAgreement(c, e, sent, 1);
        return e;
    }

    QvrVirPRGCont& layerControl(Int n)
    {
        QvrVirPRGCont* c = New_ProgramModule::QVRLAY(n);
        EXPECT_NE(c, nullptr);
        EXPECT_TRUE(c->Visible) << n;
        return *c;
    }
    QvrVirPRGCont& commonControl(Int n)
    {
        QvrVirPRGCont* c = New_ProgramModule::QVRCOM(n);
        EXPECT_NE(c, nullptr);
        EXPECT_TRUE(c->Visible) << n;
        return *c;
    }

    // Received, listed, chosen on channel 2 and open in both windows.
    void reachTheLayerWindow()
    {
        receiveBank(4096, 4110);
        selectOnChannelTwo(kPad);
        openEditors(0);
    }

    // The edits of the layer and common pages, in journey order.
    std::vector<Edit> editEverywhere()
    {
        std::vector<Edit> edits;
        layerhost::LayerContainer& pages = *LAYR::instance().pages;
        // OUTPUT: the pan knob dragged, the level slider turned.
        showLayerPage(1);
        edits.push_back(dragKnob(*pages.LRC_Out, layerControl(79), true));
        edits.push_back(wheel(*pages.LRC_Out, layerControl(302), true));
        // The program window's tile of the layer shows the new level too.
        EXPECT_EQ(PrgCOMM::instance().tile(0).CapGain, controls::labels().Let_Layer_Label(kChannel, 0, 76, edits.back().value));
        // ASR and LFO: the LFO 1 shape from its menu, its maximum rate knob dragged.
        showLayerPage(4);
        edits.push_back(pickFromMenu(*pages.LRC_LFO1, layerControl(99), true, 2));
        edits.push_back(dragKnob(*pages.LRC_LFO1, layerControl(97), true));
        // KEYMAPS and LAYER: the sostenuto pedal switch, the key-track slider turned.
        showLayerPage(0);
        edits.push_back(toggle(*pages.LRC_Com, layerControl(23), true));
        edits.push_back(wheel(*pages.LRC_Key, layerControl(3), true));
        // The common page of the program window.
        CMN_ComCon& common = PrgCOMM::instance().CMN_Com();
        edits.push_back(dragKnob(common, commonControl(58), false));
        edits.push_back(wheel(common, commonControl(53), false));
        edits.push_back(typeIntoPopup(common, commonControl(37), false, 12));
        edits.push_back(toggle(common, commonControl(102), false));
        return edits;
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
    bool simReady = false;
};

} // namespace

TEST_F(ProgramEditorJourney, TheReceivedBankIsListedWithNamesAndCategories)
{
    ASSERT_FALSE(D::MtnOBJ->Program[kPad].OK());
    receiveBank(4096, 4110);
    QvrPrgGridControl& grid = *bank->PRGGrid;
    for (const BankProgram& b : kBank) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(D::MtnOBJ->Program[std::size_t(b.id)].OK());
        EXPECT_EQ(trimmed(D::MtnOBJ->Program[std::size_t(b.id)].Name()), b.name);
        const Int row = rowOf(b.id);
        ASSERT_GE(row, 0) << "the open list does not show what arrived";
        EXPECT_EQ(trimmed(grid.GetCaption(b.id, 1)), b.name);
        EXPECT_EQ(grid.GetCaption(b.id, 2), Program_Banks_Module::categoryMain(b.category));
        EXPECT_FALSE(grid.GetCaption(b.id, 2).empty());
    }
    // The rows are painted: the name column of the pad's row carries text, the icon column the
    // category's picture, where an empty row below the list shows neither.
    grid.DrawMe();
    const QImage& img = grid.buffer();
    const int y = rowPoint(rowOf(kPad)).y();
    const int emptyY = rowPoint(grid.getRows()).y();
    ASSERT_LT(emptyY, img.height());
    auto inked = [&](int x0, int x1, int yy) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += img.pixelColor(x, yy) != img.pixelColor(x0, yy);
        return n;
    };
    const int nameLeft = int(grid.ColWidth[0] + grid.ColWidth[1]);
    EXPECT_GT(inked(nameLeft, nameLeft + 80, y), 0);
    EXPECT_EQ(inked(nameLeft, nameLeft + 80, emptyY), 0);
    EXPECT_GT(inked(int(grid.ColWidth[0]) + 2, nameLeft - 2, y) + inked(int(grid.ColWidth[0]) + 2, nameLeft - 2, y - 4), 0);
}

TEST_F(ProgramEditorJourney, ChoosingOnChannelTwoPutsTheProgramOnTheInstrumentAndInTheEditBuffer)
{
    receiveBank(4096, 4110);
    selectOnChannelTwo(kPad);
    EXPECT_EQ(bank->PRGGrid->Heading, "Channel: 2");
    // The instrument plays it on channel 2 and the editor's edit buffer holds the same program.
    ASSERT_TRUE(sim().editPrograms.count(kChannel));
    const platform::ByteBuffer& playing = sim().editPrograms[kChannel];
    const platform::ByteBuffer& stored = D::MtnOBJ->Program[kPad].DATA;
    EXPECT_EQ(playing.mid(20, playing.size() - 20), stored.mid(20, stored.size() - 20));
    EXPECT_EQ(trimmed(editBuffer().ProgramName()), "Journey Pad");
    EXPECT_EQ(editBuffer().ProgramLayerNo, 3);
    EXPECT_EQ(bank->LCD_prg->Caption[0].substr(0, 4), "4096");

    // The EDIT button and the double click both open the program-common window on it.
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    PrgCOMM& common = PrgCOMM::instance();
    EXPECT_EQ(common.L_Count(), 2);
    EXPECT_NE(common.LCD().Caption[0].find("Journey Pad"), std::string::npos) << common.LCD().Caption[0];
    common.close();
    ASSERT_FALSE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::settle()) << "what the close brought never finished";
    openEditors(2);
    LAYR& layer = LAYR::instance();
    // The title says whose layer it is.
    EXPECT_EQ(layer.windowTitle(), "Layer 3 - Channel 2: 4096 Journey Pad");
    EXPECT_TRUE(layer.LCD->Caption[0].rfind("03   ", 0) == 0);
    EXPECT_FALSE(layer.FM);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(ProgramEditorJourney, EditsOnThreeLayerPagesAndTheCommonPageAgreeEverywhere)
{
    reachTheLayerWindow();
    if (HasFatalFailure())
        return;
    const std::size_t before = sim().parameterMessages.size();
    const auto edits = editEverywhere();
    // Every edit went to channel 2 alone, one message per step (the value typed into the pop-up,
    // 12, sends one for each text typed and one for Return).
    EXPECT_EQ(sim().parameterMessages.size() - before, 2u + 1u + 1u + 2u + 1u + 1u + 2u + 1u + 3u + 1u);
    for (std::size_t i = before; i < sim().parameterMessages.size(); ++i)
        EXPECT_EQ(sim().parameterMessages[i].channel, kChannel);
    // Each edit still holds after all the others.
    const auto onInstrument = readProgram(sim().editPrograms.at(kChannel));
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.parameter);
        if (e.layer)
            EXPECT_EQ(onInstrument->LAY_X[0].lprm(e.parameter), e.value);
        else
            EXPECT_EQ(NP::commonShown(e.parameter, onInstrument->CMN_E[std::size_t(e.parameter)]), e.value);
    }
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(ProgramEditorJourney, TheWrittenProgramHoldsEveryEditAfterAQuitAndAStart)
{
    reachTheLayerWindow();
    if (HasFatalFailure())
        return;
    const auto edits = editEverywhere();
    // The main window's WRITE: the user ID and the name typed into the write dialog, then Write.
    bool wrote = false;
    testsupport::whenShown<WritePRG>(
        [](WritePRG& d) {
            typeInto(*d.EFT, QString::number(kKeep));
            typeInto(*d.NameText, "Journey Keep");
            clickButton(*d.WriteB);
        },
        wrote);
    clickButton(*bank->mButWRITE);
    ASSERT_TRUE(wrote);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transferObjects.count({138, kKeep}) > 0; }));
    // The instrument stored the channel's program with every edit, and the editor fetched it.
    const auto stored = readProgram(sim().objects.at({2, kKeep}));
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.parameter);
        if (e.layer)
            EXPECT_EQ(stored->LAY_X[0].lprm(e.parameter), e.value);
        else
            EXPECT_EQ(NP::commonShown(e.parameter, stored->CMN_E[std::size_t(e.parameter)]), e.value);
    }
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->Program[kKeep].OK(); }));

    editor.quit();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    startEditor();
    // From the data files the quit wrote, and again from the instrument by a bank receive.
    ASSERT_TRUE(D::MtnOBJ->Program[kKeep].OK());
    const platform::ByteBuffer fromFiles = D::MtnOBJ->Program[kKeep].DATA;
    receiveBank(kKeep, kKeep);
    ASSERT_TRUE(D::MtnOBJ->Program[kKeep].OK());
    EXPECT_EQ(D::MtnOBJ->Program[kKeep].DATA.mid(20, fromFiles.size() - 20), fromFiles.mid(20, fromFiles.size() - 20));
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[kKeep].Name()), "Journey Keep");
    EXPECT_GE(rowOf(kKeep), 0);
    const auto kept = readProgram(D::MtnOBJ->Program[kKeep].DATA);
    EXPECT_EQ(kept->ProgramLayerNo, 3);
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.parameter);
        if (e.layer)
            EXPECT_EQ(kept->LAY_X[0].lprm(e.parameter), e.value);
        else
            EXPECT_EQ(NP::commonShown(e.parameter, kept->CMN_E[std::size_t(e.parameter)]), e.value);
    }
}

TEST_F(ProgramEditorJourney, AProgramWithAnFmLayerAndAnOrganProgramOpenInTheWindowsThereAre)
{
    receiveBank(4096, 4110);
    selectOnChannelTwo(kBells);
    openEditors(1);
    // The program window lists both layers; the layer window takes the FM look for the FM layer.
    EXPECT_EQ(PrgCOMM::instance().L_Count(), 1);
    EXPECT_TRUE(editBuffer().is_FML(1));
    EXPECT_FALSE(editBuffer().is_FML(0));
    LAYR& layer = LAYR::instance();
    EXPECT_TRUE(layer.FM);
    EXPECT_EQ(layer.ButF(0)->caption(), "FM OPER");
    EXPECT_TRUE(layer.ButF(2)->isVisibleTo(&layer));
    EXPECT_TRUE(layer.LCD->Caption[0].rfind("02   ", 0) == 0);
    // Back to the standard layer: the standard look.
    ctl::click(PrgCOMM::instance().tile(0), 200, 10);
    EXPECT_FALSE(layer.FM);
    EXPECT_EQ(layer.ButF(0)->caption(), "ALG");

    // The organ program: the main window shows it as one, and the standard windows stand aside.
    selectOnChannelTwo(kTonewheel);
    EXPECT_TRUE(D::Zuv_MODE[kChannel]);
    EXPECT_EQ(bank->LCD_prg->Caption[3], "-Zuv-");
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_FALSE(D::LAYR_Win);
    clickButton(*bank->ButEDIT);
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_FALSE(D::LAYR_Win);
    EXPECT_EQ(D::CUR_LAYER, 0);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

// On the ALG page a press on block A of the algorithm picture opens the block's function menu;
// the function taken from it with the keys reaches the instrument's copy of the program, and the
// algorithm page shows its caption and ranges, also once the instrument has answered the
// requests for the layer and its algorithm that follow.
TEST_F(ProgramEditorJourney, AFunctionChosenOnTheAlgorithmPictureReachesTheInstrument)
{
    reachTheLayerWindow();
    if (HasFatalFailure())
        return;
    testsupport::FourBoxDiagram diagram;
    AlgClass::diagram = &diagram;
    struct Restore {
        ~Restore() { AlgClass::diagram = nullptr; }
    } restore;
    LAYR& w = LAYR::instance();
    clickButton(*w.ButF(0)); // ALG
    const AlgFunctionTables::FunctionMenu menu = AlgFunctionTables::functionMenu(Alg_Fun_Module::wiring(), 0);
    ASSERT_FALSE(menu.empty);
    const Int before = ModToVP_module::Mod_A_Box[0][14];
    // The last function the menu lists that the block does not run yet.
    Int code = -1;
    std::size_t item = 0;
    for (std::size_t i = menu.root.children.size(); i-- > 2;)
        if (*menu.root.children[i].tag != before) {
            code = *menu.root.children[i].tag;
            item = i;
            break;
        }
    ASSERT_GT(code, 0);
    QString chosen;
    whenMenuOpens([&](QMenu& m) {
        ASSERT_GT(m.actions().size(), qsizetype(item));
        EXPECT_TRUE(m.actions()[1]->isSeparator());
        m.setActiveAction(m.actions()[qsizetype(item)]);
        chosen = m.actions()[qsizetype(item)]->text();
        ctl::key(m, Qt::Key_Return);
    });
    const std::size_t sent = sim().parameterMessages.size();
    ctl::press(*w.pages->AlgC, testsupport::FourBoxDiagram::onBlock(0).x(), testsupport::FourBoxDiagram::onBlock(0).y());
    EXPECT_EQ(chosen.toStdString(), menu.root.children[item].caption);

    // One message, block A's function of layer 0 on channel 2, and the instrument's program holds it.
    ASSERT_EQ(sim().parameterMessages.size() - sent, 1u);
    const auto& m = sim().parameterMessages.back();
    EXPECT_EQ(m.channel, kChannel);
    EXPECT_EQ(m.msgClass, 2);
    const std::array<int, 4> address{m.address1, m.address2, m.address3, m.parameter};
    EXPECT_EQ(address, (std::array<int, 4>{0, 11, 1, 0}));
    EXPECT_EQ(m.value, code);
    EXPECT_EQ(readProgram(sim().editPrograms.at(kChannel))->LAY_X[0].MLbL.byte(163), code);

    // The page shows the function's main caption and the range of its unit, before and after the
    // instrument's replies.
    AlgFunctionTables::BlockTables t;
    AlgFunctionTables::ALGTSETCAPTION(t, Alg_Fun_Module::wiring(), 0, code);
    const auto range = AlgFunctionTables::fieldRange(t, 0, 0);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "after the replies" : "at once");
        EXPECT_EQ(ModToVP_module::Mod_A_Box[0][14], code);
        EXPECT_EQ(w.algorithmPage->labelText(0), t.DSPType[0][0]);
        const QvrVirPRGCont& coarse = *New_ProgramModule::QVRLAY(400);
        EXPECT_EQ(coarse.Visible, range.has_value());
        if (range) {
            EXPECT_EQ(coarse.Min, range->min);
            EXPECT_EQ(coarse.Max, range->max);
        }
        testsupport::settle();
    }
    EXPECT_EQ(editBuffer().LAY_X[0].MLbL.byte(163), code);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}
