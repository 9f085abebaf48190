#pragma once
// The general push and toggle button. Style chooses its look: 102 the Hesta key face, below
// 100 the normal bevelled face, 100 and above (except 102) the Belmar bar. It shows its pressed
// face while mValue (the host's toggle value) or mDown (the mouse held on it) is set, and
// reports activation through Click; it never changes mValue itself.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Button_Class : public QWidget {
public:
    using Int = int64_t;
    explicit Button_Class(QWidget* parent = nullptr);

    // Everything starts at zero (a black caption of size 0, the normal look): hosts give the
    // caption its size and colour.
    QColor TextColor = QColor(0, 0, 0);
    bool Bold = false;
    Int FontSize = 0;
    bool NotCentered = false;
    Int RC = 0, GC = 0, BC = 0;
    bool mValue = false;
    Int TranID = 0;
    Int CurX = 0, CurY = 0;
    bool HasPicture = false;
    QImage Image;
    Int FunctionType = 0;
    Int Style = 0;
    std::string Caption;
    bool mDown = false;

    // Raised on a release inside the button, or Return / Enter while it has the focus.
    std::function<void()> Click;
    // Raised once when the button opens; hosts set Style, height, colours and picture here.
    std::function<void()> OpenMe;
    // The pointer entering and leaving the button (hosts change the text colour here).
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    // Any other key while focused; its result says whether the key was handled.
    std::function<bool(const std::string& key)> Key_Down;

    void SetValue(bool value);
    void InFocus();
    void SetCaption(const std::string& text);
    void PicUP();
    void reDraw(bool erase = false);
    // Raises OpenMe the first time; the first show calls it.
    void Open();

    // The face as the next paint draws it (released or pressed by the state), W x H.
    QImage face();
    // The face a paint shows, kept until what it is drawn from changes.
    const QImage& keptFace();
    // Left edge of the caption in the normal look (released; the pressed face adds 1).
    int normalCaptionLeft() const;
    // Left edge of the caption in the Belmar and Hesta looks.
    int centredCaptionLeft(Int size) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QImage Pic_UP();
    QImage Pic_Dn();
    QImage Draw_Normal_Up();
    QImage Draw_Normal_Dn();
    QImage Draw_Belmar(bool pressed);
    QImage Draw_Hesta(bool pressed);
    bool opened_ = false;
    // Everything a face is drawn from: a paint draws the face again only when one of them changed.
    struct FaceKey {
        bool pressed = false, bold = false, notCentered = false, hasPicture = false;
        Int style = 0, fontSize = 0, rc = 0, gc = 0, bc = 0;
        QRgb text = 0;
        qint64 picture = 0;
        QSize size;
        std::string caption;
        bool operator==(const FaceKey&) const = default;
    };
    FaceKey faceKey() const;
    QImage faceCache_;
    FaceKey faceCacheKey_;
    // Faces any button drew lately (at most 256), with what each was drawn from.
    struct SharedFace {
        FaceKey key;
        QImage face;
    };
    static std::vector<SharedFace>& sharedFaces();
};
