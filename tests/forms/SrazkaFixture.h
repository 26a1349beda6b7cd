/*
 * Gives deduction tests an open employee month, a catalogue whose component codes have known
 * calculation methods, and a message sink that needs no user. SetUp runs the base set-up, enters
 * the employee, checks that the engine has a month, then assigns the methods through metoda().
 * Tests read the result back through mesic() and pocet(), and organizace() stores the
 * organisations they refer to.
 */
#pragma once

#include "PracovFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CBoSrazkaS.h"
#include "forms/IKontrolaZpravy.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QList>

// Records the messages and answers every question as `ano` says.
class SrazkaZpravy : public IKontrolaZpravy
{
public:
    // Only the code is kept and the text is dropped. Errors and questions share this one list, so
    // it shows the order in which they came.
    void ShowChyba(int kod, const QString&) override { kody.append(kod); }
    bool AskAnoNe(int kod, const QString&) override
    {
        kody.append(kod);
        return ano;
    }
    void FocusPole(int kod, int) override { fokus.append(kod); }
    QList<int> kody;
    QList<int> fokus;
    bool ano = true;
};

// The firm "Pila" of January 2010 with the employee Jana Nováková open in the payroll engine,
// and the deduction components the tests use, each with its calculation method.
class SrazkaTest : public PracovTest
{
protected:
    // The 40xx codes are advances and the 50xx codes deductions; pocet() relies on this split at
    // 5000 to choose the list it searches.
    static constexpr quint16 kKodDatPlus = 4010;
    static constexpr quint16 kKodDatMinus = 4011;
    static constexpr quint16 kKodPenzZam = 4014;
    static constexpr quint16 kKodKc = 5010;
    static constexpr quint16 kKodOsr = 5030;
    static constexpr quint16 kKodZbyva = 5040;
    static constexpr quint16 kKodHotovost = 5050;
    static constexpr quint16 kKodVyplata = 5060;
    static constexpr quint16 kKodStrav = 5070;

    void SetUp() override
    {
        PracovTest::SetUp();
        // A fatal assertion inside a helper leaves only that helper, so the wrapper is what stops
        // SetUp here.
        ASSERT_NO_FATAL_FAILURE(
            zadatPracovnici([](CBoKPracovWiz& w) { w.GetAdresa().obec = QStringLiteral("Brno"); }));
        // mesic() dereferences this pointer without a check of its own.
        ASSERT_NE(stroj().GetPracMes(), nullptr);
        metoda(kKodDatPlus, Vypocet::ZALOHY_DATPLUS);
        metoda(kKodDatMinus, Vypocet::ZALOHY_DATMINUS);
        metoda(kKodPenzZam, Vypocet::POHLED_PENZZAMT);
        metoda(kKodKc, Vypocet::SRAZKY_KC);
        metoda(kKodOsr, Vypocet::SRAZKY_SRAZKAOSR);
        metoda(kKodZbyva, Vypocet::SRAZKY_KCZBYVA);
        metoda(kKodHotovost, Vypocet::SRAZKY_HOTOVOST);
        metoda(kKodVyplata, Vypocet::SRAZKY_VYPLATA);
        metoda(kKodStrav, Vypocet::SRAZKY_KCKUS_STRAV);
    }

    CBoPracMes& mesic() { return *stroj().GetPracMes(); }

    static void metoda(quint16 kod, quint8 vypocet)
    {
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        // The description is read first so that writing it back changes just the method and keeps
        // the other fields found for the code.
        katalog.FindPopis(kod, popis);
        popis.vypocet = vypocet;
        katalog.SetPopis(kod, popis);
    }

    // The month's deductions (or advances) of the code.
    int pocet(quint16 kod)
    {
        int n = 0;
        // Code 4010 is counted among the advances and 5010 among the deductions; 5000 itself would
        // go to the deductions.
        for (const CBoSrazkaS& p : kod < 5000 ? mesic().m_zalohy : mesic().m_srazky)
            n += p.kod == kod ? 1 : 0;
        return n;
    }

    // An organisation of the kind, with an address and an account as asked.
    qint32 organizace(quint8 druh, const QString& nazev, bool sAdresou, bool sUctem)
    {
        const CAoOrganizace radek(druh, 0, QString(), QStringLiteral("PF"), nazev, QString(),
                                  QStringLiteral("11223344"), QStringLiteral("CZ11223344"), 512);
        const CAoAdresa adresa(0, 512, QStringLiteral("Praha"), QString(), 5, 1,
                               QStringLiteral("Dlouhá"), 0, QChar(), QStringLiteral("11000"),
                               QString(), false, 0);
        const CAoBankSpojeni ucet(0, QStringLiteral("123456789"), QStringLiteral("0800"), QString(),
                                  QString(), QString(), 0, QString(), QString(), QString(), 0, 0);
        qint32 id = 0;
        Ulozit([&] {
            // The address and account are passed filled in either way; the two flags carry the
            // caller's choice.
            id = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), sAdresou,
                                       sUctem, radek, 4608, adresa, ucet);
        });
        return id;
    }
};
