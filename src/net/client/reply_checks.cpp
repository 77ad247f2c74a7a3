/*
 * Checks decoded replies for the fields that must be present, and parses a species' skill id. The
 * master list check uses the same parser, so each monster row of an accepted list has a readable
 * id.
 */
#include "net/client/reply_checks.h"

#include <algorithm>
#include <charconv>

#include "engine/net/host.h"
#include "net/cipher/aes.h"

namespace fk {

bool IsUsable(const ResponseApiServerConnectinoData& reply) {
  return IsHost(reply.ApiHost.value_or("")) && IsHost(reply.WebviewHost.value_or(""));
}

bool IsUsable(const ResponseLoginData& reply) {
  const auto& user = reply.User;
  // The test of the optional comes first because the later terms dereference it.
  return user && !user->SessionId.value_or("").empty() &&
         CipherKey{user->Key.value_or(""), user->IV.value_or("")}.IsValid();
}

bool IsUsable(const ResponseMasterListData& reply) {
  // True only if no list passed in is nil; the row checks below run only after that.
  const auto present = [](const auto&... lists) { return (!lists.IsNil() && ...); };
  // A game without evolutions or login rewards may leave those two tables out.
  return present(reply.MstItems, reply.MstMonsters, reply.MstSkills, reply.MstExps, reply.MstGenerals,
                 reply.MstParameters, reply.MstText, reply.MstMonsterIcons, reply.MstItemIcons, reply.MstLoginCampaigns,
                 reply.MstBanners) &&
         std::ranges::all_of(reply.MstMonsters, [](const auto& row) { return ParseSkillId(row).has_value(); }) &&
         std::ranges::all_of(reply.MstText, [](const auto& row) { return row.Text.has_value(); }) &&
         std::ranges::all_of(reply.MstBanners, [](const auto& row) { return row.DetailPathOrUrl.has_value(); });
}

std::optional<int> ParseSkillId(const ResponseMstMonsterData& species) {
  const std::string text = species.MstSkillId.value_or("");
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a number: "12" gives 12, while "12a" stops early and "" or a value too
  // big for int sets an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

}  // namespace fk
