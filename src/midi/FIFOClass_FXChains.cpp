// FX chains: replies about the FX chain being edited (base, boxes, info block) stored into the
// FX chain edit object, and the runs over stored FX chains (13 all, 501 one), whose bases and
// boxes are kept in the object store once a chain is whole. FX preset replies feed the
// FX-catalogue capture while it listens.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "midi/FXTransferView.h"
#include "model/FX_menu_Module.h"
#include "model/FXPresetNames.h"
#include "midi/DumpReq_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/ReceiveHooks.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/ViewHub.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {

constexpr FIFOClass::Int kChains = Declaration_Module::kFXChainSlots;
constexpr std::size_t kNameField = 20;
// The chain base as the edit chain holds it: box count at 351, preset IDs from 352.
constexpr std::size_t kBaseCount = 351, kBasePresetIds = 352, kWholeBase = 352;
constexpr std::size_t kStoredBaseReply = 300;

QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), int(text.size())); }

FXChainClass& chainEdit(FIFOClass::Int n)
{
    if (n < 0 || n >= kChains)
        throw platform::OutOfBoundsException("FX chain edit object " + std::to_string(n));
    return Declaration_Module::MtnChain[std::size_t(n)]();
}

platform::ByteBuffer unpacked(const std::string& data)
{
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data));
}

} // namespace

// ---- The FX chain being edited ------------------------------------------------------------

void FIFOClass::storeEditChainBase(const std::string& data, Int chain, bool fromEditor)
{
    Receive_Edit_FX_Chain(data, chain);
    if (fromEditor)
        return;
    if (Declaration_Module::FXMODWin_Win == 1)
        DumpReq_Module::ASK_FX_VP(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
    ReceiveHooks::afterEditChainBase();
}

// ---- Base and boxes held aside by a whole-chain run -------------------------------------------

void FIFOClass::holdChainBase(const std::string& data, Int chain)
{
    // A base of another chain is not the run's: taken as it comes.
    if (chain != heldChain_) {
        storeEditChainBase(data, chain, false);
        return;
    }
    if (!heldParts_.empty())
        return; // the run has its base and waits for boxes
    // Checked as the chain would check it, before anything of the chain is kept.
    const platform::ByteBuffer image = FXChainClass::checkedBase(data);
    heldChainBoxes_ = image.byte(FXChainClass::kBoxCountOffset);
    heldParts_.push_back({0, chain, data});
    if (PBAR) {
        PBAR->setMaximum(int(heldChainBoxes_ + 1));
        PBAR->setValue(1);
    }
    if (heldChainBoxes_ == 0) {
        takeHeldChainParts();
        return;
    }
    DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, 0, heldChain_);
    requestSent();
}

void FIFOClass::holdChainBox(const std::string& data, Int box)
{
    // Only the box the run asked for drives it; any other is taken as it comes.
    if (heldParts_.empty() || box != Int(heldParts_.size()) - 1) {
        Receive_Edit_FX_ChainBox(data, box);
        return;
    }
    FXChainClass::checkedBox(data, box);
    heldParts_.push_back({1, box, data});
    if (PBAR)
        PBAR->setValue(int(box + 2));
    if (box + 1 < heldChainBoxes_) {
        DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, box + 1, heldChain_);
        requestSent();
        return;
    }
    takeHeldChainParts();
}

void FIFOClass::takeHeldChainParts()
{
    // The whole chain is in: now, and only now, it goes into the chain being edited.
    const Int chain = heldChain_;
    if (chain >= 0 && chain < kChains)
        chainEdit(chain).Origin.read();
    const bool editedMeanwhile = heldPartsPredateAnEdit();
    const std::vector<HeldPart> parts = releaseHeldParts();
    for (const HeldPart& h : parts) {
        if (h.part == 0)
            storeEditChainBase(h.data, h.sub, false);
        else
            Receive_Edit_FX_ChainBox(h.data, h.sub);
    }
    if (editedMeanwhile)
        askHeldPartsAgain(13, chain, parts);
    setClosingTimerGoing();
}

