#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/clip_player.h"
#include "games/framework/coroutine_list.h"
#include "games/framework/game_events.h"
#include "services/network/net_event.h"
#include "ui/context.h"

namespace pemo {

class GameBase;
class GameCOM;
struct notify_change_room_result;
struct notify_leave_room;
struct notify_money_update;
struct notify_role_enter;
struct notify_role_prepare;
struct notify_room_roles_money;

using ComponentMaker = std::unique_ptr<GameCOM> (*)(GameBase&);

template <class Component>
std::unique_ptr<GameCOM> component(GameBase& game) {
  return std::make_unique<Component>(game);
}

/// The components that the framework creates for a game: `{.DAGame = component<DAGame>}`. Where one
/// is left out, the framework's own is used.
struct GamePackage {
  ComponentMaker DAGame = nullptr;   ///< A `DAGameBase`.
  ComponentMaker Audio = nullptr;    ///< Usually an `AudioBase`.
  ComponentMaker UIDebug = nullptr;  ///< Only with `GAME_DEBUG`.
  ComponentMaker Config = nullptr;   ///< The framework has none.
  ComponentMaker UITop = nullptr;
  ComponentMaker UIRule = nullptr;
  ComponentMaker UISetting = nullptr;
};

/// The main object of a component game (docs/adding-a-game.md). It owns the components, tells them
/// of game events and binds the server's messages.
class GameBase : public Tracked, public Game, public GameEventHandlers {
 public:
  struct AudioFiles {
    std::vector<std::string> m;  ///< Music.
    std::vector<std::string> s;  ///< Effects.
  };

  explicit GameBase(Context& context);
  ~GameBase() override;

  // What a game defines.

  virtual GamePackage package() const = 0;
  /// Creates the game's components, binds its messages and sends its first requests.
  virtual void onCreate() = 0;
  virtual std::vector<std::string> preloadPlist() const { return {}; }
  virtual AudioFiles preloadAudio() const { return {}; }
  /// Component names, from the back to the front.
  virtual std::vector<std::string> initZOrder() const { return {}; }
  /// Fits a component's layout to the screen; by default by stretching it to the screen's width.
  virtual void doLayout(Node& node);

  // What the manager calls, in this order, with `onCreate` after the second.

  void init(Node& gameLayer);
  void onCreateBase();
  /// To the main object, then to `DAGame`, then to the other components.
  void post(GameEvent event) final;
  void clearAllCo() final { coMap_.endAll(); }
  void clear() final;
  const Tracked& handlerOwner() const final { return *this; }

  Context& context() const { return context_; }
  Node& getRoot() const;
  template <class T>
  T& addChild(std::unique_ptr<T> node) {
    return getRoot().addChild(std::move(node));
  }
  /// The sheet stays until the game is cleared.
  void addSpriteFrames(const std::string& file);

  // Components. Each goes by the name of its class, and replaces one of that name.

  template <class Component, class... Args>
  Component& createCOM(Args&&... args) {
    auto made = std::make_unique<Component>(*this, std::forward<Args>(args)...);
    return static_cast<Component&>(addCOM(std::move(made)));
  }
  GameCOM& addCOM(std::unique_ptr<GameCOM> component);
  /// The component of that class, or of one derived from it; null if there is none.
  template <class Component>
  Component* findCOM() const {
    for (const auto& listed : comMap_) {
      if (auto* found = dynamic_cast<Component*>(listed.get())) return found;
    }
    return nullptr;
  }
  /// The same for one that must be there.
  template <class Component>
  Component& COM() const {
    Component* found = findCOM<Component>();
    if (!found) failMissing(typeid(Component));
    return *found;
  }
  template <class Component>
  bool hasCOM() const {
    return findCOM<Component>() != nullptr;
  }
  /// Calls a method of a component that may not exist.
  template <class Component, class Method, class... Args>
  void invoke(Method Component::* method, Args&&... args) const {
    if (Component* found = findCOM<Component>()) (found->*method)(std::forward<Args>(args)...);
  }
  /// The component is freed at the end of the frame, so it may remove itself.
  void removeCOM(std::string_view name);
  std::vector<GameCOM*> getAllCOM() const;
  std::optional<int> getZOrder(std::string_view name) const;

  /// Binds a message to its data step in a component and its view step in the main object. The view
  /// step takes the record, and then the data step's result if that has one. One that returns a
  /// `Task` runs as a game coroutine.
  template <class Data, class Result, Record R, class Main, class Shown, class... Params>
  void regNetEvent(Result (Data::*dataStep)(const R&), Shown (Main::*viewStep)(Params...)) {
    const auto view = [this, viewStep](const R& record, const auto&... result) {
      const auto show = std::bind_front(viewStep, static_cast<Main*>(this));
      if constexpr (std::same_as<Shown, Task>) {
        coroutine([show, record, result...] { return show(record, result...); });
      } else {
        show(record, result...);
      }
    };
    context_.messages.regEvent<R>(this, std::to_string(++bindings_), [=, this](const R& record) {
      if constexpr (std::is_void_v<Result>) {
        (COM<Data>().*dataStep)(record);
        view(record);
      } else {
        view(record, (COM<Data>().*dataStep)(record));
      }
    });
  }

  /// Runs `body` up to its first wait. It ends with `clearAllCo`, or with the game.
  Coroutine coroutine(Task body) { return track(getRoot().startCoroutine(std::move(body))); }
  Coroutine coroutine(std::function<Task()> body) {
    return track(getRoot().startCoroutine(std::move(body)));
  }
  /// Has `clearAllCo` end a coroutine that was started elsewhere.
  Coroutine track(Coroutine coroutine) { return coMap_.add(std::move(coroutine)); }

  void loadGameTop();
  /// Shows the wait overlay until a player is ready, or for `seconds`.
  void loadGameWait(std::optional<float> seconds = {});
  void removeGameWait();

  /// Starts a clip of `file` + ".json" in the game's picture folder, for the caller to place.
  /// `onMovement` hears of its start, of the end of each pass and of its end.
  std::unique_ptr<ClipPlayer> playJsonAni(std::string_view file, std::string_view name, Loop loop,
                                          const ClipPlayer::Handler& onMovement = {});
  void clearJsonAniCache();
  /// Has layouts and clips read afresh from now on, so that edited ones show without a restart.
  void debugAllReloadCOM();

 protected:
  // The view steps of the messages that every game receives. A player is null where the data step
  // has ignored the message.

  virtual void onRoleEnter(const notify_role_enter&, DAPlayerBase* player);
  virtual void onLeaveRoom(const notify_leave_room&, const std::unique_ptr<DAPlayerBase>& player);
  virtual void onRolePrepare(const notify_role_prepare&, DAPlayerBase* player);
  virtual void onChangeRoomResult(const notify_change_room_result& reply);
  virtual void onRoomRolesMoney(const notify_room_roles_money&) {}
  virtual void onMoneyUpdate(const notify_money_update&) {}

 private:
  [[noreturn]] static void failMissing(const std::type_info& type);
  void regBaseNetEvents();

  Context& context_;
  Weak<Node> root_;
  std::vector<std::unique_ptr<GameCOM>> comMap_;  ///< In the order added.
  CoroutineList coMap_;
  std::map<std::string, int, std::less<>> zOrderMap_;
  std::vector<std::string> plistMap_;
  std::vector<std::string> jsonAniList_;
  int bindings_ = 0;
};

}  // namespace pemo
