/*
 * Draws a square icon from layered sprites for a monster, an item or a bare item picture. The
 * setters look up the icon data by id and end in the parameterless SetIcon, which sizes the node,
 * dresses the background, frame and badges, and loads the picture last. Setting monster data
 * clears the item data and the reverse, and whichever is held decides the sprite names. The atlas
 * may come later, so LoadIcon ties its callback to m_loading and notes in m_shownAtlas what the
 * sprite holds, which lets a later icon skip the load.
 */
#include "ui/framework/icons/ui_icon.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/core/logger.h"
#include "app/widgets/ui_utility.h"

namespace fk {
namespace {

// Puts the enum's number into the pattern: 2 turns "bg_monster_{0}" into bg_monster_2.
std::string Numbered(const char* pattern, auto enumValue) { return Format(pattern, static_cast<int>(enumValue)); }

}  // namespace

FK_COMPONENT(UIIcon, Component) {
  FK_FIELDS(m_width, m_height, m_viewIconBack, m_viewIconFrame, m_iconSprite, m_backSprite, m_frameSprite,
            m_monsterTypeSprite, m_monsterAttrSprite);
}

// A list that is refreshed gives most of its icons the species that they show already, whose picture stays.
void UIIcon::SetIcon(std::shared_ptr<fk::MonsterData> monsterData) {
  // The same object alone is not enough to stop here: if its atlas is still on the way or failed
  // to load, the icon goes through the whole refresh again.
  if (!monsterData || (monsterData == m_monsterData && IsPictureShown())) return;
  m_monsterData = std::move(monsterData);
  m_itemData = nullptr;
  SetMonsterIcon(m_monsterData->MstMonsterIconsId);
}

void UIIcon::SetIcon(std::shared_ptr<fk::ItemData> itemData) {
  if (!itemData) return;
  m_monsterData = nullptr;
  m_itemData = std::move(itemData);
  SetItemIcon(m_itemData->MstItemIconsId);
}

void UIIcon::SetMonsterIcon(int iconId) {
  m_iconData = MonsterIconMasterModel::GetModel()->GetIconData(iconId);
  // A missing record only warns. The refresh still runs, and LoadIcon then stops before it reads
  // the null data.
  if (!m_iconData) Logger::Warning(Format("Not found Monster icon data | id: {0}", iconId));
  SetIcon();
}

void UIIcon::SetItemIcon(int iconId) {
  m_iconData = ItemIconMasterModel::GetModel()->GetIconData(iconId);
  if (!m_iconData) Logger::Warning(Format("Not found Item icon data | id: {0}", iconId));
  SetIcon();
}

void UIIcon::SetIconByIconId(int iconId) {
  // Both are cleared first so that the refresh inside SetItemIcon does not dress the icon as the
  // monster or item held before.
  m_monsterData = nullptr;
  m_itemData = nullptr;
  SetItemIcon(iconId);
  SetBackActive(true);
  SetFrameActive(true);
  // Has to come after SetItemIcon, whose refresh finds neither monster nor item and gives the
  // frame an empty name.
  UIUtility::SetSpriteName(m_frameSprite, ITEM_FRAME_NAME);
}

void UIIcon::SetIcon() {
  Resize();
  SetSpriteActive();
  SetCommonSprite();
  SetMonsterInfo();
  LoadIcon();
}

void UIIcon::SetBackActive(bool isActive) {
  m_viewIconBack = isActive;
  SetSpriteActive();
}

void UIIcon::SetFrameActive(bool isActive) {
  m_viewIconFrame = isActive;
  SetSpriteActive();
}

// Height comes before width here.
void UIIcon::SetSize(int height, int width) {
  m_height = height;
  m_width = width;
  Resize();
}

void UIIcon::SetSpritesDepth(int backSpriteDepth) {
  // With a back depth of 10 the frame gets 11, the picture 12 and both badges 13. Sprites that are
  // not assigned are skipped.
  const auto place = [&](Sprite* sprite, int above) {
    if (sprite) sprite->SetDepth(backSpriteDepth + above);
  };
  place(m_backSprite, 0);
  place(m_frameSprite, 1);
  place(m_iconSprite, 2);
  place(m_monsterAttrSprite, 3);
  place(m_monsterTypeSprite, 3);
}

// Scales each axis on its own: a width of 262 and a height of 131 give a scale of 2 by 1.
void UIIcon::Resize() { GetNode()->SetScale(Vec2(m_width, m_height) / Vec2(ICON_BASE_WIDTH, ICON_BASE_HEIGHT)); }

void UIIcon::SetSpriteActive() {
  UIUtility::SetActive(m_backSprite, m_viewIconBack);
  UIUtility::SetActive(m_frameSprite, m_viewIconFrame);
}

void UIIcon::SetCommonSprite() {
  // Both names stay empty when neither a monster nor an item is held.
  std::string back, frame;
  if (IsMonsterIcon()) {
    back = Numbered(MONSTER_BACK_SPRITE_NAME, m_monsterData->Attribute);
    frame = Numbered(MONSTER_FRAME_NAME, m_monsterData->PowerupTimeType);
  } else if (IsItemIcon()) {
    back = ITEM_BACK_SPRITE_NAME;
    frame = ITEM_FRAME_NAME;
  }
  UIUtility::SetSpriteName(m_backSprite, back);
  UIUtility::SetSpriteName(m_frameSprite, frame);
}

void UIIcon::SetMonsterInfo() {
  UIUtility::SetActive(m_monsterTypeSprite, IsMonsterIcon());
  UIUtility::SetActive(m_monsterAttrSprite, IsMonsterIcon());
  if (!IsMonsterIcon()) return;
  UIUtility::SetSpriteName(m_monsterTypeSprite, Numbered(MONSTER_TYPE_SPRITE_NAME, m_monsterData->Type));
  UIUtility::SetSpriteName(m_monsterAttrSprite, Numbered(MONSTER_ATTR_SPRITE_NAME, m_monsterData->Attribute));
}

bool UIIcon::IsPictureShown() const {
  // Compares what the sprite really holds with the current icon data, so it is false until the
  // wanted atlas has arrived.
  return m_iconData && m_shownAtlas.first == m_iconData->AssetBundleName &&
         m_shownAtlas.second == m_iconData->AssetName && m_iconSprite &&
         m_iconSprite->SpriteName() == m_iconData->SpriteName;
}

// An atlas arrives a frame later at the soonest: a pooled icon that is given another monster shows it at once from
// the atlas that it has, and otherwise nothing until the atlas comes, never the monster that it showed before.
void UIIcon::LoadIcon() {
  // Drops the callback of an earlier load, which would otherwise pair its own atlas with the newer
  // m_iconData. It comes before the return below so that an icon without data drops it too.
  m_loading.Renew();
  if (!m_iconData || !m_iconSprite) return;
  std::pair<std::string, std::string> wanted{m_iconData->AssetBundleName, m_iconData->AssetName};
  if (wanted == m_shownAtlas && m_iconSprite->GetAtlas()->Find(m_iconData->SpriteName)) {
    m_iconSprite->SetSpriteName(m_iconData->SpriteName);
    m_iconSprite->GetNode()->SetActive(true);
    return;
  }
  UIUtility::SetActive(m_iconSprite, false);
  AssetBundleManager::LoadAsset<Atlas>(wanted.first, wanted.second, Bind(&m_loading, [this, wanted](AtlasPtr atlas) {
                                         UIUtility::SetActive(m_iconSprite, atlas != nullptr);
                                         if (!atlas || !m_iconSprite) return;
                                         m_iconSprite->SetAtlas(std::move(atlas));
                                         m_iconSprite->SetSpriteName(m_iconData->SpriteName);
                                         // Noted only once the sprite has the atlas. After a
                                         // failed load the old pair stays, and still matches the
                                         // atlas in the sprite.
                                         m_shownAtlas = wanted;
                                       }));
}

}  // namespace fk
