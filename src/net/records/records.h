// Every record of the web API and their codec, for the few files that deal with all endpoints.
#pragma once

#include "net/records/account/account_settings.h"
#include "net/records/account/envelopes.h"
#include "net/records/account/local_data.h"
#include "net/records/account/master_list.h"
#include "net/records/account/master_rows.h"
#include "net/records/account/session.h"
#include "net/records/feature/battle_connection.h"
#include "net/records/feature/gacha.h"
#include "net/records/feature/home.h"
#include "net/records/feature/item.h"
#include "net/records/feature/monster.h"
#include "net/records/feature/monster_growth.h"
#include "net/records/feature/navi.h"
#include "net/records/feature/present.h"
#include "net/records/feature/shop.h"
#include "net/records/formatter.h"
