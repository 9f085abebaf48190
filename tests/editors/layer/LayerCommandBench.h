#pragma once
// A bench for the layer commands and the clipboard: the simulated instrument with its input
// wired to the receive dispatcher, the store and edit objects, and a program that the editor's
// edit buffer and the instrument's edit buffer of a channel both hold. The wait of the layer
// commands is recorded instead of shown.
#include "support/ReceiveTestBench.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/layer/Copy_Module.h"
#include "editors/midi/M_REC_SM.h"
#include "midi/NRPN_Module.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"

#include <QApplication>

#include <string>
#include <utility>
#include <vector>

namespace layercmdtest {

using Int = int64_t;
using platform::ByteBuffer;

// A layer image that is a real layer: its name, a level byte to tell it apart, no alternative
// input, program FX.
inline ByteBuffer namedLayer(const std::string& name, int mark)
{
    ObjProgramClass p;
    p.DATA = ObjProgramClass::InitialImage();
    ByteBuffer l = p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(0)), ObjProgramClass::kLayerSize);
    std::string field = name;
    field.resize(20, '\0');
    for (std::size_t i = 0; i < 20; ++i)
        l.setByte(290 + i, uint8_t(field[i]));
    l.setByte(40, uint8_t(mark));
    l.setByte(131, 127);
    l.setByte(280, 0);
    return l;
}

// A stored-program image of `layers` layers named "L1".."Ln".
inline ByteBuffer programImage(const std::string& name, int layers)
{
    ObjProgramClass p;
    p.DATA = ObjProgramClass::InitialImage();
    std::string field = name;
    field.resize(20, '\0');
    for (std::size_t i = 0; i < 20; ++i)
        p.DATA.setByte(i, uint8_t(field[i]));
    for (int n = 1; n < layers; ++n)
        p.Layer_Insert(n);
    for (int n = 0; n < layers; ++n)
        p.SET_Layer(n, namedLayer("L" + std::to_string(n + 1), n + 1));
    return p.DATA;
}

class LayerCommandBench : public testsupport::ReceiveRunBench {
protected:
    void SetUp() override
    {
        ReceiveRunBench::SetUp();
        Program_Banks_Module::configLayerMap();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::PrgCOMM_Win = Declaration_Module::LAYR_Win = false;
        Declaration_Module::LayMix_Win = Declaration_Module::LRARR_Win = Declaration_Module::LRMake_Win = 0;
        NRPN_Module::Reset_NRPNs();
        M_REC_SM::kGiveUpMs = 300;
        Copy_Module::clear();
        Copy_Module::setWaiter([this](const std::string& text, int ms) { waits.push_back({text, ms}); });
        TMAIN_Module::setOpener("layer-import", [this](Int x, Int y) { imports.push_back({x, y}); });
        sim->transport().clearSent();
    }
    void TearDown() override
    {
        Copy_Module::setWaiter({});
        Copy_Module::setProgramReceiver({});
        Copy_Module::clear();
        TMAIN_Module::setOpener("layer-import", {});
        M_REC_SM::kGiveUpMs = 15000;
        ReceiveRunBench::TearDown();
        QApplication::processEvents();
        testsupport::resetEditorState();
    }

    MtnProgClass& program(int ch) { return Program_Banks_Module::MtnEDIT[ch](); }

    // The same program in the editor's and the instrument's edit buffer of channel ch.
    void hold(int ch, int layers, const std::string& name = "Warm Pad")
    {
        const ByteBuffer image = programImage(name, layers);
        sim->editPrograms[ch] = image;
        ObjProgramClass p;
        p.CopyFrom(image);
        program(ch).CopyFrom_Obj(p);
        program(ch).Origin.read();
        sim->transport().clearSent();
    }

    // The instrument's layer n of channel ch, and the editor's.
    ByteBuffer simLayer(int ch, int n)
    {
        return sim->editPrograms[ch].mid(std::size_t(ObjProgramClass::OF_Layer(n)), ObjProgramClass::kLayerSize);
    }
    ByteBuffer editorLayer(int ch, int n) { return program(ch).LAY_X[std::size_t(n)].MLbL; }
    int simLayerCount(int ch)
    {
        ObjProgramClass p;
        p.CopyFrom(sim->editPrograms[ch]);
        return int(p.FUN_Layer_Count());
    }
    // Editor and instrument hold the same layers on channel ch.
    void expectAgree(int ch)
    {
        ASSERT_EQ(program(ch).ProgramLayerNo, simLayerCount(ch));
        for (int n = 0; n < simLayerCount(ch); ++n)
            EXPECT_EQ(editorLayer(ch, n), simLayer(ch, n)) << "layer " << n;
    }
    // The control changes the editor sent, as (status, controller, value).
    std::vector<std::array<int, 3>> controlChanges() const
    {
        std::vector<std::array<int, 3>> out;
        for (const auto& m : sent())
            if (m.size() == 3 && (uint8_t(m[0]) & 0xF0) == 0xB0)
                out.push_back({uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2])});
        return out;
    }

    std::vector<std::pair<std::string, int>> waits;
    std::vector<std::pair<Int, Int>> imports;
};

} // namespace layercmdtest
