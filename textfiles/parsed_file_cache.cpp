// Exact cache of parsed line-list files (see the header for the rule that makes a hit safe).
#include "textfiles/parsed_file_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include <xxhash.h>

#include "textfiles/exception.h"
#include "textfiles/file_names.h"

namespace forms {
namespace {

using Nanos = long long;

// How close to the moment of reading a file's times must lie before they can no longer prove it
// unchanged. File systems with sub-second timestamps take them from a clock that advances in steps of a
// few milliseconds; those with whole-second (or coarser) timestamps need seconds.
constexpr Nanos kFineRacyWindow = 50'000'000LL;
constexpr Nanos kCoarseRacyWindow = 2'000'000'000LL;
// The recording time of an entry whose content has not yet been compared with the file: always racy.
constexpr Nanos kUnproven = std::numeric_limits<Nanos>::max();
// At most this many files, and this many bytes of them, are kept.
constexpr std::size_t kMaxEntries = 64;
constexpr std::size_t kMaxBytes = 512u << 20;

Nanos Now() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<Nanos>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

Nanos ToNanos(const timespec& ts) { return static_cast<Nanos>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec; }

struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  Nanos mtime = 0;
  Nanos ctime = 0;
  bool fine = false;  // the file system keeps sub-second times
  bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const struct stat& st) {
  return Identity{st.st_dev,           st.st_ino,
                  st.st_size,          ToNanos(st.st_mtim),
                  ToNanos(st.st_ctim), st.st_mtim.tv_nsec != 0 || st.st_ctim.tv_nsec != 0};
}

// True when the file's times lie too close to `recorded_at` to tell a later change apart.
bool Racy(const Identity& identity, Nanos recorded_at) {
  if (recorded_at == kUnproven) return true;
  const Nanos window = identity.fine ? kFineRacyWindow : kCoarseRacyWindow;
  return identity.mtime >= recorded_at - window || identity.ctime >= recorded_at - window;
}

// Reads the rest of the file straight into `bytes`, `expected` being its size when last looked at.
bool ReadAll(int fd, std::string& bytes, std::size_t expected) {
  bytes.resize(expected + 1);  // one byte more tells a file that has grown since
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() * 2);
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

// What the cache keeps of a file's content to recognise it: its length and a 128-bit hash, instead of a
// copy of the bytes.
struct Fingerprint {
  std::size_t size = 0;
  XXH128_hash_t hash{};
  bool operator==(const Fingerprint& other) const {
    return size == other.size && XXH128_isEqual(hash, other.hash);
  }
};

Fingerprint FingerprintOf(std::string_view bytes) {
  return Fingerprint{bytes.size(), XXH3_128bits(bytes.data(), bytes.size())};
}

// Reads the file from its start and tells whether it holds the content with that fingerprint; needs no
// buffer the size of the file.
bool SameContent(int fd, const Fingerprint& expected) {
  static thread_local char chunk[1 << 20];
  struct HashState {
    XXH3_state_t* state = XXH3_createState();
    ~HashState() { XXH3_freeState(state); }
  } hashing;
  if (hashing.state == nullptr || XXH3_128bits_reset(hashing.state) != XXH_OK) return false;
  std::size_t done = 0;
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    const auto n = static_cast<std::size_t>(got);
    done += n;
    if (done > expected.size) return false;
    XXH3_128bits_update(hashing.state, chunk, n);
  }
  return Fingerprint{done, XXH3_128bits_digest(hashing.state)} == expected;
}

