#pragma once

#include "net/records/account/envelopes.h"

namespace fk {

// Asks for the territory around a position.
struct RequestNaviTerritoryData {
  float Latitude = 0;
  float Longitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("lat", self.Latitude);
    key("lng", self.Longitude);
  }
};

// Who holds one block.
struct ResponseNaviTerritoryBlockData {
  bool IsComplete = false;
  int InfluenceId = 0;

  static void Keys(auto& self, auto&& key) {
    key("is_complete", self.IsComplete);
    key("influence_id", self.InfluenceId);
  }
};

// The blocks of one area, row by row from the top.
struct ResponseNaviTerritoryBlockListData {
  WireList<ResponseNaviTerritoryBlockData> Blocks;

  static void Keys(auto& self, auto&& key) { key("block", self.Blocks); }
};

// An area and the eight around it.
struct ResponseNaviTerritoryAreasData {
  std::optional<ResponseNaviTerritoryBlockListData> TopLeft;
  std::optional<ResponseNaviTerritoryBlockListData> Top;
  std::optional<ResponseNaviTerritoryBlockListData> TopRight;
  std::optional<ResponseNaviTerritoryBlockListData> Left;
  std::optional<ResponseNaviTerritoryBlockListData> Center;
  std::optional<ResponseNaviTerritoryBlockListData> Right;
  std::optional<ResponseNaviTerritoryBlockListData> BottomLeft;
  std::optional<ResponseNaviTerritoryBlockListData> Bottom;
  std::optional<ResponseNaviTerritoryBlockListData> BottomRight;

  static void Keys(auto& self, auto&& key) {
    key("top_left", self.TopLeft);
    key("top", self.Top);
    key("top_right", self.TopRight);
    key("left", self.Left);
    key("center", self.Center);
    key("right", self.Right);
    key("bottom_left", self.BottomLeft);
    key("bottom", self.Bottom);
    key("bottom_right", self.BottomRight);
  }
};

// The area at the position asked about, with its neighbours.
struct ResponseNaviTerritoryData : ResponseDataBase {
  WireText AreaId;
  double CenterLatitude = 0;
  double CenterLongitude = 0;
  std::optional<ResponseNaviTerritoryAreasData> Areas;

  static void Keys(auto& self, auto&& key) {
    key("area_id", self.AreaId);
    key("lat", self.CenterLatitude);
    key("lng", self.CenterLongitude);
    key("area", self.Areas);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks whether the area at a position may be captured.
struct RequestNaviCheckCaptureData {
  float Latitude = 0;
  float Longitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("lat", self.Latitude);
    key("lng", self.Longitude);
  }
};

// Whether it may, and the position to take if not.
struct ResponseNaviCheckCaptureData : ResponseDataBase {
  bool CanCapture = false;
  double DefaultLatitude = 0;
  double DefaultLongitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("is_capture", self.CanCapture);
    key("default_lat", self.DefaultLatitude);
    key("default_lng", self.DefaultLongitude);
    ResponseDataBase::Keys(self, key);
  }
};

// Makes the area at a position the player's home.
struct RequestNaviCaptureData {
  float Latitude = 0;
  float Longitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("lat", self.Latitude);
    key("lng", self.Longitude);
  }
};

// The player's new home area.
struct ResponseNaviCaptureData : ResponseDataBase {
  WireText AreaId;
  double CenterLatitude = 0;
  double CenterLongitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("area_id", self.AreaId);
    key("lat", self.CenterLatitude);
    key("lng", self.CenterLongitude);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks where a block lies.
struct RequestNaviBlockCenterData {
  WireText BlockId;

  static void Keys(auto& self, auto&& key) { key("block_id", self.BlockId); }
};

// The centre of that block.
struct ResponseNaviBlockCenterData : ResponseDataBase {
  double Latitude = 0;
  double Longitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("lat", self.Latitude);
    key("lng", self.Longitude);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks for the block at a position.
struct RequestNaviBlockData {
  float Latitude = 0;
  float Longitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("lat", self.Latitude);
    key("lng", self.Longitude);
  }
};

// The block found there.
struct ResponseNaviBlockData : ResponseDataBase {
  WireText BlockId;

  static void Keys(auto& self, auto&& key) {
    key("block_id", self.BlockId);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks the server to draw a map tile that it lacks.
struct RequestCreateMapData {
  int Zoom = 0;
  int X = 0;
  int Y = 0;

  static void Keys(auto& self, auto&& key) {
    key("zoom", self.Zoom);
    key("x", self.X);
    key("y", self.Y);
  }
};

// Whether the tile can now be fetched.
struct ResponseCreateMapData : ResponseDataBase {
  bool Created = false;

  static void Keys(auto& self, auto&& key) {
    key("map_created", self.Created);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
