// Cut rich-text files: the test for a cut document, the notes of loads and the copy kept before a save.
#include "textfiles/damaged_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>
#include <tuple>

#include "textfiles/exception.h"
#include "textfiles/file_names.h"
#include "textfiles/file_notices.h"
#include "textfiles/rtf.h"
#include "textfiles/text.h"

namespace forms {
namespace fs = std::filesystem;
namespace {

// The file as it stood when it was loaded: a file changed since, or a new file that reuses the inode
// number of a removed one, is another file.
using Identity = std::tuple<dev_t, ino_t, off_t, long, long, long, long>;

Identity IdentityOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
          st.st_ctim.tv_nsec};
}

std::set<Identity>& CutFiles() {
  static std::set<Identity> files;
  return files;
}

// Reads the whole open file.
bool ReadAll(int fd, std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Copies the file to the first free name of "<file>.damaged", "<file>.damaged.2", ...; gives the suffix
// used, or nothing.
std::optional<std::string> CopyBeside(const fs::path& real, mode_t mode) {
  std::string bytes;
  {
    const int in = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return std::nullopt;
    const bool read = ReadAll(in, bytes);
    ::close(in);
    if (!read) return std::nullopt;
  }
  for (int n = 1; n <= 1000; ++n) {
    const std::string suffix = n == 1 ? ".damaged" : ".damaged." + std::to_string(n);
    const fs::path copy = real.parent_path() / (real.filename().string() + suffix);
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0666);
    if (out < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool ok = WriteAll(out, bytes) && ::fsync(out) == 0;
    if (::close(out) != 0 || !ok) {
      ::unlink(copy.c_str());
      return std::nullopt;
    }
    return suffix;
  }
  return std::nullopt;
}

}  // namespace

bool IsCutRichText(std::string_view bytes) {
  bool cut = false;
  ReadRichText(bytes, cut);
  return cut;
}

void NoteCutFile(std::string_view name) {
  const int fd = OpenForReading(name);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0) CutFiles().insert(IdentityOf(st));
  ::close(fd);
}

void KeepIfFoundCut(const fs::path& real, const struct stat& st, const std::string& name) {
  using namespace literals;
  auto& files = CutFiles();
  const auto found = files.find(IdentityOf(st));
  if (found == files.end()) return;
  const auto suffix = CopyBeside(real, st.st_mode);
  const std::string shown = name.empty() ? Utf8ToCp1251(real.string()) : name;
  if (!suffix) throw EFCreateError(shown);
  files.erase(found);
  PostFileNotice("Файл "_cp1251 + shown + " повреждён: он обрывается, не дойдя до конца. "_cp1251 +
                 "Прежнее содержимое файла сохранено в "_cp1251 + shown + *suffix);
}

void ForgetCutFiles() { CutFiles().clear(); }

}  // namespace forms
