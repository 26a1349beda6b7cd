#pragma once

// A fixture's firm and department renamed to long names, and the built-in reports of its
// month printed as the report view prints them, every fault of their pages named.

#include "RozvrzeniStran.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoSestHPrikaz.h"
#include "reports/CBoSestMzdList.h"
#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/CBoSestPrehlSrazky.h"
#include "reports/CBoSestRELDP09.h"
#include "reports/CBoSestSrazky.h"
#include "reports/CBoSestZdrPoj.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoUzivSest.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyCssz.h"
#include "reports/SestavyPotvrzeni.h"
#include "reports/SestavyVyplatnic.h"
#include "reports/SestavyZdrPoj.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The firm and its department renamed to long names, as a fixture's set-up does.
template <class Fixture> class DlouheNazvy : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        const QString firma =
            QStringLiteral("Stavební a obchodní družstvo Vysočina Žďár nad Sázavou, s. r. o.");
        this->sql(
            QStringLiteral("UPDATE FIRMA SET firnazev = '%1' WHERE ffirma_id = 1").arg(firma));
        // The firm's own organisation, whose name and place head every page.
        this->sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto, "
                                 "ico_kod) VALUES (1, 1, 1, '%1', 'Žďár nad Sázavou', '1')")
                      .arg(firma));
        this->sql(QStringLiteral("UPDATE UTVAR SET utvnazev = 'Útvar Útvar1 - výroba a montáže "
                                 "ocelových konstrukcí' WHERE uutvar_id = %1")
                      .arg(Fixture::kUtvar));
        ASSERT_GE(this->m_stav->OpenFirma(1, firma, QString(), 1000, 0), 0);
        definujKatalog();
    }

    // The fixture's components, and the tax components named as the built-in texts name them
    // in every firm. Opening the firm again reads its catalogue afresh, so a fixture that does
    // defines them again.
    static void definujKatalog()
    {
        Fixture::definujSlozkyBrezna();
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        for (quint16 kod = 3000; kod < 3100; ++kod) {
            const QString texty = platform::tr(20000 + kod);
            if (texty.contains(QLatin1Char('\n')))
                katalog.SetText(kod, QString(), texty.section(QLatin1Char('\n'), 0, 0),
                                texty.section(QLatin1Char('\n'), 1, 1), QChar());
        }
    }

    // The report of the code as the built-in definition registers it, printed; the faults.
    QStringList chyby(quint16 kod, quint16 kodData, const QString& parametry, quint8 druh = 1)
    {
        this->definice(kod, kodData, parametry, druh);
        spustitSestavu(kod);
        return vytisknout(kod);
    }

    // The report of the reports list's code with its built-in data code, kind and parameters.
    QStringList chyby(quint16 kod)
    {
        CDaoVestaveneSestavy vestavene;
        this->m_data.FillBuiltinSestavy(vestavene, false);
        const auto v = vestavene.find(kod);
        if (v == vestavene.end())
            return {QStringLiteral("no built-in report %1").arg(kod)};
        return chyby(kod, v->second.kod_data, v->second.lst_param, v->second.druh);
    }

    // The report of the reports list's code printed: it has a page, and no page has a fault.
    void zkontrolovat(quint16 kod)
    {
        const QStringList c = chyby(kod);
        EXPECT_GE(m_stran, 1) << "report " << kod << " printed no page";
        EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
    }

    // The next valid birth number (divisible by 11) from `cislo` on, which moves past it.
    static QByteArray rodneCislo(qint64& cislo)
    {
        while (cislo % 11 != 0)
            ++cislo;
        return QByteArray::number(cislo++);
    }

    // The run of the report: the fixture's run of the month; a fixture whose reports need
    // the sources that ask the clerk runs them with its answers.
    virtual void spustitSestavu(quint16 kod) { this->spustit({kod}); }

    // The pages printed of the last run's report of the code, and their texts.
    int m_stran = 0;
    rozvrzeni::Strany m_strany;

private:
    QStringList vytisknout(quint16 kod)
    {
        // Every printed report the report view knows.
        CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
        CDBSestavy* data = &this->m_sestavy;
        RegisterSestavyVyplatnic(tovarna, data);
        RegisterSestavyMzdList(tovarna, data);
        CBoUzivSest::Register(tovarna, data);
        RegisterSestavyCssz(tovarna, data);
        RegisterSestavyDanovychDokladu(tovarna, data);
        RegisterSestavyReldp09(tovarna, data);
        RegisterSestavyEldp04(tovarna, data);
        RegisterSestavyPotvrzeni(tovarna, data);
        RegisterSestavyZdrPoj(tovarna, data);
        RegisterSestavyPrehlSrazek(tovarna, data);
        RegisterSestavySrazek(tovarna, data);
        RegisterSestavyHPrikazu(tovarna, data, [](const QString&) {});
        RegisterSestavyDpzv(tovarna, data, [](const QString&) {});
        CZulpasSestavy sestavy(
            [&](quint16 k, const CAoSestParam& param) { return tovarna.CreateSestava(k, param); });
        // The run's data state (its period, the day it was made), as the report view reads it
        // again once a run ends.
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* param = this->m_stav->FindUzivNastaveni(kod);
        EXPECT_NE(param, nullptr);
        if (!param)
            return {QStringLiteral("no definition")};
        // Named as the reports list names it, the name heading every page.
        CAoSestParam pojmenovany = *param;
        CDaoVestaveneSestavy vestavene;
        this->m_data.FillBuiltinSestavy(vestavene, false);
        if (const auto v = vestavene.find(kod); v != vestavene.end())
            pojmenovany.popis = platform::tr(v->second.nazevId) + QLatin1Char('\n');
        sestavy.AddSestava(kod, pojmenovany);
        TempFolder slozka;
        m_strany = rozvrzeni::Tisknout(sestavy, slozka.file(QStringLiteral("sestava.pdf")));
        m_stran = int(m_strany.size());
        return rozvrzeni::Chyby(m_strany);
    }
};
