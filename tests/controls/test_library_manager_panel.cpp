// The library manager panel on the simulated instrument: a key map bank file loaded into the
// panel's own store, a file key map picked on the left and a bank ID on the right with real
// clicks, the write-to button's status text and the write reaching the instrument; the views of
// both lists, an object on the instrument replaced without a question, an empty file object
// that sends nothing, and a write refused off line that leaves the bank as it was.
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "files/BankWriters.h"
#include "files/Default_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "support/SimulatedInstrument.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/SimKeyMaps.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

QPoint rowAt(const QvrGridControl& g, int row) { return QPoint(60, int(g.HeadHeight + g.RowHeight * row + 10)); }

void clickRow(QvrGridControl* g, int row) { controltest::click(g, rowAt(*g, row)); }

void hover(QWidget* w)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &enter);
}

class LibraryManagerPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        // The instrument holds two key maps; a bank file holds three others.
        testsupport::putKeyMap(editor.sim(), D::MtnOBJ(), 4100, "Stage Split", 1);
        testsupport::putKeyMap(editor.sim(), D::MtnOBJ(), 4102, "Drum Zones", 2);
        MtnClass file;
        file.KeyMap[5].CopyFrom(testsupport::keyMapImage("Wide Pad", 40, 5));
        file.KeyMap[9].CopyFrom(testsupport::keyMapImage("Bass Low", 40, 9));
        file.KeyMap[200].CopyFrom(testsupport::keyMapImage("Arp Top", 40, 7));
        path = editor.folders().path("maps.bnk");
        ASSERT_TRUE(platform::writeWholeFile(path, Mtn_File_Module::bankText(file, 133, true)));
        host.resize(600, 465);
        panel = new LibControl(&host);
        panel->InitializeLib(133);
        panel->ResizeMe();
        host.show();
        testsupport::shownMessages().clear();
    }

    testsupport::EditorOnSimulator editor;
    std::string path;
    QWidget host;
    LibControl* panel = nullptr;
};

TEST_F(LibraryManagerPanel, AFileKeyMapGoesToTheChosenEmptyUserIdOnTheInstrument)
{
    EXPECT_EQ(panel->bLab->text(), "Vorlan Key Maps Bank");
    EXPECT_EQ(panel->BnGrid->Heading, "Key Maps - Found:");
    EXPECT_EQ(panel->BnGrid->Rows, 2);
    ASSERT_TRUE(panel->LoadTo_Library(false, path));
    EXPECT_EQ(panel->ObGrid->Rows, 3);
    EXPECT_EQ(panel->GetCaption_LB(panel->ObGrid->rowValue(1), 1), "Bass Low");

    hover(panel->ButWriteTo);
    EXPECT_EQ(panel->Stat->text(), "Select source from the Buffer Bank");
    clickRow(panel->ObGrid, 1);
    EXPECT_EQ(panel->Cur_obj_Lb, 9);
    hover(panel->ButWriteTo);
    EXPECT_EQ(panel->Stat->text(), "Select destination from the Vorlan Key Maps Bank");

    // The bank list's button goes on to A...Z and then to every ID.
    controltest::click(panel->ButFB, QPoint(5, 5));
    EXPECT_EQ(panel->ButFB->Caption, "A...Z");
    EXPECT_EQ(panel->GetCaption_BN(panel->BnGrid->rowValue(0), 1), "Drum Zones");
    controltest::click(panel->ButFB, QPoint(5, 5));
    EXPECT_EQ(panel->ButFB->Caption, "All");
    EXPECT_EQ(panel->BnGrid->Rows, 8191);
    panel->BnGrid->SetValue(4104, true);
    EXPECT_EQ(panel->BnGrid->GetValue(), 4104);
    panel->Cur_obj_Bn = panel->BnGrid->GetValue();
    hover(panel->ButWriteTo);
    EXPECT_EQ(panel->Stat->text(), "Write 9  : Bass Low to 4104  : ");

    controltest::click(panel->ButWriteTo, QPoint(10, 5));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages()[0];
    const auto body = testsupport::instrumentKeyMapBody(editor.sim(), 4104);
    ASSERT_TRUE(body.has_value());
    // Stored as the instrument holds it: the name padded with blanks.
    EXPECT_EQ(D::MtnOBJ->KeyMap[4104].Name(), testsupport::heldName("Bass Low"));
    EXPECT_EQ(D::MtnOBJ->KeyMap[4104].DATA, testsupport::heldImage(panel->LIBOBJ->KeyMap[9].DATA));
}

