// The font dialog: face, style and size, as the model's font dialog options allow, laid out as the
// platform's: three columns ("Шрифт:", "Начертание:", "Размер:"), each a label over its list, and a
// sample of the chosen font below them. Styles are plain, bold, italic and bold italic; underline,
// strike-out and colour are offered only with fdEffects; with fdLimitSize the size stays within the
// limits (and cannot be changed when both limits are equal). Each installed family is listed once, by
// its family name (the desktop may hold the same family from several foundries, "D050000L [urw]" and
// "D050000L [URW ]"). A face that is not installed (the designed "MS Sans Serif") is listed as it is, so
// that OK without a change keeps it. Qt's own font dialog cannot hide its effects, hence a dialog of our
// own.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QStringList>

#include "forms/dialogs.h"
#include "forms/graphics.h"

namespace forms::qt {

// The families to list: each once (letter case and foundry aside), without the foundry in brackets,
// sorted; current first when it is none of them.
QStringList FontFamiliesToList(const QStringList& installed, const QString& current);

class FontChooser : public QDialog {
  Q_OBJECT

 public:
  FontChooser(const FontDialogRequest& request, QWidget* parent);

  // The font as chosen now.
  Font Chosen() const;
  // Choices, as the user makes them (tests).
  void SetFace(const QString& face);
  void SetSize(int points);
  void SetStyle(FontStyles style);
  QListWidget* FaceList() const { return face_; }
  QListWidget* StyleList() const { return style_; }
  QSpinBox* SizeBox() const { return size_; }
  // The column labels, left to right, and the sample text drawn in the chosen font.
  QLabel* ColumnLabel(int column) const { return labels_[column]; }
  QLabel* Sample() const { return sample_; }
  // Underline and strike-out boxes (null without fdEffects).
  QCheckBox* UnderlineBox() const { return underline_; }
  QCheckBox* StrikeOutBox() const { return strike_out_; }

 private:
  // Draws the sample in the font as chosen now.
  void ShowSample();

  FontDialogRequest request_;
  QLabel* labels_[3] = {nullptr, nullptr, nullptr};
  QListWidget* face_;
  QListWidget* style_;
  QSpinBox* size_;
  QLabel* sample_;
  QCheckBox* underline_ = nullptr;
  QCheckBox* strike_out_ = nullptr;
};

}  // namespace forms::qt
