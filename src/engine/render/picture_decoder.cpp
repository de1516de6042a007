#include "engine/render/picture_decoder.h"

#include <algorithm>

#include "engine/render/picture_source.h"
#include "engine/render/pixel_ops.h"

namespace pemo {
namespace {

std::vector<Bitmap> decode(const std::filesystem::path& file, int count, bool atDesignSize) {
  auto whole = readImage(file);
  if (!whole) return {};
  premultiply(*whole);
  std::vector<Bitmap> levels;
  levels.push_back(std::move(*whole));
  while (std::ssize(levels) < count) levels.push_back(halved(levels.back()));
  if (atDesignSize) levels.front() = twoThirds(levels.front());
  return levels;
}

}  // namespace

void PictureDecoder::add(const Job& job) {
  if (std::ranges::count(jobs_, job.picture, &Job::picture) == 0) jobs_.push_back(job);
}

void PictureDecoder::clear() {
  running_ = {};  // Waits for the one picture that is under way.
  jobs_.clear();
}

std::optional<PictureDecoder::Decoded> PictureDecoder::poll() {
  std::optional<Decoded> decoded;
  if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    decoded = {jobs_.front(), running_.get()};
    jobs_.pop_front();
  }
  if (!running_.valid() && isBusy()) {
    const Job& next = jobs_.front();
    running_ = std::async(std::launch::async, decode, next.picture.source()->file, next.levels,
                          next.atDesignSize);
  }
  return decoded;
}

}  // namespace pemo
