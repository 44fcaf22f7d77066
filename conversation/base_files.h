// The names of the knowledge-base files as the program writes them, relative to the working directory
// (the file names of textfiles/ resolve the backslash and letter case).
#pragma once

namespace conversation {

inline constexpr char kWordsFile[] = "Base\\Words.Dat";
inline constexpr char kQuestionFallbackFile[] = "Base\\W1.Dat";
inline constexpr char kStatementFallbackFile[] = "Base\\W2.Dat";
inline constexpr char kRepetitionFile[] = "Base\\Povtor.Dat";
inline constexpr char kCensorReplyFile[] = "Base\\X.Dat";
inline constexpr char kLongPhraseFile[] = "Base\\BigString.Dat";
inline constexpr char kRemarkFile[] = "Base\\AI.dat";
inline constexpr char kPauseFile[] = "Base\\Pause.Dat";
inline constexpr char kGreetingFile[] = "Base\\Begin.dat";
inline constexpr char kCollectionFile[] = "Base\\Collection.Dat";

}  // namespace conversation
