#pragma once

#include "app/core/define.h"
#include "battle/protocol/responses.h"
#include "field/presentation/treasures/treasure_rig_model.h"

namespace fk {

class GenericEffect;
class TreasureViewPanel;

// One treasure box or egg. The battle server's clock takes it from its first glimmer to the end of its life.
class TreasureView : public Component {
  FK_TYPE(TreasureView);

 public:
  FK_NESTED_ENUM(State, None, Waiting, PresageFirst, PresageSecond, PresageThird, Loading, Active, InActive);

  static State StateAt(const TreasureInfo& info, uint64_t now, bool isLoaded);

  void SetViewPanel(TreasureViewPanel* panel);
  void Init(const TreasureInfo& info);
  // For its return to the pool: nothing that this treasure began acts any more.
  void Release();

  const TreasureInfo& info() const { return m_info; }
  State state() const { return m_state; }
  bool isLoaded() const { return m_isLoaded; }
  bool CanAutoPickUp(eInfluenceType inf) const;

  // Asks for it after a second, if a player's influence holds its cell then.
  void TryPickUp();
  void RequestPickup();
  void PlayPickUpEffect(const GetTreasureResponse& resp);

  Ref<TreasureRigModel> rigModel;

 private:
  void Update() override;
  // What this treasure began ends with its view, though the view's memory lasts until the end of the frame.
  void OnDestroy() override { m_rental.End(); }
  State GetUpdatedState() const;
  void OnStateChanged(State prev, State next);
  void ShowPresage(Define::Effect::Prefab kind);
  void ReturnAllPresageEffects();
  void LoadModel();
  void FinishLoadingModel(SkeletonDataPtr data);
  void Expire();
  void Remove();
  Routine CheckCellHolder();
  Routine Open(bool isAcquired);
  bool IsEgg() const { return m_info.Kind == eTreasureKind::eEGG; }

  Ref<TreasureViewPanel> m_tViewPanel;
  TreasureInfo m_info;
  State m_state = State::None;
  bool m_isLoaded = false;
  // After either, the clock has no more say.
  bool m_isOpening = false;
  bool m_hasExpired = false;
  Define::Effect::Prefab m_presageKind{};
  Ref<GenericEffect> m_presageEffect;
  Lifetime m_rental;
};

}  // namespace fk
