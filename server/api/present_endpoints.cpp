// The present box.
#include "net/records/feature/present.h"
#include "server/api/web_api.h"

namespace fk::server {
namespace {

// Bounds the work of one request, since Receive looks up and opens the presents one by one inside
// a single transaction.
constexpr size_t kMostAtOnce = 1000;

// Sent to the client as plain numbers, so the order is part of the protocol: Complete is 0 and
// OverBoxLimit is 6.
enum class Receipt { Complete, NotExist, NotMine, AlreadyReceived, Expired, OverPossessionLimit, OverBoxLimit };

ResponsePresentData ToRecord(const Present& present) {
  return {present.id,    present.reward.id, present.kind,   present.reward.type,
          present.title, present.message,   present.address};
}

ResponsePresentListData List(const Call& call) {
  const Clock& clock = call.world.clock;
  std::vector<ResponseUnreceivedPresentData> waiting;
  for (const Present& present : call.world.presents.Waiting(call.playerId)) {
    waiting.push_back({ToRecord(present), clock.Format(present.sentAt), clock.Format(present.expiresAt)});
  }
  std::vector<ResponseReceivedPresentData> received;
  for (const Present& present : call.world.presents.History(call.playerId)) {
    received.push_back({ToRecord(present), clock.Format(present.receivedAt)});
  }
  return {.UnreceivedPresents = waiting, .ReceivedPresents = received};
}

// Marks the present only after the grant has succeeded, so one that does not fit stays unreceived
// and can be tried again. A present whose expiry equals the current second has already expired.
Receipt Open(World& world, const Present& present) {
  if (present.receivedAt != 0) return Receipt::AlreadyReceived;
  if (present.expiresAt <= world.clock.Now()) return Receipt::Expired;
  const Granted granted = world.Grant(present.playerId, present.reward);
  if (granted != Granted::Yes)
    return granted == Granted::BoxFull ? Receipt::OverBoxLimit : Receipt::OverPossessionLimit;
  world.presents.MarkReceived(present.id);
  return Receipt::Complete;
}

// For an id that is missing or belongs to another player, only the id and the state are filled in,
// not the contents.
ResponsePresentReceivedItemData ReceiveOne(const Call& call, int id) {
  const auto present = call.world.presents.Find(id);
  if (!present || present->playerId != call.playerId) {
    return {.Id = id, .State = static_cast<int>(present ? Receipt::NotMine : Receipt::NotExist)};
  }
  const Reward& reward = present->reward;
  return {id, reward.id, reward.type, present->kind, reward.count, static_cast<int>(Open(call.world, *present))};
}

ResponsePresentReceiveData Receive(const Call& call, const RequestPresentReceiveData& request) {
  Require(request.PresentIds.size() <= kMostAtOnce, Status::BadRequest, "Too many presents");
  std::vector<ResponsePresentReceivedItemData> outcomes;
  // Each id is looked up when its turn comes, so an id listed twice gives Complete and then
  // AlreadyReceived.
  for (const int id : request.PresentIds) outcomes.push_back(ReceiveOne(call, id));
  // Read after the grants, so that the coins and stones sent back include what was just received.
  const Player player = call.Self();
  return {.ReceivedPresents = outcomes, .User = ResponsePresentReceivedUserData{player.coins, player.stones}};
}

}  // namespace

void AddPresentEndpoints(WebApi& api) {
  api.Add("/present/list", Access::Player, List);
  // Once replays the first reply to a client that lost it; running the handler again would report
  // AlreadyReceived instead.
  api.Add("/present/receive", Access::Once, Receive);
}

}  // namespace fk::server
