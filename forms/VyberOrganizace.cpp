#include "forms/VyberOrganizace.h"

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

qint32 VyberOrganizace(QWidget* parent, quint8 druh)
{
    const VyberOrganizaceFn& vyber = vyberOrganizace();
    return vyber ? vyber(parent, druh) : 0;
}
