// Rich-text files found cut short. A file that ends before its document's closing brace (a copy
// interrupted, another program's crash) still loads as what could be read, but the first save over it
// would make the loss permanent. So a load that finds a file cut notes it, and before the first save over
// that same file (unchanged since) the damaged file is copied beside it as
// "Words.Dat.damaged" (".damaged.2" and on when that name is taken: an earlier copy is never
// overwritten); the user is told once, naming both files. When the copy cannot be made, the save fails
// and the damaged file stays.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace forms {

// True when the bytes are a rich-text document whose outermost group never closes.
bool IsCutRichText(std::string_view bytes);

// Notes that the file the program names `name`, as it now stands, was found cut when loaded.
void NoteCutFile(std::string_view name);

// Before a save replaces `real` (whose stat is `st`): keeps the file beside it when a load found it cut,
// and posts the notice. `name` is how the program names the file (empty: name it by its path). Throws
// EFCreateError with `name` when the copy cannot be made.
void KeepIfFoundCut(const std::filesystem::path& real, const struct stat& st, const std::string& name);

// Forgets every note (tests).
void ForgetCutFiles();

}  // namespace forms
