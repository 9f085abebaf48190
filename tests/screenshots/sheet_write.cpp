// The write dialogs on the factory set with a sample library and the simulated instrument: the
// program write dialog (closed and with its usage area open), the multi write dialog, the FX
// chain dialog (choosing, and while its write waits), the algorithm, arpeggiator preset,
// CC-sequencer preset and minor-object dialogs, and the program list's bank menu on a user program.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "app/TMAIN.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/write/WriteCommands.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WriteFX.h"
#include "editors/write/WriteObj.h"
#include "editors/write/WritePresets.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "support/EditorOnSimulator.h"
#include "support/SampleLibrary.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// Runs fn on the dialog once it is shown modally, then closes it; nothing runs once the returned
// guard has gone.
template <class Dialog, class Fn>
std::unique_ptr<QObject> whileShown(Fn fn)
{
    auto guard = std::make_unique<QObject>();
    QTimer::singleShot(20, guard.get(), [fn] {
        if (Dialog* d = Dialog::existing()) {
            fn(*d);
            d->reject();
        }
    });
    return guard;
}

} // namespace

static screenshots::Sheet sheet("write", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    testsupport::addSampleLibrary();
    namespace D = Declaration_Module;
    D::CUR_CHANNEL = 0;
    Win_Manage_Module::Mtn_Mode = 0;
    for (int64_t id : {4096, 4097, 4099})
        D::MtnOBJ->Program[std::size_t(id)].CopyFrom(D::MtnOBJ->Program[std::size_t(10 + 7 * (id - 4096))].DATA);
    D::MtnOBJ->Multi[4096].CopyFrom(D::MtnOBJ->Multi[1].DATA);
    D::MtnOBJ->Multi[5].Change_Zone_Prg(1, 4097);
    Program_Banks_Module::MtnEDIT[0]().CopyFrom_Obj(D::MtnOBJ->Program[17]);
    TMAIN& main = TMAIN::instance();
    main.showMe();
    testsupport::settle();

    D::CUR_Prg[0] = 4097;
    auto programShots = whileShown<WritePRG>([&](WritePRG& d) {
        out.saveWidget("write-program.png", d);
        d.MoreB->click();
        out.saveWidget("write-program-usage.png", d);
    });
    Win_Manage_Module::Write_Program();

    auto multiShot = whileShown<WriteSTP>([&](WriteSTP& d) {
        d.NameText->setText("Live Set");
        out.saveWidget("write-multi.png", d);
    });
    WriteCommands::Write_Multi();

    for (int64_t id : {4096, 4097, 4099})
        D::MtnOBJ->FXXChain[std::size_t(id)].CopyFrom(D::MtnOBJ->FXXChain[1].DATA);
    D::MtnOBJ->Alg[4096].CopyFrom(platform::ByteBuffer(24));
    D::MtnOBJ->Alg[4097].CopyFrom(platform::ByteBuffer(24));
    auto chainShots = whileShown<WriteFX>([&](WriteFX& d) {
        out.saveWidget("write-fx-chain.png", d);
        d.Stat->setText("Receiving FX Chain...");
        d.Stat->show();
        d.PBar->setValue(60);
        d.PBar->show();
        out.saveWidget("write-fx-chain-writing.png", d);
        // The longest status text: a write the instrument did not answer.
        d.PBar->hide();
        d.Stat->setText("No instrument answered: FX chain 4098 was not written. The editor keeps its copy as it "
                        "was. Check the MIDI connection in MIDI Setup and write again.");
        out.saveWidget("write-fx-chain-unanswered.png", d);
    });
    WriteFX::instance().ShowMe(4096, WriteFX::kWriteEdited, 0, "Big Hall");
    auto algShot = whileShown<WriteAlg>([&](WriteAlg& d) { out.saveWidget("write-algorithm.png", d); });
    WriteAlg::instance().ShowMe(0, WriteAlg::kWriteEdited);
    auto arpShot = whileShown<WriteARP>([&](WriteARP& d) { out.saveWidget("write-arp-preset.png", d); });
    WriteARP::instance().ShowWrite(WriteARP::kArpPreset, "Up Down 8th");
    auto ccsShot = whileShown<WriteCCS>([&](WriteCCS& d) { out.saveWidget("write-ccs-preset.png", d); });
    WriteCCS::instance().ShowWrite(WriteCCS::kCCSPreset, "Filter Steps");
    auto objShot = whileShown<WriteObj>([&](WriteObj& d) { out.saveWidget("write-object.png", d); });
    std::string image = "Swing 16";
    image.resize(40, '\0');
    WriteObj::ShowMe(0, 164, 0, platform::ByteBuffer::fromString(image), "Swing 16");

    // The bank menu on the user program 4096.
    TMAIN_Module::Org_User_Prg(*main.BankCnt);
    QObject menuGuard;
    QTimer::singleShot(20, &menuGuard, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            out.save("write-bank-menu.png", menu->grab().toImage());
            menu->close();
        }
    });
    Menu_Module::PopUpPrgInBank(4096, 0, 0);

    delete static_cast<QWidget*>(&main);
    testsupport::resetEditorState();
});
