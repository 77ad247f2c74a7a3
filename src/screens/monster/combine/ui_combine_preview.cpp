/*
 * Draws the expected outcome of a combination and animates towards it. InitializeUI sets the base
 * monster and the starting values, and must come before UpdateCombinePreview, which does nothing
 * without a base. Each update works out target values and starts a count whose steps go through
 * Show, the one place that stores m_shown and refreshes the gauges, stats and price. Since m_shown
 * follows each step, a count that is interrupted carries on from where it was. Subclasses change
 * the experience, the affordability test and the reaction to a level gain.
 */
#include "screens/monster/combine/ui_combine_preview.h"

#include "app/widgets/ui_utility.h"
#include "model/account/user_model.h"
#include "model/monster/combine_monster_model.h"
#include "screens/monster/portrait/monster_portrait.h"

namespace fk {

namespace {

// Clamping the progress keeps an easing curve that overshoots from passing the target: from 100 to
// 200, a progress of 0.25 gives 125 and 1.1 gives 200.
int CountTowards(int start, int target, float progress) {
  return ToInt(Lerp(static_cast<float>(start), static_cast<float>(target), std::clamp(progress, 0.0f, 1.0f)));
}

void SetStyle(const TextSetterData& text, const LabelStyle& style) {
  if (text.target) style.SetLabelStyle(text.target->Get<Label>());
}

}  // namespace

using StatTexts = UICombinePreview::StatTexts;

FK_RECORD(StatTexts) { FK_FIELDS(m_before, m_after, m_afterDiff); }

FK_COMPONENT(UICombinePreview, Component) {
  FK_FIELDS(m_portrait, m_monsterNameLabel, m_beforeExpGauge, m_afterExpGauge, m_beforeLvText, m_afterLvText,
            m_priceText, m_restExpText, m_statTexts);
  FK_FIELDS(m_normalLabelColor, m_powerupLabelStyle, m_normalCoinLabelColor, m_enoughCoinLabelColor,
            m_previewAnimation);
}

void UICombinePreview::InitializeUI(MonsterModelInfoPtr base) {
  // The running count reads m_baseMonsterInfo in its steps, so it has to stop before the base
  // changes or becomes null.
  m_animationCoroutine.Stop();
  m_baseMonsterInfo = std::move(base);
  if (!m_baseMonsterInfo) return;
  const MonsterModelInfo& monster = *m_baseMonsterInfo;

  m_monsterNameLabel->SetText(Label::Escape(monster.DispName()));
  m_portrait->SetMonster(monster);
  m_beforeLvText.ExecTextSetterFormat(monster.Level);
  // Stays so when the experience table cannot be read.
  m_afterLvText.ExecTextSetterFormat(monster.Level);
  const Stats stats = BaseStats();
  // m_statTexts needs an entry for each of the four stats, in the order of Stats; at() throws when
  // one is missing.
  for (size_t i = 0; i < stats.size(); ++i) m_statTexts.at(i).m_before.ExecTextSetterFormat(stats[i]);

  // A span kept from the previous monster might contain the new experience as well, and would then
  // be used with the wrong table. m_shownLevel is set before Show so that a switch to a higher
  // monster does not count as a level gain.
  m_shownSpan.reset();
  m_shownLevel = monster.Level;
  Show({.stats = StatsAtLevel(monster.Level).value_or(stats), .exp = monster.Exp});
  // Changes only the starting point of the next count, which begins at the current HP and the
  // monster's own stats. The labels keep what Show has just drawn until then.
  m_shown.stats = {monster.CurrentHp(), monster.Attack, monster.Defense, monster.Ap};
}

void UICombinePreview::UpdateCombinePreview() {
  if (!m_baseMonsterInfo) return;
  const int exp = PreviewExp();
  const std::optional<ExpSpan> span = ExpSpan::Find(*m_baseMonsterInfo, exp);
  // If the span or the stats cannot be read, no new count starts and the values already shown
  // stay.
  if (const std::optional<Stats> stats = span ? StatsAtLevel(span->LevelAt(exp)) : std::nullopt) {
    StartPreviewAnimation({*stats, exp, CombineMonsterModel::GetModel()->CalcCombinePrice()});
  }
}

// Judges by the experience that the count is heading for, not by what the labels show at the
// moment. Without a base it also answers true.
bool UICombinePreview::IsPreviewLevelMax() const {
  const std::optional<ExpSpan> span =
      m_baseMonsterInfo ? ExpSpan::Find(*m_baseMonsterInfo, PreviewExp()) : std::nullopt;
  return !span || span->isLevelMax;
}

int UICombinePreview::CalcCombineExp() const { return CombineMonsterModel::GetModel()->CalcCombineExp(false); }

bool UICombinePreview::IsAffordable(int price) const { return UserModel::GetModel()->Self()->Coin >= price; }

// Needs a base, which its callers check first. The sum is made in double, since two large int
// values could overflow.
int UICombinePreview::PreviewExp() const {
  return ToInt(static_cast<double>(m_baseMonsterInfo->Exp) + CalcCombineExp());
}

UICombinePreview::Stats UICombinePreview::BaseStats() const {
  return {m_baseMonsterInfo->MaxHp, m_baseMonsterInfo->Attack, m_baseMonsterInfo->Defense, m_baseMonsterInfo->Ap};
}

// Logs and returns nothing when the species or its row is missing. InitializeUI then falls back to
// the monster's own stats, while UpdateCombinePreview leaves the display alone.
std::optional<UICombinePreview::Stats> UICombinePreview::StatsAtLevel(int level) const {
  const auto species = m_baseMonsterInfo->Master();
  if (const auto row =
          species ? ParameterMasterModel::GetModel()->GetParameter(species->MstParametersId, level) : nullptr) {
    return Stats{row->Hp, row->Attack, row->Defense, row->Ap};
  }
  Log::Error(Format("Species {0} has no parameters for level {1}", m_baseMonsterInfo->MasterId, level));
  return std::nullopt;
}

void UICombinePreview::StartPreviewAnimation(const Values& target) {
  // The start is copied into the lambda because Show overwrites m_shown at every step; reading the
  // member here would make the starting point move along with the count.
  const auto step = [this, start = m_shown, target](float progress) {
    Values values{.exp = CountTowards(start.exp, target.exp, progress),
                  .price = CountTowards(start.price, target.price, progress)};
    for (size_t i = 0; i < values.stats.size(); ++i) {
      values.stats[i] = CountTowards(start.stats[i], target.stats[i], progress);
    }
    Show(values);
  };
  // Two counts at once would both write m_shown and the labels.
  m_animationCoroutine.Stop();
  m_animationCoroutine = StartRoutine(m_previewAnimation.StartAnimation(Bind(this, step)));
}

void UICombinePreview::Show(const Values& values) {
  m_shown = values;
  UpdateExpGaugeUI(values.exp);
  const Stats base = BaseStats();
  for (size_t i = 0; i < base.size(); ++i) UpdateAfterStatLabel(m_statTexts.at(i), values.stats[i], base[i]);
  UpdatePriceLabel(values.price);
}

// The span moves only once the experience has left it, so a gauge that rose to a threshold stays full.
void UICombinePreview::UpdateExpGaugeUI(int exp) {
  // Contains includes both ends. With thresholds 100 and 250, an experience of 250 keeps its span,
  // so the progress is 1 and the rest 0, while 251 moves on. A span at the maximum reports the top
  // level for any experience, so it is looked up anew each time; otherwise the level could not
  // drop again when the count runs downwards.
  if (!m_shownSpan || m_shownSpan->isLevelMax || !m_shownSpan->Contains(exp)) {
    m_shownSpan = ExpSpan::Find(*m_baseMonsterInfo, exp);
  }
  if (!m_shownSpan) return;
  // Once the span has moved above the base's experience, Progress clamps this to 0 and only the
  // other gauge has a length.
  UIUtility::SetProgress(m_beforeExpGauge, m_shownSpan->Progress(m_baseMonsterInfo->Exp));
  UIUtility::SetProgress(m_afterExpGauge, m_shownSpan->Progress(exp));
  m_restExpText.ExecTextSetterFormat(m_shownSpan->Rest(exp));

  const int level = m_shownSpan->LevelAt(exp);
  m_afterLvText.ExecTextSetterFormat(level);
  SetStyle(m_afterLvText, level > m_baseMonsterInfo->Level ? m_powerupLabelStyle : m_normalLabelColor);
  // The exchange stores the new level and returns the old one, so a falling level is recorded
  // silently and several levels gained in one step give a single call.
  if (level > std::exchange(m_shownLevel, level)) OnLevelUp();
}

void UICombinePreview::UpdateAfterStatLabel(const StatTexts& texts, int value, int baseValue) const {
  const bool isRaised = value > baseValue;
  const TextSetterData& text = isRaised && texts.m_afterDiff.target ? texts.m_afterDiff : texts.m_after;
  // Passes both the value and the rise, such as 120 and 20 for a base of 100, whichever text was
  // chosen.
  text.ExecTextSetterFormat(value, value - baseValue);
  SetStyle(text, isRaised ? m_powerupLabelStyle : m_normalLabelColor);
}

void UICombinePreview::UpdatePriceLabel(int price) const {
  if (!m_priceText.target) return;
  m_priceText.ExecTextSetterFormat(std::max(0, price));
  // Tests the price counted so far, so with 500 coins and a count from 0 to 800 the style changes
  // once the label passes 500.
  SetStyle(m_priceText, IsAffordable(price) ? m_normalCoinLabelColor : m_enoughCoinLabelColor);
}

}  // namespace fk
