#pragma once

#include <cctype>

#include "app/core/define.h"
#include "app/state/game_state_mgr.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"
#include "server/state/world.h"
#include "tests/support/game_test.h"
#include "tools/drive/screen.h"
#include "ui/framework/icons/ui_monster_list_icon.h"

namespace fk {

// A veteran in the monster scene, with its menu open.
class MonsterSceneTest : public GameTest {
 protected:
  void Enter() {
    SignIn();
    EnterSignedIn();
  }
  void EnterSignedIn() {
    GameStateMgr::instance()->ChangeScene(Define::Scene::MONSTER);
    Play("wait scene MonsterScene\nwait window MonsterMenuWindow");
  }

  // Changes the player's monsters on the server, each in turn.
  void EditMonsters(const std::function<void(server::Monster&)>& edit) {
    server::World& world = m_play.Server().GetWorld();
    world.Transact([&] {
      for (server::Monster& monster : world.monsters.OwnedBy(SelfId())) edit(monster);
    });
  }
  server::World& World() { return m_play.Server().GetWorld(); }

  // The path of the icon that shows the first monster of the window's list that passes, once the list shows it.
  std::string IconOf(const std::string& window, const std::function<bool(const MonsterModelInfo&)>& passes) {
    std::string found;
    RunUntil([&] {
      for (int i = 0;; ++i) {
        const std::string path = window + "/Icon" + std::to_string(i);
        const std::vector<Node*> nodes = drive::FindActive(path);
        if (nodes.empty()) return false;
        const MonsterModelInfoPtr& monster = nodes.front()->Get<UIMonsterListIcon>()->MonsterInfo();
        if (monster && passes(*monster)) {
          found = path;
          return true;
        }
      }
    });
    return found;
  }

  // Taps the window's icons that are not masked, from the first, until it is done.
  void TapUnmasked(const std::string& window, const std::function<bool()>& isDone) {
    IconOf(window, [](const MonsterModelInfo&) { return true; });
    for (int i = 0; !isDone(); ++i) {
      const std::string icon = window + "/Icon" + std::to_string(i);
      if (!IsMasked(icon)) Play("tap " + icon);
    }
  }

  static int SelfId() { return static_cast<int>(UserModel::GetModel()->Self()->Id); }
  static MonsterModelInfoPtr Owned(int id) { return MonsterModel::GetModel()->GetMonsterInfo(id); }
  // The first number that the node reads, past its thousands separators.
  static int Shown(const std::string& path) {
    std::string digits;
    for (const char c : drive::TextOf(*drive::FindActive(path).at(0))) {
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits += c;
      } else if (!digits.empty() && c != ',') {
        break;
      }
    }
    return std::stoi(digits);
  }
  static bool IsMasked(const std::string& icon) { return !drive::FindActive(icon + "/Mask").empty(); }
};

}  // namespace fk
