/*
 * Passes events of the receive side on to whoever has registered for them, so the code that
 * reports an event needs no knowledge of the windows that react. Each hook is one global
 * std::function, and a small function beside it tests the hook and calls it directly, so the
 * caller goes on only once the hook has returned. An unset hook makes the event pass without
 * effect. Asking about a program played over unsaved edits does more: it reads the edit buffer and
 * marks the channel's state before handing over.
 */
#include "midi/ReceiveHooks.h"
#include "midi/InstrumentPresence.h"

#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"

namespace ReceiveHooks {

// Each hook holds a single callable, so assigning a second one replaces the first. Calling an
// empty std::function throws std::bad_function_call, which is why the functions below test a hook
// before using it.
std::function<bool()> setupTransferIsOpen;
std::function<void()> editChainBaseStored;
std::function<void()> editChainInfoStored;
std::function<void(const std::string&)> fxPresetReplyListener;
std::function<void(const std::string&)> fxPresetReplyOpener;
std::function<void(const std::string&)> acknowledgementListener;
std::function<void(const std::string&)> refusalListener;
std::function<void(int)> masterSectionStored;
std::function<void()> storedChainsRepaint;
std::function<void()> storedAlgorithmsRepaint;
std::function<void(const std::string&)> setupStatusLine;
std::function<void()> setupReceivedWhole;
std::function<void()> editMultiTakenWhole;
std::function<void(int, int)> setupTransferReceived;
std::function<void()> setupTransferRefused;
std::function<void(int, const std::vector<ZoneSummary>&)> zoneStripShown;
std::function<void(int64_t, int64_t)> algorithmWindowLayerAlgorithm;
std::function<void(int64_t, int64_t)> layerWindowLayerAlgorithm;
std::function<void()> programListRepaint;
std::function<void(const std::vector<std::string>&, int64_t, int64_t)> currentProgramShown;
std::function<void(int64_t)> programPropertiesShown;
std::function<void(int64_t, int)> infoPageBlockStored;
std::function<void(int64_t, int64_t)> programPlayedOverEdits;

// With no hook set the answer is false, the same as for a transfer that is not open.
bool setupTransferOpen() { return setupTransferIsOpen && setupTransferIsOpen(); }

void afterEditChainBase()
{
    if (editChainBaseStored)
        editChainBaseStored();
}

void afterEditChainInfo()
{
    if (editChainInfoStored)
        editChainInfoStored();
}

void fxPresetReply(const std::string& bufferText)
{
    // The listener has precedence and the opener is the fallback: with both set, only the listener
    // gets the reply, and with neither set the text is dropped.
    if (fxPresetReplyListener)
        fxPresetReplyListener(bufferText);
    else if (fxPresetReplyOpener)
        fxPresetReplyOpener(bufferText);
}

// An acknowledgement and a refusal have separate hooks, so setting only one of them leaves the
// other kind of reply unheard.
void acknowledgement(const std::string& bufferText)
{
    if (acknowledgementListener)
        acknowledgementListener(bufferText);
}

void refusal(const std::string& bufferText)
{
    if (refusalListener)
        refusalListener(bufferText);
}

void masterSectionShown(int part)
{
    if (masterSectionStored)
        masterSectionStored(part);
}

void storedChainsChanged()
{
    if (storedChainsRepaint)
        storedChainsRepaint();
}

void storedAlgorithmsChanged()
{
    if (storedAlgorithmsRepaint)
        storedAlgorithmsRepaint();
}

void setupStatus(const std::string& text)
{
    if (setupStatusLine)
        setupStatusLine(text);
}

void setupReceived()
{
    if (setupReceivedWhole)
        setupReceivedWhole();
}

void editMultiTaken()
{
    if (editMultiTakenWhole)
        editMultiTakenWhole();
}

void setupTransferStep(int part, int zone)
{
    if (setupTransferReceived)
        setupTransferReceived(part, zone);
}

void setupTransferError()
{
    if (setupTransferRefused)
        setupTransferRefused();
}

void zoneStrip(int last, const std::vector<ZoneSummary>& zones)
{
    if (zoneStripShown)
        zoneStripShown(last, zones);
}

// This hook and the layer window's take the same channel and layer but are independent; informing
// both windows takes a call to each function.
void algorithmWindowShow(int64_t channel, int64_t layer)
{
    if (algorithmWindowLayerAlgorithm)
        algorithmWindowLayerAlgorithm(channel, layer);
}

void layerWindowShowAlgorithm(int64_t channel, int64_t layer)
{
    if (layerWindowLayerAlgorithm)
        layerWindowLayerAlgorithm(channel, layer);
}

void infoPageBlock(int64_t channel, int part)
{
    if (infoPageBlockStored)
        infoPageBlockStored(channel, part);
}

void programListChanged()
{
    if (programListRepaint)
        programListRepaint();
}

void currentProgram(const std::vector<std::string>& captions, int64_t main, int64_t sub)
{
    if (currentProgramShown)
        currentProgramShown(captions, main, sub);
}

void programProperties(int64_t id)
{
    if (programPropertiesShown)
        programPropertiesShown(id);
}

// Returns true only when the question has been handed to the hook. On false neither presence flag
// has been touched, so the caller can go on as if nothing stood in the way.
bool playedOverEdits(int64_t channel, int64_t id)
{
    const MtnProgClass* edit = Program_Banks_Module::editBufferOf(channel);
    // The order of the tests matters: edit must be known not to be null before UnsavedEdits is
    // read. A missing hook also ends here, since a flag set with nobody to ask would have no
    // answer to wait for.
    if (!programPlayedOverEdits || !edit || !edit->UnsavedEdits)
        return false;
    // The instrument plays another program than the buffer holds until the answer decides.
    InstrumentPresence::setPlaysAnother(std::size_t(channel), true);
    // Both flags are set before the hook runs, so the hook finds them in place; set afterwards,
    // they would overwrite whatever the hook had changed in them.
    InstrumentPresence::setQuestionComing(std::size_t(channel), true);
    programPlayedOverEdits(channel, id);
    return true;
}

// Empties every hook declared above, after which events pass without effect and both questions
// answer false. A hook added to this file needs its line here too, or its callable outlives the
// reset with whatever it captured. Do not call this from inside a hook, as the assignment would
// destroy the callable that is still running.
void clearAll()
{
    programPlayedOverEdits = nullptr;
    setupTransferIsOpen = nullptr;
    editChainBaseStored = nullptr;
    editChainInfoStored = nullptr;
    fxPresetReplyListener = nullptr;
    fxPresetReplyOpener = nullptr;
    acknowledgementListener = nullptr;
    refusalListener = nullptr;
    masterSectionStored = nullptr;
    storedChainsRepaint = nullptr;
    storedAlgorithmsRepaint = nullptr;
    setupStatusLine = nullptr;
    setupReceivedWhole = nullptr;
    editMultiTakenWhole = nullptr;
    setupTransferReceived = nullptr;
    setupTransferRefused = nullptr;
    zoneStripShown = nullptr;
    algorithmWindowLayerAlgorithm = nullptr;
    layerWindowLayerAlgorithm = nullptr;
    programListRepaint = nullptr;
    currentProgramShown = nullptr;
    programPropertiesShown = nullptr;
    infoPageBlockStored = nullptr;
}

} // namespace ReceiveHooks
