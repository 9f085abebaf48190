#pragma once
// The frame every write dialog shares: the destination list of the kind's writable IDs with the
// stored names, the typed-ID field, the "As ID# " caption, the name field and Write / Cancel.
// AssertObj is the one way a destination is chosen (a click, a typed number, the opening), and
// it keeps the held ID, the selected row, the caption and the typed field in agreement. The
// dialog runs modally: the opening call returns when it has closed, and the window is then gone.
// Cancel and the close box undo what the dialog changed (undoChanges) and write nothing.
//
// The family: WritePRG (programs), WriteSTP (multis), WriteFX (FX chains), WriteAlg
// (algorithms), WriteARP (arpeggiator presets), WriteCCS (CC-sequencer presets) and WriteObj
// (songs, patterns, presets and intonation tables handed over as images).
#include "model/WriteDestination.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class DrawnRowsModel;
class StoredRowsFollow;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What a write dialog leaves for its opener once it has closed.
struct WriteChoice {
    bool written = false;  // Write was carried out (Cancel and the close box leave it false)
    int64_t id = 0;        // the chosen destination
    std::string name;      // the name as it goes to the instrument: 20 bytes, zero-filled
    // The program dialog's category menus (main from 1, sub from 0): a loader gives them to the
    // program it sends.
    int64_t mainCategory = 0;
    int64_t subCategory = 0;
};

class WriteDialogFrame : public QDialog {
public:
    using Int = int64_t;
    using Row = std::array<std::string, 4>;

    QLabel* DestCap = nullptr;
    // One row per ID of the range, its cells made as the list draws them (DrawnRowsModel).
    QTableView* BankList = nullptr;
    QLineEdit* EFT = nullptr;
    QLabel* DestID = nullptr;
    QLabel* NameCap = nullptr;
    QLineEdit* NameText = nullptr;
    QPushButton* CancelB = nullptr;
    QPushButton* WriteB = nullptr;

    // Brings the request into the range and shows it in the list (its row centred), the caption
    // and the field.
    void AssertObj(Int id);
    Int heldId() const { return held_; }
    const WriteDestination::Range& range() const { return range_; }

    // The 20-byte name the name field gives: whole characters, at most 16 bytes (20 where the
    // dialog stores the name in an image), every byte 7-bit (accents dropped, anything else
    // outside ASCII as "?"), zero-filled.
    std::string typedName() const;
    // Shows a name of bytes from the store or the instrument: before its first zero byte, without
    // trailing blanks.
    void showName(const std::string& bytes);

    void WriteB_Action();
    void CancelB_Action();
    // Cancel and the close box: the dialog's changes are undone first.
    void reject() override;

protected:
    WriteDialogFrame(const QString& title, WriteDestination::Range range);
    ~WriteDialogFrame() override;

    // The list shows one row per ID of the range, rowOf(id) giving its cells when the list draws
    // the row (or searches it): read from the store then, never kept. rowOf changes nothing.
    // While the dialog is open the list follows the store's changes to the objects of typeCode
    // (its object-transfer type code): the rows they touch are drawn again, the selection stays.
    // The fill is a pass over the rows that gives the event loop a turn for each (turnPerRow; the
    // CC-sequencer preset dialog's fill gives none).
    void showRows(Int typeCode, std::function<Row(Int id)> rowOf, bool turnPerRow = true);
    // Shows the dialog modally; the choice lands in *choice when Write acts. Returns when the
    // dialog has closed (and is destroyed).
    void runModal(WriteChoice* choice);
    // The dialog's own write with the held ID and the typed name; it closes the dialog after.
    virtual void writeAction(Int id, const std::string& name) = 0;
    // A row chosen in the list or by a typed ID, after AssertObj has taken it.
    virtual void rowChosen(Int) {}
    // Puts the choice where the opener reads it, then closes.
    void finish(Int id, const std::string& name, Int mainCategory = 0, Int subCategory = 0);
    // Where a request lands once clamped (the FX chain dialog moves on to a free ID).
    virtual Int settle(Int clamped) { return clamped; }
    // The Write guard: the typed field reads a number within the range and the held ID lies in it.
    virtual bool mayWrite() const;
    // A write the instrument carries out (and confirms): what it writes in words ("program 4096")
    // and what stays when it is not written. Off line such a Write is refused at once in one line
    // and the dialog stays open with its choice. Empty what: nothing of Write needs the instrument
    // (a loader sends the object itself, after the dialog).
    struct InstrumentWrite {
        std::string what;
        std::string keeps;
    };
    virtual InstrumentWrite instrumentWrite(Int) const { return {}; }
    // The refusal's line, for a dialog that also shows it in its own window.
    virtual void refusedOffLine(const std::string&) {}
    // Undoes what the dialog changed while it was open (Cancel, the close box).
    virtual void undoChanges() {}
    // Holds id without selecting a row (a proposal the list does not show as chosen yet).
    void holdUnselected(Int id) { held_ = id; }
    // A dialog of several kinds takes the kind's range before it fills the list.
    void setRange(WriteDestination::Range range) { range_ = range; }
    // Name bytes kept from the name field: 16 for the instrument's name field, 20 for an image.
    void setNameBytes(std::size_t bytes) { nameBytes_ = bytes; }
    // The characters the user may type into the name field; 0: no limit.
    void setTypedLimit(int characters) { typedLimit_ = characters; }

    void keyPressEvent(class QKeyEvent* event) override;
    void showEvent(class QShowEvent* event) override;

private:
    // AssertObj's work; centre false leaves the list where it stands (a row chosen in it).
    void choose(Int id, bool centre);
    void BankList_Change();
    void EFT_TextChange();

    DrawnRowsModel* rows_ = nullptr;
    std::unique_ptr<StoredRowsFollow> follow_;
    WriteDestination::Range range_;
    Int held_ = 0;
    bool settling_ = false;
    std::size_t nameBytes_ = 16;
    int typedLimit_ = 16;
    QString shownName_;
    WriteChoice* choice_ = nullptr;
};
