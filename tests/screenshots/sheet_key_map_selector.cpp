// The key map selector as a layer's key map control opens it: on a factory category with a row
// chosen, on "All" scrolled into the list, and with the library panel shown.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "controls/SamplesGrid.h"
#include "editors/keymap/KeyMSel.h"
#include "model/KeyMapLists.h"
#include "model/MtnClass.h"

#include <QApplication>

#include <memory>

namespace {

// Factory ids whose map is not yet OK get a made-up image, while the six maps from id 5000 are
// written over whatever is there. An image is 60 bytes: a name field of exactly 20, padded with
// zeros or cut, then 40 filler bytes.
void storeKeyMaps(MtnClass& store)
{
    const char* const families[] = {"Grand", "Bright", "Mellow", "Stage", "Upright", "Concert"};
    for (const std::string& caption : KeyMapLists::categoryCaptions()) {
        // The caption is cut at its first space, slash or comma, so "Electric Piano" gives
        // "Electric"; a caption with none of these stays whole.
        const std::string stem = caption.substr(0, caption.find_first_of(" /,"));
        int k = 0;
        const KeyMapLists::IdList ids = *KeyMapLists::factoryList(caption);
        for (KeyMapLists::Int id : ids) {
            if (store.KeyMap[id].OK())
                continue;
            // Piano maps go through the six families before the number rises, so k = 7 gives
            // "Bright Piano 2". Since k moves only when a map is written, skipped ids leave no gap
            // in the numbering.
            std::string name = (caption == "Piano" ? std::string(families[k % 6]) + " Piano" : stem) + " " +
                               std::to_string(k / (caption == "Piano" ? 6 : 1) + 1);
            name.resize(20, '\0');
            store.KeyMap[id].CopyFrom(platform::ByteBuffer::fromString(name + std::string(40, '\x01')));
            ++k;
        }
    }
    for (int id = 5000; id < 5006; ++id) {
        std::string name = "My Layer Map " + std::to_string(id - 4999);
        name.resize(20, '\0');
        store.KeyMap[id].CopyFrom(platform::ByteBuffer::fromString(name + std::string(40, '\x02')));
    }
}

screenshots::Sheet sheet("key-map-selector", [](const screenshots::Output& out) {
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    storeKeyMaps(Declaration_Module::MtnOBJ());

    KeyMSel& w = KeyMSel::instance();
    w.ShowMe(0, false, 0, 0, 0, 0);
    w.SelectMe("Electric Piano");
    w.SampleG->setListIndex(3);
    QApplication::processEvents();
    out.saveWidget("key-map-selector-category.png", w);

    w.SelectMe("All");
    w.SampleG->TopIndex(990, false);
    w.SampleG->setListIndex(999);
    QApplication::processEvents();
    out.saveWidget("key-map-selector-all.png", w);

    w.ShowLib(true);
    QApplication::processEvents();
    out.saveWidget("key-map-selector-manager.png", w);
    // The selector is a shared instance, so the library panel is switched off again before it
    // closes.
    w.ShowLib(false);
    w.close();
});

} // namespace
