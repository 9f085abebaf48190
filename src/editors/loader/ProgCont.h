#pragma once
// The program loader's panel: one program with every FX chain and algorithm it depends on,
// gathered from the instrument (a stored program, or the edit program of a MIDI channel) or read
// from a program arrangement file; the display sums the program up (name, category, layers), the
// dependency list shows its objects, and the window's buttons run Import, Load, Save, Send
// (through "Write Program", which only chooses the program's ID and name here) and Audition.
//
// The program lies in the arrangement's slot of the panel's channel (mCHAN).
#include "editors/loader/ArrangementPanel.h"

class MtnProgClass;

class ProgCont : public ArrangementPanel {
public:
    explicit ProgCont(QWidget* parent = nullptr);

    // The MIDI channel (0-15) whose program the panel handles, and the stored program to gather
    // (0: the channel's edit program).
    Int mCHAN = 0;
    Int mPrgID = 0;

    // Gathers the program afresh (every row ticked, no new ID): with request, the instrument
    // sends it first. False when the edit program asked for did not arrive whole (nothing
    // changed).
    bool Internal_Load_Prg_Arr(bool request);
    // Reads a program arrangement file into a new arrangement for the panel's channel, not shown
    // yet; null when cancelled, unreadable or refused (the user is told why; a cancel says nothing).
    // The file's own program ID is then FileProgramID.
    std::unique_ptr<SetupArrangeClass> readArrangement(bool ask, const std::string& path);
    void External_Load_Prg_Arr(std::unique_ptr<SetupArrangeClass> a);
    bool Load_Program_Arrangement(bool ask, const std::string& path);
    bool Save_Program_Arrangement(bool ask, const std::string& path);
    // Gathers the program again and fetches each user object it depends on once; without
    // `fromInstrument` it gathers the editor's copy and asks nothing. An arrangement read from a
    // file stays unless `evenFromFile`. False when nothing was gathered: that file arrangement
    // stays, or the edit program asked for did not arrive whole (the panel keeps what it listed).
    bool ReloadAll(bool evenFromFile = false, bool fromInstrument = true);
    // Where the program-action window hands over the edit program it received for the panel.
    // It leaves the panel as it is: Internal_Load_Prg_Arr reads the channel's edit buffer itself
    // once that window has closed.
    void ReceivePrgEdit(MtnProgClass&) {}
    // 0 Import, 1 Load, 2 Save, 3 Send, 4 Audition.
    void ButtFunctions(Int index);
    // "Audition": the program alone into the current channel's edit buffer, here and on the
    // instrument (an unsaved edit there is asked about first; off line it is refused at once).
    void Audition();
    // "Write Program" chooses the ID and the name, then the arrangement goes out and the written
    // program is put on the current channel; true when the instrument took it.
    bool Send();
    // The program of the arrangement (null without one).
    ObjProgramClass* program() const;

    Int FileProgramID = 0;

protected:
    void reloadRow(int row) override;

private:
    void showCaptions(const ObjProgramClass& p);
};
