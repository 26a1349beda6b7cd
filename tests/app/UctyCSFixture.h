#pragma once

#include "TriPracovniciFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <QFile>

// The firm "Pila" with accounts at the savings bank: an organisation's at bank "0800" and the
// same account at another bank, and Adam Absolon's account, to which his deduction is paid.
class UctyCSTest : public TriPracovniciTest
{
protected:
    void SetUp() override
    {
        TriPracovniciTest::SetUp();
        if (HasFatalFailure())
            return;
        auto& data = doc().GetData<CDaoZulpasDataPrihlaseni>();
        // The firm's own connections (its offices') are not this test's.
        m_prvni = sql(QStringLiteral("SELECT max(bspoj_id) FROM BANK_SPOJ")).toInt();
        CAoOrganizace o;
        o.druh = 6;
        o.nazev = QStringLiteral("Pojišťovna");
        o.zkratka = QStringLiteral("POJ");
        o.misto = QStringLiteral("Brno");
        CAoAdresa a;
        a.obec = QStringLiteral("Brno");
        CAoBankSpojeni b;
        b.ucet = QStringLiteral("7200008");
        b.ustav = QStringLiteral("0800");
        b.specsymb = QStringLiteral("99");
        CAoBankSpojeni jinde = b;
        jinde.ustav = QStringLiteral("0100");
        {
            CDaoTransScopeGuard zapis(data.GetTransScope());
            m_org = data.InsertOrganizace(m_firma, true, true, o, 0, a, b);
            ASSERT_NE(data.InsertOrganizace(m_firma, true, true, o, 0, a, jinde), 0);
            zapis.Commit();
        }
        ASSERT_NE(m_org, 0);
        // Adam Absolon's deduction is paid to his account at the savings bank, as his deduction
        // form enters it.
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
        qint32 spojeni = 0;
        ASSERT_EQ(s.AddBankSpojeni(spojeni, QStringLiteral("19-1620008"), QStringLiteral("0800"),
                                   QStringLiteral("55"), QString(), QString(), 0, QString(),
                                   QString(), QString(), false),
                  0);
        CBoSrazkaS srazka;
        srazka.kod = 5010;
        srazka.sazba = 50000;
        srazka.SetZpusob(3, spojeni);
        ASSERT_EQ(s.AddSrazka(srazka, nullptr, true, false), 0);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_stare =
            sql(QStringLiteral("SELECT bspoj_id FROM BANK_SPOJ WHERE ucet = '19-1620008'")).toInt();
        ASSERT_NE(m_stare, 0);
        ASSERT_EQ(cilSrazky(), m_stare);
    }

    QVariant sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz);
    }
    // The connection Adam's deduction is paid to, read from the database.
    qint32 cilSrazky()
    {
        return sql(QStringLiteral("SELECT bspoj_id FROM SRAZKA WHERE kod = 5010 AND "
                                  "pracovnik_id = %1")
                       .arg(m_pracovnici[0]))
            .toInt();
    }
    // Each connection of the firm as "account/bank/symbol".
    QStringList spojeni()
    {
        return radky(QStringLiteral("SELECT ucet || '/' || ustav || '/' || COALESCE(specsymb, "
                                    "'') AS r FROM BANK_SPOJ WHERE bspoj_id > %1 ORDER BY 1")
                         .arg(m_prvni));
    }
    // The rows of a query of one column named r, in its order.
    QStringList radky(const QString& dotaz)
    {
        return sql(QStringLiteral("SELECT group_concat(r, '#') FROM (%1)").arg(dotaz))
            .toString()
            .split(u'#', Qt::SkipEmptyParts);
    }
    QString zapsat(const QStringList& radky)
    {
        const QString cesta = m_folder.file("OBJE0001.RET");
        ZapsatRadky1250(cesta, radky);
        return cesta;
    }
    QStringList log(const QString& cesta)
    {
        QFile f(cesta.left(cesta.lastIndexOf(u'.')) + QStringLiteral(".log"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    qint32 m_prvni = 0;
    qint32 m_org = 0;
    qint32 m_stare = 0;
};
