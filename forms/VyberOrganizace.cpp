#include "forms/VyberOrganizace.h"

#include "forms/CUiOrganVyberDlg.h"

#include <utility>

namespace {

VyberOrganizaceFn& vyberOrganizace()
{
    static VyberOrganizaceFn vyber;
    return vyber;
}

} // namespace

void SetVyberOrganizace(VyberOrganizaceFn vyber)
{
    vyberOrganizace() = std::move(vyber);
}

qint32 VyberOrganizace(QWidget* parent, quint8 druh, const CBoFormKontext& kontext)
{
    if (const VyberOrganizaceFn& vyber = vyberOrganizace())
        return vyber(parent, druh);
    CUiOrganVyberDlg dialog(druh, 0, kontext, parent);
    return dialog.exec() == CUiOrganVyberDlg::kVybrano ? dialog.GetOrganizace() : 0;
}
