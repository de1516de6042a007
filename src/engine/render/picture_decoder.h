#pragma once

#include <deque>
#include <future>
#include <optional>
#include <vector>

#include "engine/render/picture.h"
#include "platform/bitmap.h"

namespace pemo {

/// Decodes the files of pictures off the frame's thread, one after the other. The other thread sees
/// only a path, and gives back only pixels.
class PictureDecoder {
 public:
  struct Job {
    Picture picture;
    int levels = 1;
    bool atDesignSize = false;  ///< Of the first level.
  };
  struct Decoded {
    Job job;
    /// Premultiplied: the whole, a half, a quarter and so on. Empty if the file is broken.
    std::vector<Bitmap> levels;
  };

  /// Does nothing for a picture that waits already.
  void add(const Job& job);
  void clear();
  /// The next picture, if it is ready. Never waits; work starts only here.
  std::optional<Decoded> poll();
  bool isBusy() const { return !jobs_.empty(); }

 private:
  std::deque<Job> jobs_;
  std::future<std::vector<Bitmap>> running_;  ///< Of the first job.
};

}  // namespace pemo
