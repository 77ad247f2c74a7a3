/*
 * Registers the icon reference and long-press handler with the component system.
 */
#include "ui/framework/icons/ui_clickable_icon.h"

namespace fk {

FK_COMPONENT(UIClickableIcon, Component) {
  FK_FIELDS(m_icon);
  FK_HANDLERS(OnLongPress);
}

}  // namespace fk
