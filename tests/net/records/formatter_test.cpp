/*
 * Holds the MessagePack records to exact bytes: how they are written, which forms are accepted or
 * refused, and how they appear in the log. The helpers take a short notation in which pairs are
 * hex bytes and a word after an apostrophe is a string with its length header. Most checks decode
 * a form and write it again, so that a field lost on either way shows up.
 */
#include "net/records/log_json.h"
#include "net/records/records.h"
#include "tests/net/records/hex.h"

namespace fk {
namespace {

template <class Record>
Bytes Recoded(const Bytes& bytes) {
  // A nil record decodes to nothing and is passed on as a null pointer, so that nil can be written
  // back.
  const auto record = Decode<Record>(bytes);
  Bytes buffer;
  Formatter<Record>::Serialize(buffer, record ? &*record : nullptr);
  return buffer;
}

// Checks both directions: the record gives these bytes, and the bytes read and written again come
// out unchanged.
template <class Record>
void ExpectForm(const Record& record, const std::string& form) {
  SCOPED_TRACE(form);
  EXPECT_EQ(Encode(record), Hex(form));
  EXPECT_EQ(Recoded<Record>(Hex(form)), Hex(form));
}

// Each pair is a value as it arrives and as it is written again.
template <class Record>
void ExpectWireType(const std::string& key, std::initializer_list<std::pair<std::string, std::string>> accepted,
                    std::initializer_list<std::string> refused) {
  for (const auto& [value, written] : accepted) {
    // Wraps the value in a map of one entry. The record is written with all its fields, so the
    // expected pair is searched for among the others.
    const Bytes whole = Recoded<Record>(Hex("81 '" + key + " " + value));
    EXPECT_FALSE(std::ranges::search(whole, Hex("'" + key + " " + written)).empty()) << key << ": " << value;
  }
  for (const auto& value : refused) {
    EXPECT_THROW(Decode<Record>(Hex("81 '" + key + " " + value)), DecodeError) << key << ": " << value;
  }
}

TEST(Formatter, WritesKnownRecordsToTheByte) {
  ExpectForm(ResponseLoginRewardData{2, 1001, 1}, "83 'type 02 'reward_id cd 03 e9 'reward_num 01");
  ExpectForm(RequestParam{.OS = 2, .AppVersion = "1.0.1", .ResourceVersion = "0.0.0"},
             "86 'session c0 'os 02 'app_version '1.0.1 'resource_version '0.0.0 'retry_key c0 'data c0");
  ExpectForm(LocalDataParam{AnyMap{{"local_resource_ver", "1.2.3"}}}, "81 'data 81 'local_resource_ver '1.2.3");
  ExpectForm(LocalDataParam{}, "81 'data c0");
  ExpectForm(RequestCreateUserData{2, "Pixel"}, "82 'os 02 'device 'Pixel");
  // 999999 is hex 0f423f, too large for two bytes, so it takes the four-byte form.
  ExpectForm(RequestTutorialUpdateData{999999}, "81 'progress_order ce 00 0f 42 3f");
  ExpectForm(ResponseMstGeneralData{"val", "time_type_power_up_rate", 100},
             "83 'code 'val 'key 'time_type_power_up_rate 'val 64");
  ExpectForm(RequestNaviTerritoryData{35.5f, 139.75f}, "82 'lat ca 42 0e 00 00 'lng ca 43 0b c0 00");
  // A whole number in a float field keeps the five-byte float form and does not shrink to an
  // integer.
  ExpectForm(RequestNaviCaptureData{35, 0}, "82 'lat ca 42 0c 00 00 'lng ca 00 00 00 00");
  ExpectForm(RequestPresentReceiveData{{5, 300}}, "81 'present_ids 92 05 cd 01 2c");
  // An empty list and a missing one are different on the wire: 90 is an array of no elements and
  // c0 is nil.
  ExpectForm(RequestPresentReceiveData{WireList<int>::Empty()}, "81 'present_ids 90");
  ExpectForm(RequestPresentReceiveData{}, "81 'present_ids c0");
  ExpectForm(ResponseGachaDrawResultData{1100011, true}, "82 'monster_id ce 00 10 c8 eb 'is_new c3");
  ExpectForm(ResponseHomeTopBlockData{"10012", true, 2, 3},
             "84 'block_id '10012 'is_complete c3 'influence_id 02 'active_user_num 03");
  ExpectForm(RequestMonsterSetNicknameData{2}, "82 'monster_id 02 'nickname c0");
  // A record without fields is written as an empty array and not as an empty map.
  ExpectForm(RequestMonsterListData{}, "90");
  ExpectForm(ResponseReceivedPresentData{},
             "88 'created c0 'id 00 'present_id 00 'kind 00 'type 00 'title c0 'message c0 'address c0");
  ExpectForm(ResponseVersionCheckData{},
             "86 'result c2 'server_time 00 'app_version c0 'resource_version c0 'status_code 00 'error_messages c0");
}

TEST(Formatter, PicksHeadersBySize) {
  const auto expectStart = [](const Bytes& bytes, const std::string& form) {
    const Bytes start = Hex(form);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + start.size()), start) << form;
  };
  // A one-byte map header counts up to 15 fields. These records have 21, 20, 22 and 18, so they
  // need de and a two-byte count.
  expectStart(Encode(ResponseUserData{}), "de 00 15 'user_id");
  expectStart(Encode(ResponseMonsterData{}), "de 00 14 'id");
  expectStart(Encode(ResponseMstMonsterData{}), "de 00 16 'id");
  expectStart(Encode(ResponseMasterListData{}), "de 00 12 'mst_items c0");
  // The start shows one field; the total size guards the names of the others.
  EXPECT_EQ(Encode(ResponseMasterListData{}).size(), 284u);
  // 31 characters are the most that the one-byte string header can count; one more needs d9 and a
  // length byte. The lists below change form in the same way between 15 and 16 elements.
  expectStart(Encode(RequestLoginData{std::string(31, 'a')}), "81 'user_code bf");
  expectStart(Encode(RequestLoginData{std::string(32, 'a')}), "81 'user_code d9 20");
  expectStart(Encode(ResponseParam{false, Bytes(256)}), "82 'is_encryption c2 'data c5 01 00");
  expectStart(Encode(RequestMonsterSellData{std::vector<int>(15)}), "81 'monster_ids 9f");
  expectStart(Encode(RequestMonsterSellData{std::vector<int>(16)}), "81 'monster_ids dc 00 10");
}

