// Config.ini: reading by row, writing by key, and the save rule.
#include "conversation/settings_file.h"

#include "forms/exception.h"
#include "forms/file_names.h"
#include "forms/integer_text.h"
#include "forms/text.h"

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
  if (lines_.Count() == 0) {
    lines_.Add("=" + std::string(value));
    return;
  }
  if (n < 1 || n > lines_.Count()) throw forms::EListError(n - 1);
  const std::string& line = lines_.Line(n - 1);
  const std::size_t eq = NameEnd(line);
  const std::string name = eq == std::string::npos ? std::string() : line.substr(0, eq);
  lines_.Put(n - 1, name + "=" + std::string(value));
}

void SettingsFile::WriteKey(std::string_view key, std::string_view value) {
  const std::string entry = std::string(key) + "=" + std::string(value);
  for (int i = 0; i < lines_.Count(); ++i) {
    const std::string& line = lines_.Line(i);
    const std::size_t eq = NameEnd(line);
    if (eq == std::string::npos) continue;
    if (forms::AnsiSameText(std::string_view(line).substr(0, eq), key)) {
      lines_.Put(i, entry);
      return;
    }
  }
  if (!value.empty()) lines_.Add(entry);
}

void SettingsFile::Save() {
  if (!loaded_ && forms::FindExisting(kFileName)) return;  // never overwrite a file we did not read
  lines_.SaveToFile(kFileName);
  loaded_ = true;
}

}  // namespace conversation
