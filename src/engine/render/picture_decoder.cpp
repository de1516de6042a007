/*
 * Decodes image files on other threads in two ways. PictureDecoder runs one job at a time and is
 * driven by poll, which collects a finished result and starts the next job. decodeInOrder works
 * through a whole range with several workers and blocks until the caller's thread has taken each
 * result in turn; one mutex and one condition guard the state they share.
 */
#include "engine/render/picture_decoder.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/render/picture_source.h"
#include "engine/render/pixel_ops.h"

namespace pemo {
namespace {

std::vector<Bitmap> decode(const std::filesystem::path& file, int count, bool atDesignSize) {
  auto whole = readImage(file);
  endDecodingThread();
  if (!whole) return {};
  // Comes before the halving, so that the colour of clear pixels does not bleed into the smaller
  // levels.
  premultiply(*whole);
  std::vector<Bitmap> levels;
  levels.push_back(std::move(*whole));
  while (std::ssize(levels) < count) levels.push_back(halved(levels.back()));
  // Done last, because the halves are made from the full size.
  if (atDesignSize) levels.front() = twoThirds(levels.front());
  return levels;
}

}  // namespace

void PictureDecoder::add(const Job& job) {
  // The job under way stays at the front until poll collects it, so it is refused as a duplicate
  // too.
  if (std::ranges::count(jobs_, job.picture, &Job::picture) == 0) jobs_.push_back(job);
}

void PictureDecoder::clear() {
  running_ = {};  // Waits for the one picture that is under way.
  jobs_.clear();
}

std::optional<PictureDecoder::Decoded> PictureDecoder::poll() {
  std::optional<Decoded> decoded;
  if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // A valid future belongs to the first job, so both go together. get leaves the future invalid,
    // which lets the same call start the next job.
    decoded = {jobs_.front(), running_.get()};
    jobs_.pop_front();
  }
  if (!running_.valid() && isBusy()) {
    const Job& next = jobs_.front();
    // async copies the path, so the thread never touches the picture or the queue.
    running_ = std::async(std::launch::async, decode, next.picture.source()->file, next.levels,
                          next.atDesignSize);
  }
  return decoded;
}

void decodeInOrder(std::size_t count, std::size_t threads,
                   const std::function<std::optional<Bitmap>(std::size_t)>& decode,
                   const std::function<void(std::size_t, std::optional<Bitmap>)>& take) {
  if (count == 0) return;
  threads = std::clamp<std::size_t>(threads, 1, count);
  if (threads == 1) {
    for (std::size_t index = 0; index < count; ++index) take(index, decode(index));
    return;
  }
  struct Result {
    bool ready = false;
    std::optional<Bitmap> bitmap;
    std::exception_ptr failure;  ///< Thrown on the calling thread, where it can be handled.
  };
  std::vector<Result> results(count);
  std::size_t next = 0;
  std::size_t taken = 0;
  std::mutex mutex;
  std::condition_variable changed;

  const auto work = [&] {
    std::unique_lock lock(mutex);
    while (true) {
      // With 3 threads, indexes 0 to 2 start at once, and 3 waits until the caller has fetched
      // result 0.
      changed.wait(lock, [&] { return next == count || next < taken + threads; });
      if (next == count) break;
      const std::size_t index = next++;
      lock.unlock();
      Result result{.ready = true};
      try {
        result.bitmap = decode(index);
      } catch (...) {
        result.failure = std::current_exception();
      }
      lock.lock();
      results[index] = std::move(result);
      // Wakes all, as the caller and the workers wait on the same condition for different things.
      changed.notify_all();
    }
    lock.unlock();
    endDecodingThread();
  };

  // Declared after the state that the workers use, so they are joined before it is destroyed.
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  try {
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);
    for (std::size_t index = 0; index < count; ++index) {
      Result result;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return results[index].ready; });
        result = std::move(results[index]);
        taken = index + 1;
      }
      changed.notify_all();
      // A failure surfaces in its turn, after the results before it have been taken.
      if (result.failure) std::rethrow_exception(result.failure);
      take(index, std::move(result.bitmap));
    }
  } catch (...) {
    // The workers stop after the picture in hand, so that they can be joined.
    {
      const std::lock_guard lock(mutex);
      next = count;
    }
    // Workers that wait for room must wake to see the end, or joining them would hang.
    changed.notify_all();
    throw;
  }
}

}  // namespace pemo
