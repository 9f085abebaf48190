// The FX catalogue capture window part-way through its runs, and the virtual parameter monitor
// with a program's entries listed.
#include "ScreenshotRegistry.h"

#include "editors/debug/DebNewVP.h"
#include "editors/debug/GetFXAlg.h"
#include "files/FactoryCatalogue.h"
#include "midi/MIDI_codec_Module.h"
#include "model/Declaration_Module.h"
#include "model/PVP_Class.h"
#include "platform/ByteBuffer.h"
#include "tables/FXALGModule.h"

#include <map>
#include <memory>
#include <utility>

#include <QListWidget>
#include <QPushButton>

namespace {
// Fills two developer windows without any instrument traffic. For the capture window, records from
// the factory catalogue are wrapped as replies and fed straight into its receive method, in the
// order information, parameters, presets. Two globals, the line end and the running catalogue, are
// exchanged for the sheet's own and put back once that window is deleted. The monitor window is
// given a view object filled by hand.
template <class W>
void destroy()
{
    if (W* w = W::existing())
        delete static_cast<QWidget*>(w);
}
std::string reply(int id, int part, int sub, const std::string& record)
{
    // An 11-byte head comes before the packed record. The ID is split into two seven-bit halves,
    // since a MIDI data byte cannot exceed 127: ID 200 goes out as 1 and 72.
    std::string b = platform::bytesToString({0, 0, 0, 0, 12, id / 128, id % 128, 0, part, sub, 1});
    b += MIDI_codec_Module::Data_Pack(platform::ByteBuffer::fromString(record)).toString();
    return b;
}
std::string padded(const char* text, std::size_t size)
{
    std::string s(text);
    // Brings the text to exactly this size: shorter text is filled with spaces, longer text is
    // cut.
    s.resize(size, ' ');
    return s;
}
} // namespace

static screenshots::Sheet sheet("debug-capture", [](const screenshots::Output& out) {
    // The editor's line end, as its start-up sets it: the description and the log end their
    // lines with it.
    const std::string nl = std::exchange(Declaration_Module::NL, std::string("\n"));
    // The running catalogue as the bundle gives it, for the description of algorithm 1.
    std::map<std::string, std::string> files;
    for (const auto& [name, text] : FactoryCatalogue::files())
        files[name] = text;
    auto catalogue = std::make_unique<FX_Alg_Class>();
    // The six texts are passed by position, so their order matters. A file name missing from the
    // map would give an empty text here and no error.
    catalogue->Constructor({files[FXALGModule::kCategoriesFile], files[FXALGModule::kParamNumFile],
                            files[FXALGModule::kNamesFile], files[FXALGModule::kParOffsetFile],
                            files[FXALGModule::kPresetNamesFile], files[FXALGModule::kParametersFile]});
    // The old catalogue is held in running until the capture window has been deleted.
    std::unique_ptr<FX_Alg_Class> running = std::exchange(FXALGModule::FX_Alg_Obj, std::move(catalogue));

    GetFXAlg& w = GetFXAlg::instance();
    const auto& algorithms = FactoryCatalogue::algorithms();
    for (std::size_t i = 0; i < 14; ++i) {
        const auto& a = algorithms[i];
        // The record is 28 bytes: 20 of name, four with the parameter count in the second, and
        // four of category.
        std::string info = padded(a.name, 20);
        info += platform::bytesToString({0, int(FactoryCatalogue::parametersOf(a.number).size()), 0, 0});
        info += padded(a.category, 4);
        w.MidiExclRec(reply(a.number, 0, 0, info));
    }
    // Only algorithm 12 gets parameter replies, one for each parameter with its index as the sub
    // number. The record's first two bytes are left off.
    const auto params = FactoryCatalogue::parametersOf(12);
    for (std::size_t s = 0; s < params.size(); ++s)
        w.MidiExclRec(reply(12, 1, int(s), FactoryCatalogue::parameterRecord(int(s), params[s]).substr(2)));
    for (const auto& p : FactoryCatalogue::fxPresets())
        if (p.id <= 8)
            w.MidiExclRec(reply(p.id, 2, 0, FactoryCatalogue::fxPresetImage(p)));
    w.List1->setCurrentRow(3);
    w.BevelButton11->click();
    out.saveWidget("debug-fx-capture.png", w);
    // The window goes first, so it never sees the globals change back beneath it.
    destroy<GetFXAlg>();
    Declaration_Module::NL = nl;
    FXALGModule::FX_Alg_Obj = std::move(running);

    DebNewVP& vp = DebNewVP::instance();
    PVP_Class view;
    const char* names[] = {"Swell", "Drawbar 1", "Expression", "Drawbar 2", "Rotary Slow/Fast", "Reverb Amount",
                           "Aux 1 Send", "Reverb Time", "Dist Drive"};
    const int subsystems[] = {1, 1, 1, 1, 1, 1, 1, 3, 4};
    view.Item_Count_VP = 9;
    // One more than the nine items, for the extra name that is set at index 9 after the loop.
    view.MostCount = 10;
    for (int i = 0; i < 9; ++i) {
        // Control IDs run 4, 7, 10 up to 28, controllers 11 to 19 and values 0 to 120, so a row
        // shown in the wrong place is easy to spot.
        view.vp_control_id[std::size_t(i)] = 4 + 3 * i;
        view.vp_subsystem[std::size_t(i)] = subsystems[i];
        view.vp_midi_cc[std::size_t(i)] = 11 + i;
        view.vp_value[std::size_t(i)] = i * 15;
        view.vp_DescriptionSh[std::size_t(i)] = names[i];
    }
    view.vp_DescriptionSh[9] = "Leak level";
    vp.showRows(view);
    vp.setWindowTitle("OK 214");
    out.saveWidget("debug-vp-monitor.png", vp);
    destroy<DebNewVP>();
});
