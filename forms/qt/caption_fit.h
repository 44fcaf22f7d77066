// Captions that fit their designed boxes. The programs were laid out for the platform's bitmap sans
// face; the faces drawn here in its place are a little wider, and a caption designed to just fit its
// control would be cut at its end. Each captioned widget measures the room its style leaves for the
// caption inside the designed box (beside a check or radio indicator, inside a button's frame, beside a
// group box's title margins, a label's width) and, when the caption is wider, draws it in the same face
// narrowed: first condensed (font stretch), and only if that is not enough, a pixel smaller.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace forms::qt {

// A caption as drawn: "&" before an access letter removed, "&&" shown as one "&".
QString DrawnCaption(const QString& caption);
// The width the widget's style leaves for a one-line caption at the widget's present size; -1 for a
// widget that draws no caption of this kind.
int CaptionRoom(const QWidget& widget);
// The width of a caption (as drawn) in a font.
int CaptionWidth(const QFont& font, const QString& drawn);
// The font narrowed until the drawn caption fits room; the font itself when it fits already. Without
// smaller, only condensed: a text of any length (a status text) then stays readable and is cut at its end
// when condensing is not enough.
QFont FittedFont(const QFont& font, const QString& drawn, int room, bool smaller = true);

}  // namespace forms::qt
