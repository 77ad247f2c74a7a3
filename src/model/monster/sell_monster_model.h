/*
 * Declares the state behind selling monsters: a limited selection, its price and the outcome of
 * the last sale. A caller edits the selection, reads the price, and requests the sale with ids
 * that it passes itself.
 */
#pragma once

#include "model/model_base.h"
#include "model/monster/monster_selection.h"

namespace fk {

// The coins that a sale earned, and the balance after it.
struct SellMonsterModelInfo {
  int SellCoin = 0;
  int UserCoin = 0;
};

// The monsters picked for sale, their price, and the result, which the screen applies.
class SellMonsterModel : public ObservableModel<SellMonsterModel> {
 public:
  static constexpr int SELL_COUNT_MAX = 10;

  MonsterSelection::ChangeEvent OnAddedSellMonster;
  MonsterSelection::ChangeEvent OnRemovedSellMonster;

  const MonsterModelInfoList& SelectedSellMonsters() const { return m_selection.monsters; }
  // Replaces the whole list with no check for the limit or duplicates, and raises no event.
  void SetSelectedSellMonsters(MonsterModelInfoList monsters) { m_selection.monsters = std::move(monsters); }
  void AddSellMonster(MonsterModelInfoPtr monster, bool notify = true);
  void RemoveSellMonster(MonsterModelInfoPtr monster, bool notify = true);

  int CalcSellPrice() const { return CalcSellPrice(m_selection.monsters); }
  static int CalcSellPrice(const MonsterModelInfoList& monsters);

  // The selection is neither read nor cleared by this.
  void RequestSellMonster(const std::vector<int>& sellIds, ApiSuccess<SellMonsterModelInfo> onSuccess = {},
                          ApiError onError = {});
  // Empty until a sale succeeds; a later failure leaves the previous result in place.
  const std::optional<SellMonsterModelInfo>& LastReceivedSellData() const { return m_lastReceivedSellData; }

 private:
  // The texts follow the field order of MonsterSelection: duplicate, over the limit, not selected.
  MonsterSelection m_selection{SELL_COUNT_MAX, "指定したモンスターは既に選択済みです。",
                               "一度に選択できるモンスターの数が上限を超えました。",
                               "指定した売却モンスターは選択されていません。"};
  std::optional<SellMonsterModelInfo> m_lastReceivedSellData;
};

}  // namespace fk
