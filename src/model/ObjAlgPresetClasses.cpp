// Stored algorithms and FX presets.
#include "model/ObjAlgClass.h"
#include "model/ObjFXPresetClass.h"

#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"

void ObjAlgClass::CopyFrom(const platform::ByteBuffer& source)
{
    // Length alone decides: 24 bytes are taken as the image and never unpacked.
    if (source.size() == kImageSize || source.empty()) {
        DATA = source;
        return;
    }
    Import_Old(source);
}

void ObjAlgClass::PUT(const platform::ByteBuffer& data, const platform::ByteBuffer&) { DATA = data; }

void ObjAlgClass::Import_Old(const platform::ByteBuffer& source)
{
    // Unpacked into a local buffer first, so a throw below leaves DATA as it was.
    platform::ByteBuffer image = MIDI_codec_Module::Data_Unpack(source);
    // Data that does not unpack to an algorithm image is refused, the image kept: taken in, it
    // would be drawn, copied into layers and sent to the instrument as an algorithm it is not.
    if (image.size() != kImageSize)
        throw platform::FormatException("algorithm data of " + std::to_string(source.size()) +
                                        " bytes is no algorithm image");
    DATA = std::move(image);
}

StoredObject::Int ObjAlgClass::AlgTypeNo() const
{
    if (!OK())
        return 0;
    // The integer division drops the lowest bit, so 2 and 3 count alike. Bytes 2, 1, 3 give 1 + 2
    // * 0 + 4 * 1 = 5.
    return DATA.byte(1) / 2 + 2 * (DATA.byte(2) / 2) + 4 * (DATA.byte(3) / 2);
}

std::string ObjAlgClass::statusText(Int id) const { return std::string(kKind.statusPrefix) + StoredObjects::fourDigits(id); }

void ObjAlgClass::Spool_Object_USER(Int id)
{
    if (!OK())
        return;
    // The id is checked before it serves as an index into the store.
    StoredObjects::checkId(id);
    ObjAlgClass& mirror = Declaration_Module::MtnOBJ->Alg[id];
    ObjectModule::I_O_I().SPOOL_OBJECT(spoolBody(), spoolName(), kKind.typeCode, id, statusText(id));
    // Recorded only after queueing, so a throw from the spooler leaves the old sent image. Only
    // mDATA changes; the store's own DATA stays.
    mirror.mCopyFrom(DATA);
}

void ObjAlgClass::mCopyFrom(const platform::ByteBuffer& source)
{
    if (source.size() == kImageSize)
        mDATA = source;
}

void ObjFXPresetClass::U_Format_ME(const platform::ByteBuffer& text)
{
    if (text.size() < 25)
        return;
    readChunk(text, 25);
}

void ObjFXPresetClass::Spool_Object(Int id)
{
    if (!OK())
        return;
    StoredObjects::checkId(id);
    ObjFXPresetClass& mirror = Declaration_Module::MtnOBJ->FX_Box[id];
    // A separate copy, since the store's entry may be this very object and would otherwise be
    // copied from the buffer it is overwriting.
    const platform::ByteBuffer held = HeldImage();
    ObjectModule::I_O_I().SPOOL_OBJECT(spoolBody(), spoolName(), kKind.typeCode, id, statusText(id));
    mirror.CopyFrom(held);
}

StoredObject::Int ObjFXPresetClass::AlgorithmNumber() const
{
    if (!OK())
        return -1;
    // Bytes 22 and 23 hold the number. Being unsigned, it cannot be mistaken for the -1 of an
    // empty preset.
    return DATA.uint16(22);
}

std::string ObjFXPresetClass::AlgType() const
{
    if (!OK())
        return {};
    const Int a = AlgorithmNumber();
    // Tested after the empty preset has returned, so a missing catalogue throws only when there is
    // a number to look up.
    if (!FXALGModule::FX_Alg_Obj)
        throw platform::NilObjectException("no FX algorithm catalogue");
    return FXALGModule::FX_Alg_Obj->algCategory(a);
}

std::string ObjFXPresetClass::AlgName() const
{
    if (!OK())
        return {};
    const Int a = AlgorithmNumber();
    if (!FXALGModule::FX_Alg_Obj)
        throw platform::NilObjectException("no FX algorithm catalogue");
    return StoredObjects::fourDigits(a) + " " + FXALGModule::FX_Alg_Obj->algName(a);
}
