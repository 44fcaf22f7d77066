// Config.ini: reading by row, writing by key, and the save rule.
#include "conversation/settings_file.h"

#include "textfiles/exception.h"
#include "textfiles/file_names.h"
#include "textfiles/integer_text.h"
#include "textfiles/text.h"

namespace conversation {
namespace {

std::size_t NameEnd(const std::string& line) { return line.find('='); }

}  // namespace

void SettingsFile::Load() {
  forms::PlainLines fresh;
  fresh.LoadFromFile(kFileName);  // throws before anything changes
  lines_.Assign(fresh.Lines());
  loaded_ = true;
}

std::string SettingsFile::ReadRow(int n) const {
  if (lines_.Count() == 0) return {};
  if (n < 1 || n > lines_.Count()) throw forms::EListError(n - 1);
  const std::string& line = lines_.Line(n - 1);
  const std::size_t eq = NameEnd(line);
  return eq == std::string::npos ? line : line.substr(eq + 1);
}

int SettingsFile::ReadRowInteger(int n) const { return forms::StrToInt(ReadRow(n)); }

void SettingsFile::WriteRow(int n, std::string_view value) {
  Write write{false, n, {}, std::string(value)};
  Apply(lines_, write);  // throws before anything changes
  unsaved_.push_back(std::move(write));
}

void SettingsFile::WriteKey(std::string_view key, std::string_view value) {
  Write write{true, 0, std::string(key), std::string(value)};
  Apply(lines_, write);
  unsaved_.push_back(std::move(write));
}

void SettingsFile::Apply(forms::LineList& lines, const Write& write) {
  if (!write.by_key) {
    if (lines.Count() == 0) {
      lines.Add("=" + write.value);
      return;
    }
    if (write.row < 1 || write.row > lines.Count()) throw forms::EListError(write.row - 1);
    const std::string& line = lines.Line(write.row - 1);
    const std::size_t eq = NameEnd(line);
    const std::string name = eq == std::string::npos ? std::string() : line.substr(0, eq);
    lines.Put(write.row - 1, name + "=" + write.value);
    return;
  }
  const std::string entry = write.key + "=" + write.value;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string& line = lines.Line(i);
    const std::size_t eq = NameEnd(line);
    if (eq == std::string::npos) continue;
    if (forms::AnsiSameText(std::string_view(line).substr(0, eq), write.key)) {
      lines.Put(i, entry);
      return;
    }
  }
  if (!write.value.empty()) lines.Add(entry);
}

void SettingsFile::Save() {
  const bool exists = forms::FindExisting(kFileName).has_value();
  if (!loaded_ && exists) return;  // never overwrite a file we did not read
  if (!exists) {
    lines_.SaveToFile(kFileName);
  } else {
    // The other program may have saved since this one loaded: its rows are kept, and only this
    // program's writes are made again on the file as it is now.
    forms::PlainLines on_disk;
    try {
      on_disk.LoadFromFile(kFileName);
    } catch (const forms::EFOpenError&) {
      // Written over unread, the file would lose what the other program saved: the save fails.
      throw forms::EFCreateError(kFileName);
    }
    for (const Write& write : unsaved_) {
      try {
        Apply(on_disk, write);
      } catch (const forms::EListError&) {
        // A row the file no longer has: that write has no line to change.
      }
    }
    on_disk.SaveToFile(kFileName);
    lines_.Assign(on_disk.Lines());
  }
  loaded_ = true;
  unsaved_.clear();
}

}  // namespace conversation
