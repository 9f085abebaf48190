#pragma once
// The main window's bank browser: the program list (number, category icon, name, category) or
// the multi list with the zone strip, the name displays with in-place rename, the category and
// view frames with their search boxes, the mode and function buttons, the channel bar and the
// painted front panel. It shows the program or the multi arrangement of the same controls.
#include "controls/SparsePicture.h"
#include "model/MultiViews.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramViews.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Button_Class;
class ButtonFrame;
class CategoryControl;
class ChannelCon;
class LCDClass;
class QvrGridControl;
class QvrPrgGridControl;
class ZoneArrayCont;

class BankCont : public QWidget {
public:
    using Int = int64_t;
    explicit BankCont(QWidget* parent = nullptr);

    QvrPrgGridControl* PRGGrid = nullptr;
    QvrGridControl* SpGrid;
    LCDClass* LCD_prg;
    LCDClass* LCD_mlt;
    Button_Class *ButPRG, *ButMLT, *ButGLB, *ButMix, *ButCC, *ButCHN, *ButINFO, *ButEDIT;
    Button_Class *mButFILE, *mButMIDI, *mButWRITE, *mButLIB;
    // EFFECT (the master auxiliary FX window) stands above the browser's top edge and SONG is
    // hidden: both are kept with the mode buttons, where the form has them.
    Button_Class *ButFX, *ButSONG;
    CategoryControl* FrameCats;
    ButtonFrame* FrameView_prg;
    ButtonFrame* FrameView_mlt;
    ZoneArrayCont* ZoneArr;
    ChannelCon* SETCHANNEL;

    // 0 program arrangement, 1 multi arrangement; any other value changes nothing.
    void Arrange_Me(Int mode);
    // Fits both lists and the zone strip to the height; an open channel bar covers the browser.
    void ResizeMe();
    // After a mode change: the function buttons take the mode's places, and outside program
    // mode the place of the front picture is painted again (without it).
    void CleanLogo();
    // Repaints the whole browser and places the function buttons (a new user level in multi
    // mode asks for it).
    void reDraw();

    // Views of the channel and program selection.
    // The channel buttons (the channel lit, the others not) and the program list's heading.
    void showChannel(Int channel);
    void showProgram(Int channel, Int id, const std::array<std::string, 5>& captions, Int catM, Int catS);
    // The caption of one channel's button in the channel bar, current channel or not.
    void setChannelCaption(Int channel, const std::string& caption);
    // The name display as the store now holds the current channel's program, after a write into
    // it; an unsaved edit of it on the channel keeps the display the edit gives.
    void showStoredProgram();
    // The multi display and the zone strip for the current multi.
    void showMulti(Int id);
    // ... for the edit multi as it now stands, under the current multi's ID.
    void showEditMulti();

    // In-place rename in the rename box laid over the name display (user objects only: numbers
    // above 4095 from a click; any stored number from the Edit menu).
    void RenameProgramHere_prg();
    void RenameSetupHere_mlt();
    static std::string shownName(const LCDClass& display, Int id, const std::string& stored);

    // Where the painting puts the frame round the name display.
    QRect displayFrameRect() const;
    // Where the picture of the instrument's front lies: below the category frame, in its size.
    QRect frontPanelRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    // The keyboard's way through the browser: the order of the form.
    void orderTabs();
    Button_Class* makeButton(const std::string& caption, const std::string& tooltip, int left, int top, int width = 72);
    void placeFunctionButtons();
    // The two arrangements that Arrange_Me applies.
    void Arrange_Prg();
    void Arrange_Mlt();
    // Opens the shared rename box over a name display, holding the name.
    void openRename(LCDClass& display, const std::string& kind, Int id, const std::string& name);
    // Both name displays and lists again, after the box has applied a name.
    void showRenamed();
    // A stored program just received: the channels that play it name it on their buttons, and
    // the name display shows it when it is the current channel's (unless that channel's edit
    // buffer holds unsaved edits, which the display keeps showing).
    void showReceivedProgram(Int id);
    // The band with its bars, the display frame, the glass, the logos and (in program mode) the
    // instrument's front: drawn once per size, mode and places of the name display and the front,
    // then only its shown parts copied (a repaint of the window draws none of its lines again).
    // One is kept for each mode, so switching between them draws neither again.
    void drawBackdrop(QPainter& p, bool program);
    // Whether the mode's backdrop is to be drawn again (the size, the places or the pictures
    // changed), and drawing it then.
    bool backdropStale(bool program) const;
    void composeBackdrop(bool program);
    // After a paint the other mode's backdrop is drawn while the editor waits, so the first
    // switch of mode does not draw it.
    bool otherBackdropPending_ = false;
    // Installs the receive dispatcher's hooks for the stored-object replies that this browser shows.
    void listenToStoredObjectReplies();
    Int mode_ = 0;
    // The rename box whose closing refreshes the displays (connected once per box).
    QPointer<QObject> watchedRenameBox_;
    struct Backdrop {
        SparsePicture picture;
        QRect front, display;
        int pictures = -1;
    };
    Backdrop backdrops_[2]; // multi mode, program mode
    // The channel buttons take the caption a channel's edit program gives when it is shown,
    // for every channel, current or not; the name display takes the current channel's.
    struct ChannelCaptions : ProgramViews {
        BankCont* bank = nullptr;
        void channelButtonCaption(Int channel, const std::string& caption) override;
        void currentProgramDisplay(Int channel, const std::vector<std::string>& captions, Int main, Int sub) override;
    };
    ChannelCaptions captions_;
    ViewRegistration<ProgramViews> captionsRegistration_{&captions_};
    // The multi display follows the edit multi whenever its base changes.
    struct MultiLines : MultiViews {
        BankCont* bank = nullptr;
        void showMultiLines(const std::vector<std::string>&) override { bank->showEditMulti(); }
    };
    MultiLines multiLines_;
    ViewRegistration<MultiViews> multiLinesRegistration_{&multiLines_};
    // A stored program queued for the instrument (written, renamed, pasted, moved) shows in the
    // program list at once.
    struct StoredPrograms : StoredProgramViews {
        BankCont* bank = nullptr;
        // In multi mode the zone rows are drawn again once the writes of this turn are in, and
        // when a program comes in under an ID a zone of the edit multi names.
        bool zonesPending = false;
        void redrawProgramGrid() override;
        void programReceived(Int id) override;
        void zonesAgain();
    };
    StoredPrograms storedPrograms_;
    ViewRegistration<StoredProgramViews> storedProgramsRegistration_{&storedPrograms_};
    // A stored multi queued for the instrument redraws the multi list; a stored multi's or the
    // edited setup's zones shown without asking the instrument fill the zone strip.
    StoredObjectViews::Views storedObjects_;
    ViewRegistration<StoredObjectViews::Views> storedObjectsRegistration_{&storedObjects_};
};
