#pragma once

#include <filesystem>

#include "net/records/account/master_list.h"
#include "server/state/masters.h"

namespace fk::server {

// The thirteen lists that a client downloads, from the tables and from the texts under the server's content folder.
ResponseMasterListData MakeMasterList(const Masters& masters, const std::filesystem::path& folder);

}  // namespace fk::server
