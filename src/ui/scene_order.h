#pragma once

/// The z orders of the scene's own children. Where one is looked up by tag, the tag is its z.
namespace pemo::SceneChildOrder {

inline constexpr int sceneOrder = 10;
inline constexpr int gameOrder = 11;
inline constexpr int gameNotice = 12;
inline constexpr int uiShelterOrder = 15;
inline constexpr int messageBoxOrder = 18;
inline constexpr int errorMessagesOrder = 19;
inline constexpr int errorTrackBackOrder = 30;
inline constexpr int tipsMsgFlyOrder = 20000;
inline constexpr int loadingUIOrder = 25000;
inline constexpr int loginloadingUIOrder = 26000;
inline constexpr int huodongOrder = 27000;
inline constexpr int PortraitUIOrder = 29000;

}  // namespace pemo::SceneChildOrder
