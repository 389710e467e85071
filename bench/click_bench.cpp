// From a click on Button1 to both captions set and both labels resized, on the
// real window, in process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "appearance.h"
#include "toolkit/application.h"
#include "unit1.h"

namespace {

void BM_ClickToCaptions(benchmark::State& state) {
  const auto form = TForm::Create<TForm1>();
  form->show();
  form->Edit1->setText("2147483647");
  form->Edit2->setText("-2");
  form->Edit3->setText("$7FFF");
  for (auto _ : state) {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    benchmark::DoNotOptimize(form->Label7->width());
  }
  if (form->Label6->text().isEmpty()) state.SkipWithError("no caption");
}
BENCHMARK(BM_ClickToCaptions);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  return Application.Main(argc, argv, [] {
    Application.Initialize();
    SetUpAppearance();
    benchmark::RunSpecifiedBenchmarks();
  });
}
