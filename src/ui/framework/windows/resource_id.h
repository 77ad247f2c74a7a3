/*
 * Ties each window id to the record that tells where its template is loaded from. Ids count up
 * from 0 except at two explicit numbers, which leave 34, 35 and 53 unused. A name inserted in the
 * middle shifts those after it, up to the next explicit number, while one added at the end shifts
 * none.
 */
#pragma once

#include <span>

#include "engine/core/enum.h"

namespace fk {

// Every window of the game.
FK_ENUM(ResourceId, ConnectingWindow, CommonWindow, ConnectionErrorWindow, VersionUpWindow, WebViewWindow,
        MaintenanceWindow, StartScreen, QuitApplicationWindow, UserPolicyWindow, AssetLoadingScreen,
        ConfirmDownloadWindow, ClearCacheConfirm, ClearCacheCompleteWindow, RegisterUserNameWindow,
        SelectInfluenceController, SelectInfluenceWindow, ConfirmSelectInfluenceWindow, RegisterPositionController,
        RegisterPositionErrorWindow, RegisterInvalidPositionWindow, RegisterPositionWindow, MonsterMenuWindow,
        CombineBaseSelectWindow, CombineMaterialSelectWindow, ConfirmCombineWindow, CombineResultWindow,
        EvolutionBaseSelectWindow, EvolutionTypeSelectWindow, EvolveSkillDetailWindow, ConfirmEvolutionWindow,
        EvolutionEffect, SellMonsterSelectWindow, ConfirmSellMonsterWindow, ShopListWindow,
        ConfirmBuyItemShopWindow = 36, ConfirmBuyBoxShopWindow, GachaDetailsWindow, GachaSelectWindow,
        GachaResultWindow, LimitMonsterBoxWindow, MultiGachaResultWindow, ConfirmUseColorStoneGachaWindow,
        GachaSceneEffect, MenuTopWindow, AppSettingsWindow, ItemBoxWindow, SellItemNumWindow, ConfirmSellItemWindow,
        EditUserNameWindow, LoginBonusWindow, GetRewardWindow, TutorialFilterMask = 54, TakeOverSettingWindow,
        InputTakeOverPasswordWindow, TakeOverDeviceWindow, MessagePopup, Footer, Header, FieldHeader, Home,
        HomeBlockDetailWindow, Navi, NaviCaptureConfirm, UseItemListWindow, MonsterBoxSortWindow, FieldMonsterBox,
        CaptureEffect, MonsterStatus, EditMonsterNickname, PresentBox, MonsterList, MonsterList2, SortSelectWindow,
        UseItemWindow, PresentReceiveConfirm, FieldResultWindow, ItemBoxExtensionWindow, BoxExtensionResultWindow,
        NotEnoughColorStoneWindow, TutorialDialog, HomeHelpWindow);

// Where a window's template comes from.
struct ResourceLoadSetting {
  // Decides which strings below count: BuiltIn goes with resourcePath, AssetBundle with the two
  // names.
  enum class ResourceType { BuiltIn, AssetBundle };

  ResourceId id;
  ResourceType type;
  // Filled together with assetName; several windows may share a bundle, as Header and FieldHeader
  // do.
  const char* assetBundleName = "";
  const char* assetName = "";
  // Stands alone, without a bundle. Its place after the two names lets Bundled fill them by
  // position and leave this out.
  const char* resourcePath = "";
};

// One row for each id.
std::span<const ResourceLoadSetting> WindowTable();

}  // namespace fk
