// Every account record that has a codec. Coding a type that no such table lists fails to link.
#include "net/records/account/account_settings.h"
#include "net/records/account/envelopes.h"
#include "net/records/account/local_data.h"
#include "net/records/account/master_list.h"
#include "net/records/account/master_rows.h"
#include "net/records/account/session.h"
#include "net/records/formatter_impl.h"

namespace fk {

// Each line makes the compiler emit the whole codec of one type here, from the bodies in
// formatter_impl.h. The type must be complete, so the header of a new record has to be included
// above.
template struct Formatter<RequestParam>;
template struct Formatter<ResponseParam>;
// Derived replies add these keys by calling ResponseDataBase::Keys themselves; this entry codes
// the base on its own.
template struct Formatter<ResponseDataBase>;

// This one describes storage on the device, not a request or a reply.
template struct Formatter<LocalDataParam>;

template struct Formatter<ResponseApiServerConnectinoData>;
template struct Formatter<ResponseVersionCheckData>;
template struct Formatter<RequestCreateUserData>;
template struct Formatter<DebugRequestCreateUserData>;
template struct Formatter<ResponseCreateUserData>;
template struct Formatter<RequestLoginData>;
template struct Formatter<ResponseUserData>;
template struct Formatter<ResponseLoginRewardData>;
template struct Formatter<ResponseLoginBonusData>;
// Its monster and item rows have their codecs in the feature table, so this record needs both
// tables linked.
template struct Formatter<ResponseLoginData>;

template struct Formatter<RequestUserSetNicknameData>;
template struct Formatter<ResponseUserSetNicknameData>;
template struct Formatter<RequestUserSetInfluenceIdData>;
template struct Formatter<ResponseUserSetInfluenceIdData>;
template struct Formatter<RequestUserSetTakeoverPasswordData>;
template struct Formatter<ResponseUserSetTakeoverPasswordData>;
template struct Formatter<RequestUserTakeoverData>;
template struct Formatter<ResponseUserTakeoverData>;
template struct Formatter<ResponseUserReadTermsData>;
template struct Formatter<RequestTutorialUpdateData>;
template struct Formatter<ResponseTutorialUpdateData>;
template struct Formatter<ResponseUserAPRecoveryData>;

template struct Formatter<ResponseMstMonsterData>;
template struct Formatter<ResponseMstParameterData>;
template struct Formatter<ResponseMstExpData>;
template struct Formatter<ResponseMstSkillData>;
template struct Formatter<ResponseMstEvolItemData>;
template struct Formatter<ResponseMstItemData>;
// One entry serves both icon lists of the master data, as they share this row type. A second line
// for the same type would be an error.
template struct Formatter<ResponseMstIconData>;
template struct Formatter<ResponseMstTextData>;
template struct Formatter<ResponseMstGeneralData>;
template struct Formatter<ResponseMstLoginCampaignData>;
template struct Formatter<ResponseMstLoginCampaignRewardData>;
template struct Formatter<ResponseMstBannerData>;

// Depends on the twelve row codecs above, which cover its thirteen lists.
template struct Formatter<ResponseMasterListData>;

}  // namespace fk
