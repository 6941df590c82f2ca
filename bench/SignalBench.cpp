// What a signal costs when its log line is filtered out. The budget is 200 ns and no allocation, with three
// subscribers.

#include <cstdlib>
#include <new>
#include <thread>

#include <benchmark/benchmark.h>

#include "framework/core/logging/CVLog.h"
#include "framework/core/messages/MessageManager.h"
#include "framework/core/signals/SignalManager.h"
#include "platform/container/Container.h"

namespace {

std::int64_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Plumtide {
namespace {

struct BallCalledSignal : Signal {
  DESCRIBE(BallCalledSignal, (Signal), (Number))
  void Clear() { *this = {}; }
  int Number = 0;
};

struct Card : Object {
  void OnBallCalled(const BallCalledSignal& signal) { Sum += signal.Number; }
  std::int64_t Sum = 0;
};

template <class Send>
void Measure(benchmark::State& state, Send send) {
  // Locks are cheaper in a process that has never had a second thread, and the game has one.
  std::thread([] {}).join();
  CVLog::SetMinLogLevel(SignalsLogType::SignalDispatch, LogLevel::Info);
  const auto services = Make<Container>();
  SignalInstaller::InstallBindings(*services);
  MessageInstaller::InstallBindings(*services);
  const std::array cards{Make<Card>(), Make<Card>(), Make<Card>()};
  for (const auto& card : cards) services->Resolve<ISignalSubscriber>()->Subscribe(card.get(), &Card::OnBallCalled);
  ISignalSender& sender = *services->Resolve<ISignalSender>();
  send(sender);

  const std::int64_t before = allocations;
  for (auto _ : state) send(sender);

  if (allocations != before) state.SkipWithError("Sending has allocated");
  if (cards.back()->Sum != state.iterations() + 1) state.SkipWithError("A signal has not arrived");
}

void SendPooledSignal(benchmark::State& state) {
  Measure(state, [](ISignalSender& sender) {
    auto signal = sender.GetSignal<BallCalledSignal>();
    signal->Number = 1;
    sender.Send(std::move(signal));
  });
}
BENCHMARK(SendPooledSignal);

void SendSignalByValue(benchmark::State& state) {
  Measure(state, [](ISignalSender& sender) { sender.Send(BallCalledSignal{.Number = 1}); });
}
BENCHMARK(SendSignalByValue);

}  // namespace
}  // namespace Plumtide
