#include "engine/api.h"

namespace fk {

// A catalogue of windows for those who check their looks. It only holds data.
class UICheckScene : public Component {
  FK_TYPE(UICheckScene);

 public:
  FK_NESTED_ENUM(UIGroupTag, Scene = 1, Window = 2, Dialog = 4, Common = 8, Monster = 16, Item = 32, Battle = 64,
                 Gacha = 128, Menu = 256, Caption = 512, Shop = 1024, SceneEffect = 2048);

  struct UIInfo {
    FK_TYPE(UIInfo);

    std::string name;
    int id = 0;
    std::string uiName;
    TemplatePtr prefab;
    std::string specUrl, designUrl;
    bool foldout = false;
  };

  std::vector<UIInfo> uiInfos;
  Ref<Node> addTarget;
  Ref<TextureView> texture;
};

FK_RECORD(UICheckScene::UIInfo) { FK_FIELDS(name, id, uiName, prefab, specUrl, designUrl, foldout); }
FK_COMPONENT(UICheckScene, Component) { FK_FIELDS(uiInfos, addTarget, texture); }

}  // namespace fk
