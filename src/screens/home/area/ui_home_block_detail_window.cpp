/*
 * Fills the window that describes one block: its address, rewards, holder, ranking and the
 * player's own rank. UIHomeArea calls Open with the answered detail, and Initialize passes it on
 * to one Show method for each part. Each of them sets its whole part anew, including what is to be
 * hidden, so nothing remains from a block shown earlier. Fixed wording comes from the master texts
 * through Text; names and addresses from the data go through Label::Escape before they reach a
 * label.
 */
#include "screens/home/area/ui_home_block_detail_window.h"

#include "app/audio/audio_manager.h"
#include "app/state/game_state_mgr.h"
#include "app/widgets/ui_utility.h"
#include "model/account/user_model.h"
#include "screens/home/area/ui_block_detail_reward_icon.h"
#include "ui/framework/text/text_setter.h"

namespace fk {
namespace {

// Text ids within the window's category. The four holder texts must stay in a row in the order of
// the influences, because ShowHolder computes its id from kHeldByRed.
enum TextId {
  kNoAddress = 2,
  kHeldByRed = 6,  // then blue, green and black
  kHeldByNobody = 10,
  kUserCount = 12,
  kEmptyRow = 13,
  kPoints = 14,
  kUnranked = 15,
  kOwnRank = 16,
};

std::string Text(int id) { return MasterText(UIHomeBlockDetailWindow::CATEGORY_NUM, id); }

void ShowEmblem(Sprite* sprite, eInfluenceType influence) {
  // The zero influence means nobody, and hides the emblem.
  sprite->GetNode()->SetActive(influence != eInfluenceType{});
  UIUtility::SetSpriteName(sprite, Format(UIHomeBlockDetailWindow::EMBLEM_SPRITE_NAME, static_cast<int>(influence)),
                           true);
}

}  // namespace

FK_COMPONENT(UIHomeBlockDetailWindow, UIBase) {
  FK_FIELDS(m_addressLabel, m_clearedIconSprite, m_rewardIconGrid, m_iconPrefab, m_occupationMessageLabel,
            m_advantageInfluenceSprite, m_rankingUserNumLabel, m_rankingObjects, m_selfUserNameLabel, m_selfRankLabel,
            m_selfPointLabel);
  FK_HANDLERS(OnClickBattle, OnClickCancel);
}

void UIHomeBlockDetailWindow::UserRankingObjects::Describe(Schema<UserRankingObjects>& schema) {
  FK_FIELDS(userNameLabel, userPointLabel, userInfluenceSprite);
}

void UIHomeBlockDetailWindow::Open(const HomeBlockDetailModelInfo& info, eInfluenceType advantageInfluenceId,
                                   bool isCleared) {
  // The base window opens first, and is filled straight after in the same call.
  Open();
  Initialize(info, advantageInfluenceId, isCleared);
}

void UIHomeBlockDetailWindow::Initialize(const HomeBlockDetailModelInfo& info, eInfluenceType advantageInfluenceId,
                                         bool isCleared) {
  m_addressLabel->SetText(info.Address.empty() ? Text(kNoAddress) : Label::Escape(info.Address));
  ShowRewards(info.Rewards, isCleared);
  ShowHolder(advantageInfluenceId);
  ShowRanking(info);
  ShowOwnRank(info);
}

void UIHomeBlockDetailWindow::ShowRewards(const std::vector<HomeBlockRewardInfo>& rewards, bool isCleared) {
  m_clearedIconSprite->GetNode()->SetActive(isCleared);
  // Icons are only ever added. With three icons and two rewards, the third is hidden below, and
  // the grid is laid out again afterwards.
  while (m_rewardIconList.size() < rewards.size()) {
    m_rewardIconList.push_back(m_iconPrefab->Instantiate<UIBlockDetailRewardIcon>(m_rewardIconGrid->GetNode()));
  }
  for (std::size_t i = 0; i < m_rewardIconList.size(); ++i) {
    m_rewardIconList[i]->GetNode()->SetActive(i < rewards.size());
    if (i < rewards.size()) m_rewardIconList[i]->SetIcon(rewards[i], isCleared);
  }
  m_rewardIconGrid->Reposition();
}

void UIHomeBlockDetailWindow::ShowHolder(eInfluenceType influence) {
  ShowEmblem(m_advantageInfluenceSprite, influence);
  // The range is checked before the id is computed, so an unknown influence reads as held by
  // nobody. Influence 2 gives 6 + 2 - 1 = 7, the text for blue.
  const bool isHeld = influence >= eInfluenceType::eRED && influence <= eInfluenceType::eBLACK;
  m_occupationMessageLabel->SetText(Text(isHeld ? kHeldByRed + static_cast<int>(influence) - 1 : kHeldByNobody));
}

void UIHomeBlockDetailWindow::ShowRanking(const HomeBlockDetailModelInfo& info) {
  m_rankingUserNumLabel->SetText(Format(Text(kUserCount), info.TotalUserNum));
  // The number of rows is fixed by the window, not by the data: further entries are not shown, and
  // rows without an entry get the placeholder text and no emblem.
  for (std::size_t i = 0; i < m_rankingObjects.size(); ++i) {
    const UserRankingObjects& row = m_rankingObjects[i];
    const HomeBlockUserRankInfo* entry = i < info.Rankings.size() ? &info.Rankings[i] : nullptr;
    row.userNameLabel->SetText(entry ? Label::Escape(entry->UserName) : Text(kEmptyRow));
    // FormatArg gives both branches one type, so a number or the placeholder can go into the same
    // pattern.
    row.userPointLabel->SetText(Format(Text(kPoints), entry ? FormatArg(entry->Point) : Text(kEmptyRow)));
    ShowEmblem(row.userInfluenceSprite, entry ? entry->InfluenceType : eInfluenceType{});
  }
}

void UIHomeBlockDetailWindow::ShowOwnRank(const HomeBlockDetailModelInfo& info) {
  // Rank 0 stands for a player without a rank, who gets a text in place of the number; the points
  // are shown either way.
  m_selfRankLabel->SetText(Format(Text(kOwnRank), info.MyRank == 0 ? Text(kUnranked) : std::to_string(info.MyRank)));
  m_selfUserNameLabel->SetText(Label::Escape(UserModel::GetModel()->Self()->Nickname));
  m_selfPointLabel->SetText(Format(Text(kPoints), info.MyPoint));
}

void UIHomeBlockDetailWindow::OnClickBattle() {
  AudioManager::Play(Define::Sound::TransitionToField);
  // No block is passed along here: UIHomeArea stored the selected block's id in UserModel before
  // it opened this window.
  GameStateMgr::instance()->ChangeScene(Define::Scene::FIELD);
}

}  // namespace fk
