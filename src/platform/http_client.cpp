/*
 * Runs HTTP requests through one curl multi handle, on the thread that calls `poll`. `send` only
 * stores a `Transfer` in the map; a later `poll` starts it, moves its bytes, checks its time-outs
 * and runs its completion. A transfer's stage only moves forward, and curl's callbacks, the
 * time-outs and `cancel` all work by changing it. A transfer leaves the map only when it is over,
 * outside curl's callbacks, because curl holds a pointer to it until then.
 */
#include "platform/http_client.h"

#include <chrono>
#include <map>

#include <curl/curl.h>

#include "base/clock.h"
#include "base/coding.h"
#include "base/error.h"
#include "base/log.h"
#include "base/string_ex.h"

namespace pemo {
namespace {

using Failure = HttpResponse::Failure;

constexpr long kRedirectLimit = 5;
constexpr std::size_t kHeaderBlockLimit = 256 << 10;
/// How much of a frame may go into taking bytes that keep coming.
constexpr std::chrono::milliseconds kFrameBudget{4};

bool isLoopback(std::string_view url) {
  const std::string host = hostOf(url);
  return host == "localhost" || host == "::1" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

/// One request, from `send` until its completion has run.
class Transfer {
 public:
  Transfer(HttpRequest request, HttpClient::Completion completion, double now, Log& log)
      : request_(std::move(request)),
        completion_(std::move(completion)),
        log_(log),
        startedAt_(now),
        heardAt_(now) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { detach(); }

  bool isWaiting() const { return stage_ == Stage::waiting; }
  bool isOver() const { return stage_ == Stage::over; }
  std::uint64_t received() const { return bodySize_; }

  // A failure here only marks the transfer as ended. Its completion runs later in the same `poll`,
  // as for every other outcome.
  void start(CURLM* multi) {
    if (!isWebAddress(request_.url)) return end(Failure::transport, "not an http or https address");
    if (!addHeaders()) return end(Failure::transport, "a header holds a line break");
    configure();
    if (curl_multi_add_handle(multi, easy_.get()) != CURLM_OK) {
      return end(Failure::transport, "the request could not be started");
    }
    // Set only once curl has taken the handle, so that `detach` never removes one that was not
    // added.
    multi_ = multi;
    stage_ = Stage::running;
  }

  void onFinished(CURLcode result) {
    end(result == CURLE_OK ? Failure::none : Failure::transport,
        result == CURLE_OK ? "" : curl_easy_strerror(result));
  }

  void checkTimeouts(double now) {
    // The callbacks only raise a flag, and the time is taken here. With a stall limit of 30, bytes
    // noticed at 12 seconds allow silence until 42. The limit for the whole request counts from
    // `send`, not from the start.
    if (std::exchange(heard_, false)) heardAt_ = now;
    if ((request_.timeout > 0 && now - startedAt_ >= request_.timeout) ||
        now - heardAt_ >= request_.stallTimeout) {
      end(Failure::timedOut, "timed out");
    }
  }

  void completeIfEnded() {
    if (stage_ != Stage::ended) return;
    // The stage changes before the completion runs, so the completion cannot run twice, and `busy`
    // no longer counts this request when asked from inside it.
    stage_ = Stage::over;
    detach();
    log_.guard("HTTP completion", [&] { completion_(response_); });
  }

  void cancel() { stage_ = Stage::over; }

 private:
  // The order matters: `end` ignores whatever comes at `ended` or later, which covers cancelled
  // requests too.
  enum class Stage { waiting, running, ended, over };

  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  bool addHeaders() {
    const auto add = [this](const std::string& line) {
      // Appending returns the head of the list, normally the same pointer. It must be released
      // first, or `reset` would free the list it is about to keep.
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    };
    add("Expect:");  // A POST goes out at once, without asking first.
    for (const auto& [name, value] : request_.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != line.npos) return false;
      add(line);
    }
    return true;
  }

  void configure() {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    // Curl does not copy the body, so `request_` must stay unchanged while the transfer runs. The
    // explicit size lets the body contain zero bytes.
    if (request_.method == HttpRequest::Method::post) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    const bool secure = StringEx::lower(request_.url).starts_with("https:");
    set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kRedirectLimit);
    // An empty proxy overrides those of the environment, which could not reach this machine's own
    // loopback.
    if (isLoopback(request_.url)) set(CURLOPT_PROXY, "");

    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Ending a request does not wait for its name look-up.
    // With the bundle alone, curl reads the trusted certificates once, not for each connection.
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));

    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_HEADERFUNCTION, &deliver<&Transfer::takeHeader>);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &deliver<&Transfer::takeBody>);
  }

  // Adapts a member function to curl's callback, whose second argument is always 1. The stage is
  // read again after `take`, since that may have ended or cancelled the request; the error then
  // makes curl give up the transfer. Curl reports that as a failure to `onFinished`, where `end`
  // keeps the first outcome.
  template <void (Transfer::*take)(std::string_view)>
  static std::size_t deliver(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.heard_ = true;
    // A transfer can still get bytes after another one's sink has cancelled it; they are dropped
    // here.
    if (self.stage_ == Stage::running) (self.*take)({bytes, count});
    return self.stage_ == Stage::running ? count : CURL_WRITEFUNC_ERROR;
  }

  void takeHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) response_.headers.clear();  // A redirect came before.
    response_.headers += line;
    if (response_.headers.size() > kHeaderBlockLimit) end(Failure::tooLarge, "too many headers");
  }

  void takeBody(std::string_view piece) {
    // Counts bytes that are not kept as well, since `exchangeBytes` measures progress by them. The
    // check comes before the piece is used: with a limit of 10, 8 bytes received and a piece of 4,
    // the request fails at 12 and the piece goes nowhere.
    bodySize_ += piece.size();
    if (bodySize_ > request_.bodyLimit) return end(Failure::tooLarge, "the reply is too long");
    if (!request_.sink || status() != HttpResponse::kOk) {
      // Beside a sink the limit may be that of a huge file, which an error page must not fill.
      if (!request_.sink || bodySize_ <= HttpRequest::kDefaultBodyLimit) response_.body += piece;
      return;
    }
    // Stays false when the sink throws, so that a throw ends the request just as a refusal does.
    bool taken = false;
    log_.guard("HTTP sink", [&] { taken = request_.sink(piece); });
    if (!taken) end(Failure::refusedBySink, "the reply could not be stored");
  }

  int status() const {
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
  }

  /// The first outcome counts.
  void end(Failure failure, std::string reason) {
    if (stage_ >= Stage::ended) return;
    stage_ = Stage::ended;
    const char* url = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
    // Curl may know no address if the request failed before it was configured.
    response_.url = url && *url ? url : request_.url;
    response_.status = status();
    response_.failure = failure;
    response_.reason = std::move(reason);
  }

  // Does nothing the second time, so both `completeIfEnded` and the destructor may call it.
  void detach() {
    if (multi_) curl_multi_remove_handle(std::exchange(multi_, nullptr), easy_.get());
  }

  HttpRequest request_;
  HttpClient::Completion completion_;
  HttpResponse response_;
  Log& log_;
  Stage stage_ = Stage::waiting;
  double startedAt_;
  double heardAt_;
  bool heard_ = false;
  std::uint64_t bodySize_ = 0;
  CURLM* multi_ = nullptr;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  // Declared last and so destroyed first, while the header list and the request body that it
  // points to still exist.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

