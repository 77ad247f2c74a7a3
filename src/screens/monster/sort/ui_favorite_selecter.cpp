/*
 * Makes a row of toggles act as a single choice that may also be empty. A player's change only
 * sets a flag, and Update reports the resulting mark on the next pass.
 */
#include "screens/monster/sort/ui_favorite_selecter.h"

#include <utility>

namespace fk {

FK_RECORD(UIFavoriteSelecter::FavoriteTypeParam) { FK_FIELDS(m_toggle, m_type); }

FK_COMPONENT(UIFavoriteSelecter, Component) { FK_FIELDS(m_favoriteParams); }

void UIFavoriteSelecter::OnCreate() {
  for (const FavoriteTypeParam& param : m_favoriteParams) {
    param.m_toggle->onChange += Bind(this, [this, param] { OnClickFavoriteToggle(param); });
  }
}

ApiDefine::FavoriteType UIFavoriteSelecter::CurrentFavoriteType() const {
  for (const FavoriteTypeParam& param : m_favoriteParams) {
    if (param.m_toggle->Value()) return param.m_type;
  }
  return ApiDefine::FavoriteType::None;
}

void UIFavoriteSelecter::SetFavoriteType(ApiDefine::FavoriteType type) {
  // Setting a toggle can raise its onChange; the flag keeps those calls from counting as the
  // player's.
  m_isSetting = true;
  for (const FavoriteTypeParam& param : m_favoriteParams) param.m_toggle->SetValue(param.m_type == type);
  m_isSetting = false;
}

void UIFavoriteSelecter::OnClickFavoriteToggle(const FavoriteTypeParam& param) {
  if (m_isSetting) return;
  // Turning on a second toggle clears the first; turning off the lit one leaves none, which reads
  // as None.
  if (param.m_toggle->Value()) SetFavoriteType(param.m_type);
  isChangedFavoriteType = true;
}

void UIFavoriteSelecter::Update() {
  if (std::exchange(isChangedFavoriteType, false)) OnChangeFavoriteType(CurrentFavoriteType());
}

}  // namespace fk
