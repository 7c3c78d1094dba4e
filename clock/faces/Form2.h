#pragma once
// "图形时钟": the analog face, settings section Skin1, skins in Skins/Skin1.

#include "faces/AnalogFace.h"

namespace langyu::clock {

class Form2 final : public AnalogFace {
 public:
  Form2(FaceHost& host, const QString& programFolder, const langyu::platform::TimeSource& time)
      : AnalogFace(1, QStringLiteral("图形时钟"), langyu::faces::kForm2HandLengths, host, programFolder, time) {}
};

}  // namespace langyu::clock
