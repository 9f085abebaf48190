// The template kit by mouse and keys: controls are added, moved with Shift and Alt, copied,
// pasted and deleted on the canvas; the property panel edits them and binds layer parameters
// through the chooser and the layer menu; a kit control dragged drives its bindings; a panel
// with hostile captions and more than 300 controls is saved and loaded back whole, and a damaged
// file is refused with a message and changes nothing.
#include "app/DarkLook.h"
#include "controls/ControlEvents.h"
#include "controls/ParameterKIT.h"
#include "controls/PopupMenu.h"
#include "editors/kit/TKit.h"
#include "editors/kit/TKitCon.h"
#include "editors/kit/TKitProp.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "support/LoaderRig.h"
#include "support/TestEnvironment.h"
#include "support/TextFit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using Int = int64_t;

// Qt's own entry for a key press into the shortcut map (what QTest's key clicks use).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

class TemplateKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        TKit::discard();
        TKit::showKit();
        kitWindow = &TKit::instance();
        canvas = kitWindow->KitC();
        panel = kitWindow->TKitP();
        ParameterKIT::setBindingDriver([this](Int p, Int l, Int v) { sent.emplace_back(p, l, v); });
        Win_Manage_Module::Pref_Control[2] = 0; // linear knobs
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        platform::setFileDialogHandler({});
        TKit::discard();
    }
    ParameterKIT& control(Int i) { return *canvas->ParK(i); }
    void answerMenus(std::vector<std::optional<int64_t>> answers)
    {
        auto queue = std::make_shared<std::vector<std::optional<int64_t>>>(std::move(answers));
        PopupMenu::setChooser([queue, this](const MenuTree::Node& root, int64_t, int64_t) {
            menus.push_back(root);
            if (queue->empty())
                return std::optional<int64_t>();
            auto a = queue->front();
            queue->erase(queue->begin());
            return a;
        });
    }
    void addByMenu() { kitWindow->action("EditAddControl")->trigger(); }

    TKit* kitWindow = nullptr;
    TKitCon* canvas = nullptr;
    TKitProp* panel = nullptr;
    std::vector<std::tuple<Int, Int, Int>> sent;
    std::vector<MenuTree::Node> menus;
};

} // namespace

TEST_F(TemplateKit, ControlsAreAddedInTheGridMovedWithShiftAndAltAndShownInThePanel)
{
    ASSERT_EQ(canvas->CntCount, 1);
    EXPECT_EQ(control(0).content.caption, "Untitled");
    EXPECT_EQ(panel->controlSelector()->count(), 1);
    addByMenu();
    addByMenu();
    ASSERT_EQ(canvas->CntCount, 3);
    EXPECT_EQ(control(1).pos(), QPoint(100, 0));
    EXPECT_EQ(control(2).pos(), QPoint(200, 0));
    EXPECT_EQ(panel->PIndex, 2);
    EXPECT_EQ(panel->controlSelector()->currentText(), "Control No. 3");

    // Shift and Alt held: the canvas moves the control, which sends nothing.
    ctl::press(control(1), 20, 20, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    ctl::drag(*canvas, 160, 70);
    ctl::release(*canvas, 180, 90);
    EXPECT_EQ(control(1).pos(), QPoint(160, 70));
    EXPECT_TRUE(sent.empty());
    // Any press makes the control current in the panel; a move past the top left stops at 0.
    EXPECT_EQ(panel->PIndex, 1);
    // A geometry field typed into changes that one measure of the control, which stays where
    // it was moved to.
    panel->widthField()->selectAll();
    testsupport::typeText(*panel->widthField(), "80");
    EXPECT_EQ(control(1).geometry(), QRect(160, 70, 80, 100));
    panel->topField()->selectAll();
    testsupport::typeText(*panel->topField(), "12.9");
    EXPECT_EQ(control(1).geometry(), QRect(160, 12, 80, 100));
    ctl::press(control(1), 20, 20, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    ctl::release(*canvas, 5, 5);
    EXPECT_EQ(control(1).pos(), QPoint(0, 0));
    // Shift alone moves nothing.
    ctl::press(control(2), 20, 20, Qt::LeftButton, Qt::ShiftModifier);
    ctl::release(*canvas, 400, 200);
    EXPECT_EQ(control(2).pos(), QPoint(200, 0));
}

TEST_F(TemplateKit, AShiftAndAltPressOfAnyButtonMovesTheControl)
{
    addByMenu();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        control(1).move(100, 0);
        ctl::press(control(1), 20, 20, button, Qt::ShiftModifier | Qt::AltModifier);
        ctl::drag(*canvas, 250, 60);
        ctl::release(*canvas, 250, 60);
        EXPECT_EQ(control(1).pos(), QPoint(230, 40)) << button;
    }
    // The control is marked moving from the grab to the release.
    ctl::press(control(1), 20, 20, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(control(1).Moving);
    ctl::release(*canvas, 250, 60);
    EXPECT_FALSE(control(1).Moving);
    // A move keeps the stacking: control 0, moved onto control 1, stays beneath it.
    ctl::press(control(0), 20, 20, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    ctl::drag(*canvas, 250, 60);
    ctl::release(*canvas, 250, 60);
    ASSERT_EQ(control(0).pos(), QPoint(230, 40));
    EXPECT_EQ(canvas->childAt(QPoint(260, 70)), &control(1));
}

TEST_F(TemplateKit, AValueBoxDragEndsWithItsValueAndAClickWithoutMovingAsksForThePopUp)
{
    ParameterKIT& c = control(0);
    c.content.kind = kit::KitValue::integer(5);
    c.content.min = kit::KitValue::integer(0);
    c.content.max = kit::KitValue::integer(100);
    c.Init();
    c.SetValue(50);
    std::vector<Int> ended;
    int popups = 0;
    c.Mouse_UP = [&](Int v) { ended.push_back(v); };
    c.Pop_Cnt = [&] { ++popups; };
    // Seven pixels right, then released: seven up, and the release tells the value.
    ctl::press(c, 30, 20);
    ctl::drag(c, 37, 20);
    ctl::release(c, 37, 20);
    EXPECT_EQ(c.mValue, 57);
    EXPECT_EQ(ended, std::vector<Int>{57});
    EXPECT_EQ(popups, 0);
    // A click without a move asks for the pop-up and ends no drag.
    ctl::press(c, 30, 20);
    ctl::release(c, 30, 20);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(ended.size(), 1u);
    // Losing the focus takes the frame away.
    c.FocusSet(true);
    c.FocusOut();
    EXPECT_FALSE(c.InFocus);
    c.Mouse_UP = nullptr;
    c.Pop_Cnt = nullptr;
    // A new bevel of the size asked for: light top edge, dark bottom edge, clear corners.
    c.DrawBevel(100, 14);
    ASSERT_EQ(c.LabP.size(), QSize(100, 14));
    EXPECT_EQ(c.LabP.pixelColor(0, 5), QColor(70, 62, 64));
    EXPECT_EQ(c.LabP.pixelColor(50, 13), QColor(118, 103, 107));
    EXPECT_EQ(qAlpha(c.LabP.pixel(0, 0)), 0);
}

TEST_F(TemplateKit, CopyPasteAndDeleteMoveContentNeverPlaces)
{
    addByMenu();
    addByMenu();
    control(1).content.caption = "Cutoff";
    control(1).content.count = kit::KitValue::integer(1);
    control(1).content.bindings[0] = {kit::KitValue::integer(12), kit::KitValue::integer(0), kit::KitValue::integer(0),
                                      kit::KitValue::integer(127), kit::KitValue::integer(1)};
    control(1).Init();
    // The control's menu: entry 2 is "Copy ", entry 3 "Delete ".
    answerMenus({2});
    ctl::press(control(1), 20, 20, Qt::RightButton);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].children.size(), 2u);
    EXPECT_EQ(menus[0].children[0].caption, "Copy ");
    EXPECT_EQ(menus[0].children[1].caption, "Delete ");
    control(1).content.caption = "Changed after the copy";
    kitWindow->action("EditPaste")->trigger();
    kitWindow->action("EditPaste")->trigger();
    ASSERT_EQ(canvas->CntCount, 5);
    EXPECT_EQ(control(3).content.caption, "Cutoff");
    EXPECT_EQ(control(4).content.caption, "Cutoff");
    EXPECT_EQ(control(4).content.bindings[0].parameter.toInt(), 12);
    EXPECT_EQ(control(4).pos(), QPoint(400, 0));

    // Deleting control 0 shifts every later content one member back; places stay.
    control(2).move(250, 130);
    answerMenus({3});
    ctl::press(control(0), 20, 20, Qt::RightButton);
    EXPECT_EQ(menus.back().children[1].caption, "Delete");
    ASSERT_EQ(canvas->CntCount, 4);
    EXPECT_EQ(control(0).content.caption, "Changed after the copy");
    EXPECT_EQ(control(1).content.caption, "Untitled");
    EXPECT_EQ(control(1).pos(), QPoint(100, 0));
    EXPECT_EQ(control(2).content.caption, "Cutoff");
    EXPECT_EQ(control(2).pos(), QPoint(250, 130));
    EXPECT_FALSE(control(4).isVisible());
    // The only control is never deleted.
    kitWindow->action("FileNewProject")->trigger();
    ASSERT_EQ(canvas->CntCount, 1);
    answerMenus({3});
    ctl::press(control(0), 20, 20, Qt::RightButton);
    EXPECT_EQ(canvas->CntCount, 1);
    // The next add reuses the hidden spare in its cell.
    addByMenu();
    EXPECT_TRUE(control(1).isVisible());
    EXPECT_EQ(control(1).pos(), QPoint(100, 0));
    EXPECT_EQ(control(1).content.bindingCount(), 0);
}

TEST_F(TemplateKit, CarbonOneCopiesTheDefinitionAndTheBindingsInUseOnlyAndLeavesTheRestOfTheTarget)
{
    addByMenu();
    addByMenu();
    using kit::KitValue;
    auto binding = [](Int p) {
        return kit::Binding{KitValue::integer(p), KitValue::integer(1), KitValue::integer(0), KitValue::integer(99),
                            KitValue::integer(1)};
    };
    ParameterKIT& source = control(1);
    ParameterKIT& target = control(2);
    source.content.caption = "Cutoff";
    source.content.min = KitValue::text("10"); // as the property panel keeps a typed range
    source.content.max = KitValue::integer(90);
    source.content.kind = KitValue::integer(2);
    source.content.count = KitValue::integer(2);
    source.content.bindings[0] = binding(11);
    source.content.bindings[1] = binding(12);
    target.content.count = KitValue::integer(5);
    for (Int i = 0; i < 5; ++i)
        target.content.bindings[std::size_t(i)] = binding(100 + i);
    target.Init();
    target.move(250, 130);
    target.mValue = 7;
    const QSize size = target.size();
    const std::string shownCaption = target.Caption;

    canvas->CarbonOne(source, target);
    EXPECT_EQ(target.content.caption, "Cutoff");
    EXPECT_TRUE(target.content.min.isText());
    EXPECT_EQ(target.content.min.toText(), "10");
    EXPECT_EQ(target.content.max, KitValue::integer(90));
    EXPECT_EQ(target.content.kind, KitValue::integer(2));
    EXPECT_EQ(target.content.count, KitValue::integer(2));
    EXPECT_EQ(target.content.bindings[0], binding(11));
    EXPECT_EQ(target.content.bindings[1], binding(12));
    for (Int i = 2; i < 5; ++i)
        EXPECT_EQ(target.content.bindings[std::size_t(i)], binding(100 + i)) << i;
    EXPECT_EQ(target.pos(), QPoint(250, 130));
    EXPECT_EQ(target.size(), size);
    EXPECT_EQ(target.mValue, 7);
    EXPECT_EQ(target.Caption, shownCaption) << "not rebuilt";
    EXPECT_EQ(canvas->CntCount, 3);

    // A source without a count: the count goes empty and no binding is written.
    source.content.count = KitValue();
    source.content.bindings[0] = binding(50);
    canvas->CarbonOne(source, target);
    EXPECT_TRUE(target.content.count.empty());
    EXPECT_EQ(target.content.bindings[0], binding(11));
}

// New Project shows the fresh first control in the property panel: a panel left on the old
// design would write its rows back into the control as soon as one of them is edited.
TEST_F(TemplateKit, AfterNewProjectThePanelCannotWriteTheOldDesignBack)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    QTableWidget& list = *panel->list();
    testsupport::clickWidget(*panel->addParameterButton());
    testsupport::clickWidget(*panel->addParameterButton());
    answerMenus({76});
    testsupport::clickCell(list, 1, 2);
    ASSERT_EQ(control(0).content.bindingCount(), 2);
    kitWindow->action("FileNewProject")->trigger();
    ASSERT_EQ(control(0).content.bindingCount(), 0);
    EXPECT_EQ(list.rowCount(), 0);
    if (list.rowCount() > 0) {
        answerMenus({77});
        testsupport::clickCell(list, 0, 2);
    }
    EXPECT_EQ(control(0).content.bindingCount(), 0) << "the old bindings came back";
}

