#pragma once

#include "games/framework/game_node.h"

namespace pemo::queen {

struct QueenState;

/// A page over the slot, which plays on underneath. It pops in, and removes itself when closed.
class QueenDialog : public GameNode {
 protected:
  /// `frame` names the node that pops in and out.
  QueenDialog(Context& context, std::string_view layout, std::string_view frame);

  void close();

 private:
  Node& frame_;
};

/// The pages of rules.
class QueenRule final : public QueenDialog {
 public:
  explicit QueenRule(Context& context);

 private:
  void showTables();
  void turnBy(int pages);
  void updateDian();
};

/// The music and sound switches.
class QueenSetting final : public QueenDialog {
 public:
  /// `state` outlives the dialog.
  QueenSetting(Context& context, const QueenState& state);
};

}  // namespace pemo::queen