TEST_F(LibraryManagerPanel, TheListsKeepWholeRowsAndTheLabelsTheirSize)
{
    // 465 high: d = 465 - 64 - 30 = 371, so 18 x 20 + 4; 11 to 49 above the list top: a height of 4.
    for (auto [height, grid] : std::vector<std::pair<int, int>>{{465, 364}, {600, 504}, {75, 4}, {113, 4}, {114, 24}}) {
        host.resize(600, height);
        panel->resize(600, height);
        panel->ResizeMe();
        EXPECT_EQ(panel->ObGrid->height(), grid) << height;
        EXPECT_EQ(panel->BnGrid->height(), grid) << height;
    }
    for (QLabel* l : {panel->Stat, panel->oLab, panel->bLab}) {
        l->ensurePolished();
        EXPECT_EQ(l->font().pixelSize(), 11);
    }
}

TEST_F(LibraryManagerPanel, EveryControlStandsInItsPlaceWithItsCaption)
{
    LibControl fresh;
    EXPECT_EQ(fresh.size(), QSize(600, 465));
    const struct {
        QWidget* control;
        QRect place;
        QString caption;
    } form[] = {
        {fresh.BnGrid, {342, 64, 230, 384}, ""},          {fresh.ObGrid, {20, 64, 230, 384}, ""},
        {fresh.ButLoad, {20, 45, 54, 18}, "Load"},        {fresh.ButSAVE, {342, 45, 54, 18}, "Save"},
        {fresh.ButEDIT, {396, 45, 54, 18}, "Edit"},       {fresh.ButMIDI, {450, 45, 54, 18}, "MIDI"},
        {fresh.ButFB, {512, 45, 60, 18}, "Found"},        {fresh.ButWriteTo, {263, 80, 66, 18}, "->->->"},
        {fresh.Stat, {187, 1, 382, 14}, "-"},             {fresh.oLab, {21, 23, 230, 19}, "Buffer Bank"},
        {fresh.bLab, {343, 23, 230, 19}, "-"},            {fresh.ButFL, {121, -29, 60, 18}, "Found"},
        {fresh.ButLB[1], {302, -29, 54, 18}, "MIDI"},     {fresh.ButLB[2], {217, -29, 54, 18}, "Edit"},
    };
    for (const auto& c : form) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.caption.toStdString();
        if (auto* b = dynamic_cast<Button_Class*>(c.control)) {
            EXPECT_EQ(QString::fromStdString(b->Caption), c.caption);
            EXPECT_EQ(b->FontSize, 10);
            EXPECT_EQ(b->RC, 96);
        } else if (auto* l = dynamic_cast<QLabel*>(c.control)) {
            EXPECT_EQ(l->text(), c.caption);
        }
    }
    EXPECT_EQ(fresh.ButWriteTo->toolTip(), "Send to Bank");
    for (QvrGridControl* g : {fresh.BnGrid, fresh.ObGrid}) {
        EXPECT_EQ(g->Rows, 2560);
        EXPECT_EQ(g->RowHeight, 20);
        EXPECT_EQ(g->HeadHeight, 24);
    }
}

TEST_F(LibraryManagerPanel, AKeyMapOfTheInstrumentIsReplacedWithoutAQuestion)
{
    ASSERT_TRUE(panel->LoadTo_Library(false, path));
    clickRow(panel->ObGrid, 0); // Wide Pad, ID 5
    clickRow(panel->BnGrid, 0); // Stage Split, ID 4100
    ASSERT_EQ(panel->Cur_obj_Bn, 4100);
    ASSERT_TRUE(D::MtnOBJ->KeyMap[4100].OK());
    controltest::click(panel->ButWriteTo, QPoint(10, 5));
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(D::MtnOBJ->KeyMap[4100].Name(), testsupport::heldName("Wide Pad"));
    EXPECT_EQ(*testsupport::instrumentKeyMapBody(editor.sim(), 4100),
              panel->LIBOBJ->KeyMap[5].DATA.mid(20, panel->LIBOBJ->KeyMap[5].DATA.size() - 20));
}

// Off line the write-to is refused before the editor's store takes the file object: taken, the
// bank list would name under the ID an object the instrument never got. Said once; the bank's
// object, the list and the key maps' data file stay as they were.
TEST_F(LibraryManagerPanel, OffLineTheWriteIsRefusedOnceAndTheBankKeepsItsObject)
{
    ASSERT_TRUE(panel->LoadTo_Library(false, path));
    clickRow(panel->ObGrid, 0); // Wide Pad, ID 5
    clickRow(panel->BnGrid, 0); // Stage Split, ID 4100
    ASSERT_EQ(panel->Cur_obj_Bn, 4100);
    const platform::ByteBuffer held = D::MtnOBJ->KeyMap[4100].DATA;
    ASSERT_TRUE(editor.goOffLine());
    testsupport::shownMessages().clear();
    controltest::click(panel->ButWriteTo, QPoint(10, 5));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::allShown();
    EXPECT_NE(testsupport::shownMessages()[0].find("needs the instrument"), std::string::npos)
        << testsupport::shownMessages()[0];
    EXPECT_EQ(D::MtnOBJ->KeyMap[4100].DATA, held) << "the bank took an object the instrument never got";
    EXPECT_EQ(panel->GetCaption_BN(4100, 1), "Stage Split");
}

