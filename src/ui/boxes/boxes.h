#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace pemo {

class Node;
class Stage;
struct Tables;

/// Which way up a box reads. Portrait games are turned by a quarter, and so are their boxes.
enum class Orientation { ofTheGame, landscape, portrait };

/// Builds what all boxes and tips share: a layout over the whole screen that takes every touch.
class ModalHost {
 public:
  ModalHost(Stage& stage, std::function<bool()> isPortraitGame)
      : stage_(stage), isPortraitGame_(std::move(isPortraitGame)) {}

  Stage& stage() const { return stage_; }
  bool isPortrait(Orientation orientation) const;

  /// Adds a box on top of the others and grows it from `startScale`.
  Node& show(std::string_view layout, float startScale) const;
  /// Turns `frame` to fill 90 % of the screen's height, or sets it upright.
  void turn(Node& frame, Orientation orientation) const;
  /// A release on the button removes `box` and then calls back.
  static void closeOn(Node& box, std::string_view button, std::function<void()> callback);
  /// Removes the earliest box or tip, of whatever kind.
  void closeEarliest() const;

 private:
  Stage& stage_;
  std::function<bool()> isPortraitGame_;
};

/// A yes-or-no question. It takes the place of the earliest box or tip.
class MsgBox {
 public:
  using Answer = std::function<void(bool sure)>;
  struct ButtonTexts {
    std::string cancel;
    std::string sure;
  };

  explicit MsgBox(const ModalHost& host) : host_(host) {}

  Node& showDefaultUI(const std::string& text, Answer answer,
                      Orientation orientation = Orientation::ofTheGame,
                      const std::optional<ButtonTexts>& buttonTexts = {}) const;
  /// With the buttons of the experience room.
  Node& showTiyanUI(const std::string& text, Answer answer,
                    Orientation orientation = Orientation::ofTheGame) const;
  Node& show(std::string_view layout) const;
  void close() const { host_.closeEarliest(); }

 private:
  const ModalHost& host_;
};

/// A yes-or-no question that is never turned.
class MsgSureBox {
 public:
  explicit MsgSureBox(const ModalHost& host) : box_(host) {}

  Node& showDefaultUI(const std::string& text, MsgBox::Answer answer) const;
  Node& show(std::string_view layout) const { return box_.show(layout); }
  void close() const { box_.close(); }

 private:
  MsgBox box_;
};

/// A tip with one button. Tips pile up, the newest on top.
class MsgTips {
 public:
  explicit MsgTips(const ModalHost& host) : host_(host) {}

  Node& show(const std::string& text, std::function<void()> onConfirm = {},
             Orientation orientation = Orientation::ofTheGame) const;
  /// The hall's notice board. An empty text leaves the layout's own.
  Node& show_hall(const std::string& text, std::function<void()> onConfirm = {}) const;

 private:
  const ModalHost& host_;
};

/// The tip on entering an experience room; its layout holds the message.
class MsgGameTips {
 public:
  MsgGameTips(const ModalHost& host, std::string_view layout) : host_(host), layout_(layout) {}

  Node& show(std::function<void()> onConfirm = {}) const;
  void close() const { host_.closeEarliest(); }

 private:
  const ModalHost& host_;
  std::string_view layout_;
};

/// A toast: it rises from the centre and is gone after 1.6 seconds.
class MsgFly {
 public:
  explicit MsgFly(const ModalHost& host) : host_(host) {}

  void show(const std::string& text) const;
  /// Removes the earliest toast.
  void close() const;

 private:
  const ModalHost& host_;
};

/// A system message's text as a toast.
class MsgSys {
 public:
  MsgSys(const MsgFly& fly, const Tables& tables) : fly_(fly), tables_(tables) {}

  void show(std::string_view key) const;

 private:
  const MsgFly& fly_;
  const Tables& tables_;
};

/// A gain or a loss that floats up for a second. Each parent keeps up to ten for reuse.
class AddSubTips {
 public:
  enum class Kind { gain, loss };

  /// At the parent's centre unless a position is given.
  void show(Node& parent, const std::string& text, Kind kind, std::optional<Vec2> position = {});

 private:
  int showIdx_ = 0;
  int localZorder_ = 0;
};

/// A dialog for the text of an error. A second error replaces the text of the first.
class ErrorTrackBack {
 public:
  explicit ErrorTrackBack(Stage& stage) : stage_(stage) {}

  void show(const std::string& text) const;
  void close() const;

 private:
  Stage& stage_;
};

/// Every way of telling the player something from anywhere, outside the layer lists.
struct Boxes {
  Boxes(Stage& stage, const Tables& tables, std::function<bool()> isPortraitGame)
      : host(stage, std::move(isPortraitGame)), sys(fly, tables), errorTrackBack(stage) {}
  Boxes(const Boxes&) = delete;

  ModalHost host;
  MsgBox box{host};
  MsgSureBox sureBox{host};
  MsgTips tips{host};
  MsgGameTips gameTips{host, "res/hall/layout/layer_message_tips_game"};
  MsgGameTips gameTips2{host, "res/hall/layout/layer_message_tips_game2"};
  MsgFly fly{host};
  MsgSys sys;
  AddSubTips add_sub_tips;
  ErrorTrackBack errorTrackBack;
};

}  // namespace pemo
