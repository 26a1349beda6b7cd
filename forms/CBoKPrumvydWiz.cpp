#include "forms/CBoKPrumvydWiz.h"

#include "common/CAoPracPomerS.h"
#include "common/VetaPole.h"
#include "forms/PomerOdkazu.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <limits>
#include <optional>
#include <vector>

namespace {

// The relation of the open employee that an exchange record names; the end when none.
CBoMzdyStroj::PomerPos prumvydPomerVety(const CBoFormKontext& kontext, CBoMzdyStroj& stroj,
                                        const QString& odkaz)
{
    const std::optional<quint16> cislo =
        CisloPomeruOdkazu(kontext, stroj, odkaz, stroj.GetPracMes());
    return cislo ? stroj.FindPomer(*cislo) : stroj.m_pomery.end();
}

// A field of the record as a whole number of 0 up to what a 32-bit value holds; empty when
// the field is not a number or out of that range.
std::optional<qint64> prumvydCeleCislo(const QString& text)
{
    bool ok = false;
    const qint64 cislo = text.trimmed().toLongLong(&ok);
    if (!ok || cislo < 0 || cislo > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return cislo;
}

} // namespace

void CBoKPrumvydWiz::LoadFromVeta(const CAoVeta& vstup)
{
    SetDefaults();
    CAoVeta veta = vstup;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    vazat(stroj, prumvydPomerVety(GetKontext(), stroj, GetVetaPole(veta, 3)));
    if (const QString& prumer = GetVetaPole(veta, 4); !prumer.isEmpty()) {
        if (const std::optional<qint64> hal = prumvydCeleCislo(prumer)) {
            m_zadany = double(*hal) / 100.0;
            m_zadan = 1;
        } else {
            m_chybaImportu = kChybaImportPrumer;
        }
    }
    if (const QString& zapvyd = GetVetaPole(veta, 5); !zapvyd.isEmpty()) {
        if (const std::optional<qint64> kc = prumvydCeleCislo(zapvyd))
            m_importZapvyd = *kc * 10000;
        else if (m_chybaImportu == 0)
            m_chybaImportu = kChybaImportZapvyd;
    }
}

int CBoKPrumvydWiz::ImportVeta(const CAoVeta& veta)
{
    LoadFromVeta(veta);
    int kod = Validate(1);
    if (kod == 0)
        kod = Save(1);
    if (IsPomerVazan()) {
        CBoMzdyStroj* stroj = m_pStroj;
        const CBoMzdyStroj::PomerPos pomer = m_pomer;
        SetDefaults();
        Init(stroj, pomer, nullptr);
    }
    return kod;
}
