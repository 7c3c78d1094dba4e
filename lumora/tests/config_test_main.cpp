// The settings windows' tests run on the off-screen platform inside the
// application Lumora makes, with its picture budget.
#include <gtest/gtest.h>

#include "app/SuiteApplication.h"
#include "imaging/DecodeBudget.h"
#include "show/PictureBudget.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("Lumora"));
  langyu::imaging::DecodeBudget::program().setCapacity(langyu::lumora::kPictureBudgetBytes);
  return RUN_ALL_TESTS();
}