void FIFOClass::Receive_Edit_FX_Chain(const std::string& data, Int chain)
{
    chainEdit(ObjectModule::Cur_Chain).SetChain(data, chain);
    if (Declaration_Module::FXMODWin_Win == 1)
        tellAll(&FXChainViews::Views::modulationChainStored);
    FXTransferView* w = FXTransferView::current();
    if (!w)
        return;
    const std::string name = chainEdit(chain).ChainName();
    w->SetStatus("Base: " + name);
    // A fresh read of the chain has its base: the chain is the instrument's once each of its
    // boxes (parts 1 on) has come too (ContentOrigin).
    if (w->FlagX() == 0 && chain == ObjectModule::Cur_Chain && chainEdit(chain).Origin.cutShort()) {
        ContentOrigin& origin = chainEdit(chain).Origin;
        origin.readBegun(int(chainEdit(chain).NoOfBoxes()) + 1);
        origin.partRead(0);
    }
    if (Declaration_Module::FXMODWin_Win == 1) {
        // With the FX modulation editor open the base only carries the info send on.
        if (w->FlagX() == FXTransferView::kSendModInfo)
            w->SendModInfo(chain);
        return;
    }
    switch (w->FlagX()) {
    case FXTransferView::kMoveBoxes:
    case FXTransferView::kRequestBoxes:
    case FXTransferView::kRequestBox:
        DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, w->Exchange_A(), ObjectModule::Cur_Chain);
        break;
    case FXTransferView::kPasteBox:
        w->SetFlagX(FXTransferView::kPasteBoxSent);
        if (!FX_menu_Module::Copy_FXBox)
            throw platform::NilObjectException("no FX box to paste");
        FX_menu_Module::Copy_FXBox->Paste_Send_Box();
        break;
    default:
        // Receiving the whole chain: the boxes are taken as they come, and the read ends with the
        // last of them. A chain without boxes is whole with its base: left to a box that never
        // comes, the read would wait until its watch gave up, say the instrument did not answer
        // and take the editor off line.
        if (w->FlagX() == 0 && chain == ObjectModule::Cur_Chain && chainEdit(chain).NoOfBoxes() == 0)
            w->Close();
        break;
    }
}

void FIFOClass::Receive_Edit_FX_ChainBox(const std::string& data, Int box)
{
    // A box the chain has no place for fails where the chain stores it.
    FXChainClass& chain = chainEdit(ObjectModule::Cur_Chain);
    chain.SetChainBox(data, box);
    FXTransferView* w = FXTransferView::current();
    if (w && w->FlagX() == 0)
        chain.Origin.partRead(int(box) + 1);
    if (!w)
        return;
    w->SetStatus("Receiving FX Box: " + std::to_string(box + 1));
    const Int code = w->FlagX();
    auto keep = [&](std::size_t entry) {
        if (!FX_menu_Module::Exchange_FXBox)
            throw platform::NilObjectException("no FX box move record");
        FXBoxObjClass& move = *FX_menu_Module::Exchange_FXBox;
        move.FromBX[entry] = box;
        move.FID[entry] = chain.FXID[std::size_t(box)];
        move.NameX[entry] = FXPresetNamesModule::FXPresetName(move.FID[entry]);
        move.DATAX[entry] = chain.DAT_X[std::size_t(box)];
    };
    auto requestBox = [](Int n) {
        DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, n, ObjectModule::Cur_Chain);
    };
    if (code == FXTransferView::kMoveBoxes) {
        if (w->Exchange_A() == box) {
            keep(0);
            requestBox(w->Exchange_B());
        }
        if (w->Exchange_B() == box) {
            keep(1);
            w->Action();
            return;
        }
    }
    if (code == FXTransferView::kRequestBoxes) {
        if (w->Exchange_A() == box)
            requestBox(w->Exchange_B());
        if (w->Exchange_B() == box) {
            w->Action();
            return;
        }
    }
    if (code == FXTransferView::kCopyBox && w->Exchange_A() == box) {
        // The box goes to a new box clipboard: its number, preset ID, preset name and image.
        auto clip = std::make_unique<FXBoxObjClass>();
        clip->FromBX[0] = box;
        clip->FID[0] = chain.FXID[std::size_t(box)];
        clip->NameX[0] = FXPresetNamesModule::FXPresetName(clip->FID[0]);
        clip->DATAX[0] = chain.DAT_X[std::size_t(box)];
        FX_menu_Module::Copy_FXBox = std::move(clip);
        w->Action();
        return;
    }
    if (code == FXTransferView::kRequestBox && w->Exchange_A() == box) {
        w->Action();
        return;
    }
    if (box == chain.NoOfBoxes() - 1)
        w->Close();
}

