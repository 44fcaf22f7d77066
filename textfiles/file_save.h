// Saving a file whole. A save writes the new content to the target's one temporary file beside it
// (".Words.Dat.saving" for "Words.Dat"; beside a symbolic link's target, so the link stays a link),
// flushes it to disk, renames it over the target and flushes the folder, so that after the save returns
// the new content survives a power loss and a crash at any moment leaves the old content or the new one.
// The temporary file is locked while a save uses it: a program killed mid-save leaves at most that one
// file, which the next save of the target (or the program's next start) takes over and removes, while one
// that belongs to a save in progress of another running program is left alone.
//
// Where the folder refuses the temporary file or the rename (a folder the user may not write; a file of
// another owner in a sticky folder such as /tmp) but the file itself may be written, the file is written
// in place instead: its space reserved first, so that a full disk leaves it as it was, then written,
// cut to its new length and flushed.
//
// A file without any write permission bit is read-only for every user, root included, and is never
// replaced.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace forms {

// Replaces the file's whole content (above). On any failure the old file is left as it was and
// EFCreateError names the file as given. Gives the path that was written.
std::filesystem::path WriteFileAtomically(std::string_view name, std::string_view bytes);

// The temporary file that saves of `target` use.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& target);

// Removes what saves killed part-way left in these folders (program names, such as "Base"): temporary
// files that no running save holds, and the randomly named ones of earlier versions once they are older
// than any save takes. A folder that is missing or cannot be read is passed over.
void RemoveLeftoverSaves(const std::vector<std::string_view>& folders);

}  // namespace forms
