#pragma once
// The rename box: a borderless box laid over a name display, in the display's colours, in which
// the user types a new program, setup or layer name. Return, Enter or "OK" apply it and close
// the box; activating another window only hides it and applies nothing.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QLineEdit;
class QPushButton;

class RenWin : public QWidget, public SingleWindow<RenWin> {
    friend class SingleWindow<RenWin>;

public:
    using Int = int64_t;

    // Places the box over the display (screen coordinates) and shows it with the name.
    // For "LayerEdit" the channel current now is the one whose layer is renamed.
    void ShowMe(const std::string& kind, Int number, const std::string& name, Int textSize, uint32_t background,
                uint32_t textColour, Int left, Int top, Int width, Int height);
    // Applies the typed name for the kind and closes the box.
    void CloseMe();

    // The 20-byte name a typed text gives: whole characters only, at most 16 bytes, every byte
    // 7-bit (accents dropped, other characters outside ASCII as "?"), zero-filled to 20. A store
    // name of 20 bytes takes maxBytes 20. The typed bytes cut at 16 would keep bytes of 128 or
    // more (and half a character), which the rename's message to the instrument cannot carry.
    static std::string NameBytes(const QString& typed, std::size_t maxBytes = 16);

    QLineEdit* RenText = nullptr;
    QPushButton* BevelB = nullptr;

    // As stored by ShowMe.
    std::string FunctionX;
    Int PrNo = 0;
    std::string NameX;
    Int Channel = 0;

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    RenWin();
};
