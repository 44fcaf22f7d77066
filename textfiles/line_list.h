// Line lists: an ordered list of text lines read from a file whole and written back whole.
// `RichLines` is the rich-edit control's list (reads rich text or plain text, writes rich text, reads at
// most 4,096 characters of a line through Strings); `PlainLines` is the memo's and list box's (plain
// Windows-1251 text, written with CR LF). Storage is shared copy-on-write, so a list loaded from an
// unchanged file costs no copy until it is changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// Told of every change, so that a control showing the list can keep its own per-line state in step.
class LineListObserver {
 public:
  virtual ~LineListObserver() = default;
  virtual void LineAdded(int index) = 0;
  virtual void LineDeleted(int index) = 0;
  // Every line may have changed (load, clear, assignment).
  virtual void LinesReset() = 0;
};

class LineList {
 public:
  using Storage = std::vector<std::string>;

  LineList();
  virtual ~LineList() = default;
  LineList(const LineList&) = delete;
  LineList& operator=(const LineList&) = delete;

  // Number of lines.
  int Count() const { return static_cast<int>(lines_->size()); }
  // Line i without its line end; the empty text for an index out of range.
  virtual std::string Strings(int index) const;
  // Line i whole, however long; the empty text for an index out of range.
  const std::string& Line(int index) const;
  // Appends a new last line; gives its index.
  int Add(std::string_view text);
  // Inserts a line before index (0..Count); throws EListError otherwise.
  void Insert(int index, std::string_view text);
  // Replaces line i; throws EListError for an index out of range.
  void Put(int index, std::string_view text);
  // Removes line i; the lines after it move up. Throws EListError for an index out of range.
  void Delete(int index);
  // Empties the list.
  void Clear();
  // All lines.
  const Storage& Lines() const { return *lines_; }
  // Replaces every line.
  void Assign(Storage lines);
  void Assign(std::shared_ptr<const Storage> shared);
  // All lines joined with CR LF after each, as the control's text.
  std::string Text() const;

  // Replaces the content by the lines of the file; throws EFOpenError.
  virtual void LoadFromFile(std::string_view name) = 0;
  // Writes every line to the file, replacing it atomically; throws EFCreateError.
  virtual void SaveToFile(std::string_view name) const = 0;

  void SetObserver(LineListObserver* observer) { observer_ = observer; }

 protected:
  Storage& Mutable();
  std::shared_ptr<const Storage> Shared() const { return lines_; }

 private:
  std::shared_ptr<const Storage> lines_;
  LineListObserver* observer_ = nullptr;
};

// The rich-edit control's line list.
class RichLines : public LineList {
 public:
  // At most this many characters of a line are read through Strings, its line end (CR LF) included,
  static constexpr std::size_t kReadLimit = 4096;
  // so a line of up to this many characters comes back whole and a longer one is cut to it.
  static constexpr std::size_t kWholeLineLimit = kReadLimit - 2;

  std::string Strings(int index) const override;
  void LoadFromFile(std::string_view name) override;
  void SaveToFile(std::string_view name) const override;
};

// The memo's, list box's and value list's line list: plain text both ways.
class PlainLines : public LineList {
 public:
  void LoadFromFile(std::string_view name) override;
  void SaveToFile(std::string_view name) const override;
};

// Splits plain text into lines at CR LF, a lone CR or a lone LF; a line end after the last line adds no
// empty line.
std::vector<std::string> SplitPlainText(std::string_view text);

// Joins lines with CR LF after each, the last one included.
std::string JoinPlainText(const std::vector<std::string>& lines);

}  // namespace forms
