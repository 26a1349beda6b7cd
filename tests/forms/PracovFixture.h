#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/IKontrolaPristup.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <functional>

// The view manager as the employee form sees it: full access and the step code of a guided
// sequence (0 when none runs).
class PracovPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return krok != 0; }
    char GetGuidedStepCode() const override { return krok; }
    char krok = 0;
};

// A firm "Pila" made by the new-firm set-up (January 2010, its one department "Útvar1") with
// its first user logged in; employees are entered through the payroll engine.
class PracovTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.ResetBezFirmy();
        InitNovaFirma(CBoFormKontext(casovyStav), QStringLiteral("12345678"),
                      QStringLiteral("Pila"), QStringLiteral("Brno"), QStringLiteral("C 1234"), 0,
                      1, 1, 2010, 1, 2010);
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
        utvar = Value(QStringLiteral("SELECT uutvar_id FROM UTVAR WHERE firma_id = %1")
                          .arg(CBoCasovyStav::ProgramovyStav()->GetFirmaId()))
                    .toInt();
        ASSERT_NE(utvar, 0);
        SetKontrolaPristup(&pristup);
    }
    void TearDown() override
    {
        SetKontrolaPristup(nullptr);
        stroj().ResetPracovnik();
        DataServicesTest::TearDown();
    }

    CBoMzdyStroj& stroj() { return casovyStav.GetMzdyStrojRef(); }

    // The master record of a woman born on 12 May 1985, Jana Nováková, personal number 101, in
    // the firm's department: 855512/0002, where 855512000 = 11 x 77773818 + 2 gives the check
    // digit 2.
    void vyplnitPracovnici(CBoKPracovWiz& w) const
    {
        w.m_rodneCislo = QStringLiteral("8555120002");
        w.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
        w.m_pohlavi = 2;
        w.m_osobniCislo = QStringLiteral("101");
        w.m_rodnePrijmeni = w.m_prijmeni = QStringLiteral("Nováková");
        w.m_jmeno = QStringLiteral("Jana");
        w.m_utvar = utvar;
    }

    // Enters Jana Nováková (vyplnitPracovnici) as a new employee through the employee form's
    // controller, left open in the payroll engine; `uprava` changes her master record first.
    void zadatPracovnici(const std::function<void(CBoKPracovWiz&)>& uprava = {})
    {
        stroj().NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.ClearForNew();
        vyplnitPracovnici(w);
        if (uprava)
            uprava(w);
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
    }

    QString prac(const QString& vyraz, qint32 id)
    {
        return Value(QStringLiteral("SELECT %1 FROM PRAC WHERE ppracovnik_id = %2")
                         .arg(vyraz)
                         .arg(id))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
    PracovPristup pristup;
    qint32 utvar = 0;
};

// PracovTest with Jana Nováková entered (family state 13 * 256 + 1, living in Brno) and left
// open in the payroll engine: where the personal-data forms' tests start.
class PracovniceVBrneTest : public PracovTest
{
protected:
    void SetUp() override
    {
        PracovTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(zadatPracovnici([](CBoKPracovWiz& w) {
            w.m_rodinnyStav = 13 * 256 + 1;
            w.GetAdresa().obec = QStringLiteral("Brno");
        }));
    }
};
