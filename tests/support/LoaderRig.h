#pragma once
// The multi and program loaders on the simulated instrument: objects put into the instrument and
// the editor's store alike, the file dialogs answered from a queue, a pop-up menu's item chosen
// with the mouse once it is open, and clicks into the cells of a table.
#include "controls/ControlEvents.h"
#include "controls/DependencyTable.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/FileDialogs.h"
#include "support/ArrangementImages.h"
#include "support/EditorOnSimulator.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace testsupport {

// Puts an object into the instrument (its object transfer) and into the editor's store.
inline void holdEverywhere(SimulatedInstrument& sim, int type, int id, const platform::ByteBuffer& image)
{
    Declaration_Module::MtnOBJ->ObjectOf(type, id).CopyFrom(image);
    if (type == 149)
        sim.transferObjects[{type, id}] = {std::string(), image};
    else
        sim.transferObjects[{type, id}] = {image.mid(0, 18).toString(), bodyOf(image)};
}

// How often the editor opened the object transfer of one object: each time it read the object
// from the instrument.
inline int transferOpens(const SimulatedInstrument& sim, int type, int id)
{
    const std::string h = sim.header();
    auto at = [](const std::string& m, std::size_t i) { return int(uint8_t(m[i])) + 128 * int(uint8_t(m[i + 1])); };
    int n = 0;
    for (const std::string& m : sim.received())
        if (m.size() >= 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[h.size()]) == 0x5A &&
            uint8_t(m[h.size() + 1]) == 0x20 && at(m, h.size() + 3) == type && at(m, h.size() + 5) == id)
            ++n;
    return n;
}

// The grid of a dependency list as drawn: along the line below row 0 inside the "Object" column,
// and along the line right of the "Kind" column beside row 0, how many pixels are in the grid's
// colour out of how many looked at.
struct GridSample {
    int rowLine = 0, rowLineLength = 0;
    int columnLine = 0, columnLineLength = 0;
};
inline GridSample gridSample(DependencyTable& list)
{
    GridSample g;
    const QImage shown = list.viewport()->grab().toImage();
    const int rowTop = list.rowViewportPosition(0), rowBottom = rowTop + list.rowHeight(0) - 1;
    const int objectLeft = list.columnViewportPosition(4);
    for (int x = objectLeft; x < objectLeft + list.columnWidth(4) - 1; ++x, ++g.rowLineLength)
        g.rowLine += shown.pixelColor(x, rowBottom) == DependencyTable::gridColour();
    const int kindRight = list.columnViewportPosition(1) + list.columnWidth(1) - 1;
    for (int y = rowTop; y < rowBottom; ++y, ++g.columnLineLength)
        g.columnLine += shown.pixelColor(kindRight, y) == DependencyTable::gridColour();
    return g;
}

// The program in an object the instrument took: its references read as the editor reads them.
inline ObjProgramClass sentProgram(SimulatedInstrument& sim, int id)
{
    ObjProgramClass p;
    p.CopyFrom(platform::ByteBuffer(20));
    p.DATA.append(sim.transferObjects[{138, id}].data);
    return p;
}

// Answers the open and save dialogs from a queue (an empty queue cancels) and records them.
class FileAnswers {
public:
    FileAnswers()
    {
        platform::setFileDialogHandler([this](const platform::FileDialogRequest& r) -> std::optional<std::string> {
            requests.push_back(r);
            if (answers.empty())
                return std::nullopt;
            std::string a = answers.front();
            answers.erase(answers.begin());
            return a;
        });
    }
    ~FileAnswers() { platform::setFileDialogHandler({}); }
    std::vector<std::string> answers;
    std::vector<platform::FileDialogRequest> requests;
};

// Once a pop-up menu is open, clicks its item of that caption.
class ChoosePopupItem {
public:
    explicit ChoosePopupItem(std::string caption) : caption_(std::move(caption)) { arm(); }
    bool ran() const { return ran_; }

private:
    void arm()
    {
        QTimer::singleShot(0, &context_, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (++tries_ < 400)
                    arm();
                return;
            }
            for (QAction* a : menu->actions())
                if (a->text().toStdString() == caption_) {
                    ran_ = true;
                    const QRect r = menu->actionGeometry(a);
                    ctl::click(*menu, r.center().x(), r.center().y());
                    return;
                }
            ADD_FAILURE() << "no item " << caption_;
            menu->close();
        });
    }
    std::string caption_;
    QObject context_;
    bool ran_ = false;
    int tries_ = 0;
};

inline void clickCell(QTableWidget& list, int row, int column)
{
    const QRect r = list.visualItemRect(list.item(row, column));
    ctl::click(*list.viewport(), r.center().x(), r.center().y());
}

inline void clickWidget(QWidget& w) { ctl::click(w, w.width() / 2, w.height() / 2); }

inline void typeText(QWidget& w, const std::string& text)
{
    for (char c : text)
        ctl::key(w, std::toupper(static_cast<unsigned char>(c)), QString(QChar(c)));
}

} // namespace testsupport
