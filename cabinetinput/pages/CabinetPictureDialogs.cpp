/*
 * Picks a picture dialog class by cabinet type and runs it modally over the parent. The class
 * fixes the template and picture ids, and the shared base draws the picture once the window
 * exists. A type without a picture opens nothing and yields 0, so callers need no check of their
 * own.
 */
#include "cabinetinput/pages/CabinetPictureDialogs.h"

#include "core/CabinetTypes.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/CabinetInputPictures.h"

// The picture id is only kept here; the control to draw into doesn't exist before OnInitDialog.
CCabinetPictureDialog::CCabinetPictureDialog(int templateId, int pictureId, CWnd* parent)
    : CDialog(templateId, parent), m_pictureId(pictureId) {}

BOOL CCabinetPictureDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* picture = GetDlgItem(kPictureControl)) {
    SetPicture(*picture, DrawCabinetInputPicture(m_pictureId));
  }
  return TRUE;
}

namespace {

// Blocks until the dialog closes and ignores how it was closed. The template id returned tells the
// caller which dialog was shown.
template <typename Dialog>
int ShowModal(CWnd* parent) {
  Dialog dialog(parent);
  dialog.DoModal();
  return dialog.TemplateId();
}

}  // namespace

int ShowShellPicture(int type, CWnd* parent) {
  switch (type) {
    case CabinetType::uprightCoilHousing: return ShowModal<CShellPicUprightCoil>(parent);
    case CabinetType::uprightInteriorCoil: return ShowModal<CShellPicInteriorCoil>(parent);
    case CabinetType::rollInCoilHousing: return ShowModal<CShellPicRollIn>(parent);
    case CabinetType::backBar: return ShowModal<CShellPicBackBar>(parent);
    case CabinetType::bottleCooler: return ShowModal<CShellPicBottle>(parent);
    case CabinetType::worktop: return ShowModal<CShellPicWorktop>(parent);
    case CabinetType::baseModel: return ShowModal<CShellPicBase>(parent);
    case CabinetType::milkCooler: return ShowModal<CShellPicMilk>(parent);
    case CabinetType::overUnder: return ShowModal<CShellPicOverUnder>(parent);
    default:
      return 0;
  }
}

// The types missing here, the two upright cabinets, the roll-in and the over / under model, fall
// to the default and return 0.
int ShowWallPicture(int type, CWnd* parent) {
  switch (type) {
    case CabinetType::backBar: return ShowModal<CWallPicBackBar>(parent);
    case CabinetType::bottleCooler: return ShowModal<CWallPicBottle>(parent);
    case CabinetType::worktop: return ShowModal<CWallPicWorktop>(parent);
    case CabinetType::baseModel: return ShowModal<CWallPicBase>(parent);
    case CabinetType::milkCooler: return ShowModal<CWallPicMilk>(parent);
    default:
      return 0;
  }
}