/// Sinks and completions may send and cancel, so those two only take note; curl is told in `poll`.
class CurlClient final : public HttpClient {
 public:
  CurlClient(const Clock& clock, Log& log) : clock_(clock), log_(log) {
    require(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK, "cannot start the HTTP client");
    multi_ = curl_multi_init();
  }

  ~CurlClient() override {
    // The map is emptied before its transfers die, so a `cancel` from something their callbacks
    // own finds nothing. Each transfer takes itself off `multi_`, which must therefore be cleaned
    // up after them.
    std::exchange(transfers_, {}).clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  RequestId send(HttpRequest request, Completion completion) override {
    // Built in place, because curl is given the transfer's address and map nodes never move.
    transfers_.try_emplace(++lastId_, std::move(request), std::move(completion), clock_.elapsed(),
                           log_);
    return lastId_;
  }

  void cancel(RequestId id) override {
    if (const auto entry = transfers_.find(id); entry != transfers_.end()) entry->second.cancel();
  }

  void poll() override {
    if (transfers_.empty()) return;
    // Requests cancelled since the last `poll` leave curl before it can work on them again.
    dropFinished();
    for (auto& [id, transfer] : transfers_) {
      if (transfer.isWaiting()) transfer.start(multi_);
    }
    exchangeBytes();
    // A completion may send: inserting keeps a map's iterators valid. The new request has a higher
    // id, so this loop still reaches it, but it is waiting and has nothing to complete.
    for (auto& [id, transfer] : transfers_) {
      transfer.checkTimeouts(clock_.elapsed());
      transfer.completeIfEnded();
    }
    dropFinished();
  }

  bool busy() const override {
    // A request that has ended still counts until its completion is about to run; a cancelled one
    // does not.
    return std::ranges::any_of(transfers_, [](auto& entry) { return !entry.second.isOver(); });
  }

 private:
  /// Curl reads a bounded amount in each call, which once a frame would cap the speed.
  void exchangeBytes() {
    // Real time rather than `clock_`, because this bounds the work done in a frame. When no body
    // bytes arrive, the loop runs just once.
    const auto deadline = std::chrono::steady_clock::now() + kFrameBudget;
    int count = 0;
    std::uint64_t before = 0;
    do {
      before = received();
      curl_multi_perform(multi_, &count);
    } while (received() != before && std::chrono::steady_clock::now() < deadline);

    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // This only marks the transfer. Removing its handle here would invalidate the message being
      // read.
      transfer->onFinished(message->data.result);
    }
  }

  std::uint64_t received() const {
    std::uint64_t total = 0;
    for (const auto& [id, transfer] : transfers_) total += transfer.received();
    return total;
  }

  /// Each leaves the map before it is destroyed: what its callbacks own may cancel as it dies.
  void dropFinished() {
    for (auto entry = transfers_.begin(); entry != transfers_.end();) {
      // Extracting invalidates the iterator to that node alone, so the loop steps past it first.
      const auto current = entry++;
      if (current->second.isOver()) transfers_.extract(current);
    }
  }

  const Clock& clock_;
  Log& log_;
  CURLM* multi_ = nullptr;
  RequestId lastId_ = 0;
  std::map<RequestId, Transfer> transfers_;
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(const Clock& clock, Log& log) {
  return std::make_unique<CurlClient>(clock, log);
}

}  // namespace pemo
