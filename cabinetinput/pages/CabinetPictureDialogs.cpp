#include "cabinetinput/pages/CabinetPictureDialogs.h"

#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/CabinetInputPictures.h"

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

template <typename Dialog>
int ShowModal(CWnd* parent) {
  Dialog dialog(parent);
  dialog.DoModal();
  return dialog.TemplateId();
}

}  // namespace

int ShowShellPicture(int type, CWnd* parent) {
  switch (type) {
    case 1:
      return ShowModal<CShellPicUprightCoil>(parent);
    case 2:
      return ShowModal<CShellPicInteriorCoil>(parent);
    case 3:
      return ShowModal<CShellPicRollIn>(parent);
    case 4:
      return ShowModal<CShellPicBackBar>(parent);
    case 5:
      return ShowModal<CShellPicBottle>(parent);
    case 6:
      return ShowModal<CShellPicWorktop>(parent);
    case 7:
      return ShowModal<CShellPicBase>(parent);
    case 8:
      return ShowModal<CShellPicMilk>(parent);
    case 9:
      return ShowModal<CShellPicOverUnder>(parent);
    default:
      return 0;
  }
}

int ShowWallPicture(int type, CWnd* parent) {
  switch (type) {
    case 4:
      return ShowModal<CWallPicBackBar>(parent);
    case 5:
      return ShowModal<CWallPicBottle>(parent);
    case 6:
      return ShowModal<CWallPicWorktop>(parent);
    case 7:
      return ShowModal<CWallPicBase>(parent);
    case 8:
      return ShowModal<CWallPicMilk>(parent);
    default:
      return 0;
  }
}
