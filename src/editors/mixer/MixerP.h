#pragma once
// The "Channel Mixer" window: the mixer panel, its receive of all channels on activation, the
// mixer library file's Load and Save, and the computer-keyboard piano for keys it does not use.
// While it is open, Declaration_Module::MixerP_Win is 1 and the editor's changes reach the panel
// (model/MixerViews.h, ProgramViews::mixerUpChannel).
#include "editors/mixer/MixerMtnClass.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <vector>

class MixerP : public QWidget, public SingleWindow<MixerP>, public ProgramViews {
    friend class SingleWindow<MixerP>;

public:
    ~MixerP() override;

    MixerMtnClass& Mix() { return *mix_; }
    bool DISREC = false;
    bool LoadON = false;

    void showMe();
    // The unpacked volume/pan list, after the panel's headers took the channels' programs from
    // it; the window has nothing of it to show.
    void UpdateVolpT(const std::vector<Int>& values);
    // Has nothing to show either.
    void UpdateEditT(const std::vector<Int>& values);
    // Runs each time the window becomes the front window, the activation of its opening too.
    void Event_Activate();
    // The title, with the line naming the channels not read from the instrument.
    void showOrigin();
    // Asks for a mixer library file and applies it; says what is wrong with a file refused.
    void LoadMIXER();
    // Asks where and writes the mixer block as a mixer library file.
    void SaveMIXER(const std::string& block);

    // ProgramViews: a channel's program-common part was displayed.
    void mixerUpChannel(Int channel) override;

    // Installs the openers "mixer" and "mixer-receive" and the windows' activation flag.
    static void install();
    // Opens the window (making it when needed) and brings it to the front.
    static void open();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    MixerP();
    // LoadON's end after a file dialog.
    void endFileDialog();
    MixerMtnClass* mix_ = nullptr;
    ViewRegistration<ProgramViews> views_{this};
};