TEST(Formatter, AcceptsOnlyTheFormsOfEachWireType) {
  const std::string zeros = " 00 00 00 00 00 00 00 00";
  // Longer forms than needed are accepted and written in the shortest: 200 in four bytes returns
  // as cc c8. The limit is a 32-bit int, so ce 7f ff ff ff passes and ce 80 00 00 00 does not,
  // while 64-bit forms are refused even for zero. The last two values are cut short or absent.
  ExpectWireType<ResponseItemData>(
      "num",
      {{"cc ff", "cc ff"},
       {"cd 00 05", "05"},
       {"ce 7f ff ff ff", "ce 7f ff ff ff"},
       {"e0", "e0"},
       {"d0 df", "d0 df"},
       {"d1 ff 7f", "d1 ff 7f"},
       {"d2 00 00 00 c8", "cc c8"},
       {"d2 80 00 00 00", "d2 80 00 00 00"}},
      {"ce 80 00 00 00", "cf" + zeros, "d3" + zeros, "c0", "c3", "'1", "ca 00 00 00 00", "cd 01", ""});
  ExpectWireType<ResponseParam>("is_encryption", {{"c2", "c2"}, {"c3", "c3"}}, {"01", "c0", "c1"});
  ExpectWireType<RequestNaviBlockData>("lat", {{"ca 42 0e 00 00", "ca 42 0e 00 00"}}, {"cb" + zeros, "00", "c0"});
  // This field accepts a four-byte float but is written as a double: both forms here are 35.5.
  ExpectWireType<ResponseNaviBlockCenterData>("lat", {{"ca 42 0e 00 00", "cb 40 41 c0 00 00 00 00 00"}}, {"00", "c0"});
  ExpectWireType<RequestLoginData>(
      "user_code", {{"c0", "c0"}, {"a0", "a0"}, {"d9 01 61", "'a"}, {"da 00 01 61", "'a"}, {"db 00 00 00 01 61", "'a"}},
      {"c4 01 61", "0c", "a2 61"});
  ExpectWireType<ResponseParam>("data", {{"c0", "c0"}, {"c4 00", "c4 00"}, {"c6 00 00 00 01 07", "c4 01 07"}},
                                {"'a", "90"});
  ExpectWireType<ResponseBattleServerMonsterConnectionData>("port", {{"c0", "c0"}, {"00", "00"}}, {"'1", "cf" + zeros});
  // A list of numbers refuses nil as an element, unlike the lists of strings and records below.
  ExpectWireType<RequestMonsterSellData>("monster_ids", {{"dd 00 00 00 01 07", "91 07"}}, {"91 c0", "80", "92 01"});
  ExpectWireType<ResponseDataBase>("error_messages", {{"94 c0 'a a0 c0", "94 c0 'a a0 c0"}}, {"91 01"});
  // A nil record stays nil in the list, while an empty map becomes a record with its default
  // values.
  ExpectWireType<ResponseItemListData>("items", {{"92 c0 80", "92 c0 82 'item_id 00 'num 00"}}, {"91 90"});
  ExpectWireType<ResponseUseItemData>("item", {{"c0", "c0"}, {"de 00 00", "82 'item_id"}},
                                      {"90", "81 01 01", "81 c0 01"});
  ExpectWireType<LocalDataParam>("data", {{"80", "80"}, {"82 'a 92 01 c3 'b a0", "82 'a 92 01 c3 'b a0"}},
                                 {"81 01 01"});
}

