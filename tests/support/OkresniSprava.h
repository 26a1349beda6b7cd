#pragma once

// The district social-security office of the fixtures' firm 1: "OSSZ Brno-město", with no
// variable symbol of its own, so that the firm's bank connection kept for it gives the one its
// filings carry (4455667788). Returns the office's organisation id (0 when not stored).

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"

#include <QString>
#include <QtGlobal>

template <class Data> qint32 VlozitOkresniSpravu(Data& data, qint32 typ)
{
    const CAoOrganizace urad(0, 0, QString(), QStringLiteral("OSSZ"),
                             QStringLiteral("OSSZ Brno-město"), QStringLiteral("Brno"), QString(),
                             QString(), 512);
    const CAoBankSpojeni spojeni(0, QStringLiteral("123456789"), QStringLiteral("0100"),
                                 QStringLiteral("4455667788"), QString(), QString(), 0, QString(),
                                 QString(), QString(), 1, 0);
    return data.InsertOrganizace(1, false, true, urad, typ, CAoAdresa(), spojeni);
}
