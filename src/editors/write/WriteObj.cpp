#include "editors/write/WriteObj.h"

#include "files/ObjectDataFiles.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace D = Declaration_Module;

namespace {

constexpr WriteObj::Kind kKinds[] = {
    {112, "Song", WriteDestination::kUserRange},
    {163, "Shift Pattern", WriteDestination::kUserRange},
    {164, "Velocity Pattern", WriteDestination::kUserRange},
    {168, "Arp Preset", WriteDestination::kUserRange},
    {174, "CCS Preset", WriteDestination::kUserRange},
    {103, "Intonation Table", {1, 132}},
};

// A new, empty object of the kind's class, outside the store.
std::unique_ptr<StoredObject> newObject(int64_t type)
{
    switch (type) {
    case 112: return std::make_unique<ObjSongClass>();
    case 163: return std::make_unique<ObjPatShiftClass>();
    case 164: return std::make_unique<ObjPatVelClass>();
    case 168: return std::make_unique<ObjArpClass>();
    case 174: return std::make_unique<ObjCCSClass>();
    case 103: return std::make_unique<ObjPatIntClass>();
    default: return nullptr;
    }
}

std::string storedName(int64_t type, int64_t id)
{
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return {};
    return D::MtnOBJ->ObjectOf(type, id).Name();
}

} // namespace

const WriteObj::Kind* WriteObj::kindOf(Int type)
{
    for (const Kind& k : kKinds)
        if (k.type == type)
            return &k;
    return nullptr;
}

WriteObj::WriteObj() : WriteDialogFrame("Save", WriteDestination::kUserRange)
{
    attachWindow(this, {});
    setFixedSize(603, 202);
    BankList->resize(BankList->width(), 146); // nine whole rows, none cut at the bottom
    CancelB->move(CancelB->x(), 172);
    WriteB->move(WriteB->x(), 172);
    // Typing is not limited: the name goes into the object's 20-byte name field as the
    // instrument keeps it (its first 16 bytes, padded with blanks; WriteComn).
    setTypedLimit(0);
    setNameBytes(20);
    TimerStart = new platform::Timer(this, 100);
    TimerStart->setAction([this] { TimerStart_Action(); });
}

WriteChoice WriteObj::ShowMe(Int id, Int type, Int mode, const platform::ByteBuffer& data, const std::string& name)
{
    WriteChoice choice;
    const Kind* kind = kindOf(type);
    if (!kind)
        return choice;
    WriteObj& d = instance();
    d.setRange(kind->range);
    d.PNX = id;
    d.O_TypeX = type;
    d.TypeX = mode;
    d.showName(name);
    d.DataX = data;
    d.fileRewritten_ = false;
    d.O_name = kind->name;
    d.showRows(type, [type](Int n) -> Row { return {std::to_string(n), storedName(type, n), {}, {}}; });
    d.setWindowTitle(QString("Save ") + kind->name);
    d.AssertObj(id);
    d.PNX = d.heldId();
    d.runModal(&choice);
    return choice;
}

void WriteObj::writeAction(Int id, const std::string&)
{
    // One write at a time: a Write while the transfer runs does nothing.
    if (writing_)
        return;
    PNX = id;
    // The write runs once the button's event has returned; a press before then arms the timer
    // again, and the write still runs once. It goes to the destination held when it runs.
    TimerStart->setMode(platform::Timer::Mode::Single);
}

void WriteObj::TimerStart_Action()
{
    if (writing_)
        return;
    writing_ = true;
    // An ID picked after Write was pressed, before the timer fired, is the one written to.
    PNX = heldId();
    QPointer<WriteObj> self(this);
    WriteComn(PNX, typedName());
    if (self)
        writing_ = false;
}

void WriteObj::done(int result)
{
    // Closed before the deferred write ran (Cancel, the close box): nothing is written.
    TimerStart->setMode(platform::Timer::Mode::Off);
    if (!fileRewritten_)
        Mtn_File_Module::FILE_OBJ_SAVE(O_TypeX);
    WriteDialogFrame::done(result);
}

void WriteObj::WriteComn(Int id, const std::string& name)
{
    std::unique_ptr<StoredObject> object = newObject(O_TypeX);
    if (!object || !D::MtnOBJ)
        return;
    object->CopyFrom(DataX);
    // Named as the instrument will answer it: the name the prepare message carries.
    if (object->DATA.size() >= StoredObject::kNameSize)
        object->ReName(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(name)));
    const Int type = O_TypeX;
    const platform::ByteBuffer image = object->HeldImage();
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    QPointer<WriteObj> self(this);
    if (!object->Spool_Confirmed(id, false)) {
        finish(id, name); // nothing to send: an empty image
        return;
    }
    // Returns when the spool has ended, confirmed or not. The store, the data file and the
    // selectors take the object only after the instrument confirmed it: taken when the transfer
    // is queued, a transfer it refused or never got would leave the store and the file holding
    // an object the instrument does not have, and the selector would hand that object to its
    // parameter as if it had been written. For the same reason an empty image, which sends
    // nothing, makes no selector choose the ID.
    Write_Module::SendSpool->Start(1);
    if (D::MtnOBJ->ObjectOf(type, id).DATA != image)
        return; // refused or unanswered: said by the transfer; the user may write again
    Mtn_File_Module::FILE_OBJ_SAVE(type);
    if (self)
        fileRewritten_ = true;
    tellAll(&StoredObjectViews::Views::objectWritten, type, id);
    if (self)
        finish(id, name);
}
