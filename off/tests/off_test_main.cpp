// The dialog's tests run on the off-screen platform inside the application
// OFF makes, with its picture budget.
#include <gtest/gtest.h>

#include "PictureBudget.h"
#include "app/SuiteApplication.h"
#include "imaging/DecodeBudget.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("OFF"));
  langyu::imaging::DecodeBudget::program().setCapacity(langyu::off::kPictureBudgetBytes);
  return RUN_ALL_TESTS();
}
