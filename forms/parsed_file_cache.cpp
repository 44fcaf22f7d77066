// Exact cache of parsed line-list files (see the header for the rule that makes a hit safe).
#include "forms/parsed_file_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include "forms/exception.h"
#include "forms/file_names.h"

namespace forms {
namespace {

using Nanos = long long;

// How close to the moment of reading a modification time must be before it can no longer prove the file
// unchanged: covers coarse file-system clocks and timestamp granularity of common file systems.
constexpr Nanos kRacyWindow = 2'000'000'000LL;
// At most this many files are kept.
constexpr std::size_t kMaxEntries = 64;

Nanos Now() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<Nanos>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

Nanos ToNanos(const timespec& ts) { return static_cast<Nanos>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec; }

// Tells whether a path still leads to the same unchanged file. ctime is compared besides mtime
// because a program can set mtime back, while doing so moves ctime.
struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  Nanos mtime = 0;
  Nanos ctime = 0;
  bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const struct stat& st) {
  return Identity{st.st_dev, st.st_ino, st.st_size, ToNanos(st.st_mtim), ToNanos(st.st_ctim)};
}

// Reads to end of file, with expected only as the starting buffer size, so a file that grew or
// shrank since fstat is still read whole. On false, bytes holds unusable partial data.
bool ReadAll(int fd, std::string& bytes, std::size_t expected) {
  bytes.resize(expected);
  std::size_t done = 0;
  for (;;) {
    // A full buffer must grow first, as a read of zero bytes returns 0 and would pass for end of
    // file. With expected 10, ten bytes fill it, and the next read gets 65536 bytes of room to
    // find the end.
    if (done == bytes.size()) bytes.resize(bytes.size() + 65536);
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return true;
}

}  // namespace

// One file's content as parsed by one parser kind; bytes and lines must be replaced together,
// since a match on bytes returns lines.
struct ParsedFileCache::Entry {
  Identity identity;
  Nanos recorded_at = 0;  // the clock just before the bytes were read or written
  std::string bytes;
  std::shared_ptr<const Lines> lines;
  unsigned long long last_use = 0;
};

// The mutex guards both the map and the counter. The key pairs path with kind, so a file parsed in
// two ways has two entries.
struct State {
  std::mutex mutex;
  std::map<std::pair<std::string, int>, ParsedFileCache::Entry> entries;
  unsigned long long uses = 0;
};

ParsedFileCache::ParsedFileCache() : state_(std::make_unique<State>()) {}
ParsedFileCache::~ParsedFileCache() = default;

ParsedFileCache& ParsedFileCache::Instance() {
  static ParsedFileCache cache;
  return cache;
}

// Line lists already handed out stay alive through their shared pointers.
void ParsedFileCache::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->entries.clear();
}

std::shared_ptr<const ParsedFileCache::Lines> ParsedFileCache::Load(std::string_view name, int kind,
                                                                    const Parser& parser) {
  const auto path = FindExisting(name);
  if (!path) throw EFOpenError(name);
  // Taken before opening, so a change made during the read gets a time near or after this one and
  // the next load does not rely on the times alone.
  const Nanos started = Now();
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EFOpenError(name);
  struct stat st {};
  // Asks the descriptor, not the path, so the identity belongs to the file being read even if the
  // path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw EFOpenError(name);
  }
  const Identity identity = IdentityOf(st);
  // Makes "a/../b.txt" and "b.txt" share an entry; symbolic links are not resolved.
  const auto key = std::make_pair(std::filesystem::absolute(*path).lexically_normal().string(), kind);

  // Held through reading and parsing, so the parser must not call back into the cache: this mutex
  // cannot be locked twice by one thread.
  std::lock_guard lock(state_->mutex);
  auto it = state_->entries.find(key);
  if (it != state_->entries.end() && it->second.identity == identity) {
    Entry& entry = it->second;
    entry.last_use = ++state_->uses;
    // With recorded_at at 100 s, a file last changed at 97 s is returned unread, since 97 < 98;
    // one changed at 99 s is read and compared.
    if (identity.mtime < entry.recorded_at - kRacyWindow && identity.ctime < entry.recorded_at - kRacyWindow) {
      ::close(fd);
      return entry.lines;
    }
    // Too recent to trust the times: the content decides.
    std::string bytes;
    const bool ok = ReadAll(fd, bytes, static_cast<std::size_t>(st.st_size));
    ::close(fd);
    if (!ok) throw EFOpenError(name);
    if (bytes == entry.bytes) {
      // Moves the proof forward: the file changed at 99 s, confirmed at 105 s, passes the time
      // test on the next load, since 99 < 103.
      entry.recorded_at = started;
      return entry.lines;
    }
    // Parsed before the entry is touched, so a parser that throws leaves the old bytes and lines
    // matching each other.
    auto lines = std::make_shared<const Lines>(parser(bytes));
    entry.bytes = std::move(bytes);
    entry.lines = lines;
    entry.recorded_at = started;
    return lines;
  }

  std::string bytes;
  const bool ok = ReadAll(fd, bytes, static_cast<std::size_t>(st.st_size));
  ::close(fd);
  if (!ok) throw EFOpenError(name);
  auto lines = std::make_shared<const Lines>(parser(bytes));
  if (bytes.size() >= kMinimumSize) {
    // Replacing an existing entry does not grow the map, so only a new key evicts the one with the
    // smallest last_use.
    if (state_->entries.size() >= kMaxEntries && it == state_->entries.end()) {
      auto oldest = state_->entries.begin();
      for (auto e = state_->entries.begin(); e != state_->entries.end(); ++e) {
        if (e->second.last_use < oldest->second.last_use) oldest = e;
      }
      state_->entries.erase(oldest);
    }
    Entry& entry = state_->entries[key];
    entry.identity = identity;
    entry.recorded_at = started;
    entry.bytes = std::move(bytes);
    entry.lines = lines;
    entry.last_use = ++state_->uses;
  } else if (it != state_->entries.end()) {
    // The file has changed and is now too small to keep, so its old entry goes.
    state_->entries.erase(it);
  }
  return lines;
}

void ParsedFileCache::Stored(const std::filesystem::path& path, int kind, std::string bytes,
                             std::shared_ptr<const Lines> lines) {
  const Nanos started = Now();
  struct stat st {};
  std::lock_guard lock(state_->mutex);
  const auto key = std::make_pair(std::filesystem::absolute(path).lexically_normal().string(), kind);
  // A size on disk other than that of bytes means the file does not hold them; the old entry is
  // dropped too, and the next Load parses afresh.
  if (bytes.size() < kMinimumSize || ::stat(path.c_str(), &st) != 0 ||
      static_cast<std::size_t>(st.st_size) != bytes.size()) {
    state_->entries.erase(key);
    return;
  }
  Entry& entry = state_->entries[key];
  entry.identity = IdentityOf(st);
  entry.recorded_at = started;
  entry.bytes = std::move(bytes);
  entry.lines = std::move(lines);
  entry.last_use = ++state_->uses;
}

}  // namespace forms
