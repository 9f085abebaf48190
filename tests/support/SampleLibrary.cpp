/*
 * Fills fixed slots of the shared object store: the programs are renamed copies of program 1, the
 * multis are images built byte by byte. Calling it again writes the same slots.
 */
#include "support/SampleLibrary.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/ByteBuffer.h"

#include <string>

namespace testsupport {

namespace D = Declaration_Module;

void addSampleLibrary()
{
    static const char* const kNames[] = {"Warm Pad", "grand piano", "Bright Keys", "Analog Bass", "Choir",
                                         "Deep Strings", "bells", "Organ B3", "Solo Lead", "Brass Stab"};
    MtnClass& store = *D::MtnOBJ;
    // Program 1 must hold a usable image, since all the copies start from it.
    const platform::ByteBuffer program = store.Program[1].DATA;
    for (int i = 0; i < 30; ++i) {
        // The last, i = 29, lands on 213.
        const int id = 10 + 7 * i;
        store.Program[std::size_t(id)].CopyFrom(program);
        // The ten names repeat, and the number keeps them apart: "Warm Pad 0", "Warm Pad 10",
        // "Warm Pad 20".
        std::string name = std::string(kNames[i % 10]) + " " + std::to_string(i);
        store.Program[std::size_t(id)].ReName(platform::ByteBuffer::fromString(name));
        store.Program[std::size_t(id)].ReCatM(1 + i % 13);
    }
    for (int id : {1, 2, 5, 300}) {
        platform::ByteBuffer image(1600);
        image.setStringValue(0, "Split Stage " + std::to_string(id));
        image.setByte(23, 3);
        image.setByte(24, 12);
        image.setByte(67, 3);
        for (std::size_t zone = 0; zone < 3; ++zone) {
            // Zone blocks start at byte 462 and lie 261 apart, so zone 2 starts at 984.
            image.setByte(462 + 261 * zone + 3, int(zone + 1));
            image.setByte(462 + 261 * zone + 18, int(24 + 12 * zone));
            image.setByte(462 + 261 * zone + 19, int(60 + 12 * zone));
        }
        store.Multi[std::size_t(id)].CopyFrom(image);
    }
}

} // namespace testsupport
