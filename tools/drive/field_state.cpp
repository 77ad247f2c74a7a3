/*
 * Puts the state of a field into one line of text, once from the client's panels and once from the
 * server, so that two strings can be compared. Both ways end in the same formatting function,
 * which fixes the order of the monsters. The panel getters are shared with the code that plays the
 * field.
 */
#include "tools/drive/field_state.h"

#include <fmt/format.h>

#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "server/battle/battlefield.h"
#include "tools/drive/peer.h"

namespace fk::drive {
namespace {

// Monsters are sorted by id in a copy of the list, since the two sides may hold them in different
// orders. Influences 1, 0 and 2 with monster 7 on cell 12 at 30 hit points give "102 7@12:30".
std::string Describe(const std::vector<uint32_t>& influences, std::vector<MonsterInfo> monsters) {
  std::string text = fmt::format("{}", fmt::join(influences, ""));
  std::ranges::sort(monsters, {}, &MonsterInfo::Monsterid);
  for (const MonsterInfo& monster : monsters) {
    text += fmt::format(" {}@{}:{}", monster.Monsterid, monster.Cellid, monster.Hp);
  }
  return text;
}

constexpr char kNoField[] = "no field on the screen";

// Without making a bare one, as asking the panel for itself would.
template <class Panel>
bool IsOnScreen() {
  return Panel::IsInstantiated() || Global<World>().Find<Panel>();
}

}  // namespace

FieldMonsterViewPanel& MonsterPanel() {
  if (!IsOnScreen<FieldMonsterViewPanel>()) throw Failure(kNoField);
  return *FieldMonsterViewPanel::instance();
}

TreasureViewPanel& TreasurePanel() {
  if (!IsOnScreen<TreasureViewPanel>()) throw Failure(kNoField);
  return *TreasureViewPanel::instance();
}

std::string DescribeClientsField() {
  // Gives the text back where the panel getters throw, so a field that is not there yet can simply
  // be compared as unequal.
  if (!IsOnScreen<CellViewPanel>() || !IsOnScreen<FieldMonsterViewPanel>()) return kNoField;
  std::vector<uint32_t> influences;
  CellViewPanel::instance()->DoOnAllCells(
      [&](CellView* cell, CellId) { influences.push_back(static_cast<uint32_t>(cell->influenceId())); });
  std::vector<MonsterInfo> monsters;
  for (const FieldMonsterView* view : FieldMonsterViewPanel::instance()->monsterViewList) {
    monsters.push_back(*view->info);
  }
  return Describe(influences, std::move(monsters));
}

std::string DescribeServersField(Playground& play, const std::string& blockId) {
  // A guest asks its peer for the line, while otherwise the world is read directly.
  if (play.IsGuest()) return play.peer->ServersField(blockId);
  server::World& world = play.Server().GetWorld();
  const std::optional<server::GridBlock> block = server::GridBlock::FromId(blockId);
  if (!block) throw Failure(fmt::format("the client plays no block (it names {:?})", blockId));
  // Reading inside a transaction gives one consistent state; the text is made from that copy
  // afterwards.
  const RoomInResponse state = world.Transact([&] { return server::Battlefield(world, *block).State(); });
  return Describe(state.Influenceidarray, state.Monsters);
}

}  // namespace fk::drive
