#pragma once
// The desktop background a session names, for a screen saver that cannot read
// the desktop from the X root: a Wayland session shows X programs through
// XWayland, whose root window holds no picture of the desktop.

#include <QImage>
#include <QString>

#include <optional>

namespace langyu::platform {

// GNOME's background keys (org.gnome.desktop.background).
struct BackgroundSetting {
  QString pictureUri;     // a "file://" address; other kinds are not read
  QString options;        // "zoom", "spanned", "scaled", "stretched", "centered", "wallpaper", "none"
  QString primaryColour;  // "#rrggbb", under and around the picture
};

// The keys as the session holds them through GSettings, the dark picture when
// the session prefers dark; nothing when the schema is not installed.
std::optional<BackgroundSetting> gnomeBackgroundSetting();

// The background for a screen of `width` × `height` pixels (RGB32): the
// picture placed as its options say on the primary colour, or the colour
// alone for "none" and for a picture that cannot be read (missing, no regular
// file, not a picture, over 128 MB or 64 megapixels unless a JPEG that decodes
// smaller); a plain dark grey when the colour is no colour either.
QImage backgroundPicture(const std::optional<BackgroundSetting>& setting, int width, int height);

// The colour where nothing better is known.
inline constexpr QRgb kPlainBackground = 0xFF2E3436;

}  // namespace langyu::platform
