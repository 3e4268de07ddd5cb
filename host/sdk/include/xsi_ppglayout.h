// PPGLayout: the layout of a property page.
#pragma once

#include <xsi_decl.h>
#include <xsi_ppgitem.h>
#include <xsi_ref.h>
#include <xsi_string.h>
#include <xsi_value.h>

namespace XSI {

// The layout of a property page, as ProjectItem::GetPPGLayout gives it.
class XSISDKAPI PPGLayout {
 public:
  PPGLayout();
  // Whether the layout belongs to an object that exists.
  bool IsValid() const;
  // Adds an enumeration control for the parameter `scriptName`, shown under `label` in the
  // style `style` (siControlCombo: a combo box); `items` alternates item labels and item
  // values (a last label without a value is left out). Gives an invalid PPGItem when the
  // layout belongs to no object.
  //   CValueArray items(4);  // L"Small", LONG(1), L"Large", LONG(2)
  //   layout.AddEnumControl(L"Size", items, L"Size", siControlCombo);
  PPGItem AddEnumControl(const CString& scriptName, const CValueArray& items, const CString& label,
                         const CValue& style = CValue());

 private:
  friend class ProjectItem;  // which hands out the layouts
  CRef m_ref;
};

}  // namespace XSI
