// The program librarian as a musician meets it: 1,000 selected bank programs moved into one
// library category (each checked against the category for a duplicate and filed as a copy),
// against a plain copy of the same 1,000 images; and a repaint of the whole window (both lists
// full of rows, the 21 categories, the buttons), against a plain fill of the same area.
#include "BenchSupport.h"

#include "controls/QvrGridControl.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace L = Lib_Prg_Module;
namespace D = Declaration_Module;

Prg_LIB& window()
{
    static Prg_LIB* w = [] {
        Program_Banks_Module::loadCategories();
        D::MtnOBJ.reset(std::make_unique<MtnClass>());
        platform::ByteBuffer b(1100);
        for (int id = 4096; id < 4096 + 1000; ++id) {
            const std::string name = "Bank " + std::to_string(id);
            for (std::size_t k = 0; k < b.size(); ++k)
                b.setByte(k, k < name.size() ? uint8_t(name[k]) : k < 20 ? 0 : int((k * 7 + id) & 0x7F));
            b.setByte(30, id % 13);
            D::MtnOBJ->Program[id].CopyFrom(b);
        }
        L::LIB_PRG_On = true;
        Prg_LIB& win = Prg_LIB::instance();
        win.Show_Me();
        win.ButBankF_Click();
        QApplication::processEvents();
        return &win;
    }();
    return *w;
}

void BM_MoveThousandIntoCategory(benchmark::State& state)
{
    Prg_LIB& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        L::ClearLibrary();
        w.PRGGrid->setRow(0);
        w.PRGGrid->RowSel = 999;
        state.ResumeTiming();
        w.Move_BankToCat(5);
    }
    if (L::LIB_PRG_SIZE[5] != 1000)
        state.SkipWithError("the move did not file 1,000 programs");
}

void BM_PlainCopyOfThousandImages(benchmark::State& state)
{
    window();
    std::vector<platform::ByteBuffer> out;
    for (auto _ : state) {
        out.clear();
        for (int id = 4096; id < 4096 + 1000; ++id)
            out.push_back(D::MtnOBJ->Program[id].DATA);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_WindowRepaint(benchmark::State& state)
{
    Prg_LIB& w = window();
    L::ClearLibrary();
    w.PRGGrid->setRow(0);
    w.PRGGrid->RowSel = 999;
    w.Move_BankToCat(L::Cur_LPrgCat);
    QImage target(w.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        w.PRGGrid->PaintMe();
        w.LIBGrid->PaintMe();
        w.render(&target);
    }
}

void BM_PlainFillOfWindow(benchmark::State& state)
{
    Prg_LIB& w = window();
    QImage target(w.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        p.fillRect(target.rect(), QColor(3, 4, 5));
    }
}

BENCHMARK(BM_MoveThousandIntoCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopyOfThousandImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFillOfWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
