#pragma once

// How the battle-server client speaks up: its log tags, and the two dialogs that end a visit.
namespace fk {

inline constexpr char kServerRespTag[] = "server resp";
inline constexpr char kServerReqTag[] = "server req";

// Leads to the home screen.
void OpenConnectionErrorWindow();
// Closes every battle-server connection, and leads to the title.
void DisplayMaintenanceWindow();

}  // namespace fk
