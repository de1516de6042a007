#pragma once

#include <deque>
#include <functional>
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

/// Runs `decode` for each index below `count` on up to `threads` threads, and gives the results to
/// `take` on the calling thread in the order of their indexes. The decoding runs at most `threads`
/// pictures ahead of `take`, so that only a few decoded pictures wait in memory at once.
void decodeInOrder(std::size_t count, std::size_t threads,
                   const std::function<std::optional<Bitmap>(std::size_t)>& decode,
                   const std::function<void(std::size_t, std::optional<Bitmap>)>& take);

}  // namespace pemo
