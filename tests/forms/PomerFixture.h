#pragma once

#include "PracovFixture.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

// The firm of PracovTest with a new employee entered through the master record controller and
// open in the engine; `novyPomer` adds a relation from 1 January 2010 (the firm's first month,
// so that the engine queues no question) through the relation controller.
class PomerTest : public PracovTest
{
protected:
    void novyPracovnik() { ASSERT_NO_FATAL_FAILURE(zadatPracovnici()); }

    // The relation's insurance activity: code 1 of both tables (a first employment relation)
    // unless another is given.
    void novyPomer(quint8 cinnost09 = 1)
    {
        novyPracovnik();
        ASSERT_NO_FATAL_FAILURE(dalsiPomer(1, cinnost09));
    }

    // A further relation of the open employee from 1 January 2010 (or `zacatek`), stored as
    // number `cislo`.
    void dalsiPomer(quint16 cislo, quint8 cinnost09 = 1,
                    const COleDateTime& zacatek = COleDateTime(2010, 1, 1, 0, 0, 0))
    {
        CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.NovyPomer(stroj());
        w.m_zacatek = zacatek;
        w.m_zpracovaniOd = zacatek;
        w.m_cinnostPoj = 1;
        w.m_cinnostPoj09 = cinnost09;
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        ASSERT_EQ(w.GetCisloPP(), cislo);
    }

    // Stores the open employee and opens it again, so that what follows reads the stored rows.
    qint32 ulozitAOtevrit()
    {
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        EXPECT_EQ(stroj().OpenPracovnik(id), 0);
        return id;
    }

    QString ppomer(const QString& vyraz, qint32 id)
    {
        return Value(QStringLiteral("SELECT %1 FROM PPOMER WHERE pracovnik_id = %2")
                         .arg(vyraz)
                         .arg(id))
            .toString();
    }
};