TEST_F(TemplateKit, NewProjectStartsEveryControlAfreshAndLeavesTheValueItWasTurnedTo)
{
    // File -> New Project with the mouse: the title on the menu bar, then the item.
    auto newProject = [this] {
        QMenuBar& bar = *kitWindow->menuBar();
        QAction* item = kitWindow->action("FileNewProject");
        ASSERT_NE(item, nullptr);
        QMenu* file = nullptr;
        for (QAction* a : bar.actions())
            if (a->menu() && a->menu()->actions().contains(item))
                file = a->menu();
        ASSERT_NE(file, nullptr);
        const QRect title = bar.actionGeometry(file->menuAction());
        ctl::click(bar, title.center().x(), title.center().y());
        if (!file->isVisible())
            file->popup(bar.mapToGlobal(title.bottomLeft()));
        ASSERT_TRUE(file->isVisible());
        const QRect r = file->actionGeometry(item);
        ctl::click(*file, r.center().x(), r.center().y());
        EXPECT_FALSE(file->isVisible());
    };
    // The first knob turned up and renamed, a second one turned too.
    ParameterKIT& first = control(0);
    panel->captionField()->selectAll();
    testsupport::typeText(*panel->captionField(), "Drive");
    ctl::press(first, 29, 30);
    ctl::drag(first, 49, 10);
    ctl::release(first, 49, 10);
    const Int firstTurned = first.mValue;
    ASSERT_GT(firstTurned, 0);
    addByMenu();
    ParameterKIT& second = control(1);
    ctl::press(second, 29, 30);
    ctl::drag(second, 49, 10);
    ctl::release(second, 49, 10);
    const Int secondTurned = second.mValue;
    ASSERT_GT(secondTurned, 0);

    newProject();
    EXPECT_EQ(canvas->CntCount, 1);
    // The content is fresh; the value the knob was turned to is no part of it and stays.
    EXPECT_EQ(first.content.caption, "Untitled");
    EXPECT_EQ(first.Min, 0);
    EXPECT_EQ(first.Max, 100);
    EXPECT_EQ(first.CntType, 3);
    EXPECT_EQ(first.content.bindingCount(), 0);
    EXPECT_EQ(first.mValue, firstTurned);
    EXPECT_EQ(panel->captionField()->text(), QStringLiteral("Untitled"));
    // The spare the next add takes starts afresh as well, at the value it was turned to.
    addByMenu();
    EXPECT_EQ(&control(1), &second);
    EXPECT_EQ(second.content.caption, "Untitled");
    EXPECT_EQ(second.mValue, secondTurned);
}

