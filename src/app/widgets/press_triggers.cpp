/*
 * Defines both press triggers for the engine's schema, with empty bodies.
 */
#include "app/widgets/press_triggers.h"

#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(ObservableWidgetPressDownTrigger, Component) {}
FK_COMPONENT(ObservableWidgetPressUpTrigger, Component) {}

}  // namespace fk
