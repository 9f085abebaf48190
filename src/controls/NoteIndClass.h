#pragma once
// The note indicator strip: every incoming note leaves a two-pixel cyan mark at its place on a
// keyboard scale of 25 pixels per octave; the marks stay until Reset.
#include <QImage>
#include <QWidget>

#include <cstdint>

class NoteIndClass : public QWidget {
public:
    using Int = int64_t;
    explicit NoteIndClass(QWidget* parent = nullptr);

    bool Small = false;
    Int mHeight = 0;
    Int Key_Left = 0;

    // Makes the strip's picture at the current size, cleared; the first show calls it.
    void Open();
    // Marks a note; before the strip has opened it raises NilObjectException.
    void set_Left(Int note);
    // Clears every mark.
    void Reset();
    void reDraw(bool erase = false);
    void reDrawRect(Int x, Int y, Int w, Int h, bool erase = false);

    // Column of a note's mark.
    static Int notePosition(Int note);
    const QImage& picture() const { return BUFF; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QImage BUFF;
};
