// Line lists with shared copy-on-write storage; rich and plain file forms.
#include "textfiles/line_list.h"

#include <utility>

#include "textfiles/damaged_files.h"
#include "textfiles/exception.h"
#include "textfiles/file_save.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/rtf.h"

namespace forms {
namespace {

enum CacheKind { kRichKind = 1, kPlainKind = 2 };

const std::shared_ptr<const LineList::Storage>& EmptyStorage() {
  static const auto empty = std::make_shared<const LineList::Storage>();
  return empty;
}

const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

std::vector<std::string> SplitPlainText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinPlainText(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

LineList::LineList() : lines_(EmptyStorage()) {}

std::string LineList::Strings(int index) const { return Line(index); }

const std::string& LineList::Line(int index) const {
  if (index < 0 || index >= Count()) return EmptyText();
  return (*lines_)[static_cast<std::size_t>(index)];
}

LineList::Storage& LineList::Mutable() {
  // Lines shared only with the file cache are taken over rather than copied: the cache forgets them and
  // reads the file again should it be loaded unchanged.
  if (lines_.use_count() == 2 && ParsedFileCache::Instance().Release(lines_.get()) &&
      lines_.use_count() == 1) {
    return const_cast<Storage&>(*lines_);
  }
  if (lines_.use_count() != 1) lines_ = std::make_shared<Storage>(*lines_);
  // Sole owner now, and every storage but the shared empty one is made non-const: ours to change.
  return const_cast<Storage&>(*lines_);
}

int LineList::Add(std::string_view text) {
  Mutable().emplace_back(text);
  const int index = Count() - 1;
  if (observer_) observer_->LineAdded(index);
  return index;
}

void LineList::Insert(int index, std::string_view text) {
  if (index < 0 || index > Count()) throw EListError(index);
  auto& lines = Mutable();
  lines.emplace(lines.begin() + index, text);
  if (observer_) observer_->LineAdded(index);
}

void LineList::Put(int index, std::string_view text) {
  if (index < 0 || index >= Count()) throw EListError(index);
  Mutable()[static_cast<std::size_t>(index)] = std::string(text);
  if (observer_) {
    observer_->LineDeleted(index);
    observer_->LineAdded(index);
  }
}

void LineList::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(index);
  auto& lines = Mutable();
  lines.erase(lines.begin() + index);
  if (observer_) observer_->LineDeleted(index);
}

void LineList::Clear() {
  lines_ = EmptyStorage();
  if (observer_) observer_->LinesReset();
}

void LineList::Assign(Storage lines) { Assign(std::make_shared<Storage>(std::move(lines))); }

void LineList::Assign(std::shared_ptr<const Storage> shared) {
  lines_ = shared ? std::move(shared) : EmptyStorage();
  if (observer_) observer_->LinesReset();
}

std::string LineList::Text() const { return JoinPlainText(*lines_); }

std::string RichLines::Strings(int index) const {
  const std::string& line = Line(index);
  return line.size() <= kWholeLineLimit ? line : line.substr(0, kWholeLineLimit);
}

void RichLines::LoadFromFile(std::string_view name) {
  bool cut = false;
  auto lines = ParsedFileCache::Instance().Load(name, kRichKind, [&cut](std::string_view bytes) {
    // One pass reads the lines and tells whether the document was cut.
    return IsRichText(bytes) ? ReadRichText(bytes, cut) : SplitPlainText(bytes);
  });
  // A cut file is still taken as what could be read; the save over it keeps it first.
  if (cut) NoteCutFile(name);
  Assign(std::move(lines));
}

void RichLines::SaveToFile(std::string_view name) const {
  std::string bytes = WriteRichText(Lines());
  const auto written = WriteFileAtomically(name, bytes);
  ParsedFileCache::Instance().Stored(written, kRichKind, bytes, Shared());
}

void PlainLines::LoadFromFile(std::string_view name) {
  Assign(ParsedFileCache::Instance().Load(name, kPlainKind,
                                          [](std::string_view bytes) { return SplitPlainText(bytes); }));
}

void PlainLines::SaveToFile(std::string_view name) const {
  std::string bytes = JoinPlainText(Lines());
  const auto written = WriteFileAtomically(name, bytes);
  // A line holding a line break reads back as two: only lists that read back as they are go to the cache.
  for (const std::string& line : Lines()) {
    if (line.find_first_of("\r\n") != std::string::npos) return;
  }
  ParsedFileCache::Instance().Stored(written, kPlainKind, bytes, Shared());
}

}  // namespace forms
