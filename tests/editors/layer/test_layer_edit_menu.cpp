// The Edit menu while the layer window is in front: Rename opens the window's rename box on the
// current layer only while the window is open, and the menu offers "Rename Layer" only then.
#include "editors/layer/LayerWindowBench.h"

#include "app/App.h"
#include "app/EditorCommands.h"
#include "app/MenuBars.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlDomains.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/RenWin.h"
#include "files/SingleObjectFiles.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

using namespace layertest;
namespace W = Win_Manage_Module;

namespace {

// Follows the Rename entry from the menu's state to the box it opens. FRM_FunctionSet refreshes
// the caption and the enabled state, and triggering the action or calling FRM_Function runs the
// command. The handlers, the menu bar and the current form are shared by the whole application, so
// the fixture installs them before each test and resets handlers and form afterwards.
class LayerEditMenu : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench::SetUp();
        App::instance()._ApplicationAddMenuHandlers();
        App::instance().setMenuBar(MenuBarAppVor::instance());
        EditorCommands::install();
    }
    void TearDown() override
    {
        for (Int code : {100, 101, 102, 103, 200})
            W::setEditCommandHandler(code, {});
        Layer_Menu_Module::commands() = {};
        Mtn_File_Module::editSendHooks = {};
        Copy_Module::clear();
        W::FRMcur = 0;
        LayerWindowBench::TearDown();
        testsupport::resetEditorState();
    }
    QAction* item(const char* name) { return MenuBars::item(App::instance().menuBar(), name); }
};

} // namespace

TEST_F(LayerEditMenu, RenameOpensTheRenameBoxOnlyWhileTheLayerWindowIsOpen)
{
    load(2, Kind::Standard);
    program(2).LAY_X[1].RenameLayer("Horns");
    App::instance().FRM_FunctionSet(101);
    EXPECT_EQ(W::FRM_Rename, "");
    EXPECT_FALSE(item("EditRename")->isEnabled());
    // Calling the function directly goes past the disabled menu entry, so this shows that the
    // command itself opens nothing without the window.
    W::FRM_Function("r");
    EXPECT_FALSE(RenWin::exists());

    // Index 1 is the layer named "Horns" above, the text the box must show.
    D::CUR_LAYER = 1;
    LAYR& w = LAYR::instance();
    w.NoDump = true;
    w.resize(1024, 500);
    w.show();
    QApplication::processEvents();
    w.UpdateLR();
    // The menu state is computed again here, now that the window is visible.
    App::instance().FRM_FunctionSet(101);
    EXPECT_EQ(W::FRM_Rename, "Rename Layer");
    ASSERT_TRUE(item("EditRename")->isEnabled());
    item("EditRename")->trigger();
    ASSERT_TRUE(RenWin::exists());
    EXPECT_EQ(RenWin::instance().RenText->text(), "Horns");
}
