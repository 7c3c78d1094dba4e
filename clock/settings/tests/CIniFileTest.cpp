/*
 * Exercises CIniFile on files in temporary folders and checks ErrorMsg along with the values
 * returned. ErrorMsg is a plain member that can outlast a call, so some tests clear or preset it
 * to see which call touches it. Other tests compare the bytes on disk or read through a second
 * object.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "settings/CIniFile.h"
#include "testsupport/TempDir.h"

using langyu::clock::CIniFile;
using langyu::testing::TempDir;

namespace {

TEST(CIniFile, UnboundObjectFailsWithItsMessage) {
  CIniFile ini;
  ini.SpecifyIni("   ");
  EXPECT_FALSE(ini.WriteString("Settings", "tray", "1"));
  EXPECT_EQ(ini.ErrorMsg, "没有指定 INI 文件");
  // Cleared so that the next check proves the read sets the message itself.
  ini.ErrorMsg.clear();
  EXPECT_EQ(ini.ReadString("Settings", "tray", 20), "");
  EXPECT_EQ(ini.ErrorMsg, "没有指定 INI 文件");
}

TEST(CIniFile, BindingTrimsBlanksAndCreatesTheFileOnFirstWrite) {
  TempDir dir;
  CIniFile ini;
  ini.SpecifyIni("  " + QString::fromStdString(dir.file("save.ini")) + "  ");
  EXPECT_TRUE(ini.WriteString("Skin1", "peak", "1"));
  EXPECT_EQ(ini.ErrorMsg, "");
  // The whole file is compared, which pins the CRLF line ends.
  EXPECT_EQ(TempDir::read(dir.file("save.ini")), "[Skin1]\r\npeak=1\r\n");
  EXPECT_EQ(ini.ReadString("skin1", "PEAK", 20), "1");
}

TEST(CIniFile, RefusedWriteKeepsTheOldValueAndSaysSo) {
  TempDir dir;
  const std::string path = dir.write("save.ini", "[Settings]\r\ntray=0\r\n");
  ::chmod(path.c_str(), 0444);
  CIniFile ini;
  ini.SpecifyIni(QString::fromStdString(path));
  EXPECT_FALSE(ini.WriteString("Settings", "tray", "1"));
  EXPECT_EQ(ini.ErrorMsg, "写入失败");
  EXPECT_EQ(ini.ReadString("Settings", "tray", 20), "0");
  EXPECT_EQ(ini.ErrorMsg, "");  // the binding check of the read cleared it
}

TEST(CIniFile, ReadIntTellsAStoredZeroFromAMissingKey) {
  TempDir dir;
  CIniFile ini;
  ini.SpecifyIni(QString::fromStdString(dir.write("save.ini", "[Settings]\r\nzero=0\r\nalpha=150\r\nword=x\r\n")));
  // ReadInt must leave this marker alone while the key exists. The text x gives 0 just as a stored
  // zero does; only the missing key replaces the message.
  ini.ErrorMsg = "earlier";
  EXPECT_EQ(ini.ReadInt("Settings", "alpha"), 150);
  EXPECT_EQ(ini.ReadInt("Settings", "zero"), 0);
  EXPECT_EQ(ini.ErrorMsg, "earlier");
  EXPECT_EQ(ini.ReadInt("Settings", "word"), 0);
  EXPECT_EQ(ini.ErrorMsg, "earlier");
  EXPECT_EQ(ini.ReadInt("Settings", "missing"), 0);
  EXPECT_EQ(ini.ErrorMsg, "不能读取");
}

TEST(CIniFile, TwoObjectsOnOneFileSeeEachOthersWrites) {
  TempDir dir;
  const QString path = QString::fromStdString(dir.file("save.ini"));
  CIniFile panel, face;
  panel.SpecifyIni(path);
  face.SpecifyIni(path);
  // The value changes each round, so a face that held on to its first read would fail in the
  // second.
  for (const char* value : {"1", "0", "1"}) {
    EXPECT_TRUE(panel.WriteString("Settings", "front", value));
    EXPECT_EQ(face.ReadString("Settings", "front", 20), value);
  }
}

TEST(CIniFile, ChinesePathAndValueSurviveAndCapacityCountsBytes) {
  TempDir dir;
  CIniFile ini;
  ini.SpecifyIni(QString::fromStdString(dir.file("时钟.ini")));
  EXPECT_TRUE(ini.WriteString("Skin3", "SkinName", "数字钟面.bmp"));  // 12 + 4 bytes on disk
  EXPECT_EQ(ini.ReadString("Skin3", "SkinName", 30), "数字钟面.bmp");
  // The capacity counts two bytes to a Chinese character: 8 less the terminating zero leaves 7,
  // three characters and one odd byte.
  EXPECT_EQ(ini.ReadString("Skin3", "SkinName", 8), "数字钟");  // 7 bytes: half of 面 is dropped
}

}  // namespace
