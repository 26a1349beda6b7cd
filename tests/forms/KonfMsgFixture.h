#pragma once

#include "common/CAoStavMessage.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/KonfMsgZmeny.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"

// An open firm whose event messages are read and written as the message list does it.
class KonfMsgTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
    }

    // The firm's messages as the list view reads them.
    CAoStavMessageList nacist()
    {
        CAoStavMessageList list;
        data.LoadStavMessages(kFirma, list);
        return list;
    }

    // The stored numbers and titles, "1:title,2:title".
    QString ulozeno()
    {
        return Value(QStringLiteral("SELECT group_concat(cislo || ':' || msg_title, ',') FROM "
                                    "(SELECT cislo, msg_title FROM STAV_MESSAGE WHERE firma_id "
                                    "= %1 ORDER BY cislo)")
                         .arg(kFirma))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
};
