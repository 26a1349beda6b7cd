#pragma once

// The change messages of the settlement's pay-out and of bulk processing (ZSEST_VYUCT_ZMENY),
// which the processing run writes, as the information on changes prints them.

#include "db/recordsets/ZsestVyuctZmeny.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CDBSestavyVyuctZmeny
{
public:
    explicit CDBSestavyVyuctZmeny(CDBSestavy& rozsah);
    ~CDBSestavyVyuctZmeny();

    // The change messages of a report kind, by name: per message its name and personal
    // number, an empty line, the date and the message, each line ended by "\n".
    void ReadVyuctZmeny(quint16 kodLst, QStringList& radky) const;

private:
    SestavyUloziste<VazbaVyuctZmeny> m_uloziste;
};
