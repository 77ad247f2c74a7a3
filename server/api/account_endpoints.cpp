// Creating an account, logging in, registration and take-over.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "net/records/account/account_settings.h"
#include "net/records/account/session.h"
#include "server/api/names.h"
#include "server/api/web_api.h"
#include "server/state/new_accounts.h"
#include "server/state/secrets.h"

namespace fk::server {
namespace {

// Campaigns of this type count the days in a row; those of other types count all days with a
// login.
constexpr int kStreakCampaign = 2;
constexpr size_t kShortestPassword = 8;
constexpr size_t kLongestPassword = 16;
// The steps that a client may report. UpdateTutorial compares them by value, so a later step needs
// a greater number.
constexpr std::array kTutorialSteps{0, 10, 20, 30, 40, 50, 60, kTutorialFinished};

// Accepts 1 to 3. An influence of 0 means that none has been chosen, so it is refused here, and
// Create skips the check for it.
int CheckedInfluence(int influence) {
  constexpr int kRed = 1, kGreen = 3;
  Require(influence >= kRed && influence <= kGreen, Status::BadRequest, "No such influence");
  return influence;
}

// Gives a copy of the stored player, so a caller's changes last only once it saves them. A missing
// code is looked up as an empty one.
Player PlayerOfCode(const Call& call, const WireText& userCode) {
  const auto player = call.world.players.FindByCode(userCode.value_or(""));
  Require(player.has_value(), Status::UserNotFound, "No such account");
  return *player;  // NOLINT(bugprone-unchecked-optional-access): Require throws otherwise
}

// The client shows only how long the password is.
std::string MaskedPassword(const Player& player) { return std::string(player.passwordLength, '*'); }

// The ordinary request is the debug tools' one without its last four keys.
ResponseCreateUserData Create(const Call& call, const DebugRequestCreateUserData& request) {
  // CreateAccount gives back only the code, so the new player is read by it, changed and saved
  // below.
  const std::string code = CreateAccount(call.world);
  Player player = PlayerOfCode(call, code);
  player.nickname = CheckedName(call.world.masters, request.Nickname.value_or(""), 0);
  if (request.InfluenceId != 0) player.influence = CheckedInfluence(request.InfluenceId);
  // Without a nickname the position is ignored, and the area that the new account came with stays.
  // A position off the map falls back to the default one.
  if (request.Nickname) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the default position lies on the map
    player.areaId = GridArea::At({request.Latitude, request.Longitude}).value_or(*GridArea::At(kDefaultPosition)).Id();
  }
  call.world.players.Save(player);
  return {.UserCode = code};
}

// Counts the day's first login, and sends what each campaign pays for it as a present.
std::vector<ResponseLoginBonusData> CountLogin(World& world, Player& player) {
  const int today = world.clock.Today();
  // A further login on the same day pays nothing and leaves the counters alone, and so does a day
  // earlier than the last one counted.
  if (today <= player.lastLoginDay) return {};
  // With a last login on day 10 and a streak of 4, a login on day 11 makes it 5, and one on day 12
  // starts again at 1.
  player.streakDays = today == player.lastLoginDay + 1 ? player.streakDays + 1 : 1;
  player.lastLoginDay = today;
  ++player.loginDays;
  world.players.Save(player);

  std::vector<ResponseLoginBonusData> bonuses;
  for (const TableRow& campaign : world.masters.Table("login_campaigns")) {
    const int days = campaign.Int("type") == kStreakCampaign ? player.streakDays : player.loginDays;
    // The counter starts at 0 and wraps at the campaign's length: with 7 days, the 7th day gives 6
    // and the 8th gives 0 again. CountLogin has raised both day counts to at least 1 by now, so it
    // is not negative.
    ResponseLoginBonusData bonus{campaign.Int("id"), (days - 1) % campaign.Int("days")};
    // Each matching row sends a present of its own, while the bonus record holds one reward, that
    // of the last match. A campaign without a match is still reported.
    for (const TableRow& row : world.masters.Table("login_rewards")) {
      if (row.Int("campaign") != bonus.CampaignId || row.Int("counter") != bonus.Counter) continue;
      const Reward reward = Reward::Read(row);
      bonus.Reward = {reward.type, reward.id, reward.count};
      world.presents.Send({player.id, Present::kPlain, reward, campaign.Text("title"),
                           fmt::format("Your reward for day {}.", bonus.Counter + 1)});
    }
    bonuses.push_back(bonus);
  }
  return bonuses;
}

ResponseLoginData Login(const Call& anonymous, const RequestLoginData& request) {
  Player player = PlayerOfCode(anonymous, request.UserCode);
  // The incoming call is not tied to a player. This one carries the id, so that the monster and
  // item records below are those of the account logging in.
  const Call call{anonymous.world, player.id};
  const auto bonuses = CountLogin(call.world, player);
  const Session session = call.world.players.OpenSession(player.id);
  // An area id that cannot be read does not stop the login: the center is then a default Position.
  const auto area = GridArea::FromId(player.areaId);
  const Position center = area ? area->Center() : Position();
  return {.User = ResponseUserData{.UserId = player.id,
                                   .UserCode = request.UserCode,
                                   .TakeoverPassword = MaskedPassword(player),
                                   .InfluenceId = player.influence,
                                   .Nickname = player.nickname,
                                   .AreaId = player.areaId,
                                   .Sound = true,
                                   .Se = true,
                                   .Vibration = true,
                                   .TutorialState = player.tutorial,
                                   .MaxMonsterBox = player.monsterBox,
                                   .MaxItemBox = player.itemBox,
                                   .Coin = player.coins,
                                   .FreeColorStone = player.stones,
                                   .CenterLatitude = center.latitude,
                                   .CenterLongitude = center.longitude,
                                   .SessionId = session.id,
                                   .Key = session.key,
                                   .IV = session.iv,
                                   .IsReadTermsOfUse = player.readTerms},
          .LoginBonuses = bonuses,
          .Monsters = call.MonsterRecords(),
          .Items = call.ItemRecords()};
}

ResponseUserSetNicknameData SetNickname(const Call& call, const RequestUserSetNicknameData& request) {
  Player player = call.Self();
  player.nickname = CheckedName(call.world.masters, request.Nickname.value_or(""), 1);
  call.world.players.Save(player);
  return {.Nickname = player.nickname};
}

ResponseUserSetInfluenceIdData SetInfluence(const Call& call, const RequestUserSetInfluenceIdData& request) {
  Player player = call.Self();
  // Until the tutorial is finished the choice may still change. Afterwards only the same value
  // passes, so sending it again succeeds and a different one is refused.
  const bool isSettled = player.influence != 0 && player.tutorial == kTutorialFinished;
  Require(!isSettled || request.InfluenceId == player.influence, Status::BadRequest, "The influence is settled");
  player.influence = CheckedInfluence(request.InfluenceId);
  call.world.players.Save(player);
  return {.InfluenceId = player.influence};
}

ResponseUserSetTakeoverPasswordData SetPassword(const Call& call, const RequestUserSetTakeoverPasswordData& request) {
  const std::string password = request.TakeoverPassword.value_or("");
  // isalnum is undefined for negative values, which a plain char may give for bytes above 127,
  // hence the unsigned char. An empty password passes this check and fails the next one. Since
  // characters come first, a password that breaks both rules is answered with
  // BadPasswordCharacter.
  Require(std::ranges::all_of(password, [](unsigned char byte) { return std::isalnum(byte); }),
          Status::BadPasswordCharacter, "Only letters and digits are allowed");
  // Both ends are included: 8 and 16 characters pass, 7 and 17 do not.
  Require(password.size() >= kShortestPassword && password.size() <= kLongestPassword, Status::BadLength,
          "The password is too short or too long");
  Player player = call.Self();
  player.passwordHash = HashPassword(password);
  // The length is stored beside the hash because MaskedPassword cannot get it from the hash.
  player.passwordLength = static_cast<int>(password.size());
  call.world.players.Save(player);
  return {.TakeoverPassword = MaskedPassword(player)};
}

// Repeating it does no harm, so its retry key is not needed.
ResponseUserTakeoverData Takeover(const Call& call, const RequestUserTakeoverData& request) {
  const Player player = PlayerOfCode(call, request.UserCode);
  Require(PasswordMatches(request.TakeoverPassword.value_or(""), player.passwordHash), Status::TakeoverFailed,
          "Wrong password");
  // Closes the account's session without opening another; the device taking over gets its own by
  // logging in with the returned code.
  call.world.players.CloseSession(player.id);
  return {.UserCode = request.UserCode, .Nickname = player.nickname};
}

ResponseUserReadTermsData ReadTerms(const Call& call) {
  Player player = call.Self();
  player.readTerms = true;
  call.world.players.Save(player);
  return {.IsReadTermsOfUse = true};
}

// Updates may overtake one another, so progress only ever moves forward.
ResponseTutorialUpdateData UpdateTutorial(const Call& call, const RequestTutorialUpdateData& request) {
  // Checked before the maximum is taken: a large unknown number would otherwise be stored, and no
  // real step could pass it again.
  Require(std::ranges::count(kTutorialSteps, request.ProgressOrder) > 0, Status::BadRequest, "No such step");
  Player player = call.Self();
  // With 40 stored, a late 30 leaves 40 in place and is answered with false; 50 is stored and
  // answered with true. Repeating 40 is also answered with true.
  player.tutorial = std::max(player.tutorial, request.ProgressOrder);
  call.world.players.Save(player);
  return {.TutorialUpdated = player.tutorial == request.ProgressOrder};
}

}  // namespace

// Ties each path to its handler and to the kind of access it needs. The public handlers find their
// player by user code, while the others take the caller from call.Self(), so they must not be made
// public without another way to find the player.
void AddAccountEndpoints(WebApi& api) {
  api.Add("/user/create", Access::Public, Create);
  api.Add("/user/login", Access::Public, Login);
  api.Add("/user/takeover", Access::Public, Takeover);
  api.Add("/user/setnickname", Access::Once, SetNickname);
  api.Add("/user/setinfluenceid", Access::Once, SetInfluence);
  api.Add("/user/settakeoverpassword", Access::Player, SetPassword);
  api.Add("/user/readterms", Access::Player, ReadTerms);
  api.Add("/tutorial/update", Access::Player, UpdateTutorial);
}

}  // namespace fk::server
