// Writes a PNG of every registered window, page and widget kit into the folder named on the
// command line. An optional second argument keeps only the sheets whose name contains it.
#include "ScreenshotRegistry.h"

#include "app/ProgramPageWiring.h"
#include "app/ValueTextWiring.h"
#include "editors/program/New_ProgramModule.h"
#include "support/TestEnvironment.h"
#include "tables/LayerBoundsModule.h"

#include "app/DarkLook.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QWindow>
#include <cstdio>
#include <exception>

namespace screenshots {

std::vector<SheetEntry>& sheets()
{
    static std::vector<SheetEntry> all;
    return all;
}

void Output::save(const QString& fileName, const QImage& img) const
{
    const QString path = QDir(dir_).filePath(fileName);
    if (img.isNull() || !img.save(path, "PNG"))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void Output::saveWidget(const QString& fileName, QWidget& widget) const
{
    widget.show();
    // What the sheet needs shown it waited for itself; here only the window system, however late it
    // comes on a busy machine.
    if (!waitShown(widget))
        std::fprintf(stderr, "%s: the window was never shown\n", qPrintable(fileName));
    save(fileName, widget.grab().toImage());
}

bool waitShown(QWidget& widget)
{
    QWidget& window = *widget.window();
    const bool shown =
        testsupport::pumpUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    testsupport::pumpFor(0); // no time: only the layout and painting already asked for run
    return shown;
}

QImage contactSheet(const QString& title, const std::vector<SheetCell>& cells, int columns)
{
    const int pad = 12;
    const int captionHeight = 16;
    const int titleHeight = 28;
    columns = std::max(1, columns);
    int cellW = 0;
    int cellH = 0;
    for (const auto& c : cells) {
        cellW = std::max(cellW, c.image.width());
        cellH = std::max(cellH, c.image.height());
    }
    cellW = std::max(cellW, 90);
    const int rows = (int(cells.size()) + columns - 1) / columns;
    QImage sheet(pad + columns * (cellW + pad), titleHeight + pad + rows * (cellH + captionHeight + pad),
                 QImage::Format_ARGB32);
    sheet.fill(QColor(0xe8, 0xe8, 0xe4));
    QPainter p(&sheet);
    QFont f("Arial");
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(pad, 20, title);
    f.setPixelSize(10);
    f.setBold(false);
    p.setFont(f);
    for (int i = 0; i < int(cells.size()); ++i) {
        const int x = pad + (i % columns) * (cellW + pad);
        const int y = titleHeight + (i / columns) * (cellH + captionHeight + pad);
        p.drawText(QRect(x, y, cellW, captionHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[i].caption);
        p.drawImage(x, y + captionHeight, cells[i].image);
    }
    return sheet;
}

void buildProgramPages()
{
    LayerBoundsModule::MakeLayerBounds();
    New_ProgramModule::resetAll();
    New_ProgramModule::Initialize_QVRCOM();
    New_ProgramModule::Initialize_QVRLAY();
    New_ProgramModule::Initialize_QVRZuv();
    New_ProgramModule::installDomains();
    ValueTextWiring::install();
    ProgramPageWiring::install();
}

} // namespace screenshots

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [NAME_FILTER]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    DarkLook::apply(); // as the editor looks
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The same isolated folders, recorded message boxes and no yielding as the tests.
    testsupport::TestEnvironment env;
    env.SetUp();
    int failures = 0;
    for (const auto& sheet : screenshots::sheets()) {
        if (!filter.isEmpty() && !QString::fromStdString(sheet.name).contains(filter))
            continue;
        try {
            sheet.write(screenshots::Output(outDir));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s failed: %s\n", sheet.name.c_str(), e.what());
            ++failures;
        }
    }
    env.TearDown();
    return failures == 0 ? 0 : 1;
}
