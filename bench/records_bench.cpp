/*
 * Times decoding encoded master data into typed records and, as a measure to hold it against,
 * msgpack's own unpacking of the same kind of bytes into a generic tree. Both benchmarks build
 * their input with MasterList before the timed loop, so only the reading is measured.
 */
#include <benchmark/benchmark.h>
#include <msgpack.h>

#include "net/records/account/master_list.h"
#include "net/records/formatter.h"

namespace fk {
namespace {

// Mostly per-level rows and texts, as in real master data.
Bytes MasterList(int rows) {
  ResponseMasterListData list;
  // Each id brings a monster, an item, 8 parameter rows, 8 experience rows and 2 texts, which
  // makes 20 rows: 2000 rows come from 100 ids.
  for (int id = 0; id < rows / 20; ++id) {
    list.MstMonsters.Add(
        {.MonsterId = 1100011 + id, .BaseIdsJson = "[1100011]", .Name = "Monster", .MstSkillId = "12"});
    list.MstItems.Add({.Id = id, .Name = "Potion", .Detail = "Restores some of a monster's HP."});
    for (int level = 1; level <= 8; ++level) {
      list.MstParameters.Add({id, level, 300 * level, 40 * level, 35 * level, 5});
      list.MstExps.Add({id, level, 1000 * level, 100});
    }
    for (int key = 0; key < 2; ++key) list.MstText.Add({id, key, "A line of text that a window shows to the player."});
  }
  return Encode(list);
}

void DecodeMasterList(benchmark::State& state) {
  const Bytes bytes = MasterList(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(Decode<ResponseMasterListData>(bytes));
}
BENCHMARK(DecodeMasterList)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

// The yardstick: DecodeMasterList should take at most 1.5 times as long.
void UnpackMasterListAsTree(benchmark::State& state) {
  const Bytes bytes = MasterList(state.range());
  for (auto _ : state) {
    msgpack_unpacked tree;
    msgpack_unpacked_init(&tree);
    benchmark::DoNotOptimize(
        msgpack_unpack_next(&tree, reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr));
    // Freeing the tree belongs to the timed pass, just as destroying the decoded list does in
    // DecodeMasterList.
    msgpack_unpacked_destroy(&tree);
  }
}
// DecodeMasterList runs at this size too, so the two times compare directly.
BENCHMARK(UnpackMasterListAsTree)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fk
