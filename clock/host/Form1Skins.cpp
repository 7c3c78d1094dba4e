// Form1: the skin lists, the random draw and the hand colour boxes.

#include <QAction>
#include <QLabel>

#include "ClockMenu.h"
#include "ColorRef.h"
#include "ColourBox.h"
#include "FaceWindow.h"
#include "FileListBox.h"
#include "Form1.h"
#include "PanelState.h"
#include "StoredValue.h"

using namespace langyu::clock;

// Lists 1 to 3 hold the skins of the face with that number; list 4 holds the font of face 3. The
// name is written before the reload, so that the face finds the new choice in save.ini.
void Form1::File1Click(int n, int index) {
  QListWidgetItem* item = File1_[n]->item(index);
  // item() returns null for an index outside the list, such as -1.
  if (!item) return;
  const QString name = item->text();
  Label2_[n]->setText(name);
  if (n == 4) {
    write(saveini::face(3).font, name);
    reloadFace(3);
  } else {
    write(saveini::face(n).SkinName, name);
    reloadFace(n);
  }
}

void Form1::drawRandomSkins() {
  for (int n = 1; n <= 3; ++n) {
    // An empty folder draws -1, which chooses nothing: that face keeps its skin.
    File1_[n]->setListIndex(skins_.draw(File1_[n]->count()));
  }
}

void Form1::Command9Click() { drawRandomSkins(); }

void Form1::menuRandomSkinsClick() {
  const bool ticked = menu_->action(MenuItem::RandomSkins)->isChecked();
  write(saveini::kRnd, ticked ? "0" : "1");
}

void Form1::loadColourBoxes(const PanelState& stored) {
  for (int n = 1; n <= 2; ++n) {
    auto& boxes = n == 1 ? Picture1_ : Picture2_;
    for (int i = 0; i < 3; ++i) {
      // A colour that is not stored leaves the box as it is.
      if (const auto& colour = stored.faces[n - 1].handColours[i]) boxes[i]->setColour(*colour);
    }
  }
}

// An accepted colour goes to the box, to save.ini and, if the face exists, straight to its hand
// without a reload. A closed face gets no call and depends on the stored value. The hand index
// runs from 0 to 2.
void Form1::colourBoxClick(int n, int hand) {
  ColourBox* box = (n == 1 ? Picture1_ : Picture2_)[hand];
  const std::optional<QColor> chosen = services_.dialogs->chooseColour(box->colour());
  if (!chosen) return;  // cancelled: the hand keeps its colour
  box->setColour(*chosen);
  const quint32 value = colorRefFromColour(*chosen);
  write(saveini::face(n).fingerColor[hand], QString::number(value));
  if (FaceWindow* f = face(n)) f->setHandColour(hand, value);
}
