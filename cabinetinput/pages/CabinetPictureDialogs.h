// The cabinet picture dialogs: one large drawing of a cabinet type's dimensions or walls,
// dismissed with Escape. The Cabinet Design page shows the nine type pictures on F5, the
// single-section wall page the five wall pictures.
#pragma once

#include "platform/ui/Dialog.h"

class CCabinetPictureDialog : public CDialog {
 public:
  static constexpr int kPictureControl = 1000;

  CCabinetPictureDialog(int templateId, int pictureId, CWnd* parent);
  BOOL OnInitDialog() override;
  int PictureId() const { return m_pictureId; }

 private:
  int m_pictureId;
};

// One picture dialog class per template.
template <int kTemplate, int kPicture>
class CCabinetPictureDialogOf : public CCabinetPictureDialog {
 public:
  explicit CCabinetPictureDialogOf(CWnd* parent = nullptr)
      : CCabinetPictureDialog(kTemplate, kPicture, parent) {}
};

using CShellPicUprightCoil = CCabinetPictureDialogOf<440, 439>;
using CShellPicInteriorCoil = CCabinetPictureDialogOf<438, 437>;
using CShellPicRollIn = CCabinetPictureDialogOf<442, 443>;
using CShellPicBackBar = CCabinetPictureDialogOf<366, 497>;
using CShellPicBottle = CCabinetPictureDialogOf<364, 498>;
using CShellPicWorktop = CCabinetPictureDialogOf<362, 431>;
using CShellPicBase = CCabinetPictureDialogOf<360, 430>;
using CShellPicMilk = CCabinetPictureDialogOf<368, 489>;
using CShellPicOverUnder = CCabinetPictureDialogOf<434, 436>;
using CWallPicBackBar = CCabinetPictureDialogOf<449, 365>;
using CWallPicBottle = CCabinetPictureDialogOf<450, 363>;
using CWallPicWorktop = CCabinetPictureDialogOf<451, 359>;
using CWallPicBase = CCabinetPictureDialogOf<452, 361>;
using CWallPicMilk = CCabinetPictureDialogOf<453, 367>;

// The dimension picture of a cabinet type 1 to 9, modal over the parent; nothing for another
// type. The template id of the dialog shown, or 0.
int ShowShellPicture(int type, CWnd* parent);
// The wall picture of a cabinet type 4 to 8, likewise.
int ShowWallPicture(int type, CWnd* parent);
