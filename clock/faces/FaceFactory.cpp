/*
 * Maps a face number to its concrete window class and hands ownership to the caller.
 */
#include "faces/FaceWindow.h"
#include "faces/Form2.h"
#include "faces/Form3.h"
#include "faces/Form4.h"

namespace langyu::clock {

std::unique_ptr<FaceWindow> createFace(int faceNumber, FaceHost& host, const QString& programFolder,
                                       const langyu::platform::TimeSource& time) {
  switch (faceNumber) {
    case 1:
      return std::make_unique<Form2>(host, programFolder, time);
    case 2:
      return std::make_unique<Form3>(host, programFolder, time);
    case 3:
      return std::make_unique<Form4>(host, programFolder, time);
    default:
      // Numbers such as 0 or 4 give a null pointer, so test the result before calling load().
      return nullptr;
  }
}

}  // namespace langyu::clock
