/*
 * Renders a single SVG at its default size into one PNG entry.
 */
#include "tools/pack/image/svg.h"
#include "tools/pack/step.h"

namespace fk::pack {

Entries BuildTexture(const Source& source, const Cache&) {
  return {{source.asset + ".png", EncodePng(RenderSvg(ReadFile(source.path)))}};
}

}  // namespace fk::pack
