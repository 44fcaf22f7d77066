// File names as the programs write them. "Base\Words.Dat": backslashes separate folders, and every
// component is matched against the directory's entries without regard to letter case, relative to the
// working directory. An absolute POSIX path is taken as it stands; a drive-letter path ("D:\Txt.Dat")
// names no file on this platform. Names are Windows-1251; the file system sees UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// True for "X:..." names, which name no file here.
bool IsDriveLetterPath(std::string_view name);

// The existing file or folder that the name denotes, or nothing.
std::optional<std::filesystem::path> FindExisting(std::string_view name);

// Where a file of that name is to be written: its folders must exist (matched without regard to case);
// the last component is the existing entry it matches, or the name as given. Nothing when the folder
// is missing or the name is a drive-letter path.
std::optional<std::filesystem::path> PathForWriting(std::string_view name);

// The name as the file system spells it when every component is written as it stands (backslashes made
// slashes); empty for a drive-letter path. The file may not exist under that spelling.
std::string DirectPath(std::string_view name);

// Opens the file the name denotes for reading (the name as it stands first, then matched without regard
// to case); gives the descriptor, or -1.
int OpenForReading(std::string_view name);

// Reads the whole file; throws EFOpenError with the name as the program gave it.
std::string ReadWholeFile(std::string_view name);

}  // namespace forms
