#pragma once
// The tags a scene's controller object carries, named once. Line-up and kicking-order
// screens (and every screen whose buttons find their controller) use "GameContrl";
// match scenes use "GameController".
namespace shell::tags {

inline constexpr const char* GameContrl = "GameContrl";
inline constexpr const char* GameController = "GameController";

}  // namespace shell::tags
