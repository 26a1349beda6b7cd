#pragma once

#include "OrgdataFixture.h"
#include "common/CAoBankSpojeni.h"
#include "db/CDaoUtvarHodnoty.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKStrcinzakWiz.h"
#include "support/KontextTestu.h"

#include <QString>

// The firm's own organisation with its main account 19/0800, a unit "Sklad", a cost centre
// "Dílna" and the liability payment rows the tests name, all stored by the product's own
// operations.
class PlatbaTest : public OrgdataTest
{
protected:
    void SetUp() override
    {
        OrgdataTest::SetUp();
        CAoBankSpojeni hlavni;
        hlavni.SetUcet(QStringLiteral("19"), QStringLiteral("0800"), QString(), QString(),
                       QString());
        Ulozit([&] { hlavniBspoj = data.InsertBankSpojOrg(kFirma, firmaOrg, hlavni); });
        // The period state finds the firm's own organisation when the firm is opened.
        casovyStav.OpenFirmaZaklad(kFirma, QStringLiteral("Firma"), 0);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = CAoObdobi(3, 2010);
        ASSERT_EQ(casovyStav.GetOrganizaceId(), firmaOrg);

        CDaoUtvarHodnoty utvar;
        utvar.utvnazev = QStringLiteral("Sklad");
        Ulozit([&] { sklad = data.InsertUtvar(true, kFirma, utvar); });
        ASSERT_NE(sklad, 0);

        CBoKStrcinzakWiz stred(nullptr, 0, ParamKontextu(casovyStav));
        stred.NovyDruh(CBoKStrcinzakWiz::kDruhCinnost);
        stred.m_nazev = QStringLiteral("Dílna");
        ASSERT_EQ(stred.Validate(0), 0);
        ASSERT_EQ(stred.Save(0), 0);
        dilna = stred.m_id;
    }

    void konfig(quint16 kod, quint8 zpusob, qint16 dny, qint16 priorita, qint32 bspoj = 0)
    {
        Ulozit([&] {
            data.InsertPlatbaKonfig(kFirma, kod, zpusob, dny, priorita, bspoj, 0, 0, 0, 0, 0);
        });
    }

    // A payee organisation of the kind, stored by the organisation form's controller with an
    // address in Brno and the account 27/0100 with constant symbol 0558 and variable symbol 77.
    qint32 prijemce(quint8 druh, const QString& nazev)
    {
        CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.InitNew(druh, nazev);
        wiz.GetOrganizace().misto = QStringLiteral("Brno");
        wiz.GetAdresa().obec = QStringLiteral("Brno");
        wiz.GetAdresa().ulice = QStringLiteral("Údolní");
        wiz.GetAdresa().cisdom_hod = 7;
        wiz.GetAdresa().psc = QStringLiteral("60200");
        wiz.m_bBankaPouzita = 1;
        wiz.GetAdresa().ucet = QStringLiteral("27");
        wiz.GetAdresa().ustav = QStringLiteral("0100");
        wiz.GetAdresa().varsymb = QStringLiteral("77");
        wiz.GetAdresa().konsymb = QStringLiteral("0558");
        EXPECT_EQ(wiz.Validate(1), 0);
        EXPECT_EQ(wiz.Save(1), 0);
        return wiz.GetOrganizace().org_id;
    }

    QString konfigSloupce(quint16 kod, const QString& sloupce)
    {
        return Value(QStringLiteral("SELECT %1 FROM PLATBY_KONFIG WHERE firma_id = 1 AND "
                                    "platba_kod = %2")
                         .arg(sloupce)
                         .arg(kod))
            .toString();
    }
    QString utvarSloupce(quint16 kod, const QString& sloupce)
    {
        return Value(QStringLiteral("SELECT %1 FROM PLATBY_UTVARY WHERE firma_id = 1 AND "
                                    "utvar_id = %2 AND platba_kod = %3")
                         .arg(sloupce)
                         .arg(sklad)
                         .arg(kod))
            .toString();
    }

    qint32 hlavniBspoj = 0;
    qint32 sklad = 0;
    qint32 dilna = 0;
};
