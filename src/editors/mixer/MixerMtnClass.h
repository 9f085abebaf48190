#pragma once
// The channel mixer panel: sixteen columns (channel number button, header, strip and category
// label) under a toolbar ("Load", "Save", "Copy", "Paste", "MIDI", "Init"), "EFFECT" and
// "CONTROLS", and a progress line for the receive of all channels.
//
// Every value the panel changes goes through the program-common control of its parameter
// (New_ProgramModule::QVRCOM(p)->PutValue), so the edit buffer of the channel takes it, the
// instrument is told and every view follows; the strip shows it when it comes back through
// xMIX_Parameter. Mixer blocks and channel images (model/MixerImage.h) are checked whole before
// anything of them is applied.
#include "model/MixerImage.h"
#include "platform/ByteBuffer.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Button_Class;
class ChanButClass;
class MixCatClass;
class MixComp;
class PBarClass;
class QvrBut;

class MixerMtnClass : public QWidget {
public:
    using Int = int64_t;
    explicit MixerMtnClass(QWidget* parent = nullptr);
    ~MixerMtnClass() override;

    // ---- controls (nullptr for an index a set does not have) ----
    MixComp* ChnV(Int i) const;
    ChanButClass* ChanBut(Int i) const;
    QvrBut* ToolB(Int i) const;
    QWidget* ButCH(Int i) const;
    MixCatClass* MixCat(Int i) const;
    PBarClass* pbAR() const { return pbar_; }
    Button_Class* ButFX() const { return fx_; }
    Button_Class* ButCN() const { return cn_; }
    bool bDown = false;

    // ---- what the window provides ----
    // Sets the window's LoadON (another window or a dialog opened from the mixer is in front).
    std::function<void()> setLoadON;
    // Sets the window's DISREC (its next activation asks for the volume/pan section only).
    std::function<void()> setDISREC;
    // The window's Load command (asks for a mixer file and applies it).
    std::function<void()> loadRequested;
    // The window's Save command (asks where and writes the mixer block).
    std::function<void(const std::string& block)> saveRequested;

    // ---- showing values ----
    void xMIX_Parameter(Int channel, Int parameter, Int value, bool send);
    void UpChannel(Int channel);
    // Every channel whose edit buffer holds a program shows it (UpChannel): what the editor
    // holds is shown at once, before (or without) the instrument's replies.
    void ShowEditBuffers();
    void SetPrgChannel(Int channel, Int id);
    void UpdateVolp();
    // Does nothing.
    void UpdateFX();
    // The header of one channel for a stored program: its number, name and main category.
    void SetStoredPrgChannel(Int channel, Int id);
    // The receive chain's progress ("" hides the line).
    void showStatus(const std::string& text, Int received, bool running);
    const std::string& statusText() const { return status_; }
    // Where the status line stands: between the EFFECT/CONTROLS frame and the logo, wrapped onto a
    // second line when one is not enough, the last line at the foot of the top strip.
    static constexpr QPoint kLogoAt{620, 10};
    static constexpr QRect kStatusLine{450, 4, 166, 40};
    static constexpr int kStatusFlags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap;
    static QFont statusFont();

    // ---- strip actions ----
    void ChnV_QvrMixCompAct(MixComp& strip);
    void ChanBut_showPRBanks(Int channel);
    void ChanBut_showEdit(Int channel);
    void ButCH_MouseDown(Int channel);
    void ButCH_MouseUp(Int channel);
    void Paint_ButCH(Int i, QPainter& g) const;

