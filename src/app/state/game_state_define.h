#pragma once

#include "engine/core/enum.h"

namespace fk {

// The states of the main machine. Each member has the name of its class.
FK_ENUM(GameStateDefine, DebugTopSceneState, StartSceneState, FieldSceneState, HomeSceneState, MonsterSceneState,
        GachaSceneState, EffectSceneState, MapSceneState, ShopSceneState, FieldTutorialSceneState,
        InitialSettingSceneState, AssetDownloadSceneState);

}  // namespace fk
