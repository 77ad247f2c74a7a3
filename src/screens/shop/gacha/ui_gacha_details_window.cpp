/*
 * Shows the name and period of a gacha, then requests its rates and lists them when the reply
 * comes. OnGachaDetails adds up the weights, merges the entries by name and makes one row for
 * each, with its share of the total.
 */
#include "screens/shop/gacha/ui_gacha_details_window.h"

#include <algorithm>
#include <numeric>

#include "net/client/api_caller.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

FK_COMPONENT(UIGachaDetailsItem, Component) { FK_FIELDS(m_icons, m_monsterNameText, m_percentText); }

// `mData` must not be null; MergeByName keeps that rule by dropping entries without master data.
void UIGachaDetailsItem::Init(const std::shared_ptr<MonsterData>& mData, float drawPercentage) {
  m_icons->SetIcon(mData);
  m_monsterNameText.ExecTextSetterFormat(mData->Name);
  m_percentText.ExecTextSetterFormat(drawPercentage * 100);
}

FK_COMPONENT(UIGachaDetailsWindow, UIBase) {
  FK_FIELDS(m_itemPrefab, m_itemScroll, m_itemGrid, m_gachaNameText, m_durationText);
  FK_HANDLERS(OnCloseButton);
}

std::vector<UIGachaDetailsWindow::MonsterDetail> UIGachaDetailsWindow::MergeByName(
    const ResponseGachaDetailData& reply) {
  std::vector<MonsterDetail> details;
  for (const ResponseGachaDetailItem& entry : reply.GachaDetailList) {
    const auto monster = MonsterMasterModel::GetModel()->GetData(entry.MonsterId);
    if (!monster) continue;
    // Names keep the order of their first entry, and that entry's species supplies the icon. Two
    // entries of one name with rates 30 and 20 become one detail with rate 50.
    const auto known = std::ranges::find(details, monster->Name, &MonsterDetail::name);
    if (known != details.end()) {
      known->rate += entry.Rate;
    } else {
      details.push_back({monster->Name, monster, entry.Rate});
    }
  }
  return details;
}

float UIGachaDetailsWindow::Share(int rate, int64_t total) {
  // Dividing as integers would give 0 for any rate below the total; as doubles, 50 of 1000 gives
  // 0.05, which the row shows as 5.
  return total == 0 ? 0.0f : static_cast<float>(static_cast<double>(rate) / static_cast<double>(total));
}

void UIGachaDetailsWindow::Open(const GachaModelListInfo& gachaInfo) {
  UIBase::Open();
  Initialize(gachaInfo);
}

void UIGachaDetailsWindow::Initialize(const GachaModelListInfo& gachaInfo) {
  m_gachaNameText.ExecTextSetterFormat(gachaInfo.Name);
  // A gacha with only one of the two times counts as having no period, and the duration text is
  // hidden.
  const bool hasPeriod = gachaInfo.StartTime && gachaInfo.EndTime;
  if (hasPeriod) m_durationText.ExecTextSetterFormat(*gachaInfo.StartTime, *gachaInfo.EndTime);
  if (m_durationText.target) m_durationText.target->SetActive(hasPeriod);
  ApiCaller::GachaDetailAsync(gachaInfo.MstGachaId,
                              Bind(this, [this](const ResponseGachaDetailData& reply) { OnGachaDetails(reply); }));
}

void UIGachaDetailsWindow::OnGachaDetails(const ResponseGachaDetailData& reply) {
  // The sum is 64-bit so that many int rates cannot overflow it. It covers the whole reply: with
  // rates 60, 30 and 10, the last of an unknown species, the rows show 60 and 30 percent.
  const int64_t total =
      std::accumulate(reply.GachaDetailList.begin(), reply.GachaDetailList.end(), int64_t{0},
                      [](int64_t sum, const ResponseGachaDetailItem& entry) { return sum + entry.Rate; });
  m_itemGrid->GetNode()->DestroyChildren();
  for (const MonsterDetail& detail : MergeByName(reply)) {
    m_itemPrefab->Instantiate<UIGachaDetailsItem>(m_itemGrid->GetNode())->Init(detail.mData, Share(detail.rate, total));
  }
  // The rows are laid out first, so that the scroll is reset against their final places.
  m_itemGrid->Reposition();
  m_itemScroll->ResetPosition();
}

}  // namespace fk
