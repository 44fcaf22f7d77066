// The settings file Config.ini in memory: a plain-text line list read by row (row N is line N, counted
// from 1) and written by key, with the rule that a list that was never loaded is not saved over an
// existing file. Zorvtalk and Zorvset each hold one and may save at the same time: a save reads the file
// again and puts only this program's unsaved writes into it, so neither puts back what the other saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textfiles/line_list.h"

namespace conversation {

class SettingsFile {
 public:
  // The settings file's name, relative to the working directory.
  static constexpr std::string_view kFileName = "Config.ini";

  // Works on `lines`, the hidden value list that holds the file (it keeps its content across calls).
  explicit SettingsFile(forms::LineList& lines) : lines_(lines) {}

  // Replaces the list by the file's lines and sets ConfigLoaded; throws EFOpenError, leaving the list as it
  // was and ConfigLoaded false.
  void Load();
  // Row n's value: the text after the line's first "=", or the whole line when it has none; the empty text
  // for a list without lines. Throws EListError(n - 1) past the end.
  std::string ReadRow(int n) const;
  // Row n's value read as an integer; throws EConvertError with the row's text.
  int ReadRowInteger(int n) const;
  // Sets row n's value, keeping its name; appends "=" + value to a list without lines. Throws EListError.
  void WriteRow(int n, std::string_view value);
  // Sets the value of the first line whose name equals key without regard to case (appending key=value
  // when there is none and the value is not empty). An empty value empties the value and removes no line.
  void WriteKey(std::string_view key, std::string_view value);
  // Saves this program's writes since the last save: reads Config.ini again, makes the same writes on its
  // lines, and replaces it with them atomically; the list then holds the file as saved. Throws
  // EFCreateError when the file cannot be read again or replaced, leaving it untouched and the writes
  // waiting for the next save. Does nothing when the list was
  // never loaded and a Config.ini exists; when none exists, creates it from the list and sets
  // ConfigLoaded.
  void Save();
  // True once the load completed, or a save created the file.
  bool ConfigLoaded() const { return loaded_; }

  forms::LineList& Lines() { return lines_; }

 private:
  // One write by row or by key, kept until a save has put it into the file.
  struct Write {
    bool by_key = false;
    int row = 0;
    std::string key;
    std::string value;
  };
  static void Apply(forms::LineList& lines, const Write& write);

  forms::LineList& lines_;
  bool loaded_ = false;
  std::vector<Write> unsaved_;
};

}  // namespace conversation
