// The font dialog.
#include "forms/qt/font_chooser.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/qt/conversions.h"
#include "textfiles/text.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

// The four styles in the order the list shows them.
const FontStyles kStyles[] = {FontStyles{}, FontStyles{fsItalic}, FontStyles{fsBold},
                              FontStyles{fsBold, fsItalic}};

// Lets the user pick a font from lists of faces and styles and a size box, with a live sample. The
// constructor fills the controls from the request, then connects them to ShowSample, which draws
// whatever Chosen returns. Chosen starts from the requested font and overwrites the parts the
// dialog offers, so the rest passes through unchanged. StyleRow, kStyles and the style list share
// one row order and must be changed together; bold with underline, for instance, gives row 2,
// since underline has its own box.
int StyleRow(FontStyles style) {
  const bool bold = style.Contains(fsBold);
  const bool italic = style.Contains(fsItalic);
  return bold ? (italic ? 3 : 2) : (italic ? 1 : 0);
}

// The lists' height: some ten rows, as the platform's dialog shows.
constexpr int kListHeight = 150;

}  // namespace

QStringList FontFamiliesToList(const QStringList& installed, const QString& current) {
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
  QStringList families;
  QSet<QString> seen;
  for (QString family : installed) {
    family.remove(foundry);
    family = family.trimmed();
    // Families are compared after the bracketed foundry is cut off and case folded: "D050000L
    // [urw]" and "D050000L [URW ]" both become "D050000L", and the first one met is kept.
    if (family.isEmpty() || seen.contains(family.toCaseFolded())) continue;
    seen.insert(family.toCaseFolded());
    families << family;
  }
  std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  // Added after the sort, so that a face that is not installed stays at the top whatever its name.
  if (!current.isEmpty() && !seen.contains(current.toCaseFolded())) families.prepend(current);
  return families;
}

FontChooser::FontChooser(const FontDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request) {
  setWindowTitle(ToQString("Шрифт"_cp1251));
  setWindowModality(Qt::ApplicationModal);
  auto* grid = new QGridLayout(this);
  const char* const captions[] = {"&Шрифт:", "&Начертание:", "&Размер:"};
  for (int column = 0; column < 3; ++column) {
    labels_[column] = new QLabel(QString::fromUtf8(captions[column]));
    grid->addWidget(labels_[column], 0, column, Qt::AlignLeft | Qt::AlignBottom);
  }

  face_ = new QListWidget;
  const QString current = ToQString(request.font.name);
  const QStringList faces = FontFamiliesToList(QFontDatabase::families(), current);
  face_->addItems(faces);
  face_->setFixedHeight(kListHeight);
  face_->setMinimumWidth(180);
  SetFace(current);
  labels_[0]->setBuddy(face_);
  grid->addWidget(face_, 1, 0, Qt::AlignTop);

  style_ = new QListWidget;
  // The names follow the order of kStyles, because the row number is the index into it.
  for (const char* name : {"обычный", "курсив", "полужирный", "полужирный курсив"}) {
    style_->addItem(QString::fromUtf8(name));
  }
  style_->setCurrentRow(StyleRow(request.font.style));
  style_->setFixedHeight(kListHeight);
  labels_[1]->setBuddy(style_);
  grid->addWidget(style_, 1, 1, Qt::AlignTop);

  size_ = new QSpinBox;
  // Limits that make no sense are ignored: 0 and 0, or a minimum of 8 with a maximum of 0, give
  // the full range. A minimum of 0 with a maximum of 12 gives 1 to 12.
  const bool limited =
      (request.options & fdLimitSize) != 0 && request.max_size >= request.min_size && request.max_size > 0;
  if (limited) {
    size_->setRange(std::max(1, request.min_size), request.max_size);
    size_->setEnabled(request.min_size != request.max_size);
  } else {
    size_->setRange(1, 1638);
  }
  // The range must be set first, because the box pulls the value into it: size 20 with limits 8 to
  // 14 is shown, and returned by Chosen, as 14.
  size_->setValue(request.font.size);
  labels_[2]->setBuddy(size_);
  grid->addWidget(size_, 1, 2, Qt::AlignTop);

  // Effects (when offered) and the sample side by side under the lists.
  if ((request.options & fdEffects) != 0) {
    auto* effects = new QGroupBox(ToQString("Видоизменение"_cp1251));
    auto* column = new QVBoxLayout(effects);
    underline_ = new QCheckBox(ToQString("Подчёркнутый"_cp1251));
    strike_out_ = new QCheckBox(ToQString("Зачёркнутый"_cp1251));
    underline_->setChecked(request.font.style.Contains(fsUnderline));
    strike_out_->setChecked(request.font.style.Contains(fsStrikeOut));
    column->addWidget(underline_);
    column->addWidget(strike_out_);
    grid->addWidget(effects, 2, 0, Qt::AlignTop);
  }

  auto* sample_box = new QGroupBox(ToQString("Образец"_cp1251));
  auto* sample_layout = new QVBoxLayout(sample_box);
  sample_ = new QLabel(QString::fromUtf8("АаБбYyZz"));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFixedHeight(60);
  sample_->setMinimumWidth(200);
  sample_layout->addWidget(sample_);
  grid->addWidget(sample_box, 2, 1, 1, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(ToQString("Отмена"_cp1251));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 3, 0, 1, 3);

  // Connected once all controls exist: filling the lists above changes their rows, and ShowSample
  // would then use sample_ before it is set.
  connect(face_, &QListWidget::currentRowChanged, this, [this] { ShowSample(); });
  connect(style_, &QListWidget::currentRowChanged, this, [this] { ShowSample(); });
  connect(size_, &QSpinBox::valueChanged, this, [this] { ShowSample(); });
  // Both boxes are null when effects are not offered.
  for (QCheckBox* box : {underline_, strike_out_}) {
    if (box != nullptr) connect(box, &QCheckBox::toggled, this, [this] { ShowSample(); });
  }
  ShowSample();
}

void FontChooser::ShowSample() {
  const Font font = Chosen();
  sample_->setFont(ToQFont(font.name, font.size, font.style));
}

Font FontChooser::Chosen() const {
  // Without the effects boxes, the requested underline and strike-out are kept as they came.
  Font font = request_.font;
  if (const QListWidgetItem* item = face_->currentItem()) font.name = FromQString(item->text());
  font.size = size_->value();
  // A list with no current row reports -1, which counts as the plain style.
  const int row = std::clamp(style_->currentRow(), 0, 3);
  font.style.Set(fsBold, kStyles[row].Contains(fsBold));
  font.style.Set(fsItalic, kStyles[row].Contains(fsItalic));
  if (underline_ != nullptr) font.style.Set(fsUnderline, underline_->isChecked());
  if (strike_out_ != nullptr) font.style.Set(fsStrikeOut, strike_out_->isChecked());
  return font;
}

void FontChooser::SetFace(const QString& face) {
  // This match ignores letter case, so "arial" selects "Arial" and Chosen returns the list's
  // spelling. A face that is not listed leaves the selection as it was.
  const QList<QListWidgetItem*> found = face_->findItems(face, Qt::MatchFixedString);
  if (found.isEmpty()) return;
  face_->setCurrentItem(found.front());
  face_->scrollToItem(found.front(), QAbstractItemView::PositionAtTop);
}

void FontChooser::SetSize(int points) { size_->setValue(points); }

// Bold and italic alone decide the row; underline and strike-out in the argument do not reach
// their boxes. A changed row redraws the sample through the list's signal.
void FontChooser::SetStyle(FontStyles style) { style_->setCurrentRow(StyleRow(style)); }

}  // namespace forms::qt
