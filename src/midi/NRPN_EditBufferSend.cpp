// The layer and program-common senders as the editor calls them: by channel, reading the
// channel's program edit buffer.
#include "midi/NRPN_Module.h"

#include "model/Program_Banks_Module.h"
#include "midi/ClockWin.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"

#include <vector>

namespace NRPN_Module {

namespace {
LayerIntClass& editLayer(Int channel, Int layer)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[channel]();
    if (layer < 0 || layer >= static_cast<Int>(program.LAY_X.size()))
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    return program.LAY_X[layer];
}
} // namespace

// The layer's parameter values for a packed message. The parameter table is decoded only for the
// layer on show, while the image is kept current for every layer by each edit, so the values
// come from the image wherever it holds the field.
std::vector<Int> layerValues(const LayerIntClass& l)
{
    std::vector<Int> t(l.DAT_L.begin(), l.DAT_L.end());
    if (l.MLbL.empty())
        return t;
    for (Int n = 0; n < static_cast<Int>(t.size()); ++n)
        if (LayerIntClass::hasField(n)) {
            try {
                t[n] = l.lprm(n);
            } catch (const platform::OutOfBoundsException&) {
                // an image too short for this field: keep the table's value
            }
        }
    return t;
}

bool Send_NRPN_Layer(Int channel, Int layer, Int number, Int value)
{
    const LayerIntClass& l = editLayer(channel, layer);
    return Send_NRPN_Layer_Data(channel, layer, number, value, layerValues(l), l.MLbL, false);
}

bool Send_NRPN_LayerSTZuv(Int channel, Int layer, Int number, Int value)
{
    const LayerIntClass& l = editLayer(channel, layer);
    return Send_NRPN_Layer_Data(channel, layer, number, value, layerValues(l), l.MLbL, true);
}

bool Send_NRPN_Prg(Int channel, Int address1, Int number, Int value)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    const MtnProgClass& program = Program_Banks_Module::MtnEDIT[channel]();
    bool askCommon = false;
    bool sent = Send_NRPN_Prg_Data(channel, address1, number, value, program.CMN_E, program.DAT_C, &askCommon);
    if (askCommon)
        ClockWin::instance().RequestPrgCOMM(channel);
    return sent;
}

} // namespace NRPN_Module