// True when the file system holding `path` keeps its files' times itself, so that a stat tells every
// change. Network and user-space file systems answer stat from attribute caches and take times from
// other machines' clocks: their files are always read anew. Known per device after the first ask.
bool OnLocalFileSystem(dev_t device, const char* path) {
  static std::mutex mutex;
  static std::unordered_map<dev_t, bool> known;
  std::lock_guard lock(mutex);
  if (auto it = known.find(device); it != known.end()) return it->second;
  struct statfs fs {};
  if (::statfs(path, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
    case 0xF2F52010:  // f2fs
    case 0x2FC12FC1:  // zfs
    case 0x794C7630:  // overlayfs
    case 0x3153464A:  // jfs
    case 0x52654973:  // reiserfs
      return known[device] = true;
    default:
      return known[device] = false;
  }
}

// Closes a descriptor when the scope ends.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

struct ParsedFileCache::Entry {
  Identity identity;
  Nanos recorded_at = 0;  // the clock just before the bytes were read or written
  Fingerprint content;
  std::shared_ptr<const Lines> lines;
  unsigned long long last_use = 0;
  std::string path;  // where it was read or written, absolute
};

// Entries are found by the file's identity (device, inode) and parser kind, so a name needs no
// resolving beyond the open; a file replaced by a rename has a new inode and is read anew, and the entry
// of the file it replaced is dropped then, so that a base replaced again and again is not kept once per
// version.
struct State {
  using Key = std::tuple<dev_t, ino_t, int>;
  std::mutex mutex;
  std::map<Key, ParsedFileCache::Entry> entries;
  std::size_t bytes = 0;
  unsigned long long uses = 0;

  void Erase(std::map<Key, ParsedFileCache::Entry>::iterator it) {
    bytes -= it->second.content.size;
    entries.erase(it);
  }
  void MakeRoom(std::size_t incoming) {
    while (!entries.empty() && (entries.size() >= kMaxEntries || bytes + incoming > kMaxBytes)) {
      auto oldest = entries.begin();
      for (auto e = entries.begin(); e != entries.end(); ++e) {
        if (e->second.last_use < oldest->second.last_use) oldest = e;
      }
      Erase(oldest);
    }
  }
  // `content` counts towards the limit by its size: the lines parsed from it take about as much.
  void Put(const Key& key, const Identity& identity, Nanos recorded_at, std::string_view content,
           std::shared_ptr<const ParsedFileCache::Lines> lines, const std::filesystem::path& path) {
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    for (auto it = entries.begin(); it != entries.end();) {
      const bool replaced = it->first == key || (std::get<2>(it->first) == std::get<2>(key) &&
                                                 it->second.path == absolute);
      if (replaced) {
        bytes -= it->second.content.size;
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
    if (content.size() < ParsedFileCache::kMinimumSize || content.size() > kMaxBytes) return;
    MakeRoom(content.size());
    auto& entry = entries[key];
    entry.identity = identity;
    entry.recorded_at = recorded_at;
    bytes += content.size();
    entry.content = FingerprintOf(content);
    entry.lines = std::move(lines);
    entry.last_use = ++uses;
    entry.path = std::move(absolute);
  }
};

ParsedFileCache::ParsedFileCache() : state_(std::make_unique<State>()) {}
ParsedFileCache::~ParsedFileCache() = default;

ParsedFileCache& ParsedFileCache::Instance() {
  static ParsedFileCache cache;
  return cache;
}

void ParsedFileCache::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->entries.clear();
  state_->bytes = 0;
}

std::shared_ptr<const ParsedFileCache::Lines> ParsedFileCache::Load(std::string_view name, int kind,
                                                                    const Parser& parser) {
  const Nanos started = Now();
  // An unchanged file is served on the strength of one stat; only a miss or a racy entry opens it.
  std::string path = DirectPath(name);
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) {
    const auto found = FindExisting(name);
    if (!found || ::stat(found->c_str(), &st) != 0) throw EFOpenError(name);
    path = found->string();
  }
  if (!S_ISREG(st.st_mode)) throw EFOpenError(name);
  const bool cacheable = OnLocalFileSystem(st.st_dev, path.c_str());
  if (cacheable) {
    std::lock_guard lock(state_->mutex);
    auto it = state_->entries.find(State::Key{st.st_dev, st.st_ino, kind});
    if (it != state_->entries.end() && it->second.identity == IdentityOf(st) && it->second.lines &&
        !Racy(it->second.identity, it->second.recorded_at)) {
      it->second.last_use = ++state_->uses;
      return it->second.lines;
    }
  }

  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) throw EFOpenError(name);
  const Identity identity = IdentityOf(st);
  const State::Key key{st.st_dev, st.st_ino, kind};

  if (!cacheable) {
    std::string bytes;
    if (!ReadAll(file.fd, bytes, static_cast<std::size_t>(st.st_size))) throw EFOpenError(name);
    return std::make_shared<Lines>(parser(bytes));
  }
  std::lock_guard lock(state_->mutex);
  auto it = state_->entries.find(key);
  if (it != state_->entries.end() && it->second.identity == identity && it->second.lines) {
    Entry& entry = it->second;
    entry.last_use = ++state_->uses;
    if (!Racy(identity, entry.recorded_at)) return entry.lines;
    // Too recent to trust the times: the content decides.
    if (SameContent(file.fd, entry.content)) {
      entry.recorded_at = started;
      return entry.lines;
    }
    if (::lseek(file.fd, 0, SEEK_SET) != 0) throw EFOpenError(name);
  }

  std::string bytes;
  if (!ReadAll(file.fd, bytes, static_cast<std::size_t>(st.st_size))) throw EFOpenError(name);
  auto lines = std::make_shared<Lines>(parser(bytes));
  state_->Put(key, identity, started, bytes, lines, path);
  return lines;
}

void ParsedFileCache::Stored(const std::filesystem::path& path, int kind, std::string_view bytes,
                             std::shared_ptr<const Lines> lines) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || static_cast<std::size_t>(st.st_size) != bytes.size()) return;
  if (!OnLocalFileSystem(st.st_dev, path.c_str())) return;
  std::lock_guard lock(state_->mutex);
  // Another program may have replaced the file between our rename and this stat: the entry holds what we
  // wrote, so its first use compares the file's content before its times are trusted.
  state_->Put(State::Key{st.st_dev, st.st_ino, kind}, IdentityOf(st), kUnproven, bytes, std::move(lines),
              path);
}

std::size_t ParsedFileCache::Entries() const {
  std::lock_guard lock(state_->mutex);
  return state_->entries.size();
}

bool ParsedFileCache::Release(const Lines* lines) {
  std::lock_guard lock(state_->mutex);
  for (auto it = state_->entries.begin(); it != state_->entries.end(); ++it) {
    if (it->second.lines.get() == lines) {
      state_->Erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace forms
