#pragma once
// "卡通图形时钟": the cartoon analog face, settings section Skin2, skins in
// Skins/Skin2, shorter hands than Form2.

#include "faces/AnalogFace.h"

namespace langyu::clock {

class Form3 final : public AnalogFace {
 public:
  Form3(FaceHost& host, const QString& programFolder, const langyu::platform::TimeSource& time)
      : AnalogFace(2, QStringLiteral("卡通图形时钟"), langyu::faces::kForm3HandLengths, host, programFolder, time) {}
};

}  // namespace langyu::clock