TEST(Formatter, TakesKeysInAnyOrderSkipsStrangersAndKeepsTheLastValue) {
  // The unknown key `extra` holds a map with an array, an empty array and two extension values,
  // all to be stepped over. The two bytes ff at the end lie behind the record and must not be
  // counted as consumed.
  const Bytes bytes = Hex("84 'num 01 'extra 81 'a 93 90 d5 01 02 03 c7 01 05 06 'num 02 'item_id 05   ff ff");
  std::size_t consumed = 0;
  EXPECT_EQ(Encode(*Formatter<ResponseItemData>::Deserialize(bytes, consumed)), Hex("82 'item_id 05 'num 02"));
  EXPECT_EQ(consumed, bytes.size() - 2);

  // The second record replaces the first as a whole, so the 1 read earlier does not survive and
  // Num is 0.
  EXPECT_EQ(Decode<ResponseUseItemData>(Hex("82 'item 81 'num 01 'item 80"))->Item->Num, 0);
  EXPECT_TRUE(Decode<ResponseItemListData>(Hex("82 'items 91 80 'items c0"))->Items.IsNil());
  // A value of the wrong type is refused even when a later one for the same key would replace it.
  EXPECT_THROW(Decode<ResponseItemData>(Hex("82 'num 'x 'num 02")), DecodeError);
  EXPECT_FALSE(Decode<ResponseItemData>(Hex("c0")));

  // A key matches only as written, letter case and underscores included.
  EXPECT_TRUE(Decode<ResponseItemShopBuyData>(Hex("82 'user_item_list 90 'UserItemList 90"))->UserItems.IsNil());
  EXPECT_FALSE(Decode<ResponseItemShopBuyData>(Hex("81 'userItemList 90"))->UserItems.IsNil());
}

TEST(Formatter, KeylessRecordsAreArrays) {
  std::size_t consumed = 0;
  // Elements of an array that stands for a record without fields are skipped: three elements and
  // the header make five bytes.
  EXPECT_TRUE(Formatter<RequestItemListData>::Deserialize(Hex("93 01 a1 61 c0"), consumed));
  EXPECT_EQ(consumed, 5u);
  EXPECT_THROW(Decode<RequestItemListData>(Hex("80")), DecodeError);
}

TEST(Formatter, SurvivesHugeHeadersAndDeepNesting) {
  // Each header announces 4,294,967,295 elements or bytes and one byte follows. The count has to
  // be checked against the input before any memory is set aside for it.
  for (const std::string form : {"df", "81 'monsters dd", "81 'app_version db", "81 'other c6", "81 'other c9"}) {
    EXPECT_THROW(Decode<ResponseLoginData>(Hex(form + " ff ff ff ff 80")), DecodeError) << form;
  }
  Bytes deep = Hex("82 'other");
  // 200,000 arrays, each inside the one before. A reader that called itself for each level could
  // run out of stack, and reading `num` afterwards shows that the skip ended at the right byte.
  deep.insert(deep.end(), 200'000, 0x91);
  std::ranges::copy(Hex("c0 'num 07"), std::back_inserter(deep));
  EXPECT_EQ(Decode<ResponseItemData>(deep)->Num, 7);
  EXPECT_THAT(ToLogJson(deep), testing::EndsWith(R"(]],"num":7})"));
}

TEST(LogJson, MasksSecretsAtEveryDepthAndShowsBytesAsALength) {
  // The list puts a map inside an array, so the masking has to reach nested keys. The byte ff is
  // the number -1, and the quote in "q must be escaped.
  EXPECT_EQ(ToLogJson(Hex("83 'session 'abc 'data c4 02 01 02 'list 93 ff '\"q 84 'key 'k 'iv 'v 'user_code 91 'c "
                          "'takeover_password 'p")),
            R"({"session":"***","data":"<2 bytes>","list":[-1,"\"q",)"
            R"({"key":"***","iv":"***","user_code":"***","takeover_password":"***"}]})");
  // The header promises nine characters and three follow, "sec". The part that did arrive must
  // stay out of the log as well.
  EXPECT_THAT(ToLogJson(Hex("81 'key a9 73 65 63")), testing::Not(testing::HasSubstr("sec")));
}

}  // namespace
}  // namespace fk
