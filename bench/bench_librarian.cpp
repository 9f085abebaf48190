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

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

namespace L = Lib_Prg_Module;
namespace D = Declaration_Module;
using Int = Lib_Prg_Module::Int;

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

// 1,000 bank programs moved into a category that already holds state.range(0) programs, against a
// plain copy of the same 1,000 images taken in turn each iteration (counter x_plain_copy, the
// median of the ratios). The category's duplicate index is made before the timed move, as a move
// into a category already checked once finds it.
void BM_MoveThousandIntoCategoryOf(benchmark::State& state)
{
    Prg_LIB& w = window();
    const Int held = Int(state.range(0));
    L::ClearLibrary();
    platform::ByteBuffer b(1100);
    for (Int i = 0; i < held; ++i) {
        const std::string name = "Lib " + std::to_string(i);
        for (std::size_t k = 0; k < b.size(); ++k)
            b.setByte(k, k < name.size() ? uint8_t(name[k]) : k < 20 ? 0 : int((k * 3 + std::size_t(i)) & 0x7F));
        b.setByte(30, 5);
        L::AppendImage(5, b);
    }
    std::vector<platform::ByteBuffer> out;
    const benchsupport::InTurn r = benchsupport::takeInTurn(
        state,
        [&] {
            out.clear();
            for (int id = 4096; id < 4096 + 1000; ++id)
                out.push_back(D::MtnOBJ->Program[id].DATA);
            benchmark::DoNotOptimize(out.data());
        },
        [&] {
            w.Move_BankToCat(5);
            return true;
        },
        [&] {
            L::LIB_PRG_SIZE[5] = held;
            L::Already_In_Lib(D::MtnOBJ->Program[4096], 5);
            w.PRGGrid->setRow(0);
            w.PRGGrid->RowSel = 999;
        });
    if (L::LIB_PRG_SIZE[5] != held + 1000)
        state.SkipWithError("the move did not file 1,000 programs");
    state.counters["x_plain_copy"] = r.medianRatio;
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

// The whole window repainted with state.range(0) programs in the category shown, against a plain
// fill of the window taken in turn each iteration (counter x_plain_fill, the median of the ratios).
void BM_WindowRepaintWithLibraryOf(benchmark::State& state)
{
    Prg_LIB& w = window();
    L::ClearLibrary();
    const Int held = Int(state.range(0));
    platform::ByteBuffer b(1100);
    for (Int i = 0; i < held; ++i) {
        const std::string name = "Lib " + std::to_string(i);
        for (std::size_t k = 0; k < b.size(); ++k)
            b.setByte(k, k < name.size() ? uint8_t(name[k]) : k < 20 ? 0 : int((k * 3 + std::size_t(i)) & 0x7F));
        b.setByte(30, int(L::Cur_LPrgCat));
        L::AppendImage(L::Cur_LPrgCat, b);
    }
    w.Libra_DisplayCat(L::Cur_LPrgCat);
    QApplication::processEvents();
    benchsupport::repaintAgainstPlainFill(state, w);
    if (L::LIB_PRG_SIZE[std::size_t(L::Cur_LPrgCat)] != held)
        state.SkipWithError("the category does not hold the programs");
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
BENCHMARK(BM_MoveThousandIntoCategoryOf)->Arg(1000)->Arg(8000)->Arg(30001)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopyOfThousandImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRepaintWithLibraryOf)->Arg(1000)->Arg(8000)->Arg(32001)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFillOfWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
