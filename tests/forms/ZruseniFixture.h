#pragma once

#include "PracovFixture.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

// An employee "Jana Nováková" (personal number 101, birth number 855512/0002) of the firm
// "Pila", entered through the master record and relation controllers and stored: relations
// from 1 January 2010, the firm's first month, so that none has accounted history yet.
class ZruseniTest : public PracovTest
{
protected:
    // Stores the employee with `pomery` relations and closes him; his id.
    qint32 ulozitPracovnika(int pomery, bool bezRodnehoCisla = false)
    {
        stroj().NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.ClearForNew();
        w.m_rodneCislo = QStringLiteral("8555120002");
        w.m_nemaRodCis = bezRodnehoCisla ? 1 : 0;
        w.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
        w.m_pohlavi = 2;
        w.m_osobniCislo = QStringLiteral("101");
        w.m_rodnePrijmeni = QStringLiteral("Nováková");
        w.m_prijmeni = QStringLiteral("Nováková");
        w.m_jmeno = QStringLiteral("Jana");
        w.m_titulPred = QStringLiteral("Ing.");
        w.m_utvar = utvar;
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        for (int i = 0; i < pomery; ++i) {
            CBoKXPomerWiz p(nullptr, 0, ParamKontextu(casovyStav));
            p.NovyPomer(stroj());
            p.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
            p.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
            p.m_cinnostPoj = 1;
            p.m_cinnostPoj09 = 1;
            if (i == 1) {
                p.m_popis = QStringLiteral("Brigáda");
                p.m_konec = COleDateTime(2010, 6, 30, 0, 0, 0);
                p.m_duvodKonce = 6 * 256 + 2;
            }
            EXPECT_EQ(p.Validate(0), 0);
            EXPECT_EQ(p.Save(0), 0);
            stroj().GetVarovani().clear();
        }
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        return id;
    }

    qint32 pocet(const QString& tabulka, qint32 id)
    {
        const QString sloupec = tabulka == QStringLiteral("PRAC") ? QStringLiteral("ppracovnik_id")
                                                                  : QStringLiteral("pracovnik_id");
        return Value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = %3")
                         .arg(tabulka, sloupec)
                         .arg(id))
            .toInt();
    }
};
