/*
 * Reads GNOME's background keys through GSettings and paints them into an RGB32 image of the
 * requested size. gnomeBackgroundSetting gathers the keys as plain strings, and backgroundPicture
 * turns them into pixels with a fill from colourOf and a decoded file from readPicture. The colour
 * goes down before the picture is tried, so an unreadable picture still leaves a usable
 * background.
 */
#include "platform/session/SessionBackground.h"

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

// GLib's headers name a struct member "signals", which Qt defines as a macro.
#undef signals
#include <gio/gio.h>

namespace langyu::platform {
namespace {

// The limits are 134217728 bytes and 67108864 pixels. At four bytes a pixel, the second allows
// about 256 MB of decoded image.
constexpr qint64 kMostFileBytes = qint64{128} << 20;
constexpr qint64 kMostPixels = qint64{1} << 26;

// GSettings aborts on a key its schema lacks: every key is looked up first.
class Settings {
 public:
  explicit Settings(const char* schemaId) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // TRUE searches the parent schema sources as well. A schema that is not installed gives null,
    // settings_ then stays null, and text() answers empty for every key.
    if (source) schema_ = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (schema_) settings_ = g_settings_new_full(schema_, nullptr, nullptr);
  }
  ~Settings() {
    if (settings_) g_object_unref(settings_);
    if (schema_) g_settings_schema_unref(schema_);
  }
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  bool exists() const { return settings_ != nullptr; }

  // A string key, or an enumeration's nick; empty when there is none.
  QString text(const char* key) const {
    if (!settings_ || !g_settings_schema_has_key(schema_, key)) return {};
    GVariant* value = g_settings_get_value(settings_, key);
    QString text;
    // GSettings stores an enumeration as its nick, a string, so it passes this test; a key of
    // another type gives empty text.
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) text = QString::fromUtf8(g_variant_get_string(value, nullptr));
    g_variant_unref(value);
    return text;
  }

 private:
  GSettingsSchema* schema_ = nullptr;
  GSettings* settings_ = nullptr;
};

QColor colourOf(const BackgroundSetting& setting) {
  const QColor colour = QColor::fromString(setting.primaryColour);
  return colour.isValid() ? colour : QColor::fromRgb(kPlainBackground);
}

// The picture at a file address, decoded no larger than needed to cover
// `cover`; a null image when it cannot be read.
QImage readPicture(const QString& uri, QSize cover) {
  const QUrl url(uri);
  if (!url.isLocalFile()) return {};
  const QFileInfo file(url.toLocalFile());
  if (!file.isFile() || file.size() > kMostFileBytes) return {};
  QImageReader reader(file.filePath());
  reader.setAutoTransform(true);
  // The size is asked for before any pixels are decoded, and a file whose size the reader cannot
  // tell is refused.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return {};
  // A 6000x4000 JPEG for a 1920x1080 screen gives 1920x1280 and is decoded at that size. An
  // 800x600 one gives 1920x1440, which is no reduction, so it is decoded as it is and the painter
  // enlarges it.
  const QSize wanted = size.scaled(cover, Qt::KeepAspectRatioByExpanding);
  const bool scaledDecode = reader.format() == "jpeg" && wanted.width() < size.width();
  if (scaledDecode) {
    reader.setScaledSize(wanted);
  } else if (qint64{size.width()} * size.height() > kMostPixels) {
    return {};
  }
  return reader.read();
}

}  // namespace

std::optional<BackgroundSetting> gnomeBackgroundSetting() {
  const Settings background("org.gnome.desktop.background");
  if (!background.exists()) return std::nullopt;
  BackgroundSetting setting{background.text("picture-uri"), background.text("picture-options"),
                            background.text("primary-color")};
  const Settings interface("org.gnome.desktop.interface");
  const QString dark = background.text("picture-uri-dark");
  // Without the interface schema the text is empty and the normal picture stays, as it does when
  // no dark one is named.
  if (interface.text("color-scheme") == QLatin1String("prefer-dark") && !dark.isEmpty()) setting.pictureUri = dark;
  return setting;
}

QImage backgroundPicture(const std::optional<BackgroundSetting>& setting, int width, int height) {
  QImage screen(width, height, QImage::Format_RGB32);
  screen.fill(setting ? colourOf(*setting) : QColor::fromRgb(kPlainBackground));
  // A zero or negative size makes a null image, which must be returned before a painter is opened
  // on it.
  if (!setting || setting->options == QLatin1String("none") || screen.isNull()) return screen;

  const QSize area(width, height);
  const QImage picture = readPicture(setting->pictureUri, area);
  if (picture.isNull()) return screen;
  QPainter painter(&screen);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QString& options = setting->options;
  // The offsets go negative when the picture is larger than the screen: 1920x1280 on 1920x1080
  // starts at y = -100, so 100 rows are cut off at the top and at the bottom.
  const auto centred = [&](QSize size) { return QRect(QPoint((width - size.width()) / 2, (height - size.height()) / 2), size); };
  if (options == QLatin1String("wallpaper")) {
    // A brush made from an image repeats it, which tiles the screen from its top left corner.
    painter.fillRect(screen.rect(), QBrush(picture));
  } else if (options == QLatin1String("centered")) {
    painter.drawImage(centred(picture.size()), picture);
  } else if (options == QLatin1String("stretched")) {
    painter.drawImage(screen.rect(), picture);
  } else if (options == QLatin1String("scaled")) {
    painter.drawImage(centred(picture.size().scaled(area, Qt::KeepAspectRatio)), picture);
  } else {  // "zoom", "spanned" and anything newer: cover the screen, centred
    painter.drawImage(centred(picture.size().scaled(area, Qt::KeepAspectRatioByExpanding)), picture);
  }
  return screen;
}

}  // namespace langyu::platform
