// The font dialog: face, style and size, as the model's font dialog options allow. Styles are plain,
// bold, italic and bold italic; underline, strike-out and colour are offered only with fdEffects; with
// fdLimitSize the size stays within the limits (and cannot be changed when both limits are equal). A
// face that is not installed (the designed "MS Sans Serif") is listed as it is, so that OK without a
// change keeps it. Qt's own font dialog cannot hide its effects, hence a dialog of our own.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QSpinBox>

#include "forms/dialogs.h"
#include "forms/graphics.h"

namespace forms::qt {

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
  QComboBox* FaceBox() const { return face_; }
  QListWidget* StyleList() const { return style_; }
  QSpinBox* SizeBox() const { return size_; }
  // Underline and strike-out boxes (null without fdEffects).
  QCheckBox* UnderlineBox() const { return underline_; }
  QCheckBox* StrikeOutBox() const { return strike_out_; }

 private:
  FontDialogRequest request_;
  QComboBox* face_;
  QListWidget* style_;
  QSpinBox* size_;
  QCheckBox* underline_ = nullptr;
  QCheckBox* strike_out_ = nullptr;
};

}  // namespace forms::qt
