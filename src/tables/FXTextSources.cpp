/*
 * Routes the text queries of the FX labels to functions installed by other subsystems, all held in
 * one shared set. Each query tests its own member and uses a fallback when that is empty, so a
 * partly filled set works.
 */
#include "tables/FXTextSources.h"

#include "tables/FXBoxValueTexts.h"
#include "tables/NoteNames.h"

namespace FXTextSources {

namespace {

// Built on first use, so install may run even while the statics of other files are still being
// constructed.
Sources& installed()
{
    static Sources sources;
    return sources;
}

} // namespace

void install(Sources sources) { installed() = std::move(sources); }
void reset() { installed() = Sources{}; }

std::string paramName(int64_t algorithm, int64_t index)
{
    const auto& source = installed().paramName;
    return source ? source(algorithm, index) : std::string();
}

std::string depthText(int64_t code, int64_t display, int64_t unit, int64_t value)
{
    const auto& source = installed().depthText;
    // The fallback drops code: without a source, an exception depth reads like an ordinary one.
    return source ? source(code, display, unit, value) : FX_Module::Let_FX_VALUELAB(display, unit, value);
}

std::string delayBeats(int64_t value)
{
    const auto& source = installed().delayBeats;
    return source ? source(value) : std::string();
}

std::string fxModSourceName(int64_t source)
{
    const auto& name = installed().fxModSourceName;
    return name ? name(source) : std::to_string(source);
}

std::string controlSourceName(int64_t channel, int64_t source, bool useChannel)
{
    const auto& name = installed().controlSourceName;
    return name ? name(channel, source, useChannel) : std::to_string(source);
}

std::string noteName(int64_t note)
{
    const auto& name = installed().noteName;
    // An installed source may call builtInNoteName, but calling noteName would lead straight back
    // to itself.
    return name ? name(note) : builtInNoteName(note);
}

std::optional<int64_t> sentValue(int64_t code, int64_t value)
{
    const auto& source = installed().sentValue;
    // An empty result means only that no source is installed; 0 from a source is a real value.
    if (!source)
        return std::nullopt;
    return source(code, value);
}

std::string builtInNoteName(int64_t note) { return NoteNames::keyName(note); }

} // namespace FXTextSources
