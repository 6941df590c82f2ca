// A round message should decode in under 1 µs, and a catalog of 5,000 items in under 10 ms.

#include <benchmark/benchmark.h>

#include "net/codec/Frames.h"
#include "protocol/common/InventoryCommands.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "protocol/game/RoundMessages.h"

namespace Nio {
namespace {

Bytes Bingo() {
  SBingo bingo;
  bingo.patterns = {{.name = "Line Bingo", .cellMask = 31, .points = 100}};
  return EncodeFrame(bingo);
}

Bytes Catalog() {
  SCollectionInfoPack pack;
  pack.gameItemsAll.emplace(5000, GameItem{.typeString = "furniture", .assetName = "Lounge/c_lounge_armchair_01"});
  return EncodeFrame(pack);
}

void Decode(benchmark::State& state, const Bytes& frame) {
  const PlumtidePlayerMsgFactory factory;
  for (auto _ : state) benchmark::DoNotOptimize(DecodeFrame(frame, factory));
}

BENCHMARK_CAPTURE(Decode, Daub, EncodeFrame(SDaub()));
BENCHMARK_CAPTURE(Decode, Bingo, Bingo());
BENCHMARK_CAPTURE(Decode, Catalog, Catalog())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Nio
