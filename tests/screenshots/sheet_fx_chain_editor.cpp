// The FX chain editor on chains of 6 and 16 boxes of the simulated instrument, the extra box
// window of one box, and the paste-box window with a stored chain chosen.
#include "ScreenshotRegistry.h"

#include "controls/QvrGridControl.h"
#include "editors/fx/FXMore.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/WinCopyFXBox.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "support/FXEditorRig.h"
#include "support/TestEnvironment.h"
#include "tables/FX_Module.h"

#include <QApplication>

namespace {

namespace D = Declaration_Module;

screenshots::Sheet sheet("fx-chain-editor", [](const screenshots::Output& out) {
    testsupport::FXEditorRig rig;
    for (int n : {6, 16}) {
        rig.sampleChain(n, n == 6 ? "Big Hall" : "Sixteen Stage");
        FXWin& w = rig.openEditor(n);
        QApplication::processEvents();
        out.saveWidget(QString("fx-chain-editor-%1-boxes.png").arg(n), w);
        if (n == 16) {
            w.ManageBoxes(11);
            QApplication::processEvents();
            out.saveWidget("fx-chain-editor-16-boxes-scrolled.png", w);
            // The extra window of box 2, from its "More" button.
            w.FXRack[11]->ButC_Click(2);
            QApplication::processEvents();
            FXMore::ifOpen([&](FXMore& more) { out.saveWidget("fx-chain-extra-box.png", more); more.close(); });
            // The paste window with a stored chain (the one just shown, stored as chain 12).
            FXChainClass& edited = D::MtnChain[testsupport::FXEditorRig::kChain]();
            std::string image = edited.ChainName();
            image.resize(20, ' ');
            ObjFXChainClass& stored = D::MtnOBJ->FXXChain[12];
            platform::ByteBuffer bytes = platform::ByteBuffer::fromString(image);
            bytes.append(edited.DAT_C.mid(0, 2));
            bytes.append(platform::ByteBuffer(2));
            bytes.append(edited.DAT_C.mid(2, 350));
            for (int k = 0; k < 16; ++k) {
                bytes.append(edited.DAT_C.mid(std::size_t(352 + 2 * k), 2));
                bytes.append(edited.DAT_X[std::size_t(k)]);
            }
            stored.CopyFrom(bytes);
            D::MtnOBJ->FXXChain[3].CopyFrom(bytes);
            WinCopyFXBox& paste = WinCopyFXBox::instance();
            paste.openFor(35, 2);
            paste.FXGrid->SetValue(12, true);
            paste.GridAction(12);
            QApplication::processEvents();
            out.saveWidget("fx-chain-paste-box.png", paste);
            paste.close();
        }
        FX_Module::FXCHANGED = false;
        w.close();
        QApplication::processEvents();
    }
});

} // namespace