    // ---- images and blocks ----
    MixerImage::Channel channelState(Int channel) const;
    std::string ChannelGet(Int channel) const;
    // Applies a channel image; false (nothing changed, *error says why) for an image refused.
    // The channel's edit buffer then holds the program the image names, with the image's levels,
    // and is not marked edited (pasted: marked edited where the levels differ from the program's
    // own); unsaved edits of its program are asked about first, and kept edits change nothing
    // (no error).
    // A channel image that names no program (a channel that played no stored ID) puts `unstored`
    // on the channel when that holds a program image (what the copied channel played); pasted,
    // the channel is marked edited where that program held unsaved edits (unstoredEdited).
    bool ChannelSet(Int channel, const std::string& image, bool send, std::string* error = nullptr,
                    const platform::ByteBuffer& unstored = {}, bool pasted = false, bool unstoredEdited = false);
    std::string PackMixer(Int blockNumber) const;
    // The program of a channel that plays no stored ID (a library program) as a stored program
    // image, for a copy to take along; empty for a channel that plays a stored program.
    platform::ByteBuffer unstoredProgram(Int channel) const;
    // Whether that program holds unsaved edits.
    bool unstoredProgramEdited(Int channel) const;
    // Applies a mixer block found in the text, each channel as ChannelSet does (with the channel's
    // entry of `unstored`, when given); false (nothing changed) when it is refused. Every channel
    // with unsaved edits is asked about before any channel changes; an edit kept loads nothing
    // (no error).
    bool LoadMix(const std::string& text, Int blockNumber, std::string* error = nullptr,
                 const std::array<platform::ByteBuffer, 16>* unstored = nullptr, bool pasted = false,
                 const std::array<bool, 16>* unstoredEdited = nullptr);

    // ---- commands ----
    void ToolB_QvrButAct(Int code, Int x, Int y);
    // The window's Load (the offsets of the press are not used).
    void CommandMenuLoad(Int x, Int y);
    // Sets the window's LoadON and does nothing else.
    void CommandMenuEQC();
    // Does nothing.
    void showFileMenu();
    void CommandMenuCopy(Int x, Int y);
    void CommandMenuPaste(Int x, Int y);
    void CommandMenuDump(Int x, Int y);
    void CommandMenuInit(Int x, Int y);
    void CommandMenuSave();
    void CommandMenuEffect();
    void CommandMenuControls(Int x, Int y);
    void ButCN_Click();
    // Sets aux sends, gain and pan of the channel to 0.
    void initChannel(Int channel);
    // Sends the channels' edit buffers whole to the instrument (refused off line).
    void sendChannels(const std::vector<std::size_t>& channels);

    // ---- painting ----
    // The panel's own ground as drawn plainly: the backdrop (background, logo, column lines,
    // toolbar frames) and the status line over it.
    void paintGround(QPainter& p) const;
    // The backdrop a paint lays, kept and drawn again first when what it shows changed (the size,
    // the logo); a paint draws the status line over it.
    const QImage& keptGround();
    int groundDrawings() const { return groundDrawings_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    static bool hasUnsavedEdits(Int channel);
    // editsGivenUp: the channel's buffer held unsaved edits the question before it let go.
    void applyChannel(Int channel, const MixerImage::Channel& c, const platform::ByteBuffer& unstored, bool pasted,
                      bool unstoredEdited, bool editsGivenUp);
    // Off line in program mode, an image naming an ID the store holds no program under: the channel
    // is passed over and keeps its program.
    static bool passedOver(const MixerImage::Channel& c);
    // Whether applying the image (with the unstored program beside it) puts a program on the channel.
    bool takesProgram(Int channel, const MixerImage::Channel& c, const platform::ByteBuffer& unstored) const;
    // Whether the channel has a program to change (in multi mode: a zone of the edit multi).
    static bool channelPlays(Int channel);
    void showProblem(const std::string& title, const std::string& text);
    void openControls(Int channel);

    std::array<MixComp*, 16> strips_{};
    std::array<ChanButClass*, 16> headers_{};
    std::array<QWidget*, 16> numbers_{};
    std::array<MixCatClass*, 16> cats_{};
    std::array<QvrBut*, 8> tools_{};
    Button_Class* fx_ = nullptr;
    Button_Class* cn_ = nullptr;
    PBarClass* pbar_ = nullptr;
    std::string status_;
    void paintBackdrop(QPainter& p) const;
    void paintStatus(QPainter& p) const;
    struct GroundKey {
        QSize size;
        qreal ratio = 1;
        qint64 logo = 0;
        bool operator==(const GroundKey&) const = default;
    };
    GroundKey groundKey() const;
    QImage ground_;
    GroundKey groundKey_;
    int groundDrawings_ = 0;
};
