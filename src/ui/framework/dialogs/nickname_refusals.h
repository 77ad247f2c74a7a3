#pragma once

#include "model/master/text_master_model.h"
#include "net/client/api_callbacks.h"

namespace fk {

// Tells the player why the server turned their name down.
class NicknameRefusals {
 public:
  static constexpr int CATEGORY_NUM = 121;
  static constexpr int kPlayerLengthMessage = 11, kMonsterLengthMessage = 12;

  NicknameRefusals() = default;
  explicit NicknameRefusals(int lengthMessage) : m_nicknameLengthErrMessage(CATEGORY_NUM, lengthMessage) {}

  // False when the name was not the trouble.
  bool Explain(const ResponseDataBase* reply) const;

 private:
  TextLoader m_ngWordTitle{CATEGORY_NUM, 0}, m_ngWordMessage{CATEGORY_NUM, 1};
  TextLoader m_nicknameLengthErrTitle{CATEGORY_NUM, 10}, m_nicknameLengthErrMessage{CATEGORY_NUM, kPlayerLengthMessage};
};

}  // namespace fk
