// Zorvtalk's about box, TForm3 (window "О программе"): the credits and a picture, loaded when the window
// is built at start, and on request the history text of ReadMe.Txt, shown in a lower panel that the
// window folds open and shut. It is built hidden and opened and closed by the main window's
// auxiliary-window pattern; every opening shows it collapsed.
#pragma once

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"

namespace conversation {

class TForm1;

// The picture the about box loads as it is built.
inline constexpr char kAboutPictureFile[] = "Images\\Foto.bmp";
// The history text "История" loads at every click.
inline constexpr char kHistoryFile[] = "ReadMe.Txt";
// Outer heights of the collapsed (upper panel alone) and expanded (both panels) window, for the classic
// dialog frame; with other frame metrics the client area stays the same (CollapsedHeight, ExpandedHeight).
inline constexpr int kAboutCollapsedHeight = 179;
inline constexpr int kAboutExpandedHeight = 327;

class TForm3 : public forms::Form {
 public:
  TForm3(forms::Application& app, TForm1& form1);

  forms::TabControl TabControl1{this};
  // The upper panel's inner bevel.
  forms::Bevel Bevel1{&TabControl1};
  forms::Label Label2{&TabControl1};
  forms::Image Inform{&TabControl1};
  forms::Label Label3{&TabControl1};
  forms::Label Label1{&TabControl1};
  forms::Button Button1{&TabControl1};
  forms::Button Button2{&TabControl1};
  forms::TabControl TabControl2{this};
  forms::Memo Memo1{&TabControl2};

  // Loads the picture.
  void FormCreate();
  // "История": loads ReadMe.Txt into Memo1, then folds the window open or shut.
  void Button1Click();
  // "Закрыть": closes the about box; also what a close by the window system does.
  void Button2Click();

  // The outer heights of the two states with this window's frame (179 and 327 with the classic frame).
  int CollapsedHeight() const;
  int ExpandedHeight() const;
  // Sets the collapsed height (the opener and the restore command do).
  void Collapse();

 private:
  TForm1& form1_;
};

}  // namespace conversation
