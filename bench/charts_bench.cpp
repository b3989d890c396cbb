// Drawing costs of the nuclide chart and the periodic table. Uses the record
// files of the build (or of HALVORA_DATA_DIR) when they exist (label "real
// data"), else a synthetic table of about the same size ("synthetic data").
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

#include "charts/NuclideChart.h"
#include "charts/PeriodicTable.h"
#include "data/NuclearData.h"
#include "data/Records.h"
#include "platform/Canvas.h"

namespace {

using namespace halvora;

const char* const kLives[] = {"stable", "?", "2.5 ms", "12.3 m", "5.01 h", "10.2 d", "12.32 y", "4.468E+9 y"};

// 111 elements, about 3700 ground states in a band around the stable valley.
NuclearData SyntheticData() {
  std::vector<ElementRecord> elements(kElementCount);
  std::vector<NuclideRecord> nuclides;
  int k = 0;
  for (int z = 1; z <= kElementCount; ++z) {
    ElementRecord& e = elements[std::size_t(z - 1)];
    e.Symbol = std::string(1, char('A' + z % 26)) + char('a' + z / 26);
    e.Name = "Element";
    e.State = "SLGC"[z % 4];
    e.TableColumn = std::uint8_t(z % 18);
    e.TableRow = std::uint8_t(1 + z % 9);
    e.FirstNuclide = int(nuclides.size());
    const int centre = z == 1 ? 2 : int(z * (2.0 + 0.006 * z));
    for (int a = std::max(z, centre - 16); a <= centre + 17; ++a) {
      NuclideRecord n;
      n.Name = e.Symbol + "-" + std::to_string(a);
      n.AtomicNumber = std::uint8_t(z);
      n.HalfLife = kLives[k++ % 8];
      nuclides.push_back(n);
    }
  }
  NuclearData data;
  data.Assign(std::move(elements), std::move(nuclides), {});
  return data;
}

struct Source {
  NuclearData data;
  std::string label;
};

const Source& Data() {
  static const Source source = [] {
    Source s;
    const QByteArray dir = qgetenv("HALVORA_DATA_DIR");  // as for the program
    const std::filesystem::path records = dir.isEmpty() ? HALVORA_RECORD_DIR : dir.toStdString();
    if (LoadRecordFiles(records, s.data).ok()) {
      s.label = "real data";
    } else {
      s.data = SyntheticData();
      s.label = "synthetic data";
    }
    return s;
  }();
  return source;
}

int CellsInView(const NuclearData& data, QSize size, ChartScroll scroll) {
  const ChartGrid grid = MakeChartGrid(size, scroll);
  int cells = 0;
  for (const NuclideRecord& n : data.Nuclides())
    if (const auto a = ChartMassNumber(n.Name); a && grid.InView(grid.ColumnOfMass(*a), grid.RowOfZ(n.AtomicNumber)))
      ++cells;
  return cells;
}

// The scroll positions that put the most cells in view.
ChartScroll DensestView(const NuclearData& data, QSize size) {
  ChartScroll best;
  int most = -1;
  for (int b = 0; b <= ChartMassScrollMax(data); b += 3)
    for (int s = 0; s <= kChartZScrollMax; s += 3)
      if (const int cells = CellsInView(data, size, {b, s}); cells > most) {
        most = cells;
        best = {b, s};
      }
  return best;
}

// With a text cache kept between paints, as the window does while scrolling
// (the first paint, without, is measured by the "FirstPaint" cases).
void PaintChart(benchmark::State& state, const NuclearData& data, QSize size, ChartScroll scroll,
                const std::string& label, bool keepTexts = true) {
  QImage buffer = NewScreenPicture(size);
  ChartTextCache texts;
  for (auto _ : state) {
    QPainter canvas(&buffer);
    DrawNuclideChart(canvas, size, data, scroll, keepTexts ? &texts : nullptr);
    canvas.end();
    benchmark::DoNotOptimize(buffer.constBits());
  }
  state.counters["cells"] = CellsInView(data, size, scroll);
  state.SetLabel(label);
}

void BM_ChartPaint1920x1080Densest(benchmark::State& state) {
  const QSize size(1920, 1080);
  PaintChart(state, Data().data, size, DensestView(Data().data, size), Data().label);
}
BENCHMARK(BM_ChartPaint1920x1080Densest)->Unit(benchmark::kMillisecond);

void BM_ChartFirstPaint1920x1080Densest(benchmark::State& state) {
  const QSize size(1920, 1080);
  PaintChart(state, Data().data, size, DensestView(Data().data, size), Data().label, false);
}
BENCHMARK(BM_ChartFirstPaint1920x1080Densest)->Unit(benchmark::kMillisecond);

void BM_ChartPaint575x470Initial(benchmark::State& state) {
  PaintChart(state, Data().data, kChartDefaultSize, ChartScroll{}, Data().label);
}
BENCHMARK(BM_ChartPaint575x470Initial)->Unit(benchmark::kMillisecond);

// Worst case: every one of the 37 x 20 cells of a 1920 x 1080 view filled.
void BM_ChartPaint1920x1080EveryCell(benchmark::State& state) {
  static const NuclearData full = [] {
    std::vector<ElementRecord> elements(kElementCount);
    std::vector<NuclideRecord> nuclides;
    for (int z = 1; z <= 20; ++z)
      for (int a = 1; a <= 37; ++a) {
        NuclideRecord n;
        n.Name = "Xx-" + std::to_string(a);
        n.AtomicNumber = std::uint8_t(z);
        n.HalfLife = kLives[(a + z) % 8];
        nuclides.push_back(n);
      }
    NuclearData data;
    data.Assign(std::move(elements), std::move(nuclides), {});
    return data;
  }();
  PaintChart(state, full, QSize(1920, 1080), ChartScroll{}, "740 cells", state.range(0) != 0);
}
BENCHMARK(BM_ChartPaint1920x1080EveryCell)->Arg(1)->Arg(0)->ArgName("keepTexts")->Unit(benchmark::kMillisecond);

// halvora --render chart FILE.png 3840x2160 without the start-up: the
// drawing at 4K and the PNG encoding (into memory), and each alone. Real time
// is the goal; CPU time counts both threads of the encoder.
void BM_RenderChart3840x2160(benchmark::State& state) {
  const QSize size(3840, 2160);
  const bool draw = state.range(0) != 0;
  const bool encode = state.range(1) != 0;
  const QImage drawn = NuclideChartPicture(Data().data, size, ChartScroll{});
  qint64 bytes = 0;
  for (auto _ : state) {
    const QImage picture = draw ? NuclideChartPicture(Data().data, size, ChartScroll{}) : drawn;
    if (encode) {
      QBuffer png;
      png.open(QIODevice::WriteOnly);
      if (!WriteChartPng(picture, &png)) state.SkipWithError("PNG encoding failed");
      bytes = png.size();
    }
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.counters["png_bytes"] = double(bytes);
  state.SetLabel(Data().label);
}
BENCHMARK(BM_RenderChart3840x2160)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"draw", "encode"})
    ->MeasureProcessCPUTime()  // the encoder deflates in two threads
    ->Unit(benchmark::kMillisecond);

void BM_PeriodicTableDraw(benchmark::State& state) {
  QImage picture = NewScreenPicture(kPeriodicPictureSize);
  for (auto _ : state) {
    QPainter canvas(&picture);
    DrawPeriodicTable(canvas, Data().data);
    canvas.end();
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.SetLabel(Data().label);
}
BENCHMARK(BM_PeriodicTableDraw)->Unit(benchmark::kMillisecond);

}  // namespace
