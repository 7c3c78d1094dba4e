/*
 * Finds the menu picture for a caption by reducing the caption step by step until it equals a key,
 * then builds the file path from that key. The key list is built once, on first use, and shared by
 * later calls.
 */
#include "host/MenuIconKeys.h"

#include <QRegularExpression>

namespace langyu::clock {
namespace {

QString withoutBlanks(QString text) {
  text.remove(u' ');
  return text;
}

}  // namespace

const QStringList& menuIconKeys() {
  static const QStringList keys{
      QStringLiteral("更换面板"), QStringLiteral("锁定电脑"), QStringLiteral("弹出"),     QStringLiteral("关闭"),
      QStringLiteral("抓图"),     QStringLiteral("秒  表"),   QStringLiteral("时钟设置"), QStringLiteral("还原显示"),
      QStringLiteral("网络对时"), QStringLiteral("靓仔报时"), QStringLiteral("靓女报时"), QStringLiteral("万年历"),
      QStringLiteral("最小化"),   QStringLiteral("世界时间"), QStringLiteral("小闹钟"),   QStringLiteral("歌词搜索"),
      QStringLiteral("关于"),     QStringLiteral("语音报时"), QStringLiteral("退出"),     QStringLiteral("动态桌面"),
      QStringLiteral("开启屏保"), QStringLiteral("关闭系统"), QStringLiteral("帮助"),     QStringLiteral("光驱控制"),
      QStringLiteral("工具箱"),   QStringLiteral("超强最小化"), QStringLiteral("分类"),   QStringLiteral("石英钟"),
      QStringLiteral("数字钟"),   QStringLiteral("课程表"),
  };
  return keys;
}

QString menuIconKey(const QString& caption) {
  // Removed before the dots are looked for, so both "关于(&A)..." and "关于...(&A)" become "关于".
  static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)"));
  QString text = caption;
  text.remove(accessKey);
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  text = text.trimmed();
  if (text == u"帮助主题") return QStringLiteral("帮助");
  const QStringList& keys = menuIconKeys();
  // Exact matches win; only then are the blanks ignored.
  if (keys.contains(text)) return text;
  const QString bare = withoutBlanks(text);
  for (const QString& key : keys) {
    // Returns the key as listed, not the stripped text, because the key is also the file name: "秒
    // 表" gives "秒  表" with its two blanks.
    if (withoutBlanks(key) == bare) return key;
  }
  return QString();
}

QString menuIconPath(const QString& programFolder, const QString& key) {
  return programFolder + QStringLiteral("/Skins/Menu/") + key + QStringLiteral(".ico");
}

}  // namespace langyu::clock
