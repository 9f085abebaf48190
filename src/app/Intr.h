#pragma once
// The splash window: the splash picture with the version and two credit lines. It finishes the
// start-up on a repeating 180 ms timer: on its first tick it loads the saved object data into
// the object store, on its seventh it opens the main window and closes itself.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>

class QLabel;
namespace platform {
class Timer;
}

class Intr : public QWidget, public SingleWindow<Intr> {
    friend class SingleWindow<Intr>;

public:
    // The splash window while one exists; otherwise a new one, shown at once.
    static Intr& instance();
    ~Intr() override;

    static constexpr const char* kPictureFile = "Splash_new.png";
    static constexpr const char* kCreditLine1 = "Editor and librarian for the Vorlan synthesizers";
    static constexpr const char* kCreditLine2 = "Made with Qt and RtMidi";

    platform::Timer* Timer3 = nullptr;
    QLabel* LabCp = nullptr;
    QLabel* LabelDS = nullptr;
    QLabel* VerLab = nullptr;
    // Timer ticks so far.
    int64_t g3 = 0;

    void Timer3_Action();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Intr();
    void Event_Open();
    QImage* backdrop_ = nullptr;
};
