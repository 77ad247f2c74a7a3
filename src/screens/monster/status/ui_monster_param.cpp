/*
 * Fills a detailed monster block from a species, a battle message or the player's own record. The
 * SetParam overloads reduce their source to the same steps: SetMonster, SetStats, SetLevel, SetHp.
 * SetMonster goes first because it stores the id and master data that the stat and level steps
 * read. A name that is not known locally is requested from MonsterNicknameModel and arrives later
 * through its change event, to which the block listens while enabled.
 */
#include "screens/monster/status/ui_monster_param.h"

#include "app/util/format.h"
#include "app/widgets/ui_utility.h"
#include "battle/client/battle_server_struct_extention.h"
#include "model/account/user_model.h"
#include "model/home/home_block_detail_model.h"
#include "model/master/growth_master_models.h"
#include "model/monster/game_timer.h"
#include "model/monster/monster_model.h"
#include "model/monster/monster_nickname_model.h"
#include "ui/framework/widgets/influence_widgets.h"
#include "ui/framework/widgets/ui_gauge.h"

namespace fk {

using namespace UIUtility;

namespace {

// Includes the first request, so at most two retries follow it.
constexpr int kNicknameAttempts = 3;

}  // namespace

FK_COMPONENT(UISkillDetail, Component) { FK_FIELDS(m_skillNameLabel, m_skillDescriptionLabel); }

void UISkillDetail::SetSkill(int skillId) {
  const auto skill = SkillMasterModel::GetModel()->GetData(skillId);
  SetLabel(m_skillNameLabel, skill ? skill->Name : "");
  SetLabel(m_skillDescriptionLabel, skill ? skill->Description : "");
}

FK_COMPONENT(UIMonsterParam, Component) {
  FK_FIELDS(m_nameLabel, m_attackLabel, m_defenseLabel, m_moveRangeLabel, m_currentLevelLabel, m_maxLevelLabel,
            m_needNextLevelExpLabel, m_currentHpLabel, m_maxHpLabel, m_hpLabel, m_currentAddress, m_expGauge, m_hpGauge,
            m_maxLevelObj, m_swichHpSprite, m_skillDetail, m_typeSprite, m_attributeSprite, m_timeTypeSprite,
            m_favoriteSprite, m_isBuffEnable, m_buffedParamLabelColor);
}

void UIMonsterParam::OnCreate() {
  // Taken before SetStats recolours the labels, so that the normal colour can be put back. The
  // black for an absent label is just a filler, as SetStats skips that label.
  std::ranges::transform(StatLabels(), m_defaultStatColors.begin(),
                         [](const Label* label) { return label ? label->GetColor() : Color::Black(); });
}

void UIMonsterParam::OnEnable() {
  MonsterNicknameModel::GetModel()->OnChange += Bind(this, &UIMonsterParam::OnChangeNicknameModel);
}

void UIMonsterParam::OnDisable() { MonsterNicknameModel::GetModel()->OnChange -= this; }

void UIMonsterParam::SetParam(const MonsterData& data, eInfluenceType influenceType) {
  const auto row = ParameterMasterModel::GetModel()->GetParameter(data.MstParametersId, 1);
  const ParameterData first = row ? *row : ParameterData();
  // Id 0 marks a species: UpdateNickname then uses the master name and sends no request, and
  // SetStats never picks the buffed values, which are left at 0 below.
  SetMonster(0, &data, data.MstSkillId, "");
  SetStats({Stat{first.Attack}, Stat{first.Defense}, Stat{first.Ap}});
  SetLevel(1, 0);
  SetHp(first.Hp, first.Hp, 1, static_cast<int>(influenceType));
}

void UIMonsterParam::SetParam(const MonsterInfo& info) {
  using namespace BattleServerStructExtention;
  SetMonster(info.Monsterid, MonsterMasterModel::GetModel()->GetData(info.Mstmonstersid).get(), info.Skillid,
             HomeBlockDetailModel::GetModel()->HomeBlockInfo().Address);
  SetStats({Stat{info.Orgatk, TimeTypeBuffedAtk(&info)}, Stat{info.Orgdef, TimeTypeBuffedDef(&info)},
            Stat{info.Orgap, TimeTypeBuffedAp(&info)}});
  SetLevel(info.Level, info.Exp);
  // A maximum of 0 gives a full gauge instead of a division by zero; otherwise 30 of 120 gives
  // 0.25.
  const float rate = info.Maxhp == 0 ? 1 : static_cast<float>(info.Hp) / static_cast<float>(info.Maxhp);
  SetHp(info.Hp, info.Maxhp, rate, static_cast<int>(info.Influence));
}

void UIMonsterParam::SetParam(const MonsterModelInfoPtr& info) {
  if (!info) return;
  SetMonster(info->Id, info->Master().get(), info->SkillId, info->CurrentAddress());
  SetStats({Stat{info->Attack, info->BuffedAttack()}, Stat{info->Defense, info->BuffedDefense()},
            Stat{info->Ap, info->BuffedAp()}});
  SetLevel(info->Level, info->Exp);
  SetHp(info->CurrentHp(), info->MaxHp, info->CurrentHpRate(), UserModel::GetModel()->Self()->InfluenceId);
  // Has to follow SetMonster, which hides the mark for every source; only the player's own records
  // bring it back.
  SetActive(m_favoriteSprite, info->IsFavorite());
  SetSpriteName(m_favoriteSprite, Format(FavoriteSpriteNameFormat, static_cast<int>(info->FavoriteType)));
}

void UIMonsterParam::SetEnabledTimeTypeBuff(bool isEnabled) {
  m_isBuffEnable = isEnabled;
  // Redraws from the stored values, so the caller need not supply the monster again.
  SetStats(m_stats);
}

void UIMonsterParam::SetNickname(const std::string& nickname) { SetLabel(m_nameLabel, Label::Escape(nickname)); }

void UIMonsterParam::SetMonster(int monsterId, const MonsterData* master, int skillId, const std::string& address) {
  m_monsterId = monsterId;
  // A copy, because later calls such as OnChangeNicknameModel still need the data. A missing
  // master row gives default values.
  m_master = master ? *master : MonsterData();
  SetLabel(m_currentAddress, Label::Escape(address));
  SetSpriteName(m_typeSprite, Format(TypeSpriteNameFormat, static_cast<int>(m_master.Type)));
  SetSpriteName(m_attributeSprite, Format(AttributeSpriteNameFormat, static_cast<int>(m_master.Attribute)));
  SetSpriteName(m_timeTypeSprite, Format(TimeTypeSpriteNameFormat, static_cast<int>(m_master.PowerupTimeType)));
  SetActive(m_favoriteSprite, false);
  if (m_skillDetail) m_skillDetail->SetSkill(skillId);
  UpdateNickname();
}

void UIMonsterParam::SetStats(const Stats& stats) {
  m_stats = stats;
  // The raised values need the switch on, a real monster rather than a species, and a current time
  // of day that matches the monster's own.
  const bool isBuffed =
      m_isBuffEnable && m_monsterId != 0 && m_master.PowerupTimeType == GameTimer::instance()->PowerUpTimeType.Value();
  for (size_t i = 0; i < stats.size(); ++i) {
    Label* label = StatLabels()[i];
    if (!label) continue;
    SetLabel(label, isBuffed ? stats[i].buffed : stats[i].plain);
    // The colour is set in both cases, since the label may still carry the buff colour from the
    // previous monster or setting.
    label->SetColor(isBuffed ? m_buffedParamLabelColor : m_defaultStatColors[i]);
  }
}

void UIMonsterParam::SetLevel(int level, int64_t totalExp) {
  SetLabel(m_currentLevelLabel, level);
  SetLabel(m_maxLevelLabel, m_master.MaxLevel);
  SetActive(m_maxLevelObj, level == m_master.MaxLevel);

  const auto table = ExpMasterModel::GetModel();
  const auto row = table->GetData(m_master.MstExpsId, level);
  // At the highest level there is no next row to aim for, so canGrow is false and both need and
  // current become 0.
  const auto nextRow = level < m_master.MaxLevel ? table->GetData(m_master.MstExpsId, level + 1) : nullptr;
  const bool canGrow = row && nextRow;
  // TotalExp is cumulative, so the gauge works with differences. With rows at 1000 and 1500 and a
  // total of 1200, need is 500, current is 200 and the label shows 300.
  const int64_t need = canGrow ? int64_t{nextRow->TotalExp} - row->TotalExp : 0;
  const int64_t current = canGrow ? totalExp - row->TotalExp : 0;
  // Experience beyond the next row's total shows 0 rather than a negative number.
  SetLabel(m_needNextLevelExpLabel, std::max<int64_t>(need - current, 0));
  SetGauge(m_expGauge, need, current, true);
}

void UIMonsterParam::SetHp(int64_t hp, int64_t maxHp, float rate, int influenceId) {
  SetLabel(m_currentHpLabel, hp);
  SetLabel(m_maxHpLabel, maxHp);
  SetLabel(m_hpLabel, Format("{0}/{1}", hp, maxHp));
  SetGauge(m_hpGauge, rate, true);
  SafeSwitchSpriteName(m_swichHpSprite, influenceId);
}

void UIMonsterParam::UpdateNickname() {
  if (m_monsterId == 0) return SetNickname(m_master.Name);
  if (const auto owned = MonsterModel::GetModel()->GetMonsterInfo(m_monsterId)) return SetNickname(owned->DispName());
  // Clears the previous monster's name while the request is under way; OnChangeNicknameModel fills
  // in the answer.
  SetNickname("");
  RequestMonsterNickname(kNicknameAttempts);
}

// The last failure is left to the shared handling, so that a maintenance does not go unnoticed.
void UIMonsterParam::RequestMonsterNickname(int attemptsLeft) {
  // The id is captured because the block may show another monster by the time a failure arrives.
  // Such a late failure still returns true, but starts no new request.
  const auto retry = [this, attemptsLeft, monsterId = m_monsterId](const ResponseDataBase*) {
    if (attemptsLeft <= 1) return false;
    if (monsterId == m_monsterId) RequestMonsterNickname(attemptsLeft - 1);
    return true;
  };
  MonsterNicknameModel::GetModel()->RequestGetNickname(m_monsterId, {}, Bind(this, retry));
}

void UIMonsterParam::OnChangeNicknameModel(MonsterNicknameModel& model) {
  const MonsterNicknameModelInfo& info = model.NicknameInfo();
  // The model is shared, so an answer may concern a monster other than the one shown here. An
  // empty nickname falls back to the species' name.
  if (info.MonsterId == m_monsterId) SetNickname(info.Nickname.empty() ? m_master.Name : info.Nickname);
}

}  // namespace fk
