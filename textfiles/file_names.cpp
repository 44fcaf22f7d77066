// Case-insensitive, backslash-separated file names over a POSIX file system.
#include "textfiles/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "textfiles/exception.h"
#include "textfiles/text.h"

namespace forms {
namespace fs = std::filesystem;
namespace {

// Splits a program name into its components (either slash separates) and tells whether it is absolute.
std::vector<std::string> Components(std::string_view name, bool& absolute) {
  absolute = !name.empty() && (name[0] == '/');
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      // Empty runs between slashes are dropped, so "Base//Words.Dat" still gives two parts. The
      // clear() that follows puts the moved-from string back into a known state.
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

// The entry of `dir` that matches `component` (Windows-1251) without regard to case.
std::optional<fs::path> MatchEntry(const fs::path& dir, const std::string& component) {
  if (component == "." || component == "..") return dir / component;
  const fs::path exact = dir / Cp1251ToUtf8(component);
  std::error_code ec;
  // The exact spelling wins when several entries differ only in case. symlink_status does not
  // follow links, so a link whose target is gone still counts as an entry.
  if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) return exact;
  // An empty dir is the start of a relative name and is listed as ".", yet results are still
  // joined to dir itself. A folder that cannot be listed gives no match rather than an error.
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = Utf8ToCp1251(it->path().filename().string());
    if (AnsiSameText(entry, component)) return dir / it->path().filename();
  }
  return std::nullopt;
}

fs::path Start(bool absolute) { return absolute ? fs::path("/") : fs::path(); }

}  // namespace

bool IsDriveLetterPath(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

std::optional<fs::path> FindExisting(std::string_view name) {
  if (name.empty() || IsDriveLetterPath(name)) return std::nullopt;
  bool absolute = false;
  const auto parts = Components(name, absolute);
  fs::path path = Start(absolute);
  for (const auto& part : parts) {
    // Each matched spelling is the folder for the next step: "base\WORDS.dat" becomes "Base", then
    // "Base/Words.Dat".
    auto next = MatchEntry(path, part);
    if (!next) return std::nullopt;
    path = *next;
  }
  if (path.empty()) return std::nullopt;
  return path;
}

std::optional<fs::path> PathForWriting(std::string_view name) {
  if (name.empty() || IsDriveLetterPath(name)) return std::nullopt;
  bool absolute = false;
  auto parts = Components(name, absolute);
  if (parts.empty()) return std::nullopt;
  fs::path path = Start(absolute);
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    auto next = MatchEntry(path, parts[i]);
    if (!next) return std::nullopt;
    path = *next;
  }
  auto last = MatchEntry(path, parts.back());
  // Reusing the spelling on disk makes a save to "words.dat" replace "Words.Dat" instead of adding
  // a second file beside it.
  return last ? *last : path / Cp1251ToUtf8(parts.back());
}

std::string DirectPath(std::string_view name) {
  if (name.empty() || IsDriveLetterPath(name)) return {};
  std::string direct = Cp1251ToUtf8(name);
  // Replacing bytes after the conversion cannot damage a letter, since UTF-8 never uses the
  // backslash byte inside a longer character.
  for (char& c : direct) {
    if (c == '\\') c = '/';
  }
  return direct;
}

int OpenForReading(std::string_view name) {
  // Most names are spelt as the file is: one system call then suffices.
  const std::string direct = DirectPath(name);
  if (direct.empty()) return -1;
  int fd = ::open(direct.c_str(), O_RDONLY | O_CLOEXEC);
  // Only a missing path leads to the slower folder search; other errors, such as a refused
  // permission, are final.
  if (fd >= 0 || errno != ENOENT) return fd;
  const auto path = FindExisting(name);
  return path ? ::open(path->c_str(), O_RDONLY | O_CLOEXEC) : -1;
}

std::string ReadWholeFile(std::string_view name) {
  const int fd = OpenForReading(name);
  if (fd < 0) throw EFOpenError(name);
  struct stat st {};
  // Opening a folder read-only succeeds, so it has to be turned away here.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw EFOpenError(name);
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    // A full buffer proves nothing about the end; only a read of 0 does. A 100-byte file fills its
    // 100 bytes, grows to 65636, reads 0 and is trimmed back to 100.
    if (done == bytes.size()) bytes.resize(bytes.size() + 65536);  // the file may have grown
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      throw EFOpenError(name);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

}  // namespace forms
