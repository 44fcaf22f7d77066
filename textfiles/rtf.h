// Rich text (RTF) as the knowledge-base files, the log and the exchange file are stored. The reader
// takes what a Windows rich-edit control or WordPad writes; the writer writes one Windows-1251 document
// with one paragraph per line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// True when the bytes are a rich-text document (they begin with "{\rtf").
bool IsRichText(std::string_view bytes);

// The document's paragraphs, in order, as Windows-1251 lines. Malformed input gives what could be read;
// it never fails. A final empty paragraph (the text after the last paragraph mark) is not a line.
std::vector<std::string> ReadRichText(std::string_view bytes);
// The same, and tells in `cut` whether the document ends before its outermost group closes (always false
// for bytes that are no rich-text document).
std::vector<std::string> ReadRichText(std::string_view bytes, bool& cut);

// One rich-text document, one paragraph per line, that ReadRichText reads back to the same lines.
std::string WriteRichText(const std::vector<std::string>& lines);

}  // namespace forms
