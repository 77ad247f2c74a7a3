#pragma once

#include <vector>

#include "engine/api.h"
#include "net/client/api_define.h"

namespace fk {

// A toggle for each favourite mark, of which at most one is on; the piece "favorite_selector".
class UIFavoriteSelecter : public Component {
  FK_TYPE(UIFavoriteSelecter);

 public:
  // One toggle and the mark that it stands for.
  struct FavoriteTypeParam {
    FK_TYPE(FavoriteTypeParam);

    Ref<Toggle> m_toggle;
    ApiDefine::FavoriteType m_type{};
  };

  ApiDefine::FavoriteType CurrentFavoriteType() const;
  // Raises nothing.
  void SetFavoriteType(ApiDefine::FavoriteType type);

  // At most once a frame, after the player has changed the choice.
  Event<ApiDefine::FavoriteType> OnChangeFavoriteType;

 private:
  void OnCreate() override;
  void Update() override;
  void OnClickFavoriteToggle(const FavoriteTypeParam& param);

  std::vector<FavoriteTypeParam> m_favoriteParams;
  bool isChangedFavoriteType = false;
  bool m_isSetting = false;
};

}  // namespace fk