TEST_F(TemplateKit, ThePanelEditsTheControlAndBindsParametersThatADragDrives)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    ParameterKIT& c = control(0);
    // Caption and range typed into the panel reach the control at once.
    panel->captionField()->selectAll();
    testsupport::typeText(*panel->captionField(), "Level");
    EXPECT_EQ(c.content.caption, "Level");
    panel->maxField()->selectAll();
    testsupport::typeText(*panel->maxField(), "50");
    EXPECT_EQ(c.Max, 50);
    // A kind chosen puts the control back into its cell; the geometry fields keep what they showed.
    panel->leftField()->selectAll();
    testsupport::typeText(*panel->leftField(), "37");
    panel->widthField()->selectAll();
    testsupport::typeText(*panel->widthField(), "55");
    ASSERT_EQ(c.geometry(), QRect(37, 0, 55, 100));
    c.move(300, 150);
    panel->kindList()->setCurrentIndex(2);
    EXPECT_EQ(c.content.kind.toInt(), 2);
    EXPECT_EQ(c.geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(panel->leftField()->text(), "37");
    EXPECT_EQ(panel->widthField()->text(), "55");
    panel->kindList()->setCurrentIndex(3);

    // "<- Add Parameter", then the chooser picks a parameter and the layer menu layer 2.
    testsupport::clickWidget(*panel->addParameterButton());
    QTableWidget& list = *panel->list();
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(c.content.bindingCount(), 0); // the new row reaches the control with its first edit
    const int64_t level = 76;
    answerMenus({level});
    testsupport::clickCell(list, 0, 2);
    ASSERT_FALSE(menus.empty());
    EXPECT_EQ(menus[0].children[0].caption, "    NONE ");
    EXPECT_NE(menus[0].child("AMP"), nullptr);
    EXPECT_EQ(list.item(0, 1)->text(), "76");
    EXPECT_EQ(c.content.bindings[0].parameter.toInt(), level);
    EXPECT_EQ(c.content.bindings[0].high.toInt(), GEN_StrLayer_Module::maximum(level));
    answerMenus({1});
    testsupport::clickCell(list, 0, 3);
    EXPECT_EQ(list.item(0, 3)->text(), "2");
    EXPECT_EQ(c.content.bindings[0].layer.toInt(), 1);
    // The row survives a change of control and back.
    addByMenu();
    panel->ShowMe(0);
    ASSERT_EQ(panel->list()->rowCount(), 1);
    EXPECT_EQ(panel->list()->item(0, 1)->text(), "76");

    // A linear knob up to 50 moves one value per two pixels: 10 right and 5 up add 5 + 2.
    ParameterKIT& knob = control(0);
    knob.Init();
    const Int before = knob.mValue;
    ctl::press(knob, 29, 30);
    ctl::drag(knob, 39, 25);
    ctl::release(knob, 39, 25);
    EXPECT_EQ(knob.mValue, before + 7);
    ASSERT_FALSE(sent.empty());
    const Int hi = GEN_StrLayer_Module::maximum(level), lo = GEN_StrLayer_Module::minimum(level);
    EXPECT_EQ(sent.back(), std::make_tuple(level, Int(1), kit::bindingValue(0, 50, lo, hi, before + 7)));

    // "NONE" removes the binding; an inactive binding drives nothing.
    answerMenus({9999});
    testsupport::clickCell(*panel->list(), 0, 2);
    EXPECT_EQ(panel->list()->rowCount(), 0);
    EXPECT_EQ(knob.content.bindingCount(), 0);
    sent.clear();
    ctl::wheel(knob, 20, 20, true);
    EXPECT_TRUE(sent.empty());
}

// A control of a kind the kit draws nothing for (one a template file can carry) still steps by
// the wheel and drives its bindings, whatever kind number it holds.
TEST_F(TemplateKit, TheWheelStepsAControlOfAnUndrawnKindAndDrivesItsBindings)
{
    Win_Manage_Module::Pref_Control[0] = 1;
    for (const Int kind : {6, 7}) {
        SCOPED_TRACE(kind);
        ParameterKIT& c = control(0);
        c.content.kind = kit::KitValue::integer(kind);
        c.content.min = kit::KitValue::integer(0);
        c.content.max = kit::KitValue::integer(100);
        c.content.count = kit::KitValue::integer(1);
        c.content.bindings[0] = {kit::KitValue::integer(76), kit::KitValue::integer(0), kit::KitValue::integer(0),
                                 kit::KitValue::integer(100), kit::KitValue::integer(1)};
        c.Init();
        c.SetValue(10);
        sent.clear();
        ctl::wheel(c, 20, 20, true);
        EXPECT_EQ(c.mValue, 11);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.back(), std::make_tuple(Int(76), Int(0), Int(11)));
    }
}

TEST_F(TemplateKit, APanelIsSavedAndLoadedWholeAndADamagedFileChangesNothing)
{
    testsupport::TempFolders folders;
    const std::vector<std::string> captions = {"ControlCap>", "<Control001", "a&b", "Filter \xC3\xA9"};
    for (int i = 1; i < 305; ++i)
        addByMenu();
    ASSERT_EQ(canvas->CntCount, 305);
    for (Int i = 0; i < 305; ++i)
        control(i).content.caption = captions[static_cast<size_t>(i) % captions.size()];
    control(304).move(12, 3000);
    const std::string path = folders.path("panel"); // saved with ".mtt" added
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) {
        EXPECT_EQ(r.title, r.save ? "Save Template" : "Load Template");
        return std::optional<std::string>(r.save ? path : path + ".mtt");
    });
    EXPECT_EQ(canvas->Kit_Save_As(), TKitCon::FileResult::Done);
    ASSERT_TRUE(platform::fileExists(path + ".mtt"));

    kitWindow->action("FileNewProject")->trigger();
    ASSERT_EQ(canvas->CntCount, 1);
    kitWindow->action("FileLoadproject")->trigger();
    ASSERT_EQ(canvas->CntCount, 305);
    for (Int i = 0; i < 305; ++i)
        ASSERT_EQ(control(i).content.caption, captions[static_cast<size_t>(i) % captions.size()]) << i;
    EXPECT_EQ(control(304).pos(), QPoint(12, 3000));
    EXPECT_TRUE(control(304).isVisible());

    // A damaged file: refused with a message, the panel as it was.
    const std::string bad = folders.path("bad.mtt");
    std::string text = platform::readWholeFile(path + ".mtt").value_or("");
    text.replace(text.find("<ParCount0"), 10, "<ParCount999");
    ASSERT_TRUE(platform::writeWholeFile(bad, text));
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(bad); });
    EXPECT_EQ(canvas->Kit_Load_As(), TKitCon::FileResult::Failed);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("999 bindings"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_EQ(canvas->CntCount, 305);
    EXPECT_EQ(control(1).content.caption, captions[1]);

    // A cancelled dialog is told apart from a failure and changes nothing.
    platform::setFileDialogHandler([](const platform::FileDialogRequest&) { return std::optional<std::string>(); });
    EXPECT_EQ(canvas->Kit_Save_As(), TKitCon::FileResult::Cancelled);
    EXPECT_EQ(canvas->Kit_Load_As(), TKitCon::FileResult::Cancelled);
}

// A chosen file that is no template by its name, one gone since the dialog and one too short to
// hold a control are refused with a message that says why, not let go like a cancel (the load
// asked for would look like one that worked); the panel stays as it was. A panel of no controls
// is not saved, and says so.
TEST_F(TemplateKit, AChosenNonTemplateAGoneOrShortFileAndAnEmptyPanelAreRefusedWithTheReason)
{
    testsupport::TempFolders folders;
    control(0).content.caption = "Kept";
    std::vector<TemplateFile::Record> two(2);
    two[0].content.caption = "Other";
    const std::string whole = TemplateFile::write(two);
    ASSERT_TRUE(platform::writeWholeFile(folders.path("panel.txt"), whole));
    ASSERT_TRUE(platform::writeWholeFile(folders.path("short.mtt"), whole.substr(0, 9)));
    const std::pair<const char*, const char*> refused[] = {
        {"panel.txt", "is not a template file"}, {"gone.mtt", "is not there"}, {"short.mtt", "damaged"}};
    for (const auto& [name, said] : refused) {
        const std::string path = folders.path(name);
        platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(path); });
        EXPECT_EQ(canvas->Kit_Load_As(), TKitCon::FileResult::Failed) << name;
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << name;
        EXPECT_NE(testsupport::shownMessages()[0].find(said), std::string::npos) << testsupport::shownMessages()[0];
        testsupport::shownMessages().clear();
        EXPECT_EQ(canvas->CntCount, 1) << name;
        EXPECT_EQ(control(0).content.caption, "Kept") << name;
    }
    const std::string target = folders.path("none.mtt");
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(target); });
    canvas->CntCount = 0;
    EXPECT_EQ(canvas->Kit_Save_As(), TKitCon::FileResult::Failed);
    canvas->CntCount = 1;
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("holds no controls"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_FALSE(platform::fileExists(target));
}

