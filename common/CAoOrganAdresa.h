#pragma once

#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"

#include <QString>
#include <QtGlobal>

// An organisation with its address, and the short texts under which organisations are shown
// in lists and combo boxes.
class CAoOrganAdresa
{
public:
    CAoOrganAdresa();
    CAoOrganAdresa(quint8 druh, qint32 info_org, const QString& ucetni_kod, const QString& zkratka,
                   const QString& nazev, const QString& misto, const QString& ico_kod,
                   const QString& dic, quint16 stat_kod, const CAoAdresa& adresa);
    CAoOrganAdresa(const CAoOrganAdresa&) = default;
    CAoOrganAdresa& operator=(const CAoOrganAdresa&) = default;
    virtual ~CAoOrganAdresa() = default;

    QString FormatNazevMisto() const;
    QString FormatKodMisto() const;
    QString FormatKod() const;
    QString GetMisto() const { return organizace.misto; }
    QString FormatMistoAdresy() const { return adresa.FormatMisto(); }

    CAoOrganizace organizace;
    CAoAdresa adresa;
};
