/*
 * Fills the two requests whose messages take more than plain copying. A move is cut out of a
 * compressed route, and a combined battle is flattened out of a list of enclosed areas. Both
 * constructors store the failure callback first and then build `req`, which is ready to send once
 * they return.
 */
#include "battle/client/requests.h"

#include <stdexcept>

namespace fk {
namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

MoveRequest::MoveRequest(std::string blockId, const MonsterInfo& mInfo, const std::vector<CellId>& posList,
                         std::string sessionId, OnFail failed)
    : onFail(std::move(failed)) {
  constexpr size_t kFirstTurn = 3;
  // With three cells `begin() + 3` would already lie past `end() - 1`, and the insert below would
  // get a reversed range.
  if (posList.size() <= kFirstTurn) throw std::invalid_argument("A compressed route has at least four cells");
  req = {.Sessionid = std::move(sessionId),
         .Userid = mInfo.Userid,
         .Blockid = std::move(blockId),
         .Monsterid = mInfo.Monsterid,
         .Tocellid = posList[2],
         .Fromcellid = posList[1],
         .Endcellid = posList.back(),
         .Routes = {posList.front()}};
  // The route {8, 9, 10, 12, 33} gives Fromcellid 9, Tocellid 10, Endcellid 33 and Routes {8, 12}.
  // With four cells there is no turn to add.
  req.Routes.insert(req.Routes.end(), posList.begin() + kFirstTurn, posList.end() - 1);
}

CombinedBattleRequest::CombinedBattleRequest(std::string blockId, const FieldActor& initMonster,
                                             const std::vector<EnclosedArea>& territories, std::string sessionId,
                                             OnFail failed)
    : onFail(std::move(failed)) {
  req = {.Sessionid = std::move(sessionId),
         .Blockid = std::move(blockId),
         .Initiateuserid = initMonster.info->Userid,
         .Initiatemonsterid = initMonster.info->Monsterid,
         .Atkmonsterids = initMonster.chainList};
  // The initiating monster comes last, after its chain.
  req.Atkmonsterids.push_back(req.Initiatemonsterid);
  for (const EnclosedArea& territory : territories) {
    Append(req.Atkcells, territory.route);
    Append(req.Defmonsterids, territory.enemyIds);
    Append(req.Defcells, territory.innerCells);
  }
}

}  // namespace fk
