#include "editors/write/WritePresets.h"

#include "midi/IOClass.h"
#include "midi/PendingWrite.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/CCS_Module.h"
#include "model/MtnClass.h"
#include "model/ObjArpClass.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"

#include <QLineEdit>
#include <QTableView>

#include <memory>

namespace D = Declaration_Module;

namespace {
constexpr WritePresetDialog::Kind kArp{"Write Arp Preset", 33, 6, 168, "arp preset", WriteDestination::kUserRange, true};
constexpr WritePresetDialog::Kind kCCS{"Write CC Sequencer Preset", 55, 15, 174, "CC sequencer preset", {1, 8191}, false};
} // namespace

WritePresetDialog::WritePresetDialog(const Kind& kind)
    : WriteDialogFrame(kind.title, kind.range), kind_(kind)
{
}

std::string WritePresetDialog::storedName(Int id) const
{
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return {};
    return D::MtnOBJ->ObjectOf(kind_.transferType, id).Name();
}

WriteChoice WritePresetDialog::showWrite(Int type, const std::string& name)
{
    objType = type;
    showName(name);
    WriteChoice choice;
    if (type != kind_.openType)
        return choice;
    showRows(kind_.transferType, [this](Int id) -> Row { return {std::to_string(id), storedName(id), {}, {}}; },
             kind_.turnPerRow);
    AssertObj(WriteDestination::firstFree(range(), [this](Int id) { return storedName(id); }));
    objNo = heldId();
    runModal(&choice);
    return choice;
}

void WritePresetDialog::writeAction(Int id, const std::string& name)
{
    objNo = id;
    const Int transferType = kind_.transferType;
    const bool arp = kind_.dumpKind == 6;
    // The name as the preset display shows it: without the zeros and blanks of its field.
    std::string shown = name.substr(0, name.find('\0'));
    shown = StoredPresets::trimmed(shown);
    const std::string what = std::string(kind_.what) + " " + std::to_string(id);
    // The write waits for the instrument's answer. Sent and forgotten, the store would keep the
    // preset that was under the ID before: the list, the selectors and the panel's display would
    // go on naming a preset the instrument no longer holds, and a write it refused or never got
    // would look done.
    PendingWrite::waitFor(kind_.dumpKind, id, what,
                          {[transferType, id, arp, shown, what] {
                               // Stored under the ID: the editor's store takes it as the
                               // instrument now holds it.
                               PendingWrite::readBack(transferType, id, what);
                               // The editor's preset display names what it edits as written.
                               StoredObjectViews::views();
                               if (arp && D::ArpEdit_ON)
                                   tellAll(&StoredObjectViews::Views::arpPresetCaption, shown);
                               else if (!arp && CCS_Module::ccsWin_ON)
                                   tellAll(&StoredObjectViews::Views::ccsPresetCaption, shown);
                           },
                           {}});
    if (kind_.dumpKind == 6)
        Write_Module::Write_ArpPreset_Obj(name, id);
    else
        Write_Module::Write_CCSPreset_Obj(name, id);
    finish(id, name);
}

WriteARP::WriteARP() : WritePresetDialog(kArp)
{
    attachWindow(this, {});
    // However it closes (Write, Cancel, the close box), the program write dialog's flag is off
    // afterwards, as that dialog's own closing leaves it.
    connect(this, &QDialog::finished, this, [] { Win_Manage_Module::Write_Prog_ON = false; });
}

WriteCCS::WriteCCS() : WritePresetDialog(kCCS) { attachWindow(this, {}); }

void WriteCCS::WriteComn(Int kind, Int id, const std::string&, const platform::ByteBuffer& data)
{
    if (id < 1)
        return;
    const std::string name = NameText->text().toLatin1().left(20).toStdString();
    std::unique_ptr<StoredObject> object;
    switch (kind) {
    case 112: object = std::make_unique<ObjSongClass>(); break;
    case 163: object = std::make_unique<ObjPatShiftClass>(); break;
    case 168: object = std::make_unique<ObjArpClass>(); break;
    case 174: object = std::make_unique<ObjCCSClass>(); break;
    case 164: object = std::make_unique<ObjPatVelClass>(); break;
    case 103: object = std::make_unique<ObjPatIntClass>(); break;
    default: break;
    }
    if (object) {
        object->CopyFrom(data);
        object->ReName(platform::ByteBuffer::fromString(name));
        object->SendMe(id);
        // Songs have no selector; for the others an open selector shows them all and takes id.
        if (kind != 112)
            tellAll(&StoredObjectViews::Views::objectWritten, kind, id);
    }
    close();
}

WritePresetDialog::InstrumentWrite WritePresetDialog::instrumentWrite(Int id) const
{
    return {std::string(kind_.what) + " " + std::to_string(id), "The editor keeps its presets as they were."};
}
