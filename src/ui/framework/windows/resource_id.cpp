/*
 * Lists the template source of each window id in one constant table. Two helpers fill the rows,
 * one for templates found by a single path and one for those found by a bundle and an asset name,
 * so that a row does not mix the two kinds. WindowTable hands out a view of the table, in which a
 * row must be picked by its id field, not by its position. All of it is constant data, ready
 * before any code runs and not changed afterwards.
 */
#include "ui/framework/windows/resource_id.h"

namespace fk {
namespace {

// Names the members it sets, so the bundle and asset names keep their defaults; the designators
// must follow the order in which ResourceLoadSetting declares its members. For StartScreen the row
// is id 6, type BuiltIn and the path UI/Window/Start/StartScreen. Only the pointer is stored, so
// the text must live as long as the table, as string literals do.
constexpr ResourceLoadSetting BuiltIn(ResourceId id, const char* path) {
  return {.id = id, .type = ResourceLoadSetting::ResourceType::BuiltIn, .resourcePath = path};
}

// Fills the members by position: id, type, bundle name, asset name, with resourcePath left at its
// default. Reordering the two name members in ResourceLoadSetting would still compile, since both
// are const char*, but every bundled row would then have its bundle and asset swapped. For Footer,
// the bundle is ui_footer and the asset is Footer.
constexpr ResourceLoadSetting Bundled(ResourceId id, const char* bundle, const char* asset) {
  return {id, ResourceLoadSetting::ResourceType::AssetBundle, bundle, asset};
}

// Rows follow the order of ResourceId, but a row's position is not always its id, because the enum
// skips 34, 35 and 53. The two match up to ShopListWindow at 33; ConfirmBuyItemShopWindow has id
// 36 at position 34, and HomeHelpWindow has id 83 at position 80. The strings need not repeat the
// enumerators: LimitMonsterBoxWindow uses LimitMonsterBoxDialog, PresentBox uses PresentBoxWindow
// and FieldResultWindow uses FieldResult. The length comes from the rows, so an id added without a
// row still compiles.
constexpr ResourceLoadSetting kWindows[] = {
    BuiltIn(ResourceId::ConnectingWindow, "UI/Window/Common/ConnectionWindow"),
    BuiltIn(ResourceId::CommonWindow, "UI/Window/Common/CommonWindow"),
    BuiltIn(ResourceId::ConnectionErrorWindow, "UI/Window/Common/ConnectionErrorWindow"),
    BuiltIn(ResourceId::VersionUpWindow, "UI/Window/Common/VersionUpWindow"),
    BuiltIn(ResourceId::WebViewWindow, "UI/Window/Common/WebViewWindow"),
    BuiltIn(ResourceId::MaintenanceWindow, "UI/Window/Common/MaintenanceWindow"),
    BuiltIn(ResourceId::StartScreen, "UI/Window/Start/StartScreen"),
    BuiltIn(ResourceId::QuitApplicationWindow, "UI/Window/Common/QuitApplicationWindow"),
    BuiltIn(ResourceId::UserPolicyWindow, "UI/Window/Start/UserPolicyWindow"),
    BuiltIn(ResourceId::AssetLoadingScreen, "UI/Window/Loading/AssetLoadingScreen"),
    BuiltIn(ResourceId::ConfirmDownloadWindow, "UI/Window/Loading/ConfirmDownloadWindow"),
    BuiltIn(ResourceId::ClearCacheConfirm, "UI/Window/ClearCacheConfirm/ClearCacheWindow"),
    BuiltIn(ResourceId::ClearCacheCompleteWindow, "UI/Window/ClearCacheConfirm/ClearCacheCompleteWindow"),
    Bundled(ResourceId::RegisterUserNameWindow, "ui_initialsetting", "RegisterUserNameWindow"),
    Bundled(ResourceId::SelectInfluenceController, "ui_initialsetting", "SelectInfluenceController"),
    Bundled(ResourceId::SelectInfluenceWindow, "ui_initialsetting", "SelectInfluenceWindow"),
    Bundled(ResourceId::ConfirmSelectInfluenceWindow, "ui_initialsetting", "ConfirmSelectInfluenceWindow"),
    Bundled(ResourceId::RegisterPositionController, "ui_initialsetting", "RegisterPositionController"),
    Bundled(ResourceId::RegisterPositionErrorWindow, "ui_initialsetting", "RegisterPositionErrorWindow"),
    Bundled(ResourceId::RegisterInvalidPositionWindow, "ui_initialsetting", "RegisterInvalidPositionWindow"),
    Bundled(ResourceId::RegisterPositionWindow, "ui_initialsetting", "RegisterPositionWindow"),
    Bundled(ResourceId::MonsterMenuWindow, "ui_monstermenu", "MonsterMenuWindow"),
    Bundled(ResourceId::CombineBaseSelectWindow, "ui_combinemonster", "CombineBaseSelectWindow"),
    Bundled(ResourceId::CombineMaterialSelectWindow, "ui_combinemonster", "CombineMaterialSelectWindow"),
    Bundled(ResourceId::ConfirmCombineWindow, "ui_combinemonster", "ConfirmCombineWindow"),
    Bundled(ResourceId::CombineResultWindow, "ui_combinemonster", "CombineResultWindow"),
    Bundled(ResourceId::EvolutionBaseSelectWindow, "ui_evolvemonster", "EvolutionBaseSelectWindow"),
    Bundled(ResourceId::EvolutionTypeSelectWindow, "ui_evolvemonster", "EvolutionTypeSelectWindow"),
    Bundled(ResourceId::EvolveSkillDetailWindow, "ui_evolvemonster", "EvolveSkillDetailWindow"),
    Bundled(ResourceId::ConfirmEvolutionWindow, "ui_evolvemonster", "ConfirmEvolutionWindow"),
    Bundled(ResourceId::EvolutionEffect, "ui_evolvemonster", "EvolutionEffect"),
    Bundled(ResourceId::SellMonsterSelectWindow, "ui_sellmonster", "SellMonsterSelectWindow"),
    Bundled(ResourceId::ConfirmSellMonsterWindow, "ui_sellmonster", "ConfirmSellMonsterWindow"),
    Bundled(ResourceId::ShopListWindow, "ui_shop", "ShopListWindow"),
    Bundled(ResourceId::ConfirmBuyItemShopWindow, "ui_shop", "ConfirmBuyItemShopWindow"),
    Bundled(ResourceId::ConfirmBuyBoxShopWindow, "ui_boxextension", "ConfirmBuyBoxShopWindow"),
    Bundled(ResourceId::GachaDetailsWindow, "ui_gacha", "GachaDetailsWindow"),
    Bundled(ResourceId::GachaSelectWindow, "ui_gacha", "GachaSelectWindow"),
    Bundled(ResourceId::GachaResultWindow, "ui_gacha", "GachaResultWindow"),
    Bundled(ResourceId::LimitMonsterBoxWindow, "ui_common", "LimitMonsterBoxDialog"),
    Bundled(ResourceId::MultiGachaResultWindow, "ui_gacha", "MultiGachaResultWindow"),
    Bundled(ResourceId::ConfirmUseColorStoneGachaWindow, "ui_gacha", "ConfirmUseColorStoneGachaWindow"),
    Bundled(ResourceId::GachaSceneEffect, "ui_gacha", "GachaSceneEffect"),
    Bundled(ResourceId::MenuTopWindow, "ui_menu", "MenuTopWindow"),
    Bundled(ResourceId::AppSettingsWindow, "ui_menu", "AppSettingsWindow"),
    Bundled(ResourceId::ItemBoxWindow, "ui_menu", "ItemBoxWindow"),
    Bundled(ResourceId::SellItemNumWindow, "ui_menu", "SellItemNumWindow"),
    Bundled(ResourceId::ConfirmSellItemWindow, "ui_menu", "ConfirmSellItemWindow"),
    Bundled(ResourceId::EditUserNameWindow, "ui_menu", "EditUserNameWindow"),
    Bundled(ResourceId::LoginBonusWindow, "ui_loginbonus", "LoginBonusWindow"),
    Bundled(ResourceId::GetRewardWindow, "ui_common", "GetRewardWindow"),
    BuiltIn(ResourceId::TutorialFilterMask, "UI/Tutorial/TutorialFilterMask"),
    Bundled(ResourceId::TakeOverSettingWindow, "ui_takeover", "TakeOverSettingWindow"),
    Bundled(ResourceId::InputTakeOverPasswordWindow, "ui_takeover", "InputTakeOverPasswordWindow"),
    BuiltIn(ResourceId::TakeOverDeviceWindow, "UI/Window/TakeOver/TakeOverDeviceWindow"),
    BuiltIn(ResourceId::MessagePopup, "UI/Window/Common/MessagePopup"),
    Bundled(ResourceId::Footer, "ui_footer", "Footer"),
    Bundled(ResourceId::Header, "ui_header", "Header"),
    Bundled(ResourceId::FieldHeader, "ui_header", "FieldHeader"),
    Bundled(ResourceId::Home, "ui_home", "Home"),
    Bundled(ResourceId::HomeBlockDetailWindow, "ui_homeblockdetail", "HomeBlockDetailWindow"),
    Bundled(ResourceId::Navi, "uifield", "Navi"),
    Bundled(ResourceId::NaviCaptureConfirm, "uifield", "NaviCaptureConfirm"),
    Bundled(ResourceId::UseItemListWindow, "ui_itemlist", "UseItemListWindow"),
    Bundled(ResourceId::MonsterBoxSortWindow, "uifield", "MonsterBoxSortWindow"),
    Bundled(ResourceId::FieldMonsterBox, "uifield", "FieldMonsterBox"),
    Bundled(ResourceId::CaptureEffect, "uifield", "CaptureEffect"),
    Bundled(ResourceId::MonsterStatus, "monster_status", "MonsterStatus"),
    Bundled(ResourceId::EditMonsterNickname, "monster_status", "EditMonsterNickname"),
    Bundled(ResourceId::PresentBox, "ui_present", "PresentBoxWindow"),
    Bundled(ResourceId::MonsterList, "ui_monsterlist", "MonsterList"),
    Bundled(ResourceId::MonsterList2, "ui_monsterlist", "MonsterList2"),
    Bundled(ResourceId::SortSelectWindow, "ui_sort", "SortSelectWindow"),
    Bundled(ResourceId::UseItemWindow, "ui_itemlist", "UseItemWindow"),
    Bundled(ResourceId::PresentReceiveConfirm, "ui_present", "PresentReceiveConfirm"),
    Bundled(ResourceId::FieldResultWindow, "ui_field_result", "FieldResult"),
    Bundled(ResourceId::ItemBoxExtensionWindow, "ui_boxextension", "ItemBoxExtensionWindow"),
    Bundled(ResourceId::BoxExtensionResultWindow, "ui_boxextension", "BoxExtensionResultWindow"),
    Bundled(ResourceId::NotEnoughColorStoneWindow, "ui_common", "NotEnoughColorStoneWindow"),
    Bundled(ResourceId::TutorialDialog, "ui_tutorial_dialog", "TutorialDialog"),
    Bundled(ResourceId::HomeHelpWindow, "ui_home_help", "HomeHelpWindow"),
};

}  // namespace

// Gives a view, not a copy. The array has static storage, so the span stays valid for the whole
// run, and its elements are const, so callers cannot alter a row. The length travels with the
// span: it is 81, while ids run up to 83, so an id must not be used as an index.
std::span<const ResourceLoadSetting> WindowTable() { return kWindows; }

}  // namespace fk
