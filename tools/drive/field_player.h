#pragma once

#include <vector>

#include "tools/drive/playground.h"

// Plays a field as a person does: it looks at where things stand, and acts with the finger alone.
namespace fk::drive {

// Cells, each in line with the one before.
using Path = std::vector<Vec2>;

void TapCell(Playground& play, Vec2 cell);
void PressCell(Playground& play, Vec2 cell);
// Waits until the player's monster on the first cell may act, and leaves the finger down on the last.
void DrawRoute(Playground& play, const Path& path);

// The nearest cell to that one on which nothing stands.
Vec2 FreeCellNear(Vec2 cell);
// The cell of a monster of the player's that has lost hit points, once one is idle.
Vec2 HurtMonsterCell(Playground& play);
// The same for the first enemy on the grid, once there is one.
Vec2 FreeCellNearEnemy(Playground& play);

// Each gives a route for one of the player's monsters that may act now, or an empty one. Where the goal is out of
// reach, the first three lead towards it.
Path PlanAttack();
// The same while others of the player's monsters are still under way, as in a crowded field.
Path PlanAnotherAttack();
Path PlanFetch();
// Against another player's monster.
Path PlanDuel();
// Over an ally to the free cell behind it.
Path PlanChain();
// Round an enemy, or enemies that stand together.
Path PlanSurround();

}  // namespace fk::drive
