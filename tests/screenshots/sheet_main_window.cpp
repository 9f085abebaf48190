// The main window on the factory set (with a sample library around it) and the simulated
// instrument: program mode, program mode with the channel bar open, multi mode, and the
// in-place rename.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/MainFunctions.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "support/EditorOnSimulator.h"
#include "support/SampleLibrary.h"
#include "support/TestEnvironment.h"

static screenshots::Sheet sheet("main", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    testsupport::addSampleLibrary();
    Declaration_Module::CUR_CHANNEL = 0;
    TMAIN& main = TMAIN::instance();
    main.resize(TMAIN::kWidth, TMAIN::kHeight + main.menuBarInside());
    main.showMe();
    testsupport::settle();
    TMAIN_Module::Select_Program(0, 17);
    out.saveWidget("main-window-program.png", main);

    main.BankCnt->SETCHANNEL->ShowMe();
    out.saveWidget("main-window-channel-bar.png", main);
    main.BankCnt->SETCHANNEL->HideMe();

    TMAIN_Module::Belmar_SelectMode(0);
    TMAIN_Module::Select_Setup(2);
    main.BankCnt->showMulti(2);
    out.saveWidget("main-window-multi.png", main);

    // The smallest window with a full multi: nine zone rows in view and the scroller.
    main.resize(main.minimumSize());
    testsupport::settle();
    main.BankCnt->ZoneArr->ArrZones(16, [](int64_t z) {
        return std::array<int64_t, 5>{0, 10 + 7 * z, 24 + 3 * z, 60 + 4 * z, 1 + z};
    });
    out.saveWidget("main-window-multi-smallest.png", main);
    main.resize(TMAIN::kWidth, TMAIN::kHeight + main.menuBarInside());
    testsupport::settle();
    // The same sixteen zones at the opening size: the zone strip with its scroller.
    out.saveWidget("main-window-multi-16-zones.png", main);

    TMAIN_Module::Belmar_SelectMode(1);
    main.resize(1300, 900);
    out.saveWidget("main-window-program-large.png", main);
    delete static_cast<QWidget*>(&main);
    testsupport::resetEditorState();
});
