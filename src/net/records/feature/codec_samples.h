#pragma once

#include "net/records/account/envelopes.h"

namespace fk::codec_samples {

// What the test server's endpoints begin with.
inline constexpr char kTestServerPath[] = "/codec-test";

// A flat sample record for the codec test scene.
struct Person {
  int Age = 0;
  WireText Name;

  static void Keys(auto& self, auto&& key) {
    key("age", self.Age);
    key("name", self.Name);
  }
};

// A sample record with a list.
struct ClassMate {
  int Num = 0;
  WireList<Person> People;

  static void Keys(auto& self, auto&& key) {
    key("num", self.Num);
    key("people", self.People);
  }
};

// The smallest sample record.
struct MsgTestClass {
  bool compact = false;
  int schema = 0;

  static void Keys(auto& self, auto&& key) {
    key("compact", self.compact);
    key("schema", self.schema);
  }
};

// A monster as the test server reports it.
struct ResponseMonster {
  int Id = 0;
  int Level = 0;
  WireText Name;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("level", self.Level);
    key("name", self.Name);
  }
};

// The test server's reply.
struct ResponseUserCreateParam : ResponseDataBase {
  int UserId = 0;
  WireList<ResponseMonster> Monsters;

  static void Keys(auto& self, auto&& key) {
    key("user_id", self.UserId);
    key("monsters", self.Monsters);
    ResponseDataBase::Keys(self, key);
  }
};

// The request to the test server.
struct RequestParam2 {
  WireText NickName;
  int InfluenceId = 0;

  static void Keys(auto& self, auto&& key) {
    key("nickname", self.NickName);
    key("influence_id", self.InfluenceId);
  }
};

}  // namespace fk::codec_samples
