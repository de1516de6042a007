#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/tracked.h"
#include "engine/timer.h"
#include "engine/viewport.h"
#include "services/config/public_data.h"

namespace pemo {

class Game;
class GameBase;
class GameNode;
class Node;
struct Context;
struct RoomRow;
struct notify_game_card_leftscore;
struct notify_get_exp_room_time;
struct notify_leave_room_result;
struct notify_room_with_room_id_result;

/// Takes the player from the hall into a game's room and back. The screen that chose the room sends
/// `req_enter_room` itself and hands the accepted room to `setServerRoomID` and `enterGame`.
class GameMgr final : public Tracked {
 public:
  explicit GameMgr(Context& context);
  ~GameMgr() override;

  // The games.

  /// Registers a game's main class, a `GameBase` or a `GameNode`, in place of the one a tag had.
  template <class Main>
  void add(std::string tag) {
    using Kind = std::conditional_t<std::derived_from<Main, GameBase>, GameBase, GameNode>;
    makers_[std::move(tag)] =
        Maker<Kind>([](Context& context) { return std::make_unique<Main>(context); });
  }
  /// Whether this client can run the game.
  bool hasCode(int gameId) const;
  /// A game's tag, which names its folder under res/game/.
  static std::optional<std::string_view> getGameType_str(int gameId);
  static bool isPortraitGame(std::optional<int> subType);
  /// Whether the room's game is played on the server.
  bool isCreateRoom(int roomType) const;

  // The recorded game. The entering screen writes it before it asks for a room; all but `roomId`
  // is forgotten on the way back to the hall.

  std::optional<InnerGameType> gameType;
  std::optional<int> subGameType;
  std::optional<int> gameId;
  int roomId = 0;                    ///< The room type that was asked for.
  std::optional<float> jumpPercent;  ///< Where the hall's game list stood.

  std::optional<int> getSubGameType() const { return subGameType; }
  bool isPortraitGame() const;
  bool isInGameArc() const { return gameType == InnerGameType::arc; }

  void setServerRoomID(std::string id) { serverRoomID_ = std::move(id); }
  const std::optional<std::string>& getServerRoomID() const { return serverRoomID_; }
  /// While set, leave replies belong to the share lottery, which has a room of its own.
  void setTtdbState(bool inLottery) { inLottery_ = inLottery; }
  bool getTtdbState() const { return inLottery_; }

  // The running game. All but `isInRoom` fail outside a room.

  bool isInRoom() const { return curGame() != nullptr; }
  Game& getCurGame() const;
  int getRoomType() const;
  const RoomRow& getRoomXml() const;
  std::string_view getGameTag() const;
  /// Whether a re-entry ends the game's coroutines, as it does in the card games.
  bool isClearCoroutine() const;
  std::string getGameResPath(std::string_view file) const;
  std::string getGamePicPath(std::string_view file) const;
  std::string getGameAudioPath(std::string_view file) const;

  // Coming and going.

  /// The game of an experience room starts only once the server has said that time is left.
  void enterGame(int roomType, InnerGameType family, std::optional<int> subType, int game);
  /// Replaces the screens by the room's game. If that cannot be built, the player is back in the
  /// hall with a toast.
  void startEnterGame(int roomType);
  /// Asks the player first where the session wants that. The server's reply closes the game.
  void reqLeaveRoom();
  void reqChangeRoom();
  void reqGetroomtime();
  /// Asks to enter the recorded server room again.
  void regReconnect();
  void showGifCardTips();
  /// Ends the game and shows the hall.
  void closeGame();
  /// Ends the game, if there is one, and leaves the next screen to the caller.
  void dropGame();

 private:
  template <class Kind>
  using Maker = std::function<std::unique_ptr<Kind>(Context&)>;

  Game* curGame() const;
  Node& gameLayer();
  bool refusesSecondGame() const;
  void setDesignResolutionSize(bool entering);
  void startGame(int roomType);
  void build(const Maker<GameBase>& make);
  void build(const Maker<GameNode>& make);
  void giveUpRoom();
  void endGame();
  void backToHall();
  void forgetRecordedGame();
  void sendLeaveRoom();
  void countTrialTime(float elapsed);

  void notifyGetroomtime(const notify_get_exp_room_time& reply);
  void onLeaveRoomResult(const notify_leave_room_result& reply);
  void onRoomReentered(const notify_room_with_room_id_result& reply);
  void onCardLeftScore(const notify_game_card_leftscore& reply);
  void long_time_none_handle();

  Context& context_;
  std::map<std::string, std::variant<Maker<GameBase>, Maker<GameNode>>, std::less<>> makers_;

  Weak<Node> gameLayer_;
  std::unique_ptr<GameBase> componentGame_;
  Weak<GameNode> sceneGame_;
  std::optional<int> room_id_;
  std::optional<std::string> serverRoomID_;
  std::optional<DesignResolution> hallDesign_;
  bool inLottery_ = false;

  Timer trialPoll_;
  float tiyanfangTime_ = 0;  ///< The seconds counted towards the next time check.
  bool entryAwaitsTimeCheck_ = false;
};

}  // namespace pemo
