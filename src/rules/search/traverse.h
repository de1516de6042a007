#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/error.h"
#include "base/log.h"

namespace pemo {

/// A depth-first search that picks one candidate from each of an ordered list of groups, trying
/// them in list order. An instance serves one search: a second `run` adds to the first.
template <class Candidate>
class Traverse {
 public:
  using Group = std::vector<Candidate>;
  /// The choices from the first groups. A test must not keep it.
  using Pick = std::span<const Candidate>;
  using Result = std::vector<Candidate>;
  using PickTest = std::function<bool(Pick)>;
  using PruneTest = std::function<bool(Pick, const Candidate&)>;

  struct Counters {
    int execute_count = 0;  ///< Picks extended by one candidate.
    int check_count = 0;    ///< Finish tests run.
    int out_count = 0;      ///< Candidates cut by the prune test.
  };

  /// `clock` measures the time limit; the app hands in a `ProcessorClock`.
  Traverse(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

  /// Says whether a candidate may join the pick. The first group's candidates are not asked about.
  void setGirdFunc(PruneTest test) { isGirdFunc_ = std::move(test); }
  /// Accepts a pick as a result, which is then not extended. Required.
  void setFinishFunc(PickTest test) { isFinishFunc_ = std::move(test); }
  /// The depth from which the finish test applies; the number of groups by default.
  void setMeetGirdCount(std::size_t count) { isMeetGirdCount_ = count; }
  /// How many results end the search; one by default, and no limit when empty.
  void setResultCount(std::optional<std::size_t> count) { result_count_ = count; }
  /// Holds only until `run`, which brings its own limit.
  void setOutTime(double seconds) { out_time_ = seconds; }
  /// The search itself never consults this test.
  void setOutFunc(PickTest test) { isOutFunc_ = std::move(test); }

  /// Searches until there are enough results, `timeLimit` seconds have passed or nothing is left to
  /// try, and returns the results in the order found.
  const std::vector<Result>& run(std::vector<Group> girds, std::optional<double> timeLimit = {}) {
    require(isFinishFunc_ != nullptr, "the search has no finish test");
    log_.print("Traverse:run #girds {}", girds.size());
    start_time_ = clock_.elapsed();
    girds_ = std::move(girds);
    isMeetGirdCount_ = isMeetGirdCount_.value_or(girds_.size());
    out_time_ = timeLimit;
    for (std::size_t index = 0; !girds_.empty() && index < girds_[0].size() && !isOver_; ++index) {
      Result pick;
      traverse(0, index, pick);
    }
    logSummary();
    return results_;
  }

  const Candidate& getGirdData(std::size_t group, std::size_t index) const {
    require(group < girds_.size() && index < girds_[group].size(), "group:{}, index:{}", group,
            index);
    return girds_[group][index];
  }

  /// Whether the result count or the time limit was reached.
  bool isOver() const { return isOver_; }
  const Counters& counters() const { return counters_; }

 private:
  /// One visit. `pick` holds the choices from the groups before `group`.
  void traverse(std::size_t group, std::size_t index, Result& pick) {
    if (out_time_ && clock_.elapsed() - start_time_ >= *out_time_) {
      isOver_ = true;
      log_.print("----------搜索超时--------");
      return;
    }
    ++counters_.execute_count;
    pick.push_back(getGirdData(group, index));
    if (!finish(pick) && group + 1 < girds_.size()) extend(group + 1, pick);
    pick.pop_back();
  }

  bool finish(const Result& pick) {
    if (pick.size() < *isMeetGirdCount_) return false;
    ++counters_.check_count;
    if (!isFinishFunc_(pick)) return false;
    results_.push_back(pick);
    log_.print("结果数量:{}", results_.size());
    isOver_ = result_count_ && results_.size() >= *result_count_;
    return true;
  }

  void extend(std::size_t group, Result& pick) {
    for (std::size_t index = 0; index < girds_[group].size() && !isOver_; ++index) {
      if (!isGirdFunc_ || isGirdFunc_(pick, girds_[group][index])) {
        traverse(group, index, pick);
      } else {
        ++counters_.out_count;
      }
    }
  }

  void logSummary() const {
    log_.print("结果数量:{} 执行次数:{} 验证次数:{} 跳过次数:{} 执行时间:{:.4f}", results_.size(),
               counters_.execute_count, counters_.check_count, counters_.out_count,
               clock_.elapsed() - start_time_);
    if (results_.empty()) log_.print("------搜索无结果");
  }

  const Clock& clock_;
  Log& log_;
  PruneTest isGirdFunc_;
  PickTest isFinishFunc_;
  PickTest isOutFunc_;
  std::optional<std::size_t> isMeetGirdCount_;
  std::optional<std::size_t> result_count_ = 1;
  std::optional<double> out_time_;
  double start_time_ = 0;
  std::vector<Group> girds_;
  std::vector<Result> results_;
  Counters counters_;
  bool isOver_ = false;
};

}  // namespace pemo
