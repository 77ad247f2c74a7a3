#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

class BalanceCounter;

// The bar at the top of the main scenes: who the player is, their balances, and the ways to presents and news.
class UIHeader : public UIBase {
  FK_TYPE(UIHeader);

 public:
  static constexpr char EMBLEM_ICON_NAME[] = "header_emblem_{0}";

  void Open() override;
  void UpdateNickname(const std::string& nickname);

  void OnClickPresent();
  void OnClickRanking();
  void OnClickNotice();
  void OnClickColorStonePlus();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { UnloadSFX(); }
  // On opening, and whenever day turns to night or night to day.
  virtual void OnRefreshHeaderSprites() {}
  // On opening, and whenever the player's record changes.
  virtual void UpdateUserInfo();

 private:
  void InitAnimationData();
  std::vector<Define::Sound> CounterSounds() const;
  Routine LoadSFX();
  void UnloadSFX();

  // Any of these may be absent.
  Ref<Sprite> m_emblemSprite;
  Ref<Label> m_nicknameLabel;
  Ref<BalanceCounter> m_coin;
  Ref<BalanceCounter> m_colorStone;
  Lifetime m_subscriptions;
};

}  // namespace fk
