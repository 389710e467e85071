// From a click on Button1 to both captions set and both labels resized, on the
// real window, in process. Linked with the program's own main: once its event
// loop runs, the benchmarks run on the main window and then end the program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "unit1.h"

using namespace Qt::StringLiterals;

namespace {

void BM_ClickToCaptions(benchmark::State& state) {
  Form1->Edit1->setText(u"2147483647"_s);
  Form1->Edit2->setText(u"-2"_s);
  Form1->Edit3->setText(u"$7FFF"_s);
  for (auto _ : state) {
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    benchmark::DoNotOptimize(Form1->Label7->width());
  }
  if (Form1->Label6->text().isEmpty()) state.SkipWithError("no caption");
}
BENCHMARK(BM_ClickToCaptions);

void RunBenchmarks() {
  std::vector<std::string> arguments;
  for (const QString& argument : QCoreApplication::arguments())
    arguments.push_back(argument.toStdString());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  int argc = static_cast<int>(argv.size());
  benchmark::Initialize(&argc, argv.data());
  benchmark::RunSpecifiedBenchmarks();
  QCoreApplication::quit();
}

void RunBenchmarksOnceRunning() { QTimer::singleShot(0, RunBenchmarks); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(RunBenchmarksOnceRunning)
