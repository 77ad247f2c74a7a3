#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// What is on the client's screen, as a scenario names it.
namespace fk::drive {

std::vector<Node*> ActiveNodes();
// The active nodes that a path names. Each of its names lies anywhere below the one before. "Name#2" is the second of
// that name, and "=Words" a label that reads so.
std::vector<Node*> FindActive(std::string_view path);
// What the first active label at or below the node reads.
std::string TextOf(const Node& node);
// How many bundles the boot download has fetched, as its screen shows them; empty elsewhere. It moves on by itself.
std::string DownloadCount();

Rect ScreenRect(const Node& node);
// Whether a touch in the node's middle reaches it, something in it, or the button that it is part of.
bool IsReachable(const Node& node);
// What takes a touch in the node's middle from it by standing over it, where drawing and touches put it.
const Node* CoverOf(const Node& node);
// Scenarios count pixels from the top left.
inline Vec2 FromPixels(Vec2 pixels) { return {pixels.x - kScreenSize.x / 2, kScreenSize.y / 2 - pixels.y}; }

// A line for each active node: its place in the tree, rectangle and text.
std::string DumpScreen();

}  // namespace fk::drive