void FIFOClass::Receive_Edit_FX_VP(const std::string& data, Int chain)
{
    FXChainClass& edited = chainEdit(chain);
    edited.Set_FVP(data);
    if (Declaration_Module::FXMODWin_Win == 1)
        tellAll(&FXChainViews::Views::modulationInfoStored, edited.DAT_FVP);
}

// ---- Stored FX chains in a run --------------------------------------------------------------

std::string FIFOClass::Receive_ROM_FX_Chain(Int id, const std::string&, bool flag)
{
    if (flag && Declaration_Module::FXSelect_Win == 1)
        ReceiveHooks::storedChainsChanged();
    return "No.  " + std::to_string(id) + "   " + Declaration_Module::MtnOBJ().FXXChain[id].Name();
}

std::string FIFOClass::Receive_ROM_FX_ChainBox(Int id, Int box, const std::string&, bool)
{
    return "No.  " + std::to_string(id) + "   " + Declaration_Module::MtnOBJ().FXXChain[id].Name() + " Box " +
           std::to_string(box + 1);
}

void FIFOClass::ReceiveROM_FXChain(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode)
{
    // ID 0 names the edit buffer in every request: a box asked for under it would come from the
    // chain being edited. An ID the store has no chain for fails where its name is read.
    if (id == 0)
        return;
    const std::string data = bufferText.substr(11);
    // The base as the edit chain holds it is stored with the boxes, and its box count steers the
    // box requests (a whole base, 352 bytes and more, never comes in a 300-byte reply: measured
    // against 300 alone no stored chain would get past its base). The short base of the older
    // dump (a 300-byte reply) only steers the requests, by the store's box count.
    platform::ByteBuffer base = data.size() > kNameField ? unpacked(data.substr(kNameField)) : platform::ByteBuffer();
    if (RecType != 13 && RecType != 501) {
        // A stored chain's base in a run of another kind is measured like any other, a base that
        // does not measure is said (that run goes on), and the progress shows its ID; nothing of
        // it is kept and nothing is asked for.
        if (base.size() < kWholeBase && !checkLength(type, part, sub, mode, bufferText.size(), kStoredBaseReply, false))
            return;
        if (PBAR)
            PBAR->setValue(int(id));
        return;
    }
    // The box count steers the box requests and sizes the stored image: a chain holds at most
    // 16 boxes, so a larger count cannot be a chain (the run ends, nothing of it is stored).
    if (base.size() >= kWholeBase && base.byte(kBaseCount) > FXChainClass::kBoxes) {
        chainBase_.clear();
        chainBoxes_.clear();
        throw platform::FormatException("stored FX chain " + std::to_string(id) + " announces " +
                                        std::to_string(base.byte(kBaseCount)) + " boxes");
    }
    chainBase_ = std::move(base);
    if (chainBase_.size() < kWholeBase &&
        !checkLength(type, part, sub, mode, bufferText.size(), kStoredBaseReply, true))
        return;
    chainName_ = data.substr(0, kNameField);
    chainBoxes_.clear();
    chainId_ = id;
    if (PBAR)
        PBAR->setValue(int(id));
    const std::string text = Receive_ROM_FX_Chain(id, data, RecType == 501);
    if (RecType == 13 && STAT)
        STAT->setText(latin1("Received: " + text));
    DumpReq_Module::ASK_FX_CHAINBOX(id, 0, 0, 0);
    requestSent();
}

