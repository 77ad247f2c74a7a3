// Every feature record that has a codec. Coding a type that no such table lists fails to link.
#include "net/records/feature/battle_connection.h"
#include "net/records/feature/codec_samples.h"
#include "net/records/feature/gacha.h"
#include "net/records/feature/home.h"
#include "net/records/feature/item.h"
#include "net/records/feature/monster.h"
#include "net/records/feature/monster_growth.h"
#include "net/records/feature/navi.h"
#include "net/records/feature/present.h"
#include "net/records/feature/shop.h"
#include "net/records/formatter_impl.h"

namespace fk {

// Each line emits one type's codec into this object file. A type may be listed once in the whole
// program, so a record that is already in the account table must not be repeated here.
template struct Formatter<RequestNaviTerritoryData>;
template struct Formatter<ResponseNaviTerritoryBlockData>;
template struct Formatter<ResponseNaviTerritoryBlockListData>;
template struct Formatter<ResponseNaviTerritoryAreasData>;
template struct Formatter<ResponseNaviTerritoryData>;
template struct Formatter<RequestNaviCheckCaptureData>;
template struct Formatter<ResponseNaviCheckCaptureData>;
template struct Formatter<RequestNaviCaptureData>;
template struct Formatter<ResponseNaviCaptureData>;
template struct Formatter<RequestNaviBlockCenterData>;
template struct Formatter<ResponseNaviBlockCenterData>;
template struct Formatter<RequestNaviBlockData>;
template struct Formatter<ResponseNaviBlockData>;
template struct Formatter<RequestCreateMapData>;
template struct Formatter<ResponseCreateMapData>;

// Two pairs of request and reply: one finds the server from a block id, the other finds the block
// and its server from an owned monster's id.
template struct Formatter<RequestBattleServerBlockConnectionData>;
template struct Formatter<ResponseBattleServerBlockConnectionData>;
template struct Formatter<RequestBattleServerMonsterConnectionData>;
// Port is optional in this record but a plain int in the block reply, so only here can an absent
// port be told from 0. The nested monster uses the ResponseMonsterData codec listed further down;
// the order of these lines does not matter.
template struct Formatter<ResponseBattleServerMonsterConnectionData>;

template struct Formatter<ResponsePresentData>;
template struct Formatter<ResponseUnreceivedPresentData>;
template struct Formatter<ResponseReceivedPresentData>;
template struct Formatter<ResponsePresentListData>;
template struct Formatter<RequestPresentReceiveData>;
template struct Formatter<ResponsePresentReceivedItemData>;
template struct Formatter<ResponsePresentReceivedUserData>;
template struct Formatter<ResponsePresentReceiveData>;
template struct Formatter<ResponsePresentNumData>;

template struct Formatter<ResponseHomeTopBlockData>;
template struct Formatter<ResponseTickerData>;
template struct Formatter<ResponseHomeTopData>;
template struct Formatter<RequestHomeDetailData>;
template struct Formatter<ResponseHomeDetailRankData>;
template struct Formatter<ResponseHomeDetailRewardData>;
template struct Formatter<ResponseHomeDetailData>;

// The lines name types only, so a field added to a record's Keys needs no change here, while a new
// record type needs a line.
template struct Formatter<ResponseGachaListInfoData>;
template struct Formatter<ResponseGachaListUserGachaDrawTimeData>;
template struct Formatter<ResponseGachaListData>;
template struct Formatter<RequestGachaDrawData>;
template struct Formatter<ResponseGachaDrawResultData>;
template struct Formatter<ResponseGachaDrawData>;
template struct Formatter<RequestGachaDetailData>;
template struct Formatter<ResponseGachaDetailItem>;
template struct Formatter<ResponseGachaDetailData>;

// Shared beyond this table: the login reply and the battle server's monster reply both hold this
// record, so removing the line would break their coding too.
template struct Formatter<ResponseMonsterData>;
template struct Formatter<RequestMonsterListData>;
template struct Formatter<ResponseMonsterListData>;
template struct Formatter<RequestMonsterFavoriteData>;
// IsUsable rejects this reply when Monster is absent.
template struct Formatter<ResponseMonsterFavoriteData>;
template struct Formatter<RequestMonsterSellData>;
template struct Formatter<ResponseMonsterSellData>;
template struct Formatter<RequestMonsterGetNicknameData>;
template struct Formatter<ResponseMonsterGetNicknameData>;
template struct Formatter<RequestMonsterSetNicknameData>;
template struct Formatter<ResponseMonsterSetNicknameData>;

template struct Formatter<RequestCombineMonsterData>;
template struct Formatter<ResponseCombineData>;
// To be usable, this reply must have Combine set, and CombinedMonster set within it.
template struct Formatter<ResponseCombineMonsterData>;
template struct Formatter<RequestMonsterEvolData>;
// Counts as usable only with EvolvedMonster present.
template struct Formatter<ResponseMonsterEvolData>;

// The login reply lists the player's items as this record, so the account table relies on this
// line as well.
template struct Formatter<ResponseItemData>;
template struct Formatter<RequestItemListData>;
template struct Formatter<ResponseItemListData>;
template struct Formatter<RequestUseItemData>;
// Both Monster and Item must be present for IsUsable to accept it.
template struct Formatter<ResponseUseItemData>;
template struct Formatter<RequestItemSellData>;
template struct Formatter<ResponseItemSellData>;

template struct Formatter<ResponseItemShopListItemData>;
template struct Formatter<ResponseItemShopListData>;
template struct Formatter<RequestItemShopBuyData>;
template struct Formatter<ResponseItemShopBuyUserData>;
template struct Formatter<ResponseItemBoughtItemData>;
template struct Formatter<ResponseItemUserItemData>;
// IsUsable asks only for User here and does not look at the other fields.
template struct Formatter<ResponseItemShopBuyData>;
template struct Formatter<ResponseBoxShopListItemData>;
template struct Formatter<ResponseBoxShopListData>;
template struct Formatter<RequestBoxShopBuyData>;
template struct Formatter<ResponseBoxShopBuyData>;

// The samples live in a nested namespace, so their names are qualified.
template struct Formatter<codec_samples::Person>;
// Holds a list of Person, whose codec must therefore be listed too.
template struct Formatter<codec_samples::ClassMate>;
template struct Formatter<codec_samples::MsgTestClass>;
// Not the game's ResponseMonsterData: this is a separate record with just an id, a level and a
// name.
template struct Formatter<codec_samples::ResponseMonster>;
// Writes its own two keys first and then those of ResponseDataBase, as the real replies do.
template struct Formatter<codec_samples::ResponseUserCreateParam>;
// Unrelated to the RequestParam envelope despite the name; it carries only a nickname and an
// influence id.
template struct Formatter<codec_samples::RequestParam2>;

}  // namespace fk