TEST_F(TemplateKit, TheWindowHidesOnCloseAndItsViewMenuTogglesThePanel)
{
    // The window is shown from its making on, whoever asks for it first.
    TKit::discard();
    kitWindow = &TKit::instance();
    canvas = kitWindow->KitC();
    panel = kitWindow->TKitP();
    EXPECT_TRUE(kitWindow->isVisible());
    QAction* toggle = kitWindow->action("ViewHidePanel");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(kitWindow->windowTitle(), "Template Design Kit");
    EXPECT_EQ(toggle->text(), "Hide Property Panel");
    QWidget* area = kitWindow->centralWidget();
    EXPECT_EQ(area->size(), QSize(1021, 549));
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 1021, 416));
    EXPECT_EQ(panel->geometry(), QRect(0, 416, 1021, 133));
    EXPECT_EQ(kitWindow->ScrollB()->geometry(), QRect(-47, 74, 16, 355)); // out of sight
    EXPECT_TRUE(kitWindow->ScrollB()->focusPolicy() & Qt::TabFocus);
    // Tab reaches the scroll bar before the panel's list.
    {
        int bar = -1, list = -1, k = 0;
        for (QWidget* w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain(), ++k) {
            if (w == kitWindow->ScrollB())
                bar = k;
            if (w == panel->list())
                list = k;
        }
        ASSERT_GE(bar, 0);
        ASSERT_GE(list, 0);
        EXPECT_LT(bar, list);
    }
    EXPECT_EQ(kitWindow->maximumSize().width(), 32000);
    toggle->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(canvas->height(), area->height()); // the canvas fills the window
    EXPECT_EQ(panel->y(), area->height());
    EXPECT_EQ(toggle->text(), "Show Property Panel");
    toggle->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 1021, 416));
    EXPECT_EQ(toggle->text(), "Hide Property Panel");

    // The scroll bar's value moves the canvas 10 pixels a step; a layout puts it back at the top
    // and keeps the canvas's width whatever the window's, while the panel follows the window.
    kitWindow->ScrollB()->setValue(7);
    EXPECT_EQ(canvas->y(), -70);
    kitWindow->resize(kitWindow->width() - 200, kitWindow->height() - 100);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 1021, area->height() - 133));
    EXPECT_EQ(panel->geometry(), QRect(0, area->height() - 133, area->width(), 133));
    EXPECT_EQ(kitWindow->ScrollB()->value(), 7);
    testsupport::clickWidget(*panel->hideButton());
    EXPECT_EQ(toggle->text(), "Show Property Panel");

    addByMenu();
    kitWindow->close();
    EXPECT_FALSE(kitWindow->isVisible());
    TKit::showKit();
    EXPECT_EQ(&TKit::instance(), kitWindow);
    EXPECT_EQ(canvas->CntCount, 2); // the panel stayed
}

TEST_F(TemplateKit, ExitAndItsKeyHideTheKitWhileTheApplicationsQuitKeepsTheSameKey)
{
    QAction* exit = kitWindow->action("FileQuit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "Exit");
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The application's Quit answers the same key from every window.
    QWidget elsewhere;
    auto* quit = new QAction(&elsewhere);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    elsewhere.addAction(quit);
    int quits = 0;
    QObject::connect(quit, &QAction::triggered, [&quits] { ++quits; });
    addByMenu();
    QWidget* target = kitWindow->focusWidget() ? kitWindow->focusWidget() : kitWindow;
    if (!qt_sendShortcutOverrideEvent(target, 0, Qt::Key_Q, Qt::ControlModifier, QString(), false, 1))
        ctl::key(*target, Qt::Key_Q, QString(), Qt::ControlModifier);
    EXPECT_FALSE(kitWindow->isVisible());
    EXPECT_EQ(quits, 0);
    TKit::showKit();
    EXPECT_EQ(&TKit::instance(), kitWindow);
    EXPECT_EQ(canvas->CntCount, 2); // hidden, not closed
}

TEST_F(TemplateKit, ThePanelsFieldsStandInTheirPlacesInTheirTextSizes)
{
    struct Place {
        QWidget* w;
        QRect at;
        int textSize;
    };
    const Place places[] = {
        {panel->captionField(), {54, 40, 104, 18}, 10},  {panel->minField(), {54, 89, 43, 18}, 11},
        {panel->maxField(), {54, 109, 43, 18}, 11},      {panel->kindList(), {54, 63, 104, 18}, 10},
        {panel->leftField(), {130, 89, 40, 18}, 11},     {panel->topField(), {130, 109, 40, 18}, 11},
        {panel->widthField(), {215, 89, 40, 18}, 11},    {panel->heightField(), {215, 109, 40, 18}, 11},
        {panel->controlSelector(), {13, 17, 171, 15}, 10},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.w->geometry(), p.at) << p.w->metaObject()->className() << " " << p.at.x() << "," << p.at.y();
        EXPECT_EQ(p.w->font().pixelSize(), p.textSize) << p.at.x() << "," << p.at.y();
    }
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        EXPECT_EQ(l->font().pixelSize(), 10) << l->text().toStdString();
        EXPECT_EQ(testsupport::textCut(*l), "");
    }
    // The text fields are black on white also under the editor's dark look.
    const QPalette before = QApplication::palette("QLineEdit");
    QApplication::setPalette(DarkLook::palette(), "QLineEdit");
    for (QLineEdit* f : {panel->captionField(), panel->minField(), panel->maxField(), panel->leftField(),
                         panel->topField(), panel->widthField(), panel->heightField()}) {
        EXPECT_EQ(f->palette().color(QPalette::Base), QColor(Qt::white)) << f->x() << "," << f->y();
        EXPECT_EQ(f->palette().color(QPalette::Text), QColor(Qt::black)) << f->x() << "," << f->y();
    }
    QApplication::setPalette(before, "QLineEdit");
    // Its labels are black on the mid grey.
    const QPalette labels = QApplication::palette("QLabel");
    QApplication::setPalette(DarkLook::palette(), "QLabel");
    for (QLabel* l : panel->findChildren<QLabel*>())
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black)) << l->text().toStdString();
    QApplication::setPalette(labels, "QLabel");
    // The parameter list lies open on that grey, its cells in black.
    const QPalette lists = QApplication::palette("QTableWidget");
    QApplication::setPalette(DarkLook::palette(), "QTableWidget");
    QTableWidget* list = panel->findChild<QTableWidget*>("ListP");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::black));
    const QImage shot = panel->grab().toImage();
    const QPoint empty = list->geometry().bottomLeft() + QPoint(list->width() / 2, -8);
    EXPECT_EQ(QColor(shot.pixel(empty)), QColor(128, 128, 128));
    QApplication::setPalette(lists, "QTableWidget");
}

TEST_F(TemplateKit, TheBindingListStopsAtTheControlsStorageAndARemovalLeavesNoDuplicate)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    ParameterKIT& c = control(0);
    for (int i = 0; i < kit::kBindingSlots - 1; ++i)
        panel->AddParam();
    QTableWidget& list = *panel->list();
    // The last slot by the button; one more is refused with a line in the panel. New rows reach
    // the control only with their first edit.
    testsupport::clickWidget(*panel->addParameterButton());
    ASSERT_EQ(list.rowCount(), kit::kBindingSlots);
    EXPECT_EQ(c.content.bindingCount(), 0);
    testsupport::clickWidget(*panel->addParameterButton());
    EXPECT_EQ(list.rowCount(), kit::kBindingSlots);
    EXPECT_TRUE(panel->statusLine()->text().contains("at most 401")) << panel->statusLine()->text().toStdString();

    // The last row bound to "Level", then the first removed with "NONE": the rows close up and
    // the freed last slot holds nothing.
    const int last = kit::kBindingSlots - 1;
    list.scrollToItem(list.item(last, 2));
    answerMenus({76});
    testsupport::clickCell(list, last, 2);
    ASSERT_EQ(c.content.bindings[std::size_t(last)].parameter.toInt(), 76);
    EXPECT_EQ(c.content.bindingCount(), kit::kBindingSlots);
    list.scrollToItem(list.item(0, 2));
    answerMenus({9999});
    testsupport::clickCell(list, 0, 2);
    ASSERT_EQ(list.rowCount(), kit::kBindingSlots - 1);
    EXPECT_EQ(c.content.bindingCount(), kit::kBindingSlots - 1);
    EXPECT_EQ(c.content.bindings[std::size_t(last - 1)].parameter.toInt(), 76);
    EXPECT_NE(c.content.bindings[std::size_t(last)].parameter.toInt(), 76) << "no duplicate behind the end";
    EXPECT_EQ(list.item(last - 1, 1)->text(), "76");
    // A new row after the removal, then another control and back: the written rows are there,
    // the new row that was never edited is not.
    testsupport::clickWidget(*panel->addParameterButton());
    EXPECT_EQ(list.rowCount(), kit::kBindingSlots);
    addByMenu();
    EXPECT_EQ(panel->list()->rowCount(), 0);
    panel->ShowMe(0);
    EXPECT_EQ(panel->list()->rowCount(), kit::kBindingSlots - 1);
    EXPECT_EQ(panel->list()->item(last - 1, 1)->text(), "76");
    EXPECT_EQ(panel->list()->item(0, 1)->text(), "-1");
}

