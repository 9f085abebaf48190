#pragma once
// The object-transfer compare window ("Object IO"): sends a bare open request for a typed object
// type and ID and shows the message that went out; shows every program, multi or FX chain that
// the transfer receives whole while the window is open (upper view), shows an image handed to
// SetPC below it, compares what the two views show, and finds where the start of the lower image
// occurs in the upper one. "Untitled"
// runs the algorithm-function tables on stored program 1 and shows its four block captions.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class DebugIO : public QWidget, public SingleWindow<DebugIO> {
    friend class SingleWindow<DebugIO>;

public:
    using Int = int64_t;
    ~DebugIO() override;

    // Shows image from offset in the upper (SetOB) or lower (SetPC) view; no image: nothing changes.
    // The upper view of an object the transfer stored stands for that object of the store: the
    // offset bar and the searches read the bytes the store holds for it at that moment.
    void SetOB(const std::optional<std::string>& image, Int offset);
    void SetPC(const std::optional<std::string>& image, Int offset);
    // The open request for the typed type and ID; empty when sent, else why not.
    std::string OpenObject();
    // Find the first 50 bytes (first) or bytes 9..23 (second) of the lower image in the upper.
    void Find(bool second);
    // The first layer of stored program 1: its algorithm's grouping goes into the shared
    // algorithm model, its four block functions configure the block tables, and each block's
    // main caption is shown. False, with nothing changed, when the program or its algorithm ID
    // cannot be read.
    bool BlockCaptions();

    const std::optional<std::string>& upper() const { return TESTOB; }
    const std::optional<std::string>& lower() const { return TESTOP; }

    QComboBox* EType;
    QLineEdit* EId;
    QLabel* Stat;
    QLineEdit* TextO;
    QLineEdit* TextO1;
    QLineEdit* TextP;
    QLineEdit* TextP1;
    QScrollBar* ScrollBO;
    QScrollBar* ScrollP;
    QLabel* OfsLabO;
    QLabel* OfsLabP;
    QLabel* OKLab;
    QLabel* Stat1;
    QPushButton* OpenButton;
    QPushButton* DumpButton;
    QPushButton* UpButton;
    QPushButton* FindButton1;
    QPushButton* FindButton2;
    QPushButton* CompareButton;
    QPushButton* CaptionButton;
    std::array<QLabel*, 4> Cap{};

protected:
    void changeEvent(QEvent* event) override;

private:
    DebugIO();
    // The store's object (type, ID) that the upper image stands for, when the transfer gave it.
    struct StoreSlot {
        Int type = 0, id = 0;
    };
    // The typed type and ID, each read as a decimal number (0 when the text is none).
    std::pair<Int, Int> typeAndId() const;
    void showUpper(const std::string& image, Int offset);
    // TESTOB read again from the store's object it stands for (the store may have changed it).
    void refreshUpper();
    std::optional<std::string> TESTOB, TESTOP;
    std::optional<StoreSlot> upperSlot_;
};
