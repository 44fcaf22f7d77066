// Text, colour, font and pointer conversions at the widget boundary.
#include "forms/qt/conversions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

#include "textfiles/text.h"

namespace forms::qt {

// QString::fromStdString expects UTF-8, so the code page's bytes are converted first.
QString ToQString(std::string_view cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

std::string FromQString(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

QColor ToQColor(Color color) {
  if (IsSystemColor(color)) {
    const QPalette palette = QApplication::palette();
    // The low byte of a system colour selects the entry. The cases listed follow the application's
    // palette, which is read on each call, so a later palette change is picked up; the rest get
    // the value ColorToRgb returns.
    switch (color & 0xFF) {
      case 5:
        return palette.color(QPalette::Base);
      case 8:
        return palette.color(QPalette::Text);
      case 13:
        return palette.color(QPalette::Highlight);
      case 14:
        return palette.color(QPalette::HighlightedText);
      case 15:
        return palette.color(QPalette::Button);
      case 18:
        return palette.color(QPalette::ButtonText);
      case 24:
        return palette.color(QPalette::ToolTipBase);
      default: {
        const Color rgb = ColorToRgb(color);
        return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
      }
    }
  }
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The model's value has no alpha, so a translucent colour comes back as its plain red, green and
// blue.
Color FromQColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

QString SubstituteFace(const QString& face) {
  // Read once, on the first call, so fonts installed later are not noticed. The font database
  // needs Qt's application object, which must exist before any font is converted.
  static const QStringList installed = QFontDatabase::families();
  if (installed.contains(face, Qt::CaseInsensitive)) return face;
  const QString lower = face.toLower();
  // Faces are matched by parts of their names, fixed-pitch ones first: "Lucida Console" becomes
  // DejaVu Sans Mono.
  if (lower.contains("courier") || lower.contains("mono") || lower.contains("console") ||
      lower.contains("fixedsys") || lower.contains("terminal")) {
    return "DejaVu Sans Mono";
  }
  // The test for "sans" keeps "MS Sans Serif" out of this branch although its name contains
  // "serif"; it falls through to InstalledSans, while "MS Serif" gets DejaVu Serif.
  if (lower.contains("times") || (lower.contains("serif") && !lower.contains("sans")) ||
      lower.contains("georgia") || lower.contains("garamond")) {
    return "DejaVu Serif";
  }
  return InstalledSans();
}

QString InstalledSans() {
  // Liberation Sans keeps Arial's widths, close to the designed faces; DejaVu Sans runs about an
  // eighth wider, so that captions laid out for the design are clipped.
  static const QString sans = QFontDatabase::families().contains("Liberation Sans", Qt::CaseInsensitive)
                                  ? "Liberation Sans"
                                  : "DejaVu Sans";
  return sans;
}

QFont ToQFont(std::string_view face, int points, FontStyles style) {
  QFont font(SubstituteFace(ToQString(face)));
  // The layouts were designed at 96 pixels per inch; pixel sizes keep them whatever the screen's dpi.
  font.setPixelSize(PointsToPixels(points));
  font.setBold(style.Contains(fsBold));
  font.setItalic(style.Contains(fsItalic));
  font.setUnderline(style.Contains(fsUnderline));
  font.setStrikeOut(style.Contains(fsStrikeOut));
  return font;
}

QFont ToQFont(const Font& font) { return ToQFont(font.name, font.size, font.style); }

Qt::CursorShape ToCursorShape(Cursor cursor) {
  switch (cursor) {
    case crNone:
      return Qt::BlankCursor;
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crUpArrow:
      return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
      return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
      return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo:
      return Qt::ForbiddenCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    case crAppStart:
      return Qt::BusyCursor;
    case crHelp:
      return Qt::WhatsThisCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeAll:
      return Qt::SizeAllCursor;
    case crDefault:
    case crArrow:
    // A pointer value outside the list gets the arrow too, so the function has a result for any
    // number.
    default:
      return Qt::ArrowCursor;
  }
}

// Walks the caption once and escapes each character on its own, so that markup signs in a caption
// appear as text. "B&&W &Go" becomes "B&amp;W <u>G</u>o" inside the span.
QString CaptionToHtml(std::string_view cp1251_caption) {
  const QString caption = ToQString(cp1251_caption);
  QString html;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar c = caption[i];
    if (c == '&' && i + 1 < caption.size()) {
      // Steps on to the character after the "&", so that both are used up in this pass and the
      // second "&" of a pair cannot start a new access letter.
      ++i;
      if (caption[i] == '&') {
        html += "&amp;";
      } else {
        // The access letter may itself be a markup sign, so it is escaped before the tags go round
        // it.
        html += "<u>" + QString(caption[i]).toHtmlEscaped() + "</u>";
      }
      continue;
    }
    // Only a "&" at the very end gets here; it has no letter to mark and is dropped, so "Save&"
    // shows as "Save".
    if (c == '&') continue;
    html += QString(c).toHtmlEscaped();
  }
  // Runs of blanks keep their width, as the original platform draws them; a word-wrapping label still
  // breaks lines at them.
  return "<span style=\"white-space:pre-wrap\">" + html + "</span>";
}

}  // namespace forms::qt