namespace {
kit::Binding boundTo(const std::string& parameter)
{
    kit::Binding b;
    b.parameter = kit::KitValue::text(parameter);
    b.layer = kit::KitValue::integer(0);
    b.low = kit::KitValue::text("0");
    b.high = kit::KitValue::text("127");
    b.active = kit::KitValue::integer(1);
    return b;
}
} // namespace

// Selecting a control fills the panel from it and writes the panel straight back: the range as
// the panel's texts, the kind as the type list's chosen row (none for a kind it does not hold).
// A number past the last control changes nothing; a number below the first rebuilds the selector
// with no row chosen and leaves the panel on no control.
TEST_F(TemplateKit, ShowingANumberOutsideTheControlsChangesNothingOrShowsNone)
{
    addByMenu();
    addByMenu();
    panel->ShowMe(1);
    QComboBox& selector = *panel->controlSelector();
    ASSERT_EQ(selector.count(), 3);
    panel->ShowMe(3);
    EXPECT_EQ(panel->PIndex, 1);
    EXPECT_EQ(selector.currentIndex(), 1);
    panel->ShowMe(-1);
    EXPECT_EQ(panel->PIndex, -1);
    EXPECT_EQ(selector.count(), 3);
    EXPECT_EQ(selector.currentIndex(), -1);
    // Typing into the fields then edits no control.
    panel->captionField()->setText("Nobody");
    for (Int k = 0; k < 3; ++k)
        EXPECT_NE(control(k).content.caption, "Nobody") << k;
}

TEST_F(TemplateKit, SelectingAControlWritesThePanelBackIntoIt)
{
    ParameterKIT& c = control(0);
    c.content.kind = kit::KitValue::integer(0); // a panel keeps its range as it is given
    c.content.min = kit::KitValue::integer(5);
    c.content.max = kit::KitValue::integer(50);
    c.Init();
    panel->ShowMe(0);
    EXPECT_EQ(c.content.min, kit::KitValue::text("5"));
    EXPECT_EQ(c.content.max, kit::KitValue::text("50"));
    EXPECT_EQ(c.content.kind, kit::KitValue::integer(0));
    c.content.kind = kit::KitValue::integer(9);
    panel->ShowMe(0);
    EXPECT_EQ(panel->kindList()->currentIndex(), -1);
    EXPECT_EQ(c.content.kind, kit::KitValue::integer(-1));
}

// Selecting a control lists its bindings: the layer counted from 1, "Active" ticked only for
// 1, and a binding with no parameter number (an empty cell of a template file, which drives
// nothing) as -1 with no caption, like a row not yet given a parameter.
TEST_F(TemplateKit, TheListShowsEachBindingAndOneWithoutAParameterAsNoneChosen)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    ParameterKIT& c = control(0);
    c.content.count = kit::KitValue::integer(3);
    c.content.bindings[0] = boundTo("76");
    c.content.bindings[0].layer = kit::KitValue::integer(4);
    c.content.bindings[1] = boundTo("");
    c.content.bindings[1].parameter = kit::KitValue();
    c.content.bindings[2] = boundTo("-1");
    c.content.bindings[2].active = kit::KitValue::integer(2);
    panel->ShowMe(0);
    QTableWidget& list = *panel->list();
    ASSERT_EQ(list.rowCount(), 3);
    auto cell = [&](int r, int k) { return list.item(r, k)->text().toStdString(); };
    EXPECT_EQ(cell(0, 1), "76");
    EXPECT_EQ(cell(0, 2), GEN_StrLayer_Module::label(76));
    EXPECT_EQ(cell(0, 3), "5");
    EXPECT_EQ(list.item(0, 6)->checkState(), Qt::Checked);
    for (int r : {1, 2}) {
        EXPECT_EQ(cell(r, 1), "-1") << r;
        EXPECT_EQ(cell(r, 2), "") << r;
    }
    EXPECT_EQ(list.item(2, 6)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(GEN_StrLayer_Module::label(0).empty()) << "parameter 0 has a caption the empty cell must not show";
}

// Rows the panel added and never wrote have no binding in the control: removing one takes
// nothing from it, and writing another row gives them their own cells, never what a slot past
// the count still held.
TEST_F(TemplateKit, RowsNeverWrittenNeitherTakeABindingAwayNorBringAnOldOneBack)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    ParameterKIT& c = control(0);
    c.content.count = kit::KitValue::integer(2);
    c.content.bindings[0] = boundTo("12");
    c.content.bindings[1] = boundTo("13");
    c.content.bindings[2] = boundTo("76"); // past the count: left from an earlier, longer list
    panel->ShowMe(0);
    QTableWidget& list = *panel->list();
    ASSERT_EQ(list.rowCount(), 2);

    testsupport::clickWidget(*panel->addParameterButton());
    ASSERT_EQ(list.rowCount(), 3);
    answerMenus({9999});
    testsupport::clickCell(list, 2, 2);
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(c.content.bindingCount(), 2);
    EXPECT_EQ(c.content.bindings[1].parameter.toText(), "13");

    testsupport::clickWidget(*panel->addParameterButton());
    testsupport::clickCell(list, 0, 6); // the first row's "Active" written again
    EXPECT_EQ(c.content.bindingCount(), 3);
    EXPECT_EQ(c.content.bindings[0].parameter.toText(), "12");
    EXPECT_EQ(c.content.bindings[2].parameter.toText(), "-1") << "the new row's own cell, not the old binding";
}

TEST_F(TemplateKit, TheControlThePanelShowsIsFramedOnTheCanvas)
{
    addByMenu();
    addByMenu();
    const QColor violet(128, 0, 255);
    auto framed = [&](Int i) {
        const QImage img = control(i).grab().toImage();
        return QColor(img.pixel(0, img.height() / 2)) == violet && QColor(img.pixel(img.width() / 2, 0)) == violet;
    };
    EXPECT_TRUE(framed(2));
    EXPECT_FALSE(framed(0));
    EXPECT_FALSE(framed(1));
    // A press on another control shows it in the panel, and the frame follows.
    ctl::press(control(0), 29, 30);
    ctl::release(control(0), 29, 30);
    EXPECT_EQ(panel->PIndex, 0);
    EXPECT_TRUE(framed(0));
    EXPECT_FALSE(framed(2));
    // So does the panel's control selector.
    panel->controlSelector()->setCurrentIndex(1);
    EXPECT_TRUE(framed(1));
    EXPECT_FALSE(framed(0));
}

TEST_F(TemplateKit, ASaveReplacesAFileOnlyWhenTheUserChoseItAndAFailureIsToldApartFromACancel)
{
    testsupport::TempFolders folders;
    const std::string chosen = folders.path("mine"); // the dialog's name; ".mtt" is added
    const std::string existing = chosen + ".mtt";
    ASSERT_TRUE(platform::writeWholeFile(existing, "kept"));
    control(0).content.caption = "Resonance";
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(chosen); });
    // The added ".mtt" names another file than the dialog showed: asked, and Cancel keeps it.
    testsupport::setMessageAnswer(1);
    EXPECT_EQ(canvas->Kit_Save_As(), TKitCon::FileResult::Cancelled);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("already exists"), std::string::npos);
    EXPECT_EQ(platform::readWholeFile(existing).value_or(""), "kept");
    // "Replace" writes the whole panel over it.
    testsupport::setMessageAnswer(0);
    EXPECT_EQ(canvas->Kit_Save_As(), TKitCon::FileResult::Done);
    EXPECT_NE(platform::readWholeFile(existing).value_or("").find("Resonance"), std::string::npos);
    // A name the dialog showed is the user's choice: replaced without another question.
    testsupport::shownMessages().clear();
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(existing); });
    control(0).content.caption = "Drive";
    EXPECT_EQ(canvas->Kit_Save_As(), TKitCon::FileResult::Done);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_NE(platform::readWholeFile(existing).value_or("").find("Drive"), std::string::npos);
    // A folder that is not there: a failure, said, and no file appears.
    const std::string nowhere = folders.path("missing/folder/panel.mtt");
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(nowhere); });
    EXPECT_EQ(canvas->Kit_Save_As(), TKitCon::FileResult::Failed);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("not saved"), std::string::npos);
    EXPECT_FALSE(platform::fileExists(nowhere));
}

