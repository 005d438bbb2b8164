// Dialogs built from templates, modal or modeless, with data exchange between their controls
// and the dialog's members.
#pragma once

#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

class CDataExchange;

class CDialog : public CWnd {
 public:
  explicit CDialog(int templateId, CWnd* parent = nullptr);
  // A dialog from a template that is not among the program's resources.
  CDialog(DialogTemplate dialogTemplate, CWnd* parent);
  ~CDialog() override;

  int TemplateId() const { return m_templateId; }
  // The controls of the template, in tab order; empty before the window exists.
  const std::vector<ControlTemplate>& TemplateControls() const;
  // The caption of the template; empty before the window exists.
  std::string TemplateCaption() const;

  // Runs the dialog until it ends; its result, or -1 when its window could not be made.
  int DoModal();
  // Creates the dialog modeless; false when there is no such template.
  bool Create(CWnd* parent = nullptr);
  void EndDialog(int result);
  bool HasEnded() const { return m_ended; }

  // The Help key asks for help; a dialog that overrides this passes other keys on here.
  BOOL PreTranslateMessage(MSG* msg) override;
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* pDX);
  // Controls to members when save is true, members to controls otherwise; false when a value
  // does not parse (the user has been told, and the focus is on that control).
  bool UpdateData(bool save = true);

  CWnd* GetDlgItem(int id) const;
  std::string GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const std::string& text);
  // Runs the command of a control as its click does.
  void PressButton(int id);
  // The push button that Enter presses while no other button has the focus.
  void SetDefID(int id);

  // The pictures that the template's icon controls name by resource id, from whoever makes the
  // dialog; without them an icon control stays empty. Before the window is made.
  void SetIconPictures(std::function<QPixmap(int resourceId)> pictures);

  // Centres the window in a screen rectangle: dx = ((R - L) - w) / 2 and dy likewise, truncated.
  void CenterInRect(const CRect& screen);

  // A modeless dialog that deletes itself once its window is destroyed.
  bool m_bAutoDelete = false;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 private:
  bool CreateWindowFromTemplate(CWnd* parent);
  void CheckRadio(int id);

  int m_templateId = 0;
  std::optional<DialogTemplate> m_template;
  CWnd* m_pParentWnd = nullptr;
  bool m_ended = false;
  int m_modalResult = 0;
  bool m_modal = false;
  struct ControlEntry {
    int id;
    HWND hwnd;
    int radioGroup;  // 0 for non-radio controls
  };
  std::vector<ControlEntry> m_controls;
  std::vector<std::unique_ptr<CWnd>> m_controlWindows;
  std::function<QPixmap(int)> m_iconPictures;
};
