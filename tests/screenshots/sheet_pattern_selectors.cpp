// The pattern and intonation selectors: the shift pattern selector with a pattern chosen, the
// velocity pattern selector with its step editor showing the chosen pattern and with its library
// panel open, and the intonation selector with an empty slot chosen in the "All Tables:" view.
#include "ScreenshotRegistry.h"

#include "controls/QvrGridControl.h"
#include "editors/patterns/PattShiftControl.h"
#include "editors/select/PatternSelectors.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StepPattern.h"

#include <QApplication>

namespace {

using Int = int64_t;

// The step count is taken from the vector, so patterns of different lengths can be built, such as
// the six-step shifts and sixteen-step velocities below.
platform::ByteBuffer pattern(const std::string& name, const std::vector<Int>& steps)
{
    return StepPattern::image(name, steps.data(), Int(steps.size()));
}

// Builds 44 bytes: a name field of exactly 20, padded with zero bytes or cut, then 24 more.
// "Equal" takes 5 bytes and 15 of padding.
platform::ByteBuffer table(const std::string& name)
{
    std::string n = name;
    n.resize(20, '\0');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(n);
    image.append(platform::ByteBuffer(24));
    return image;
}

void fillStore(MtnClass& store)
{
    const char* const shifts[] = {"Rise And Fall", "Octaves", "Fifths Up", "Broken Chord", "Trill", "Zig Zag"};
    // The second step is (4 * (i + 1)) % 12, as * and % bind equally from the left. It runs 4, 8,
    // 0, 4, 8, 0 over the six patterns.
    for (int i = 0; i < 6; ++i)
        store.Patt_Shift[4096 + i].CopyFrom(pattern(shifts[i], {0, 4 * (i + 1) % 12, 7, 12, -5, 0}));
    store.Patt_Shift[3].CopyFrom(pattern("Basic Climb", {0, 1, 2, 3}));
    const char* const velocities[] = {"Accent Four", "Soft Ramp", "Swing Push", "Off Beats"};
    std::vector<Int> accents;
    // Each group of four steps reads 48, -24, -8, -24.
    for (int s = 0; s < 16; ++s)
        accents.push_back(s % 4 == 0 ? 48 : s % 2 ? -24 : -8);
    for (int i = 0; i < 4; ++i) {
        std::vector<Int> steps = accents;
        // Each further pattern lies 6 lower, so the fourth begins 30, -42, -26, -42.
        for (Int& v : steps)
            v -= 6 * i;
        store.Patt_Vel[4200 + i].CopyFrom(pattern(velocities[i], steps));
    }
    const char* const tables[] = {"Equal", "Just Major", "Just Minor", "Pythagorean", "Meantone", "Werckmeister"};
    // Fills slots 1 to 6 and leaves slot 9 alone, which the sheet later chooses as its empty one.
    for (int i = 0; i < 6; ++i)
        store.Patt_Int[1 + i].CopyFrom(table(tables[i]));
}

screenshots::Sheet sheet("pattern-selectors", [](const screenshots::Output& out) {
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    fillStore(Declaration_Module::MtnOBJ());

    PatShiftEdit& shift = PatShiftEdit::instance();
    shift.ShowMe(9, 701, 0, 0);
    // 4097 is "Octaves", the second shift pattern stored above.
    shift.Grid->SetValue(4097, true);
    QApplication::processEvents();
    out.saveWidget("shift-pattern-selector.png", shift);
    shift.close();

    PatVelEdit& velocity = PatVelEdit::instance();
    velocity.ShowMe(10, 701, 0, 0);
    velocity.Grid->SetValue(4200, true);
    const ObjPatVelClass& chosen = Declaration_Module::MtnOBJ->Patt_Vel[4200];
    // The grid and the step editor are each told the choice, so both must be given the same
    // number, 4200.
    velocity.PSC->SetPattern(4200, chosen.Get_Data(), chosen.Name());
    QApplication::processEvents();
    out.saveWidget("velocity-pattern-selector.png", velocity);
    velocity.ShowLib(true);
    QApplication::processEvents();
    out.saveWidget("velocity-pattern-selector-library.png", velocity);
    velocity.close();

    PatIntEdit& intonation = PatIntEdit::instance();
    intonation.ShowMe(14, 701, 0);
    // The view is switched before slot 9 is chosen, so the choice is made in the list that the
    // picture shows.
    intonation.GridShow_Type(ObjectSelector::kAll);
    intonation.Grid->SetValue(9, true);
    intonation.SelectObject(9);
    QApplication::processEvents();
    out.saveWidget("intonation-selector.png", intonation);
    intonation.close();
    QApplication::processEvents();
});

} // namespace
