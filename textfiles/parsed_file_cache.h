// A cache of parsed line-list files. The programs load the same knowledge-base file many times within one
// reply; parsing a large rich-text file each time would dominate. An entry is served only when that is
// exact: the file's identity (device, inode), size and modification and change times are those recorded,
// and a file whose times are too recent to tell a later change apart is read again and compared with the
// bytes that were parsed ("racily clean" files) by its length and a 128-bit hash of them (XXH3), so that
// no copy of the file is kept. A file changed outside the program is therefore always
// read anew. Only files on local file systems are cached: network and user-space file systems answer stat
// from attribute caches and stamp times with other machines' clocks.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class ParsedFileCache {
 public:
  using Lines = std::vector<std::string>;
  using Parser = std::function<Lines(std::string_view bytes)>;

  // The process-wide cache.
  static ParsedFileCache& Instance();

  // The lines of the file the program names `name`, parsed with `parser` (the parser's `kind` tells
  // parsers apart: the same file read as rich text and as plain text are two entries).
  // Throws EFOpenError when the file cannot be read.
  std::shared_ptr<const Lines> Load(std::string_view name, int kind, const Parser& parser);

  // Records that `bytes`, the serialisation of `lines` (which must parse back to exactly these lines), were
  // just written to `path` (the file as written, after its rename), so that the next load need not parse
  // them again; that load still compares the file with the bytes before it trusts the file's times.
  void Stored(const std::filesystem::path& path, int kind, std::string_view bytes,
              std::shared_ptr<const Lines> lines);

  // Forgets the entry that holds these lines, so that a list about to change them need not copy them;
  // true when there was one.
  bool Release(const Lines* lines);

  // Forgets everything (tests).
  void Clear();
  // Files held (tests).
  std::size_t Entries() const;

  // Files whose size is below this are not cached: parsing them costs less than keeping them.
  static constexpr std::size_t kMinimumSize = 16 * 1024;

 struct Entry;

 private:
  ParsedFileCache();
  ~ParsedFileCache();
  std::unique_ptr<struct State> state_;
};

}  // namespace forms
