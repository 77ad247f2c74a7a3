#pragma once

#include <memory>

#include "engine/api.h"
#include "model/master/icon_master_model.h"
#include "model/master/item_master_model.h"
#include "model/master/monster_master_model.h"

namespace fk {

// The square icon of a species or a kind of item: background, picture, frame and a monster's badges.
class UIIcon : public Component {
  FK_TYPE(UIIcon);

 public:
  static constexpr char ITEM_FRAME_NAME[] = "frame_item";
  static constexpr char ITEM_BACK_SPRITE_NAME[] = "bg_item";
  static constexpr char MONSTER_FRAME_NAME[] = "frame_monster_{0}";
  static constexpr char MONSTER_TYPE_SPRITE_NAME[] = "class_{0}";
  static constexpr char MONSTER_ATTR_SPRITE_NAME[] = "attribute_{0}";
  static constexpr char MONSTER_BACK_SPRITE_NAME[] = "bg_monster_{0}";
  // The size of the artwork at scale 1.
  static constexpr float ICON_BASE_WIDTH = 131, ICON_BASE_HEIGHT = 131;

  // Null changes nothing.
  void SetIcon(std::shared_ptr<fk::MonsterData> monsterData);
  void SetIcon(std::shared_ptr<fk::ItemData> itemData);
  void SetMonsterIcon(int iconId);
  void SetItemIcon(int iconId);
  // An item's picture and frame, without a background.
  void SetIconByIconId(int iconId);
  // Shows afresh what it holds.
  void SetIcon();

  void SetBackActive(bool isActive);
  void SetFrameActive(bool isActive);
  void SetSize(int height, int width);
  void SetSpritesDepth(int backSpriteDepth);

  const std::shared_ptr<fk::IconData>& IconData() const { return m_iconData; }
  const std::shared_ptr<fk::MonsterData>& MonsterData() const { return m_monsterData; }
  const std::shared_ptr<fk::ItemData>& ItemData() const { return m_itemData; }
  bool IsMonsterIcon() const { return m_monsterData != nullptr; }
  bool IsItemIcon() const { return m_itemData != nullptr; }
  Sprite* IconSprite() const { return m_iconSprite; }
  int IconWidth() const { return m_width; }
  int IconHeight() const { return m_height; }

 private:
  void Resize();
  void SetSpriteActive();
  void SetCommonSprite();
  void SetMonsterInfo();
  void LoadIcon();
  // The picture of the icon data, from its atlas.
  bool IsPictureShown() const;

  int m_width = 130, m_height = 130;
  bool m_viewIconBack = true, m_viewIconFrame = true;
  Ref<Sprite> m_iconSprite, m_backSprite, m_frameSprite, m_monsterTypeSprite, m_monsterAttrSprite;
  std::shared_ptr<fk::IconData> m_iconData;
  std::shared_ptr<fk::MonsterData> m_monsterData;
  std::shared_ptr<fk::ItemData> m_itemData;
  Lifetime m_loading;
  // The bundle and asset of the atlas that the icon sprite has.
  std::pair<std::string, std::string> m_shownAtlas;
};

}  // namespace fk
