/*
 * Declares a window for one block whose caller supplies the block's info, the influence that has
 * the advantage and whether the block is cleared. Separate private steps deal with the rewards,
 * the holder, the ranking and the player's own rank.
 */
#pragma once

#include "model/home/home_block_detail_model.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIBlockDetailRewardIcon;

// A block's address, rewards, holder and ranking, and the way into its field.
class UIHomeBlockDetailWindow : public UIBase {
  FK_TYPE(UIHomeBlockDetailWindow);

 public:
  static constexpr int CATEGORY_NUM = 910;
  // A pattern and not yet a sprite name: {0} has to be filled in first.
  static constexpr char EMBLEM_SPRITE_NAME[] = "smallemblem_{0}";

  // One row of the ranking.
  struct UserRankingObjects {
    FK_TYPE(UserRankingObjects);

    Ref<Label> userNameLabel;
    Ref<Label> userPointLabel;
    Ref<Sprite> userInfluenceSprite;
  };

  using UIBase::Open;
  // This overload would hide the inherited Open on its own; the using-declaration above keeps both
  // callable on this class.
  void Open(const HomeBlockDetailModelInfo& info, eInfluenceType advantageInfluenceId, bool isCleared);
  void Initialize(const HomeBlockDetailModelInfo& info, eInfluenceType advantageInfluenceId, bool isCleared);

  void OnClickBattle();
  void OnClickCancel() { Close(); }

 private:
  void ShowRewards(const std::vector<HomeBlockRewardInfo>& rewards, bool isCleared);
  void ShowHolder(eInfluenceType influence);
  void ShowRanking(const HomeBlockDetailModelInfo& info);
  void ShowOwnRank(const HomeBlockDetailModelInfo& info);

  Ref<Label> m_addressLabel;
  Ref<Sprite> m_clearedIconSprite;
  Ref<Grid> m_rewardIconGrid;
  TemplatePtr m_iconPrefab;
  Ref<Label> m_occupationMessageLabel;
  Ref<Sprite> m_advantageInfluenceSprite;
  Ref<Label> m_rankingUserNumLabel;
  std::vector<UserRankingObjects> m_rankingObjects;
  Ref<Label> m_selfUserNameLabel;
  Ref<Label> m_selfRankLabel;
  Ref<Label> m_selfPointLabel;
  std::vector<Ref<UIBlockDetailRewardIcon>> m_rewardIconList;
};

}  // namespace fk
