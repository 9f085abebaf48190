#pragma once
// The in-window rename panel: shown over the whole host, it dims it and offers a brushed-metal
// box with "Rename", the current name in a text field, "Cancel" and "OK". OK or Return hands the
// text on exactly as typed through RenameObj (with the kind and number the host gave); the
// hosts check it before writing it into a name (length, whole characters, 7-bit for SysEx).
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class Button_Class;

class RenameContainer : public QWidget {
public:
    using Int = int64_t;
    explicit RenameContainer(QWidget* parent = nullptr);

    std::string TypeX;
    Int PatchNum = 0;
    std::string nText;

    std::function<void(const std::string& kind, Int number, const std::string& text)> RenameObj;
    std::function<void()> OnShow;
    std::function<void()> OnHide;

    void ShowMe(const std::string& kind, const std::string& text, Int left, Int top, Int width, Int height,
                Int number, Int boxWidth);
    void HideMe();
    void ExecuteMe();

    QWidget* box() const { return BarCan4; }
    QLineEdit* field() const { return EditF; }
    Button_Class* okButton() const { return ExitOK; }
    Button_Class* cancelButton() const { return ExitCancel; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BarCan4;
    QLabel* StaticText1;
    QLineEdit* EditF;
    Button_Class* ExitCancel;
    Button_Class* ExitOK;
    QImage backdrop_;
};
