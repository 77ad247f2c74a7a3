// Renders SVG text. A picture stands alone: it cannot refer to other files.
#pragma once

#include "tools/pack/cache.h"
#include "tools/pack/image/image.h"

namespace fk::pack {

// At the picture's own size times `scale`.
Image RenderSvg(std::string_view svg, double scale = 1);

// The same through the cache, so that changing one sprite of an atlas does not render the others again.
Image RenderSvg(std::string_view svg, const Cache& cache, double scale = 1);

}  // namespace fk::pack
