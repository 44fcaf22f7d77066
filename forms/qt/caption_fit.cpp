// Captions narrowed to their boxes.
#include "forms/qt/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <algorithm>

namespace forms::qt {
namespace {

// Narrower than this the face would no longer read as itself; a smaller size takes over.
constexpr int kSmallestStretch = 75;

int ButtonContentsRoom(const QAbstractButton& button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = button.text();
  return button.style()->subElementRect(element, &option, &button).width();
}

}  // namespace

QString DrawnCaption(const QString& caption) {
  QString drawn;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    drawn += caption[i];
  }
  return drawn;
}

int CaptionWidth(const QFont& font, const QString& drawn) {
  return QFontMetrics(font).horizontalAdvance(drawn);
}

int CaptionRoom(const QWidget& widget) {
  if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
    return ButtonContentsRoom(*check, QStyle::SE_CheckBoxContents);
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
    return ButtonContentsRoom(*radio, QStyle::SE_RadioButtonContents);
  }
  if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
    // The label is drawn inside the contents, within the button's margins on both sides.
    const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
    return ButtonContentsRoom(*push, QStyle::SE_PushButtonContents) - margin;
  }
  if (const auto* tool = qobject_cast<const QToolButton*>(&widget)) {
    QStyleOptionToolButton option;
    option.initFrom(tool);
    option.rect = tool->rect();
    const QRect button =
        tool->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool);
    const int frame = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
    return button.width() - 2 * frame;
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
    // The title starts a margin in from the frame; the same margin is kept at its end.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.text = QStringLiteral("x");
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return box->width() - 2 * std::max(0, label.left());
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->wordWrap() || !label->pixmap().isNull()) return -1;
    return label->contentsRect().width() - 2 * std::max(0, label->margin()) - std::max(0, label->indent());
  }
  return -1;
}

QFont FittedFont(const QFont& font, const QString& drawn, int room, bool smaller) {
  if (drawn.isEmpty() || room <= 0 || CaptionWidth(font, drawn) <= room) return font;
  QFont fitted = font;
  for (int stretch = 99; stretch >= kSmallestStretch; --stretch) {
    fitted.setStretch(stretch);
    if (CaptionWidth(fitted, drawn) <= room) return fitted;
  }
  if (!smaller) return fitted;
  // Condensing alone is not enough (or the face cannot be condensed): a smaller size as well.
  fitted.setStretch(QFont::Unstretched);
  for (int pixels = font.pixelSize() - 1; pixels >= 6; --pixels) {
    fitted.setPixelSize(pixels);
    for (int stretch = 100; stretch >= kSmallestStretch; stretch -= 5) {
      fitted.setStretch(stretch);
      if (CaptionWidth(fitted, drawn) <= room) return fitted;
    }
  }
  return fitted;
}

}  // namespace forms::qt
