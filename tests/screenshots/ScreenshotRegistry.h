#pragma once
// The screenshot program: every window, page and widget kit registers a function that writes its
// pictures into a folder. Run with `vorlan-screenshots OUT_DIR [NAME_FILTER]` (under xvfb-run for a
// real X server, or offscreen); each registered sheet writes one or more PNG files into OUT_DIR.
//
// Add a sheet in its own file in this folder:
//   #include "ScreenshotRegistry.h"
//   static screenshots::Sheet sheet("parameter-controls", [](const screenshots::Output& out) {
//       QImage img = ...;
//       out.save("parameter-controls.png", img);
//   });
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace screenshots {

class Output {
public:
    explicit Output(QString dir) : dir_(std::move(dir)) {}
    // Writes img as OUT_DIR/fileName and logs the path.
    void save(const QString& fileName, const QImage& img) const;
    // Shows the widget, lets it lay out and paint, grabs it and writes it.
    void saveWidget(const QString& fileName, QWidget& widget) const;
    QString dir() const { return dir_; }

private:
    QString dir_;
};

using SheetFunction = std::function<void(const Output&)>;

struct SheetEntry {
    std::string name;
    SheetFunction write;
};

std::vector<SheetEntry>& sheets();

// A static object of this type registers a sheet before main runs.
struct Sheet {
    Sheet(std::string name, SheetFunction write) { sheets().push_back({std::move(name), std::move(write)}); }
};

// Lays out a set of labelled images in a grid on a light background (a contact sheet).
struct SheetCell {
    QString caption;
    QImage image;
};
QImage contactSheet(const QString& title, const std::vector<SheetCell>& cells, int columns);

// Waits until the widget's window is on the screen, with what the window system brings with it
// (the focus of a window that takes it), then runs what waits; false when it never came.
bool waitShown(QWidget& widget);

// What the opening routine sets up for the program pages, so a sheet shows them as the editor
// does: page rectangles, control sets, domains, value texts and the pages' routing.
void buildProgramPages();

} // namespace screenshots
