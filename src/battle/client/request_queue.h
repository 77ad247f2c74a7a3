#pragma once

#include <algorithm>
#include <deque>

#include "battle/client/requests.h"

namespace fk {

// The requests of one kind that await their answer, oldest first. It relies on the server answering a connection's
// requests in order. Callbacks may send further requests, and may close the connection.
template <class Request>
class RequestQueue {
 public:
  using Response = typename Request::Response;

  void Enqueue(Request request) { m_requests.push_back(std::make_shared<const Request>(std::move(request))); }

  bool IsPending() const { return !m_requests.empty(); }
  bool IsPending(uint32_t userId) const {
    return std::ranges::any_of(m_requests, [&](const auto& request) { return UserOf(request->req) == userId; });
  }
  bool IsPendingForMonster(uint32_t monsterId) const {
    return std::ranges::any_of(m_requests, [&](const auto& request) { return request->req.Monsterid == monsterId; });
  }

  // Does nothing for somebody else's action. The request is still pending while its success callback runs.
  void SetSuccessful(const Response& resp) {
    if (m_requests.empty() || !m_requests.front()->IsRequested(resp)) return;
    const auto head = m_requests.front();
    if constexpr (requires { head->onSuccess; }) head->onSuccess(resp);
    std::erase(m_requests, head);
  }

  // Fails the oldest request, if the refusal is for a user who has one pending.
  void SetFail(const Response& resp) {
    const auto head = TakeHeadOf(resp);
    if (!head) return;
    if constexpr (requires { head->onFail(&resp); }) {
      head->onFail(&resp);
    } else {
      head->onFail(head.get(), resp.rawData.Status);
    }
  }

  // The same for an answer that cannot be used, of which no more than its user is trusted: the request fails as at a
  // lost connection, with nothing to go on.
  void SetDropped(const Response& resp) {
    if (const auto head = TakeHeadOf(resp)) SendConnectionFail(head->onFail);
  }

  void ConnectionFail() {
    for (const auto& request : std::exchange(m_requests, {})) SendConnectionFail(request->onFail);
  }

 private:
  static uint32_t UserOf(const auto& message) {
    if constexpr (requires { message.Initiateuserid; }) {
      return message.Initiateuserid;
    } else if constexpr (requires { message.Userid; }) {
      return message.Userid;
    } else {
      return message.User.Userid;
    }
  }

  std::shared_ptr<const Request> TakeHeadOf(const Response& resp) {
    if (!IsPending(UserOf(resp.rawData))) return nullptr;
    const auto head = m_requests.front();
    m_requests.pop_front();
    return head;
  }

  static void SendConnectionFail(const Action& onFail) { onFail(); }
  static void SendConnectionFail(const Callback<void(const Response*)>& onFail) { onFail(nullptr); }
  template <class Status>
  static void SendConnectionFail(const Callback<void(const Request*, Status)>& onFail) {
    constexpr Status kGeneralFailure{1};
    onFail(nullptr, kGeneralFailure);
  }

  std::deque<std::shared_ptr<const Request>> m_requests;
};

using PlacementRequestQueue = RequestQueue<PlacementRequest>;
using ComeHomeRequestQueue = RequestQueue<ComeHomeRequest>;
using MoveRequestQueue = RequestQueue<MoveRequest>;
using NormalBattleRequestQueue = RequestQueue<NormalBattleRequest>;
using CombinedBattleRequestQueue = RequestQueue<CombinedBattleRequest>;
using UseItemRequestQueue = RequestQueue<UseItemRequest>;
// No reply settles this one, so a connection asks for its result only once.
using FieldResultRequestQueue = RequestQueue<FieldResultRequest>;

}  // namespace fk
