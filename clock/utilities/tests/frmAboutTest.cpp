/*
 * Checks the about box: its texts and window style, closing by keyboard, and the message shown
 * when system information cannot be started. The fixture's open() passes in two callbacks, one
 * standing for the tool start and one recording messages, so that a click or key press can be
 * judged by what reached them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "utilities/frmAbout.h"

namespace {

struct Message {
  QString text, title;
};

class AboutBox : public ::testing::Test {
 protected:
  // The parameter is what the callback answers, while the member toolStarts_ counts how often it
  // was asked. The box has no parent, so the caller must close it or delete it.
  frmAbout* open(bool toolStarts) {
    auto* box = new frmAbout(
        "/nonexistent", [this, toolStarts] { ++toolStarts_; return toolStarts; },
        [this](const QString& text, const QString& title) { messages.push_back({text, title}); });
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    return box;
  }
  int toolStarts_ = 0;
  std::vector<Message> messages;
};

TEST_F(AboutBox, ShowsTitleVersionAndContactLinesWithoutABorder) {
  QPointer<frmAbout> box = open(true);
  EXPECT_EQ(box->windowTitle(), "关于 朗屿时钟");
  EXPECT_EQ(box->findChild<QLabel*>("lblTitle")->text(), "朗屿时钟");
  EXPECT_EQ(box->findChild<QLabel*>("lblVersion")->text(), "版本 2.5.0");
  EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(box->isModal());
  for (const char* link : {"Label14", "Label10"}) {
    const QLabel* value = box->findChild<QLabel*>(link);
    EXPECT_TRUE(value->font().underline());
    EXPECT_EQ(value->cursor().shape(), Qt::PointingHandCursor);
  }
  delete box;
}

TEST_F(AboutBox, EnterAndEscapeBothCloseAndUnloadIt) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    QPointer<frmAbout> box = open(true);
    QTest::keyClick(box.data(), key);
    // Closing posts the deletion, and it has to be delivered here because no event loop is
    // running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
  }
  // Neither key may reach the system information button on its way to closing the box.
  EXPECT_EQ(toolStarts_, 0);
}

TEST_F(AboutBox, SystemInformationSaysSoOnlyWhenNoToolStarts) {
  for (bool starts : {true, false}) {
    SCOPED_TRACE(starts);
    // The list belongs to the fixture and outlives one pass of the loop, so each pass empties it
    // before looking.
    messages.clear();
    QPointer<frmAbout> box = open(starts);
    box->findChild<QPushButton*>("cmdSysInfo")->click();
    if (starts) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, "此时系统信息不可用");
      EXPECT_EQ(messages[0].title, "朗屿时钟");
    }
    EXPECT_TRUE(box->isVisible());  // the box stays open
    delete box;
  }
}

}  // namespace
