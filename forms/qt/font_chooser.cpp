// The font dialog.
#include "forms/qt/font_chooser.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "forms/qt/conversions.h"
#include "forms/text.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

// The four styles in the order the list shows them.
const FontStyles kStyles[] = {FontStyles{}, FontStyles{fsItalic}, FontStyles{fsBold},
                              FontStyles{fsBold, fsItalic}};

int StyleRow(FontStyles style) {
  const bool bold = style.Contains(fsBold);
  const bool italic = style.Contains(fsItalic);
  return bold ? (italic ? 3 : 2) : (italic ? 1 : 0);
}

}  // namespace

FontChooser::FontChooser(const FontDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request) {
  setWindowTitle(ToQString("Шрифт"_cp1251));
  setWindowModality(Qt::ApplicationModal);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(ToQString("Шрифт:"_cp1251)), 0, 0);
  grid->addWidget(new QLabel(ToQString("Начертание:"_cp1251)), 0, 1);
  grid->addWidget(new QLabel(ToQString("Размер:"_cp1251)), 0, 2);

  face_ = new QComboBox;
  QStringList faces = QFontDatabase::families();
  const QString current = ToQString(request.font.name);
  if (!faces.contains(current, Qt::CaseInsensitive)) faces.prepend(current);
  face_->addItems(faces);
  face_->setCurrentIndex(static_cast<int>(faces.indexOf(current)));
  if (face_->currentIndex() < 0) face_->setCurrentIndex(face_->findText(current, Qt::MatchFixedString));
  grid->addWidget(face_, 1, 0);

  style_ = new QListWidget;
  for (const char* name : {"обычный", "курсив", "полужирный", "полужирный курсив"}) {
    style_->addItem(QString::fromUtf8(name));
  }
  style_->setCurrentRow(StyleRow(request.font.style));
  grid->addWidget(style_, 1, 1);

  size_ = new QSpinBox;
  const bool limited =
      (request.options & fdLimitSize) != 0 && request.max_size >= request.min_size && request.max_size > 0;
  if (limited) {
    size_->setRange(std::max(1, request.min_size), request.max_size);
    size_->setEnabled(request.min_size != request.max_size);
  } else {
    size_->setRange(1, 1638);
  }
  size_->setValue(request.font.size);
  grid->addWidget(size_, 1, 2, Qt::AlignTop);

  if ((request.options & fdEffects) != 0) {
    underline_ = new QCheckBox(ToQString("Подчёркнутый"_cp1251));
    strike_out_ = new QCheckBox(ToQString("Зачёркнутый"_cp1251));
    underline_->setChecked(request.font.style.Contains(fsUnderline));
    strike_out_->setChecked(request.font.style.Contains(fsStrikeOut));
    grid->addWidget(underline_, 2, 0);
    grid->addWidget(strike_out_, 3, 0);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(ToQString("Отмена"_cp1251));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 4, 0, 1, 3);
}

Font FontChooser::Chosen() const {
  Font font = request_.font;
  font.name = FromQString(face_->currentText());
  font.size = size_->value();
  const int row = std::clamp(style_->currentRow(), 0, 3);
  font.style.Set(fsBold, kStyles[row].Contains(fsBold));
  font.style.Set(fsItalic, kStyles[row].Contains(fsItalic));
  if (underline_ != nullptr) font.style.Set(fsUnderline, underline_->isChecked());
  if (strike_out_ != nullptr) font.style.Set(fsStrikeOut, strike_out_->isChecked());
  return font;
}

void FontChooser::SetFace(const QString& face) {
  const int index = face_->findText(face, Qt::MatchFixedString);
  if (index >= 0) face_->setCurrentIndex(index);
}

void FontChooser::SetSize(int points) { size_->setValue(points); }

void FontChooser::SetStyle(FontStyles style) { style_->setCurrentRow(StyleRow(style)); }

}  // namespace forms::qt
