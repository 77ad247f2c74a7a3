/*
 * Pins the bytes that the message codec writes, and what it accepts when reading, then does the
 * same for the framing that splits a stream into records. Expected bytes are written out by hand,
 * so a change to a field number or wire type fails here even if writing and reading still agree
 * with each other. Reading is strict about the content of a success and lenient about other
 * answers.
 */
#include "battle/protocol/record_framing.h"
#include "battle/protocol/responses.h"

namespace fk {
namespace {

using namespace std::string_literals;

const std::string kSucceeded = "\x0a\x02\x18\x01";

TEST(MessageCodec, WritesTheFieldNumbersThatPeersExpect) {
  // 300 takes two bytes, ac 02, with the low seven bits first. Cell 0 is still written, as a
  // single zero byte, which is why the literal needs its s suffix. The literals are split before b
  // because a hex escape would swallow that letter.
  EXPECT_EQ(EncodeMessage(MonsterPlacementRequest{"s", 2, "b", 300, 0}),
            "\x0a\x01s\x10\x02\x1a\x01"
            "b\x20\xac\x02\x2a\x01\x00"s);
  // Each cell of the route becomes an entry of its own, so the tag 3a comes twice.
  EXPECT_EQ(EncodeMessage(MonsterMoveResponse{{.Succeed = true}, {7}, 9, 1, 2, 3, {4, 5}}),
            kSucceeded + "\x12\x02\x08\x07\x18\x09\x22\x01\x01\x2a\x01\x02\x32\x01\x03\x3a\x01\x04\x3a\x01\x05");
  // Fields left unset are not written. The tag 98 01 takes two bytes because its field number, 19,
  // is above 15.
  EXPECT_EQ(EncodeMessage(NpcMonsterCreateRequest{.Blockid = "b", .Cellid = 62, .Poweruptimetype = 1}),
            "\x0a\x01"
            "b\x2a\x01\x3e\x98\x01\x01");
}

TEST(MessageCodec, ReadsListsPackedOrNotAndKeepsAnUnknownStatus) {
  for (const std::string chain : {"\x32\x02\x05\x06", "\x30\x05\x30\x06"}) {
    EXPECT_THAT(DecodeMessage<NormalBtlRequest>(chain)->Chainmonsterids, testing::ElementsAre(5, 6));
  }
  EXPECT_EQ(DecodeMessage<NormalBtlResponse>(kSucceeded + "\x50\x07")->Status, eNormalBtlStatus{7});
}

TEST(MessageCodec, RejectsASuccessThatIsUnsafeToUse) {
  const std::string user = "\x12\x02\x08\x07";
  const std::string monster = "\x1a\x03\x2a\x01\x3e";
  // The sound message has to pass first, so that each fault below is down to its one change. Its
  // cell, 62, is the highest accepted.
  ASSERT_TRUE(DecodeMessage<MonsterPlacementResponse>(kSucceeded + user + monster));
  const std::map<std::string, std::string> faults = {
      {"cut short", kSucceeded + user + monster.substr(0, 4)},
      {"no user", kSucceeded + monster},
      {"no monster", kSucceeded + user},
      {"empty cell", kSucceeded + user + "\x1a\x02\x2a\x00"s},
      {"cell 63", kSucceeded + user + "\x1a\x03\x2a\x01\x3f"},
      {"influence 5", kSucceeded + "\x12\x02\x10\x05" + monster},
  };
  for (const auto& [fault, payload] : faults) EXPECT_FALSE(PlacementResponse().Deserialize(payload)) << fault;

  RoomInResponse room{{.Succeed = true}, std::vector<uint32_t>(kBlockCells), std::vector<uint32_t>(kBlockCells)};
  EXPECT_TRUE(DecodeMessage<RoomInResponse>(EncodeMessage(room)));
  // A list one short of kBlockCells is enough to reject the room.
  room.Influenceuseridarray.pop_back();
  EXPECT_FALSE(DecodeMessage<RoomInResponse>(EncodeMessage(room)));
}

TEST(MessageCodec, FailuresMaintenanceAndRefusalsNeedNoContent) {
  // The last payload reports success in its header, but its own status makes it a refusal, so the
  // missing user and monster are accepted.
  for (const std::string& payload : {"\x0a\x02\x20\x04"s, "\x0a\x04\x10\x01\x18\x01"s, kSucceeded + "\x20\x02"}) {
    EXPECT_TRUE(PlacementResponse().Deserialize(payload));
  }
}

TEST(RecordReader, FindsTheRecordsHoweverTheStreamIsCut) {
  const std::vector<LinkRecord> sent = {
      {1, 0, 9, "move"}, {0x01020304, kLinkControlOption, 2, ""}, {3, 1, 0xffff, "x"}};
  std::string stream;
  for (const LinkRecord& record : sent) stream += FrameRecord(record);
  for (size_t piece = 1; piece <= stream.size(); ++piece) {
    RecordReader reader;
    std::vector<LinkRecord> received;
    for (size_t at = 0; at < stream.size(); at += piece) {
      // One piece may hold part of a record or several of them, so the reader is drained after
      // each feed.
      reader.Feed(stream.substr(at, piece));
      while (auto record = reader.Next()) received.push_back(*record);
    }
    EXPECT_EQ(received, sent) << piece;
  }
}

TEST(RecordReader, GivesUpAtTheHeaderOfAnOversizedRecord) {
  RecordReader reader;
  reader.Feed(FrameRecord({.payload = std::string(kMaxRecordPayload, 'x')}));
  EXPECT_TRUE(reader.Next());
  // Only the first 12 bytes are fed, so the reader must judge by the announced length without
  // waiting for the payload. Overflowed tells this apart from a record that is merely incomplete.
  reader.Feed(FrameRecord({.payload = std::string(kMaxRecordPayload + 1, 'x')}).substr(0, 12));
  EXPECT_FALSE(reader.Next());
  EXPECT_TRUE(reader.Overflowed());
}

}  // namespace
}  // namespace fk
