// The multi selector and the arpeggiator preset selector with a few stored objects, one chosen.
#include "ScreenshotRegistry.h"

#include "controls/QvrGridControl.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/SetupSel.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

#include <QApplication>

namespace {

// The name field is exactly 20 bytes, padded with zero bytes or cut, and the body follows it. A
// body of 200 therefore gives an object of 220 bytes.
platform::ByteBuffer named(const std::string& name, std::size_t body)
{
    std::string n = name;
    n.resize(20, '\0');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(n);
    image.append(platform::ByteBuffer(body));
    return image;
}

screenshots::Sheet sheet("preset-selectors", [](const screenshots::Output& out) {
    // An existing store is kept and only the slots named below are overwritten.
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    MtnClass& store = Declaration_Module::MtnOBJ();
    const char* const multis[] = {"Live Split", "Piano Layer", "Band Setup", "Drum Kit + Bass", "Orchestra"};
    // Fills 4096 to 4100, so the 4098 chosen further down is "Band Setup".
    for (int i = 0; i < 5; ++i)
        store.Multi[4096 + i].CopyFrom(named(multis[i], 200));
    const char* const presets[] = {"Up Down 8", "Broken Chords", "Step Groove", "Trance Gate"};
    for (int i = 0; i < 4; ++i) {
        platform::ByteBuffer p = named(presets[i], 80);
        // Fills 4200 to 4203, so the later choice of 4201 is "Broken Chords".
        store.Arp_Obj[4200 + i].CopyFrom(p);
    }

    SetupSel& multi = SetupSel::instance();
    multi.ShowMe("");
    multi.SpGrid->SetValue(4098, true);
    // Lets pending events, such as repaints after the new choice, run before the window is
    // grabbed.
    QApplication::processEvents();
    out.saveWidget("multi-selector.png", multi);
    multi.close();

    ArpSelect& arp = ArpSelect::instance();
    arp.ShowArpSelect(701, nullptr);
    arp.Grid->SetValue(4201, true);
    QApplication::processEvents();
    out.saveWidget("arp-preset-selector.png", arp);
    arp.close();
    QApplication::processEvents();
});

} // namespace