TEST_F(TemplateKit, APanelControlOffersTheValuesOfItsRangeAndDrivesItsBindingWithTheChoice)
{
    ParameterKIT& c = control(0);
    panel->kindList()->setCurrentIndex(0); // "0 Panel Cnt"
    panel->minField()->selectAll();
    testsupport::typeText(*panel->minField(), "5");
    panel->maxField()->selectAll();
    testsupport::typeText(*panel->maxField(), "8");
    ASSERT_EQ(c.Min, 5);
    ASSERT_EQ(c.Max, 8);
    c.content.count = kit::KitValue::integer(1);
    c.content.bindings[0] = {kit::KitValue::integer(76), kit::KitValue::integer(0), kit::KitValue::integer(0),
                             kit::KitValue::integer(30), kit::KitValue::integer(1)};
    // A press under the caption strip opens the menu: the range's values, counted from 1.
    answerMenus({7});
    ctl::press(c, 29, 30);
    ctl::release(c, 29, 30);
    ASSERT_EQ(menus.size(), 1u);
    std::vector<std::string> captions;
    for (const auto& item : menus[0].children)
        captions.push_back(item.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"6", "7", "8", "9"}));
    EXPECT_EQ(c.mValue, 7);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_tuple(Int(76), Int(0), kit::bindingValue(5, 8, 0, 30, 7)));
    // Closed without a choice: nothing changes, nothing is driven.
    answerMenus({});
    ctl::press(c, 29, 30);
    ctl::release(c, 29, 30);
    EXPECT_EQ(c.mValue, 7);
    EXPECT_EQ(sent.size(), 1u);
}

// The value menu has room for the values 0 to 1000: a range reaching past either end would put
// entries out of bounds and fail with no menu shown; it offers the part of the range within them.
TEST_F(TemplateKit, APanelControlsRangePastTheValueMenusBoundsIsOfferedWithinThemNotFailed)
{
    ParameterKIT& c = control(0);
    panel->kindList()->setCurrentIndex(0); // "0 Panel Cnt"
    panel->minField()->selectAll();
    testsupport::typeText(*panel->minField(), "-3");
    panel->maxField()->selectAll();
    testsupport::typeText(*panel->maxField(), "1500");
    ASSERT_EQ(c.Min, -3);
    ASSERT_EQ(c.Max, 1500);
    answerMenus({1000});
    ctl::press(c, 29, 30);
    ctl::release(c, 29, 30);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].children.size(), 1001u);
    EXPECT_EQ(menus[0].children.front().caption, "1");
    EXPECT_EQ(menus[0].children.back().caption, "1001");
    EXPECT_EQ(c.mValue, 1000);
}

