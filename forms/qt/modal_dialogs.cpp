// Error boxes, colour and font dialogs.
#include "forms/qt/modal_dialogs.h"

#include <QColorDialog>
#include <QMessageBox>
#include <cstdio>

#include "forms/qt/conversions.h"
#include "forms/qt/font_chooser.h"

namespace forms::qt {

void RunErrorBox(QWidget* parent, const QString& title, const QString& text, bool unattended) {
  // Written before the unattended test, so both kinds of run log it, and flushed because exec()
  // below blocks until the box is closed.
  const QByteArray line = (title + ": " + text + "\n").toUtf8();
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
  std::fflush(stderr);
  if (unattended) return;
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  // Without this Qt guesses the format, and a message holding something like "<b>" could be shown
  // as rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool RunColorDialog(QWidget* parent, Color& color, bool unattended) {
  if (unattended) return false;
  QColorDialog dialog(ToQColor(color), parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setOption(QColorDialog::ShowAlphaChannel, false);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Written only after OK, so a cancelled dialog leaves the caller's colour alone. The current
  // colour stands in when no valid selected colour is reported.
  color = FromQColor(dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor());
  return true;
}

bool RunFontDialog(QWidget* parent, const FontDialogRequest& request, Font& font, bool unattended) {
  if (unattended) return false;
  FontChooser dialog(request, parent);
  // font stays as the caller passed it unless the chooser is accepted.
  if (dialog.exec() != QDialog::Accepted) return false;
  font = dialog.Chosen();
  return true;
}

}  // namespace forms::qt
