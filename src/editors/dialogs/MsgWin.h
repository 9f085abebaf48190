#pragma once
// The message box: the editor's one modal question window. Every window reports and asks through
// platform::messageBox / platform::askBox; install() makes this window the box they show, so one
// form serves them all. Message offers No, Yes and Cancel, Ask Yes and Cancel; both write the
// answer into Declaration_Module::OKSelect (0 Cancel, 1 Yes, 2 No) and return it.
//
// Buttons stand right-aligned, the first (index 0) at the right; the default button is the
// caller's and has the focus when the box opens; Return and Enter press the button that has the
// focus (Tab moves it), and Escape or closing the window answer the default, so a box never
// leaves the answer of an earlier question behind. Every box is titled with the editor's name
// (platform::kBoxTitle) but the question of Message and Ask (Cancel, Yes and perhaps No), titled
// "-". That question is the exception in its keys too: Return and Enter always press Cancel, its default,
// wherever Tab has put the focus (Space presses the focused button), and Escape answers nothing:
// the question stays until a button is pressed. Its close button answers Cancel.
// A box that asks for the question icon shows the style's question icon at the left of its text.
// While MIDI input is handled no modal box opens: the text goes to the one notice window, which
// counts repeats (platform/Notice.h).
#include "platform/Dialogs.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;

class MsgWin : public QDialog {
public:
    static constexpr int kWidth = 453, kHeight = 87;

    // Makes this window the box that platform::askBox shows (run once at start-up).
    static void install();
    // No / Yes / Cancel; the answer is also in OKSelect.
    static int64_t Message(const std::string& text);
    // Yes / Cancel only; 1 or 0.
    static int64_t Ask(const std::string& text);

    // The form for a text and buttons (index order, drawn right to left) and perhaps an icon;
    // exec() answers the index of the button pressed, or the default one for Escape (not in the
    // question of Message and Ask) and the close button.
    MsgWin(const std::string& text, const std::vector<std::string>& buttons, int defaultButton,
           platform::BoxIcon icon = platform::BoxIcon::None, QWidget* parent = nullptr);
    ~MsgWin() override;
    // The box while one is shown, else nullptr.
    static MsgWin* existing();
    int answer() const { return answer_; }
    QPushButton* PushB(int index) const;
    QLabel* Stat = nullptr;
    // The icon left of the text; nullptr in a box without one.
    QLabel* Icon = nullptr;
    // Escape and the close button: the default button's answer.
    void reject() override;

protected:
    // Escape leaves the question of Message and Ask open.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Cancel / Yes (/ No): the two questions of Message and Ask, which keep their own form while
    // their text fits its two lines; every other box is laid out to fit its text and captions.
    static bool isQuestionForm(const std::vector<std::string>& captions);
    bool fitsQuestionForm(const std::string& text) const;
    void layOutQuestionForm();

    std::vector<QPushButton*> buttons_;
    int default_ = 0;
    int answer_ = 0;
    bool question_ = false; // the question of Message and Ask
};
