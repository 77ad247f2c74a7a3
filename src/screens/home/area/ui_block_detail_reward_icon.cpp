/*
 * Shows one block reward as an icon, with a mark over it once the block is cleared. SetIcon
 * creates the icon on its first call and refills the same one later.
 */
#include "screens/home/area/ui_block_detail_reward_icon.h"

#include "model/master/item_master_model.h"
#include "model/master/monster_master_model.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

FK_COMPONENT(UIBlockDetailRewardIcon, Component) {
  FK_FIELDS(m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth, m_iconDepth, m_getSprite);
}

void UIBlockDetailRewardIcon::SetIcon(const HomeBlockRewardInfo& info, bool isCleared) {
  if (!m_icon) CreateIcon();
  // The reward id counts within its type, so the type decides which master table it is looked up
  // in.
  if (info.Type == ApiDefine::BlockClearRewardType::Item) {
    m_icon->SetIcon(ItemMasterModel::GetModel()->GetItemData(info.RewardId));
  } else if (info.Type == ApiDefine::BlockClearRewardType::Monster) {
    m_icon->SetIcon(MonsterMasterModel::GetModel()->GetData(info.RewardId));
  }
  m_getSprite->GetNode()->SetActive(isCleared);
}

void UIBlockDetailRewardIcon::CreateIcon() {
  m_icon = m_iconPrefab->Instantiate<UIIcon>(m_iconRoot);
  // Size, depth, back and frame do not depend on the reward, so they are set once here.
  m_icon->SetSize(m_iconHeight, m_iconWidth);
  m_icon->SetSpritesDepth(m_iconDepth);
  m_icon->SetBackActive(true);
  m_icon->SetFrameActive(true);
}

}  // namespace fk
