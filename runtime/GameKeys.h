#pragma once

// The codes of the pack's game keys, as GameWindow::keyCode makes them from a
// key event and every game's rules read them.

namespace vandrel {

inline constexpr int kKeyEsc = 27; // pause and resume
inline constexpr int kKeyK = 75;   // left
inline constexpr int kKeyL = 76;   // right
inline constexpr int kKeyS = 83;   // down (Driving: slower)
inline constexpr int kKeyW = 87;   // up (Driving: faster)

} // namespace vandrel
