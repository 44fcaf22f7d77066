// What the Qt backend translates at the boundary between the model and the widgets: Windows-1251 text
// to and from QString, the model's colour values (0x00BBGGRR, or a system colour) to QColor, the model's
// fonts (points at 96 pixels per inch, faces of the original platform) to QFont, mouse pointer kinds to
// Qt's cursor shapes, and captions with "&" access letters to the forms Qt draws them in.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>
#include <string_view>

#include "forms/cursor.h"
#include "forms/graphics.h"

namespace forms::qt {

// Windows-1251 text as a QString, and back (a character the code page lacks becomes "?").
QString ToQString(std::string_view cp1251);
std::string FromQString(const QString& text);

// The colour a model colour stands for; system colours take the application palette's colours.
QColor ToQColor(Color color);
// The model's RGB colour value of a QColor.
Color FromQColor(const QColor& color);

// The installed face that stands in for a face of the original platform ("MS Sans Serif" is drawn in
// the installed sans face); a face that is installed stays as it is.
QString SubstituteFace(const QString& face);
// The sans face that stands in for the platform's sans faces: Liberation Sans, else DejaVu Sans.
QString InstalledSans();
// A QFont of the face, size in points (drawn at 96 pixels per inch, so 8 points are 11 pixels) and
// styles of a model font.
QFont ToQFont(std::string_view face, int points, FontStyles style);
QFont ToQFont(const Font& font);

// Qt's pointer shape for a model pointer (crDefault and crArrow: the arrow).
Qt::CursorShape ToCursorShape(Cursor cursor);

// A caption with "&" access letters as rich text: the access letter underlined, "&&" as one "&".
QString CaptionToHtml(std::string_view cp1251_caption);

}  // namespace forms::qt
