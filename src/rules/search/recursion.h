#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/log.h"

namespace pemo {

/// A greedy forward scan from each start of a list. A candidate once kept is never given up, so
/// each start yields one result at most. Results accumulate over runs.
template <class Candidate>
class Recursion {
 public:
  using Queue = std::vector<Candidate>;
  using Test = std::function<bool(const Queue&)>;

  explicit Recursion(Log& log) : log_(log) {}

  /// Says whether the candidate just appended may stay; by default it always may.
  void setMeetFunc(Test test) { isMeetFunc_ = std::move(test); }
  /// The scan itself never consults this test.
  void setOutFunc(Test test) { isOutFunc_ = std::move(test); }
  /// Accepts the queue as a result. Required.
  void setFinishFunc(Test test) { isFinishFunc_ = std::move(test); }

  const std::vector<Queue>& run(std::vector<Candidate> list) {
    log_.print("Recursion:run #list {}", list.size());
    list_ = std::move(list);
    for (std::size_t start = 0; start < list_.size(); ++start) traverse(start, {});
    return resultList_;
  }

  /// The scan from `index` onward, with `queue` already kept.
  void traverse(std::size_t index, Queue queue) {
    for (; index < list_.size(); ++index) {
      queue.push_back(list_[index]);
      if (isMeetFunc_ && !isMeetFunc_(queue)) {
        queue.pop_back();
        continue;
      }
      require(isFinishFunc_ != nullptr, "the scan has no finish test");
      if (isFinishFunc_(queue)) {
        resultList_.push_back(std::move(queue));
        return;
      }
    }
  }

 private:
  Log& log_;
  Test isMeetFunc_;
  Test isOutFunc_;
  Test isFinishFunc_;
  std::vector<Candidate> list_;
  std::vector<Queue> resultList_;
};

}  // namespace pemo
