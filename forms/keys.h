// Keys as the programs see them: the window system's virtual-key codes, key message numbers, the shift
// state of a key press, and menu shortcuts (a key with a shift state). The backend translates its own
// key events into these before it hands them to the application object.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Virtual-key codes. Letters are their capital ASCII codes ('A'..'Z'), digits '0'..'9'.
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;  // Alt
inline constexpr int VK_PAUSE = 0x13;
inline constexpr int VK_CAPITAL = 0x14;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_F1 = 0x70;
inline constexpr int VK_F2 = 0x71;
inline constexpr int VK_F3 = 0x72;
inline constexpr int VK_F4 = 0x73;
inline constexpr int VK_F5 = 0x74;
inline constexpr int VK_F6 = 0x75;
inline constexpr int VK_F7 = 0x76;
inline constexpr int VK_F8 = 0x77;
inline constexpr int VK_F9 = 0x78;
inline constexpr int VK_F10 = 0x79;
inline constexpr int VK_F11 = 0x7A;
inline constexpr int VK_F12 = 0x7B;
inline constexpr int VK_OEM_1 = 0xBA;       // ";:" on a US keyboard
inline constexpr int VK_OEM_PLUS = 0xBB;    // "=+"
inline constexpr int VK_OEM_COMMA = 0xBC;   // ",<"
inline constexpr int VK_OEM_MINUS = 0xBD;   // "-_"
inline constexpr int VK_OEM_PERIOD = 0xBE;  // ".>"
inline constexpr int VK_OEM_2 = 0xBF;       // "/?"
inline constexpr int VK_OEM_3 = 0xC0;       // "`~"
inline constexpr int VK_OEM_4 = 0xDB;       // "[{"
inline constexpr int VK_OEM_5 = 0xDC;       // "\|"
inline constexpr int VK_OEM_6 = 0xDD;       // "]}"
inline constexpr int VK_OEM_7 = 0xDE;       // "'\""

// Key message numbers, as the application-wide message hook sees them. A key pressed with Alt held, and
// F10 (the key that selects the menu bar), comes as a system key-down.
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr std::uint32_t WM_SYSCHAR = 0x0106;

// The modifier keys held with a key.
enum ShiftKey { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

class ShiftState {
 public:
  constexpr ShiftState() = default;
  constexpr ShiftState(ShiftKey key) : bits_(key) {}  // NOLINT: a single key reads as its state
  // True when the modifier is held.
  constexpr bool Contains(ShiftKey key) const { return (bits_ & key) != 0; }
  // True when no modifier is held.
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr unsigned Bits() const { return bits_; }
  friend constexpr ShiftState operator|(ShiftState a, ShiftState b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr bool operator==(ShiftState a, ShiftState b) = default;

 private:
  static constexpr ShiftState FromBits(unsigned bits) {
    ShiftState s;
    s.bits_ = bits;
    return s;
  }
  unsigned bits_ = 0;
};
constexpr ShiftState operator|(ShiftKey a, ShiftKey b) { return ShiftState(a) | ShiftState(b); }

// True when a key comes as a system key message (WM_SYSKEYDOWN, WM_SYSKEYUP): with Alt held, or F10.
constexpr bool IsSystemKey(int key, ShiftState shift) { return shift.Contains(ssAlt) || key == VK_F10; }

// A menu shortcut: a virtual key with a shift state; key 0 is no shortcut.
struct ShortCut {
  int key = 0;
  ShiftState shift;

  constexpr ShortCut() = default;
  constexpr ShortCut(int virtual_key, ShiftState state = {}) : key(virtual_key), shift(state) {}  // NOLINT
  // Ctrl with a key, as in Ctrl+Z: ShortCut::Ctrl('Z').
  static constexpr ShortCut Ctrl(int virtual_key) { return ShortCut(virtual_key, ssCtrl); }
  // True when this is a shortcut at all.
  constexpr bool Defined() const { return key != 0; }
  friend constexpr bool operator==(const ShortCut&, const ShortCut&) = default;
};

// The shortcut as menus show it: "F5", "Ctrl+Z", "Shift+Ctrl+Del"; empty for no shortcut.
std::string ShortCutToText(ShortCut shortcut);

// The virtual key and shift state that type a Windows-1251 character on a US keyboard, Cyrillic letters by
// their place on the Russian layout (for feeding typed text as key-downs); key 0 when there is none.
ShortCut KeyForChar(char c);

}  // namespace forms
