#pragma once
// What the receive dispatcher tells windows that wait for replies (the FX transfer window, the
// setup transfer and zone-paste windows, the FX-catalogue capture). A window installs its
// function while it is open and clears it when it closes; an empty function means that no such
// window is open, so a reply never opens a window.
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

namespace ReceiveHooks {

// While set and answering true, setup replies go to the setup transfer window's router.
extern std::function<bool()> setupTransferIsOpen;
// After an edit FX chain base / info block has been stored (FX modulation and transfer windows).
extern std::function<void()> editChainBaseStored;
extern std::function<void()> editChainInfoStored;
// An FX preset reply or error reply for the FX-catalogue capture.
extern std::function<void(const std::string& bufferText)> fxPresetReplyListener;
// While no capture listens: opens the FX-catalogue capture window and hands it the reply, so a
// capture run goes on in a new window after its window was closed.
extern std::function<void(const std::string& bufferText)> fxPresetReplyOpener;
// A master section reply was stored while the global settings window is open (part 0 MIDI,
// 1 FX, 2 edit, 5 messages): the window asks for the next section or fills its pages.
extern std::function<void(int part)> masterSectionStored;
// Stored FX chains or algorithms changed (the FX chain selector and algorithm list repaint).
extern std::function<void()> storedChainsRepaint;
extern std::function<void()> storedAlgorithmsRepaint;
// Setup editor window: its status line, and the end of a whole-setup receive (the window then
// neither asks for the setup again on activation nor for the summary on deactivation).
extern std::function<void(const std::string& text)> setupStatusLine;
extern std::function<void()> setupReceivedWhole;
// The edit multi took a whole multi the instrument sent (its last zone came), or a zone of it on
// another program than before: in multi mode the zones' programs come into the buffers they play
// in, as when a multi is chosen.
extern std::function<void()> editMultiTakenWhole;
// Setup transfer window: a base (part 0) or zone (part 2) arrived for its job.
extern std::function<void(int part, int zone)> setupTransferReceived;
// Setup transfer window: the instrument refused a request about the setup (an error reply); the
// error line has been shown.
extern std::function<void()> setupTransferRefused;
// The main window's zone strip: zones 0..last shown with their records (program ID, low key,
// high key, MIDI channel).
struct ZoneSummary {
    int64_t program = 0, lowKey = 0, highKey = 0, channel = 0;
};
extern std::function<void(int last, const std::vector<ZoneSummary>& zones)> zoneStripShown;
// A layer's algorithm was received: the algorithm window (showing that layer) and the layer
// window (showing that channel and layer) take the new selectors, page and picture.
extern std::function<void(int64_t channel, int64_t layer)> algorithmWindowLayerAlgorithm;
extern std::function<void(int64_t channel, int64_t layer)> layerWindowLayerAlgorithm;
// The main window: its program list repaints, its current-program display takes four captions
// and the category numbers; the open program-properties window shows a stored program.
extern std::function<void()> programListRepaint;
extern std::function<void(const std::vector<std::string>& captions, int64_t main, int64_t sub)> currentProgramShown;
extern std::function<void(int64_t id)> programPropertiesShown;
// The info page window: the info block (part 4) or the table (part 5) of a channel's edit
// buffer was stored and decoded into that channel's info-page object.
extern std::function<void(int64_t channel, int part)> infoPageBlockStored;
// A program change of the instrument on a channel (0-15) whose edit buffer holds unsaved edits:
// the question before another program replaces them is asked (after the input handling), and the
// buffer takes program `id` only when its edits may go. Unset, the buffer takes it at once.
extern std::function<void(int64_t channel, int64_t id)> programPlayedOverEdits;
// An acknowledgement that no follow-up took (zone paste, FX transfer, setup transfer windows).
extern std::function<void(const std::string& bufferText)> acknowledgementListener;
// An error reply of the instrument, after its line was shown (zone paste window).
extern std::function<void(const std::string& bufferText)> refusalListener;

bool setupTransferOpen();
void afterEditChainBase();
void afterEditChainInfo();
void fxPresetReply(const std::string& bufferText);
void acknowledgement(const std::string& bufferText);
void refusal(const std::string& bufferText);
void masterSectionShown(int part);
void storedChainsChanged();
void storedAlgorithmsChanged();
void setupStatus(const std::string& text);
void setupReceived();
void editMultiTaken();
void setupTransferStep(int part, int zone);
void setupTransferError();
void algorithmWindowShow(int64_t channel, int64_t layer);
void layerWindowShowAlgorithm(int64_t channel, int64_t layer);
void programListChanged();
void currentProgram(const std::vector<std::string>& captions, int64_t main, int64_t sub);
void programProperties(int64_t id);
void infoPageBlock(int64_t channel, int part);
void zoneStrip(int last, const std::vector<ZoneSummary>& zones);
// Hands program `id`, which the instrument now plays on the channel, to programPlayedOverEdits
// when the channel's edit buffer holds unsaved edits and the hook is set: true then, and the
// buffer is left as it is; false when the buffer may take the program at once.
bool playedOverEdits(int64_t channel, int64_t id);

// Clears every hook (tests).
void clearAll();

} // namespace ReceiveHooks