// The panel's grip and the canvas's pick of a control to move take the pixel under the pointer,
// also at fractions of a pixel (a scaled screen): the grip ends left of column 171 and above row
// 12, a control is picked strictly inside its place.
TEST_F(TemplateKit, TheGripAndTheMovePickTakeThePixelUnderThePointer)
{
    addByMenu();
    addByMenu();
    const QRect g = control(1).geometry();
    struct Case {
        bool grip; // else the canvas, with Shift and Alt held
        QPointF at;
        bool hits;
    };
    const Case cases[] = {{true, {170.6, 5}, true},
                          {true, {100, 11.6}, true},
                          {false, {g.right() + 0.6, g.top() + 20.0}, true},
                          {false, {g.left() + 0.6, g.top() + 20.0}, false}};
    for (const Case& c : cases) {
        if (c.grip) {
            EXPECT_EQ(ctl::press(*panel, c.at.x(), c.at.y()), c.hits) << c.at.x() << "," << c.at.y();
            ctl::release(*panel, c.at.x(), c.at.y());
            continue;
        }
        control(1).move(g.topLeft());
        ctl::press(*canvas, c.at.x(), c.at.y(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
        ctl::release(*canvas, c.at.x() + 10, c.at.y() + 10);
        EXPECT_EQ(control(1).pos() == g.topLeft() + QPoint(10, 10), c.hits) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(TemplateKit, ThePanelMovesByItsGripOnceAtTheReleaseAndKeepsTheClosedHandUntilTheMouseMoves)
{
    // The grip strip: left of the selector's right edge and above its top less 5.
    EXPECT_FALSE(ctl::press(*panel, 171, 11));
    EXPECT_FALSE(ctl::press(*panel, 170, 12));
    ctl::hover(*panel, 170, 11);
    EXPECT_EQ(panel->cursor().shape(), Qt::OpenHandCursor);
    ctl::hover(*panel, 300, 60);
    EXPECT_FALSE(panel->testAttribute(Qt::WA_SetCursor));

    const QPoint at = panel->pos();
    ASSERT_TRUE(ctl::press(*panel, 100, 5));
    EXPECT_EQ(panel->cursor().shape(), Qt::ClosedHandCursor);
    // Held and dragged, the panel stays where it is.
    ctl::drag(*panel, 130, -20);
    EXPECT_EQ(panel->pos(), at);
    ctl::release(*panel, 130, -20);
    EXPECT_EQ(panel->pos(), at + QPoint(30, -25));
    EXPECT_EQ(panel->cursor().shape(), Qt::ClosedHandCursor);
    ctl::hover(*panel, 300, 60);
    EXPECT_FALSE(panel->testAttribute(Qt::WA_SetCursor));
}

TEST_F(TemplateKit, AKitControlsDragGivesTheValueItsKindMapsThePointerTo)
{
    ParameterKIT& c = control(0);
    auto shape = [&](Int kind, int width, int height) {
        c.content.kind = kit::KitValue::integer(kind);
        c.content.min = kit::KitValue::integer(0);
        c.content.max = kit::KitValue::integer(100);
        c.resize(width, height);
        c.Init();
        c.SetValue(50);
    };
    // One press, one drag step: the value the drag gives.
    auto dragged = [&](QPoint from, QPoint to) {
        ctl::press(c, from.x(), from.y());
        ctl::drag(c, to.x(), to.y());
        ctl::release(c, to.x(), to.y());
        return c.mValue;
    };
    struct Case {
        const char* what;
        Int kind;
        QPoint from, to;
        Int value;
    };
    // A horizontal slider 100 wide (its strip from 0), a vertical one 100 high (its strip from
    // 14), a circular knob 59 wide (its centre at 29, 29).
    const Case cases[] = {
        {"slider H at 20", 2, {30, 20}, {20, 20}, 0},   {"slider H at 22", 2, {30, 20}, {22, 20}, 1},
        {"slider H at 78", 2, {30, 20}, {78, 20}, 99},  {"slider H at 79", 2, {30, 20}, {79, 20}, 100},
        {"slider H at 10", 2, {30, 20}, {10, 20}, 0},   {"slider V at 34", 4, {29, 40}, {29, 34}, 100},
        {"slider V at 36", 4, {29, 40}, {29, 36}, 97},  {"slider V at 62", 4, {29, 40}, {29, 62}, 1},
        {"slider V at 63", 4, {29, 40}, {29, 63}, 0},   {"knob left", 3, {29, 30}, {0, 29}, 18},
        {"knob up", 3, {29, 30}, {29, 0}, 50},          {"knob right", 3, {29, 30}, {58, 29}, 81},
        {"knob gap left", 3, {29, 30}, {20, 58}, 0},    {"knob gap right", 3, {29, 30}, {40, 58}, 100},
    };
    Win_Manage_Module::Pref_Control[2] = 1; // circular knobs
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        shape(k.kind, k.kind == 2 ? 100 : 59, 100);
        if (k.what == std::string("knob up"))
            c.SetValue(20); // from 50 the same value would send nothing
        EXPECT_EQ(dragged(k.from, k.to), k.value);
    }
    // A press with Shift or Alt held is the canvas's: the value stays.
    shape(3, 59, 100);
    ctl::press(c, 29, 30, Qt::LeftButton, Qt::ShiftModifier);
    ctl::drag(c, 0, 29, Qt::ShiftModifier);
    ctl::release(c, 0, 29);
    EXPECT_EQ(c.mValue, 50);
    // An LED takes the range 0 to 1 whatever its content says.
    shape(1, 59, 100);
    EXPECT_EQ(c.Min, 0);
    EXPECT_EQ(c.Max, 1);
}

TEST_F(TemplateKit, ThePanelsFieldsReachTheControlAsTheyReadWithNothingRefused)
{
    ParameterKIT& c = control(0);
    // The edited end only; a minimum above the maximum is stored as typed.
    panel->maxField()->selectAll();
    testsupport::typeText(*panel->maxField(), "100");
    panel->minField()->selectAll();
    testsupport::typeText(*panel->minField(), "120");
    EXPECT_EQ(c.Min, 120);
    EXPECT_EQ(c.Max, 100);
    // Edges read as the number the text begins with, the fraction dropped.
    for (auto [typed, left] : std::vector<std::pair<const char*, int>>{{"12.9", 12}, {"-3.7", -3}, {"7abc", 7}, {"abc", 0}}) {
        panel->leftField()->selectAll();
        testsupport::typeText(*panel->leftField(), typed);
        EXPECT_EQ(c.x(), left) << typed;
    }
    // An LED keeps the range 0 to 1 whatever the fields say.
    panel->kindList()->setCurrentIndex(1);
    panel->minField()->selectAll();
    testsupport::typeText(*panel->minField(), "5");
    EXPECT_EQ(c.Min, 0);
    EXPECT_EQ(c.Max, 1);
}

TEST_F(TemplateKit, TheKitMenuShowsTheArraysEntriesInOrderAndReturnsTheChosenEntrysIndex)
{
    auto layers = [] {
        std::vector<std::string> e(501);
        for (int k = 0; k < 32; ++k)
            e[std::size_t(k)] = "Layer " + std::to_string(k + 1);
        return e;
    };
    auto at = [](std::vector<std::pair<std::size_t, std::string>> cells, std::size_t size) {
        std::vector<std::string> e(size);
        for (auto& [i, t] : cells)
            e[i] = t;
        return e;
    };
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        std::vector<std::string> shown; // the menu's items in order, "-" for a separator line
        std::string pick;               // the caption chosen, empty to close the menu
        int pickOccurrence;             // which of the items so captioned
        TKitCon::Int expected;
    } cases[] = {
        {"32 layers in 501", layers(), {}, "Layer 5", 0, 4},
        {"entries at 2 and 3 only", at({{2, "A"}, {3, "B"}}, 10), {"A", "B"}, "A", 0, 2},
        {"entries at 2 and 3, the second", at({{2, "A"}, {3, "B"}}, 10), {"A", "B"}, "B", 0, 3},
        {"a separator between", at({{0, "One"}, {1, "-"}, {2, "Two"}}, 3), {"One", "-", "Two"}, "Two", 0, 2},
        {"closed without a choice", at({{0, "One"}}, 1), {"One"}, "", 0, -1},
        {"nothing to choose", std::vector<std::string>(20), {}, "", 0, -1},
        {"an empty array", {}, {}, "", 0, -1},
        {"the same text twice, the first", at({{4, "Same"}, {9, "Same"}}, 12), {"Same", "Same"}, "Same", 0, 4},
        {"the same text twice, the second", at({{4, "Same"}, {9, "Same"}}, 12), {"Same", "Same"}, "Same", 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> shown;
        PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
            int seen = 0;
            std::optional<int64_t> answer;
            for (const MenuTree::Node& item : root.children) {
                EXPECT_TRUE(item.children.empty()) << "no item has a submenu";
                shown.push_back(item.caption);
                if (!c.pick.empty() && item.caption == c.pick && item.isLeaf() && seen++ == c.pickOccurrence)
                    answer = item.tag;
            }
            return answer;
        });
        EXPECT_EQ(TKitCon::KitPopMenu(c.entries, 10, 20), c.expected);
        if (c.entries.size() == 501)
            EXPECT_EQ(shown.size(), 32u);
        else
            EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(TemplateKit, TheLayerParameterChooserOffersNoneThenNineteenPagesOfTheirParameters)
{
    const std::vector<std::pair<std::string, std::vector<int64_t>>> pages = {
        {"KEYMAP", {2, 3, 4, 5, 7, 8, 9}},
        {"LAYER", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11}},
        {"PITCH", {218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228}},
        {"AMP", {76, 210, 211, 212, 213, 214, 215, 216, 217}},
        {"ALG", {300, 301}},
        {"OUTPUT", {79, 80, 84, 320, 83, 85}},
        {"LFO 1", {96, 97, 98, 99, 100}},
        {"LFO 2", {101, 102, 103, 104, 105}},
        {"ASR 1", {86, 87, 88, 89, 90}},
        {"ASR 2", {91, 92, 93, 94, 95}},
        {"FUNCTION 1", {112, 116, 120}},
        {"FUNCTION 2", {113, 117, 121}},
        {"FUNCTION 3", {114, 118, 122}},
        {"FUNCTION 4", {115, 119, 123}},
        {"AMP ENV", {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}},
        {"ENV 2", {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
        {"ENV 3", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}},
        {"ENV CONTROLS", {124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
                          134, 135, 136, 137, 138, 139, 140, 141, 142, 143}},
        {"LAYER FX", {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}},
    };
    // Each answer: the menu closed, "NONE", a parameter.
    for (const std::optional<int64_t> answer : {std::optional<int64_t>(), std::optional<int64_t>(9999),
                                                std::optional<int64_t>(320)}) {
        menus.clear();
        answerMenus({answer});
        EXPECT_EQ(panel->PopLayParInx(30, 40), answer ? *answer : -1);
        ASSERT_EQ(menus.size(), 1u);
        const MenuTree::Node& root = menus[0];
        ASSERT_EQ(root.children.size(), 20u);
        EXPECT_EQ(root.children[0].caption, "    NONE ");
        EXPECT_EQ(root.children[0].tag, std::optional<int64_t>(9999));
        std::size_t offered = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const MenuTree::Node& page = root.children[p + 1];
            SCOPED_TRACE(pages[p].first);
            EXPECT_EQ(page.caption, pages[p].first);
            EXPECT_FALSE(page.isLeaf()) << "a page carries no value of its own";
            std::vector<int64_t> tags;
            for (const MenuTree::Node& entry : page.children) {
                EXPECT_TRUE(entry.children.empty());
                EXPECT_NE(entry.caption, "-");
                EXPECT_EQ(entry.caption, GEN_StrLayer_Module::label(entry.tag.value_or(-1)));
                EXPECT_FALSE(entry.caption.empty());
                tags.push_back(entry.tag.value_or(-1));
            }
            EXPECT_EQ(tags, pages[p].second);
            offered += tags.size();
        }
        EXPECT_EQ(offered, 164u);
    }
}

TEST_F(TemplateKit, TheKitMenusShowTheirEntriesAsTheyAreWritten)
{
    answerMenus({std::nullopt, std::nullopt});
    panel->PopLayParInx(30, 40);
    std::vector<std::string> entries(5);
    entries[2] = "Copy ";
    entries[3] = "  ";
    entries[4] = "Delete ";
    TKitCon::KitPopMenu(entries, 10, 20);
    ASSERT_EQ(menus.size(), 2u);
    // The chooser's first entry keeps its four leading blanks.
    const std::unique_ptr<QMenu> chooser = PopupMenu::makeMenu(menus[0]);
    ASSERT_FALSE(chooser->actions().isEmpty());
    EXPECT_EQ(chooser->actions()[0]->text(), "    NONE ");
    EXPECT_EQ(PopupMenu::chosenNumber(chooser->actions()[0]), 9999);
    // A text of blanks is an entry of its own; every text shows unchanged.
    const std::unique_ptr<QMenu> kit = PopupMenu::makeMenu(menus[1]);
    QStringList shown;
    for (QAction* a : kit->actions())
        shown << a->text();
    EXPECT_EQ(shown, (QStringList{"Copy ", "  ", "Delete "}));
    ASSERT_EQ(kit->actions().size(), 3);
    EXPECT_EQ(PopupMenu::chosenNumber(kit->actions()[1]), 3);
}

namespace {
// The editor a cell of the list is open in for typing, if any.
QLineEdit* openCellEditor(QTableWidget& list)
{
    for (QLineEdit* e : list.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}
} // namespace

// One click on an "Index", "Min" or "Max" cell opens it for typing; a typed index is looked up
// in the layer parameter tables, and a number without a caption puts the row back to "no
// parameter" with the range 0 to 100.
TEST_F(TemplateKit, OneClickOpensABindingCellForTypingAndATypedIndexIsLookedUp)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    ASSERT_FALSE(GEN_StrLayer_Module::label(2).empty());
    ASSERT_TRUE(GEN_StrLayer_Module::label(77).empty());
    ParameterKIT& c = control(0);
    testsupport::clickWidget(*panel->addParameterButton());
    QTableWidget& list = *panel->list();
    ASSERT_EQ(list.rowCount(), 1);
    const auto editor = [&list] { return openCellEditor(list); };
    const auto type = [&](int column, const std::string& text) {
        testsupport::clickCell(list, 0, column);
        // A cell chosen before opens once the list knows the click is no double click.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editor() != nullptr; }))
            << "column " << column << " is not open for typing after one click";
        QLineEdit* e = editor();
        e->selectAll();
        testsupport::typeText(*e, text);
        ctl::key(*e, Qt::Key_Return);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editor() == nullptr; }));
        // The closed editor goes, as the event loop lets it go before the user's next click.
        testsupport::runHeldAndDeletions();
    };
    struct Case {
        std::string typed;
        Int parameter;
    };
    for (const Case& k : {Case{"2", 2}, Case{"77", -1}, Case{"501", -1}, Case{"-5", -1}, Case{"12.7", 12}}) {
        SCOPED_TRACE(k.typed);
        type(1, k.typed);
        EXPECT_EQ(list.item(0, 1)->text().toStdString(), std::to_string(k.parameter));
        const bool bound = k.parameter >= 0;
        EXPECT_EQ(list.item(0, 2)->text().toStdString(), bound ? GEN_StrLayer_Module::label(k.parameter) : "");
        EXPECT_EQ(list.item(0, 4)->text().toStdString(),
                  std::to_string(bound ? GEN_StrLayer_Module::minimum(k.parameter) : 0));
        EXPECT_EQ(list.item(0, 5)->text().toStdString(),
                  std::to_string(bound ? GEN_StrLayer_Module::maximum(k.parameter) : 100));
        ASSERT_EQ(c.content.bindingCount(), 1);
        EXPECT_EQ(c.content.bindings[0].parameter.toInt(), k.parameter);
    }
    // "Max" as typed reaches the binding.
    type(5, "64");
    EXPECT_EQ(list.item(0, 5)->text(), "64");
    EXPECT_EQ(c.content.bindings[0].high.toInt(), 64);
}