void FIFOClass::ReceiveROM_FXChainBox(const std::string& bufferText, Int id, Int, Int part, Int, Int)
{
    // ID 0 names the edit buffer in every request: a box asked for under it would come from the
    // chain being edited. An ID the store has no chain for fails where its name is read.
    if (id == 0)
        return;
    ZoneNo = part - 16;
    if (PBAR)
        PBAR->setValue(int(id));
    if (STAT)
        STAT->setText(latin1("Received: " + Receive_ROM_FX_ChainBox(id, ZoneNo, bufferText.substr(11), false)));
    if (RecType != 13 && RecType != 501)
        return;
    const bool whole = id == chainId_ && chainBase_.size() >= kWholeBase;
    // The received base steers the boxes; without it, the chain the store holds.
    Int n = 0;
    if (whole) {
        n = chainBase_.byte(kBaseCount);
        if (ZoneNo == Int(chainBoxes_.size()))
            chainBoxes_.push_back(unpacked(bufferText.substr(11)));
    } else {
        // At most the 16 boxes a chain holds, whatever count a stored image claims: a box past
        // them is asked under a part the run does not take, and the run would wait for ever. A
        // chain the store holds no image of, or one whose image ends before its count (a damaged
        // file), has no box to ask for: the run goes on with the next chain.
        auto& stored = Declaration_Module::MtnOBJ().FXXChain[id];
        if (stored.OK()) {
            try {
                n = std::min<Int>(stored.FUN_Box_Count(), FXChainClass::kBoxes);
            } catch (const platform::OutOfBoundsException&) {
                n = 0;
            }
        }
    }
    if (ZoneNo < n - 1) {
        DumpReq_Module::ASK_FX_CHAINBOX(id, 0, ZoneNo + 1, 0);
        requestSent();
        return;
    }
    if (whole && Int(chainBoxes_.size()) >= n)
        storeReceivedChain();
    if (RecType == 13) {
        if (id < Obj_End) {
            DumpReq_Module::ASK_FX_CHAIN(id + 1, 0, 0);
            requestSent();
        } else {
            TerminateREC(13); // the highest ID ends the run
        }
    } else {
        setClosingTimerGoing();
    }
}

// The stored chain's image: name, the base's two header bytes, the base marker (two zero bytes),
// base bytes 2 to 351 (byte 2 is 20, byte 351 the box count), then each box as its preset ID
// followed by the box image.
void FIFOClass::storeReceivedChain()
{
    platform::ByteBuffer image = platform::ByteBuffer::fromString(chainName_);
    image.resize(kNameField);
    image.append(chainBase_.mid(0, 2));
    image.append(platform::ByteBuffer(2));
    image.append(chainBase_.mid(2, kBaseCount - 1));
    for (std::size_t i = 0; i < chainBoxes_.size(); ++i) {
        const std::size_t at = kBasePresetIds + 2 * i;
        platform::ByteBuffer presetId(2);
        if (at + 1 < chainBase_.size()) {
            presetId.setByte(0, chainBase_.byte(at));
            presetId.setByte(1, chainBase_.byte(at + 1));
        }
        image.append(presetId);
        image.append(chainBoxes_[i]);
    }
    Declaration_Module::MtnOBJ().FXXChain[chainId_].CopyFrom(image);
    chainBoxes_.clear();
    chainBase_.clear();
}

void FIFOClass::ReceiveROM_FXBox(const std::string& bufferText, Int, Int, Int, Int, Int)
{
    // To the FX catalogue capture; a closed capture window opens again, empty, and carries the
    // run on from this reply.
    ReceiveHooks::fxPresetReply(bufferText);
}
