#include "forms/CUiKSrazkaPsh.h"

#include "common/CBoSrazkaS.h"
#include "forms/CUiXKontrolaPpg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QList>

namespace {

constexpr int kPshOk = 1;
constexpr int kPshDalsi = 900;
constexpr int kPshPredchozi = 901;

// A refused commit is shown by the controller that refused it, unless it was shown already.
int ukazatChybu(CUiKSrazkaPsh& sheet, int kod, int* chyba)
{
    if (chyba)
        *chyba = kod;
    if (kod != 0 && kod != kKodBezZpravy)
        sheet.GetCastka().GetKontroler().ShowError(kod);
    return kod;
}

} // namespace

CUiKSrazkaPsh::CUiKSrazkaPsh(quint16 kod, QWidget* parent, const CBoFormKontext& kontext,
                             int stranka)
    : CUiXKontrolaPsh(kIdTitulek, parent, stranka, kontext), m_data(Kontext()),
      m_castka(kod, &m_data, GetPageList(), Kontext()), m_zpusob(&m_data, GetPageList(), Kontext()),
      m_prijemce(kod, &m_data, GetPageList(), Kontext())
{
}

CUiKSrazkaPsh::CUiKSrazkaPsh(quint16 kod, CBoPracMes* mesic, QWidget* parent,
                             const CBoFormKontext& kontext, int stranka)
    : CUiKSrazkaPsh(kod, parent, kontext, stranka)
{
    m_castka.GetKontroler().InitNew(kod, mesic);
    PridatStranky();
    SetNavigace(false);
}

CUiKSrazkaPsh::CUiKSrazkaPsh(CBoSrazkaS* polozka, CBoPracMes* mesic, QWidget* parent,
                             const CBoFormKontext& kontext, int stranka)
    : CUiKSrazkaPsh(polozka ? polozka->kod : 0, parent, kontext, stranka)
{
    m_data.LoadSrazka(polozka, mesic);
    PridatStranky();
    SetNavigace(true);
}

CUiKSrazkaPsh::~CUiKSrazkaPsh()
{
    const QList<CUiXKontrolaPpg*> stranky = *GetPageList();
    for (CUiXKontrolaPpg* stranka : stranky)
        RemovePage(stranka);
}

void CUiKSrazkaPsh::PridatStranky()
{
    resize(620, 640);
    switch (m_data.GetVypocet()) {
    case Vypocet::SRAZKY_VYPLATA:
        AddPage(&m_prijemce);
        break;
    case Vypocet::SRAZKY_HOTOVOST:
    case Vypocet::ZALOHY_DATMINUS:
        AddPage(&m_castka);
        break;
    default:
        AddPage(&m_castka);
        AddPage(&m_zpusob);
        break;
    }
}

bool CUiKSrazkaPsh::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaPsh::OnInitDialog();
    if (Kontext().GetCasovyStav())
        m_nazev = Kontext().GetSlozkyStav().GetNazev(m_data.kod);
    setWindowTitle(windowTitle() + QStringLiteral(" / ") + m_nazev);
    return vysledek;
}

int CUiKSrazkaPsh::OtevritNovou(quint16 kod, CBoPracMes* mesic, QWidget* parent,
                                const CBoFormKontext& kontext, int* chyba)
{
    if (chyba)
        *chyba = 0;
    CUiKSrazkaPsh sheet(kod, mesic, parent, kontext);
    const int vysledek = sheet.exec();
    if (vysledek == kPshOk)
        ukazatChybu(sheet, sheet.CommitData(), chyba);
    return vysledek;
}

int CUiKSrazkaPsh::OtevritZeSeznamu(CBoSrazkaS* polozka, CBoPracMes* mesic, bool smazat,
                                    bool navigace, bool readOnly, QWidget* parent,
                                    const CBoFormKontext& kontext, int* chyba)
{
    if (chyba)
        *chyba = 0;
    if (!polozka)
        return 2;
    CUiKSrazkaPsh sheet(polozka, mesic, parent, kontext);
    sheet.SetNavigace(navigace);
    sheet.SetReadOnly(readOnly);
    sheet.SetDeleteMode(smazat);
    const int vysledek = sheet.exec();
    if (vysledek == kVysledekSmazat && smazat) {
        // Removing needs full access to the list, whatever the sheet allowed.
        const IKontrolaPristup* pristup = GetKontrolaPristup();
        if (readOnly || (pristup && pristup->GetActiveViewAccess() != 0)) {
            ukazatChybu(sheet, kChybaPravoSmazat, chyba);
            return vysledek;
        }
        int kod = 0;
        if (sheet.Kontext().GetCasovyStav())
            kod = sheet.Kontext().GetMzdyStroj().RemoveSrazka(*polozka, mesic, true, false);
        ukazatChybu(sheet, IsKodChyba(kod) ? kod : 0, chyba);
        return vysledek;
    }
    const bool ulozit =
        vysledek == kPshOk || (navigace && (vysledek == kPshDalsi || vysledek == kPshPredchozi));
    if (ulozit && !readOnly && !smazat)
        ukazatChybu(sheet, sheet.CommitData(), chyba);
    return vysledek;
}