TEST_F(LibraryManagerPanel, AnEmptyFileObjectSendsNothingButTheListAndDataFileAreRefreshed)
{
    ASSERT_TRUE(panel->LoadTo_Library(false, path));
    // The file list's button goes on to A...Z and then to every ID; ID 6 holds nothing.
    controltest::click(panel->ButFL, QPoint(5, 5));
    EXPECT_EQ(panel->ButFL->Caption, " A...Z");
    controltest::click(panel->ButFL, QPoint(5, 5));
    ASSERT_EQ(panel->ObGrid->Rows, 8191);
    clickRow(panel->ObGrid, 5);
    ASSERT_EQ(panel->Cur_obj_Lb, 6);
    clickRow(panel->BnGrid, 0); // Stage Split, ID 4100
    ASSERT_EQ(panel->Cur_obj_Bn, 4100);
    hover(panel->ButWriteTo);
    EXPECT_EQ(panel->Stat->text(), "Selected source is empty");

    const std::string dataFile = Default_Module::PREFER_FOLDER() + Mtn_File_Module::get_obj_data_file_name(133);
    platform::removeFile(dataFile);
    ASSERT_FALSE(platform::fileExists(dataFile));
    controltest::click(panel->ButWriteTo, QPoint(10, 5));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages()[0];
    EXPECT_EQ(D::MtnOBJ->KeyMap[4100].Name(), "Stage Split");
    EXPECT_TRUE(platform::fileExists(dataFile)); // the key maps' data file is saved all the same
}

TEST_F(LibraryManagerPanel, ANewFileKeepsTheSourceAnotherBankViewClearsTheDestination)
{
    ASSERT_TRUE(panel->LoadTo_Library(false, path));
    clickRow(panel->ObGrid, 2);
    clickRow(panel->BnGrid, 1);
    EXPECT_EQ(panel->Cur_obj_Lb, 200);
    EXPECT_EQ(panel->Cur_obj_Bn, 4102);
    ASSERT_TRUE(panel->LoadTo_Library(false, path));
    EXPECT_EQ(panel->Cur_obj_Lb, 200); // a new file keeps the source picked
    controltest::click(panel->ButFB, QPoint(5, 5));
    EXPECT_EQ(panel->Cur_obj_Bn, 0);
    EXPECT_EQ(panel->BnGrid->GetValue(), -1);
    controltest::click(panel->ButWriteTo, QPoint(10, 5)); // no destination: nothing happens
    EXPECT_TRUE(testsupport::shownMessages().empty());
    // Another view of the same file keeps the source picked, and the write line names it.
    clickRow(panel->ObGrid, 1);
    ASSERT_EQ(panel->Cur_obj_Lb, 9);
    controltest::click(panel->ButFL, QPoint(5, 5));
    EXPECT_EQ(panel->Cur_obj_Lb, 9);
    clickRow(panel->BnGrid, 0);
    hover(panel->ButWriteTo);
    EXPECT_EQ(panel->Stat->text().left(23), "Write 9  : Bass Low to ");

    // The views of an intonation-table panel end at 132; a second set-up changes nothing.
    LibControl tables;
    tables.InitializeLib(103);
    tables.InitializeLib(133);
    EXPECT_EQ(tables.TypeName, "Intonation Table ");
    EXPECT_EQ(tables.bLab->text(), "Vorlan Intonation Table  Bank");
    tables.GridShow_Type_BN(2);
    tables.GridShow_Type_BN(3);
    EXPECT_EQ(tables.BnGrid->Rows, 132);
    EXPECT_EQ(tables.BnGrid->Heading, "Intonation Table  - All:");
    EXPECT_EQ(tables.GetCaption_BN(7, 0), "7");
    EXPECT_EQ(tables.GetCaption_BN(7, 2), "");
}

TEST_F(LibraryManagerPanel, TheFactoryChainsAreNotWritten)
{
    LibControl chains;
    chains.InitializeLib(156);
    MtnClass file;
    file.FXXChain[3].CopyFrom(D::MtnOBJ->KeyMap[4100].DATA);
    chains.Send_Obj(file, 3, 100);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("factory"), std::string::npos);
    EXPECT_FALSE(D::MtnOBJ->FXXChain[100].OK());
    // An ID past the store's last is the out-of-bounds failure, on either side.
    EXPECT_THROW(chains.Send_Obj(file, 3, 8192), platform::OutOfBoundsException);
    EXPECT_THROW(chains.Send_Obj(file, 8192, 4100), platform::OutOfBoundsException);
}

} // namespace
