// Whole-file saves: one locked temporary file per target, durable renames, the in-place fallback.
#include "textfiles/file_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "textfiles/damaged_files.h"
#include "textfiles/exception.h"
#include "textfiles/file_names.h"

namespace forms {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kSavingSuffix = ".saving";
// Another program's save is waited for at most this long before the save gives up.
constexpr int kLockWaitMs = 10'000;
// Temporary files of earlier versions older than this belong to no save in progress.
constexpr time_t kLegacyLeftoverAge = 10 * 60;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Gives the descriptor up, open.
  int Release() { return std::exchange(fd_, -1); }
  // Closes the descriptor; true when the close reported no error.
  bool Reset(int fd = -1) {
    bool ok = true;
    if (fd_ >= 0) ok = ::close(fd_) == 0;
    fd_ = fd;
    return ok;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes, off_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Takes the exclusive lock on an open file, waiting a bounded time for another program's save.
bool LockWithin(int fd, int wait_ms) {
  for (int waited = 0;; waited += 5) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (waited >= wait_ms) return false;
    ::usleep(5000);
  }
}

// True when the open file is still the one the name denotes, a plain file with no other name: a file
// renamed away by the save that held the lock before, or something planted under the name, is not used.
bool StillNamedBy(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino && S_ISREG(opened.st_mode) &&
         opened.st_nlink == 1;
}

void SyncFolder(const fs::path& dir) {
  const Descriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder; the rename is then as durable as they make it.
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

// The mode a new file gets: the usual one under the user's mask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

enum class TempOutcome { kSaved, kFolderRefuses, kFailed };

// Opens and locks the target's temporary file; -1 with errno set when it cannot be had.
int OpenTemporary(const fs::path& temp) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    Descriptor fd(::open(temp.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0) return -1;
    if (!LockWithin(fd.Get(), kLockWaitMs)) {
      errno = EWOULDBLOCK;
      return -1;
    }
    if (StillNamedBy(fd.Get(), temp)) return fd.Release();
    // Renamed over the target by the save before us, or not a file of ours: try the name afresh.
    struct stat named {};
    if (::lstat(temp.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
      errno = ELOOP;
      return -1;
    }
  }
  errno = EBUSY;
  return -1;
}

bool FolderRefuses(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ELOOP;
}

// Writes the bytes to the temporary file and renames it over the target.
TempOutcome SaveThroughTemporary(const fs::path& real, const fs::path& temp, std::string_view bytes,
                                 const struct stat* old) {
  Descriptor fd(OpenTemporary(temp));
  if (fd.Get() < 0) return FolderRefuses(errno) ? TempOutcome::kFolderRefuses : TempOutcome::kFailed;
  // While the lock is held the name is ours: on failure it is removed, so nothing is left behind.
  auto fail = [&](TempOutcome outcome) {
    ::unlink(temp.c_str());
    return outcome;
  };
  if (::ftruncate(fd.Get(), 0) != 0 || !WriteAll(fd.Get(), bytes, 0)) return fail(TempOutcome::kFailed);
  const mode_t mode = old != nullptr ? old->st_mode & 07777 : NewFileMode();
  // The old file's owner and mode are kept where the user may give them; they are a nicety.
  if (old != nullptr && ::geteuid() == 0 && ::fchown(fd.Get(), old->st_uid, old->st_gid) != 0) {
  }
  if (::fchmod(fd.Get(), mode) != 0) {
  }
  if (::fsync(fd.Get()) != 0) return fail(TempOutcome::kFailed);
  if (::rename(temp.c_str(), real.c_str()) != 0) {
    const int error = errno;
    return fail(FolderRefuses(error) && old != nullptr ? TempOutcome::kFolderRefuses : TempOutcome::kFailed);
  }
  // The data were flushed before the rename; what remains is to make the rename itself durable.
  SyncFolder(real.parent_path());
  return TempOutcome::kSaved;
}

// Writes the bytes over the file itself. Space is reserved before the first byte changes, so a full disk
// leaves the file as it was.
bool SaveInPlace(const fs::path& real, std::string_view bytes) {
  Descriptor fd(::open(real.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
  if (fd.Get() < 0 || !LockWithin(fd.Get(), kLockWaitMs)) return false;
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const auto size = static_cast<off_t>(bytes.size());
  if (size > st.st_size) {
    const int error = ::posix_fallocate(fd.Get(), 0, size);
    if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
      if (::ftruncate(fd.Get(), st.st_size) != 0) {
      }
      return false;
    }
  }
  if (!WriteAll(fd.Get(), bytes, 0) || ::ftruncate(fd.Get(), size) != 0 || ::fsync(fd.Get()) != 0) return false;
  return fd.Reset();
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// ".Words.Dat.tmp123456789", as earlier versions named their temporary files.
bool IsLegacyTemporaryName(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return false;
  const std::size_t tmp = name.rfind(".tmp");
  if (tmp == std::string_view::npos || tmp < 2 || tmp + 4 == name.size()) return false;
  for (char c : name.substr(tmp + 4)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void RemoveLeftover(const fs::path& path) {
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() < 0) return;
  // A save in progress holds the lock; the lock also keeps another sweep or save from racing this one.
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;
  if (StillNamedBy(fd.Get(), path)) ::unlink(path.c_str());
}

void RemoveLegacyLeftover(const fs::path& dir, std::string_view name) {
  const fs::path path = dir / std::string(name);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  // Only beside the file it was to replace, and only once no save could still be writing it.
  const std::string target(name.substr(1, name.rfind(".tmp") - 1));
  struct stat target_st {};
  if (::stat((dir / target).c_str(), &target_st) != 0) return;
  if (::time(nullptr) - st.st_mtime < kLegacyLeftoverAge) return;
  ::unlink(path.c_str());
}

// A link in a folder that anyone may write to and only owners delete from (such as /tmp) is followed only
// when it is the user's own or the folder owner's, as the kernel itself follows such links: anyone could
// otherwise plant one there that turns a save onto another of the user's files.
bool MayFollowLink(const fs::path& link) {
  struct stat link_st {};
  struct stat folder_st {};
  const fs::path folder = link.parent_path().empty() ? fs::path(".") : link.parent_path();
  if (::lstat(link.c_str(), &link_st) != 0 || ::stat(folder.c_str(), &folder_st) != 0) return false;
  const bool open_sticky = (folder_st.st_mode & S_ISVTX) != 0 && (folder_st.st_mode & S_IWOTH) != 0;
  return !open_sticky || link_st.st_uid == ::geteuid() || link_st.st_uid == folder_st.st_uid;
}

}  // namespace

fs::path TemporaryFileFor(const fs::path& target) {
  return target.parent_path() / ("." + target.filename().string() + std::string(kSavingSuffix));
}

fs::path WriteFileAtomically(std::string_view name, std::string_view bytes) {
  auto target = PathForWriting(name);
  if (!target) throw EFCreateError(name);
  std::error_code ec;
  // Write beside what a link points to, so that the link itself stays.
  fs::path real = *target;
  for (int hops = 0; hops < 40 && fs::is_symlink(real, ec); ++hops) {
    if (!MayFollowLink(real)) throw EFCreateError(name);
    const fs::path to = fs::read_symlink(real, ec);
    if (ec) break;
    real = to.is_absolute() ? to : real.parent_path() / to;
  }
  if (fs::is_directory(real, ec)) throw EFCreateError(name);

  struct stat old {};
  const bool had_old = ::stat(real.c_str(), &old) == 0;
  if (had_old) {
    // No write bit at all is the platform's read-only attribute: it binds root as well.
    if ((old.st_mode & 0222) == 0 || ::access(real.c_str(), W_OK) != 0) throw EFCreateError(name);
    // A file whose load found it cut is kept before the first save over it.
    KeepIfFoundCut(real, old, *target == real ? std::string(name) : std::string());
  }

  switch (SaveThroughTemporary(real, TemporaryFileFor(real), bytes, had_old ? &old : nullptr)) {
    case TempOutcome::kSaved:
      return real;
    case TempOutcome::kFolderRefuses:
      if (had_old && SaveInPlace(real, bytes)) return real;
      break;
    case TempOutcome::kFailed:
      break;
  }
  throw EFCreateError(name);
}

void RemoveLeftoverSaves(const std::vector<std::string_view>& folders) {
  for (std::string_view folder : folders) {
    const auto dir = FindExisting(folder);
    if (!dir) continue;
    DIR* listing = ::opendir(dir->c_str());
    if (listing == nullptr) continue;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    for (const std::string& entry : names) {
      if (entry.size() > kSavingSuffix.size() + 1 && entry[0] == '.' && EndsWith(entry, kSavingSuffix)) {
        RemoveLeftover(*dir / entry);
      } else if (IsLegacyTemporaryName(entry)) {
        RemoveLegacyLeftover(*dir, entry);
      }
    }
  }
}

}  // namespace forms