// The row follows the text being typed, before the cell is left: each change of a typed index is
// looked up at once and reaches the control, as does a typed maximum; the editor keeps the text
// as typed meanwhile, and the index reads as its plain number once the cell is left.
TEST_F(TemplateKit, TheRowFollowsEveryChangeOfTheTextBeingTyped)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    ASSERT_FALSE(GEN_StrLayer_Module::label(0).empty());
    ASSERT_FALSE(GEN_StrLayer_Module::label(12).empty());
    ParameterKIT& c = control(0);
    testsupport::clickWidget(*panel->addParameterButton());
    QTableWidget& list = *panel->list();
    ASSERT_EQ(list.rowCount(), 1);
    const auto editor = [&list] { return openCellEditor(list); };
    const auto open = [&](int column) -> QLineEdit* {
        testsupport::clickCell(list, 0, column);
        if (!testsupport::pumpUntil([&] { return editor() != nullptr; }))
            return nullptr;
        editor()->selectAll();
        return editor();
    };
    const auto rowShows = [&](Int n) {
        const bool bound = n >= 0;
        EXPECT_EQ(list.item(0, 1)->text().toStdString(), std::to_string(n));
        EXPECT_EQ(list.item(0, 2)->text().toStdString(), bound ? GEN_StrLayer_Module::label(n) : "");
        EXPECT_EQ(list.item(0, 4)->text().toStdString(), std::to_string(bound ? GEN_StrLayer_Module::minimum(n) : 0));
        EXPECT_EQ(list.item(0, 5)->text().toStdString(), std::to_string(bound ? GEN_StrLayer_Module::maximum(n) : 100));
        ASSERT_EQ(c.content.bindingCount(), 1);
        EXPECT_EQ(c.content.bindings[0].parameter.toInt(), n);
    };
    QLineEdit* e = open(1);
    ASSERT_NE(e, nullptr);
    struct Step {
        std::string typed; // the editor's text after it
        Int parameter;
    };
    // "-" reads as 0, a parameter with a caption; "-5" has none.
    for (const Step& k : {Step{"-", 0}, Step{"-5", -1}}) {
        SCOPED_TRACE(k.typed);
        testsupport::typeText(*e, k.typed.substr(k.typed.size() - 1));
        EXPECT_EQ(e->text().toStdString(), k.typed);
        rowShows(k.parameter);
    }
    e->selectAll();
    testsupport::typeText(*e, "12.7");
    EXPECT_EQ(e->text(), QStringLiteral("12.7"));
    rowShows(12);
    ctl::key(*e, Qt::Key_Return);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor() == nullptr; }));
    testsupport::runHeldAndDeletions();
    rowShows(12);

    e = open(5);
    ASSERT_NE(e, nullptr);
    testsupport::typeText(*e, "6");
    EXPECT_EQ(c.content.bindings[0].high.toInt(), 6);
    testsupport::typeText(*e, "4");
    EXPECT_EQ(c.content.bindings[0].high.toInt(), 64);
    EXPECT_EQ(list.item(0, 5)->text(), QStringLiteral("64"));
}

// A layer parameter chooser closed without a choice changes nothing: not the row, not the
// control, not which cell the list shows chosen.
TEST_F(TemplateKit, AChooserClosedWithoutAChoiceLeavesTheListsChoiceAsItWas)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    ParameterKIT& c = control(0);
    testsupport::clickWidget(*panel->addParameterButton());
    testsupport::clickWidget(*panel->addParameterButton());
    QTableWidget& list = *panel->list();
    ASSERT_EQ(list.rowCount(), 2);
    testsupport::clickCell(list, 1, 0);
    ASSERT_EQ(c.content.bindingCount(), 2);
    const std::string index0 = list.item(0, 1)->text().toStdString();
    answerMenus({std::nullopt});
    testsupport::clickCell(list, 0, 2);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(list.item(0, 1)->text().toStdString(), index0);
    EXPECT_EQ(c.content.bindings[0].parameter.toText(), index0);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.currentColumn(), 0);
    const QList<QTableWidgetItem*> chosen = list.selectedItems();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0], list.item(1, 0));
}

// The kit's window lives for the whole run and goes with the application: a run that ends with
// the kit open ends cleanly, nothing of it destroyed by the exit handlers after the application.
// The run is this program again, as a child process running only KitWindowAtTheEndChild.Run.
TEST(KitWindowAtTheEndChild, Run)
{
    if (qgetenv("VORLAN_KIT_AT_THE_END").isEmpty())
        GTEST_SKIP() << "runs only as the child of the test below";
    TKit::showKit();
    TKit::instance().KitC()->AddControl();
    EXPECT_TRUE(testsupport::pumpUntil([] { return TKit::instance().isVisible(); }));
}

TEST(KitWindowAtTheEnd, ARunThatEndsWithTheKitOpenEndsCleanly)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VORLAN_KIT_AT_THE_END", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KitWindowAtTheEndChild.Run"});
    ASSERT_TRUE(child.waitForStarted(10000) && child.waitForFinished(120000));
    const std::string output = child.readAll().toStdString();
    EXPECT_NE(output.find("[       OK ] KitWindowAtTheEndChild.Run"), std::string::npos) << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
}
