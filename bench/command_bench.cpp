// The whole kelvane command through the loader, against the bare host duplication.
#include <benchmark/benchmark.h>
#include <xsi_application.h>
#include <xsihost/host.h>
#include <xsihost/loader.h>

#include <string>

#include "rigs.h"

namespace {

using namespace XSI;

xsihost::PluginLoader& Plugin() {
  static xsihost::PluginLoader* plugin = [] {
    auto* loaded = new xsihost::PluginLoader();
    std::string error;
    if (!loaded->Load(KELVANE_PLUGIN_PATH, error))
      throw std::runtime_error(error);
    return loaded;
  }();
  return *plugin;
}

void PickLeftRight() {
  xsihost::SetDialogResponder([](const xsihost::DialogRequest& request) {
    xsihost::SetParameterValue(request.property, L"EnumCtrl", LONG(4));
    return xsihost::DialogAnswer::Confirm;
  });
}

void PerObject(benchmark::State& state, int count) {
  state.SetItemsProcessed(state.iterations() * count);
}

// Builds a rig of `count` objects and selects its root, with the dialog to answer.
void PrepareRun(int count, bool deep) {
  const CRef root = kelvane_bench::BuildRig(count, deep);
  xsihost::Select({root});
  PickLeftRight();
}

// The renames and name reads the host sees an object of the chain, counted on one more run
// than the timed ones: the host counts only while it is asked to, which slows every call.
void CountNameCalls(benchmark::State& state, int count, bool deep) {
  PrepareRun(count, deep);
  xsihost::ClearFaults();
  for (const char* operation : {"PutName", "GetName", "GetFullName", "GetChildren"})
    xsihost::CountCalls(operation);
  Plugin().Execute("kelvane");
  for (const char* operation : {"PutName", "GetName", "GetFullName", "GetChildren"}) {
    state.counters[std::string(operation) + "/object"] =
        static_cast<double>(xsihost::CallsOf(operation)) / count;
  }
  xsihost::ClearFaults();
}

void Command(benchmark::State& state, bool deep) {
  const int count = static_cast<int>(state.range(0));
  xsihost::PluginLoader& plugin = Plugin();
  for (auto _ : state) {
    state.PauseTiming();
    PrepareRun(count, deep);
    state.ResumeTiming();
    const xsihost::ExecuteResult result = plugin.Execute("kelvane");
    benchmark::DoNotOptimize(result.status);
  }
  PerObject(state, count);
  CountNameCalls(state, count, deep);
}

void Duplicate(benchmark::State& state, bool deep) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    kelvane_bench::BuildRig(count, deep);
    const CValueArray arguments = kelvane_bench::DuplicateRigArguments();
    CValue result;
    state.ResumeTiming();
    Application().ExecuteCommand(L"DuplicateSymmetry", arguments, result);
    benchmark::DoNotOptimize(result);
  }
  PerObject(state, count);
}

void BM_CommandWide(benchmark::State& state) {
  Command(state, false);
}
void BM_DuplicateWide(benchmark::State& state) {
  Duplicate(state, false);
}
void BM_CommandDeep(benchmark::State& state) {
  Command(state, true);
}
void BM_DuplicateDeep(benchmark::State& state) {
  Duplicate(state, true);
}

BENCHMARK(BM_CommandWide)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuplicateWide)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommandDeep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuplicateDeep)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
