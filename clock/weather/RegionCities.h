#pragma once
// The weather page's regions and their cities, in the order the lists show
// them. The names are the texts sent to the weather site.

#include <QString>
#include <QStringList>

#include <vector>

namespace langyu::clock {

struct Region {
  QString name;
  QStringList cities;
};

// The 34 regions, each with its cities.
const std::vector<Region>& weatherRegions();

// The cities of the region named exactly `regionName`; none for another text.
QStringList citiesOf(const QString& regionName);

}  // namespace langyu::clock
