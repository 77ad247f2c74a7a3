/*
 * Builds server addresses and hosts from the global settings, read anew on each call; only the
 * bundle address carries the app version.
 */
#include "app/core/define.h"

#include "app/core/settings.h"

namespace fk::Define {

std::string AssetBundle::URL() { return "https://" + Global<Settings>().bundleHost + "/release/" + App::VERSION; }
std::string Api::DEFAULT_HOST() { return Global<Settings>().apiHost; }
std::string Webview::HOST() { return Global<Settings>().webHost; }
std::string Map::TILE_SERVER_URL() { return "https://" + Global<Settings>().tileHost + "/{0}/{1}/{2}.png"; }

}  // namespace fk::Define
