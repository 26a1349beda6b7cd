/*
 * Runs the settlement sheet modally and turns the way it was closed into a commit, a removal or
 * nothing. Both public constructors go through the private one, fill the data and only then add
 * the pages. The two static openers build the sheet on the stack, wait for exec and act on its
 * result while the sheet still exists, passing result codes through zuctRokChyba.
 */
#include "forms/CUiKZuctRokPsh.h"

#include "common/CBoMzdaS.h"
#include "forms/CUiXKontrolaPpg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QList>

namespace {

constexpr int kZuctRokOk = 1;
// The moves to the next and the previous record; they lead to a commit only when the sheet was
// opened with navigace.
constexpr int kZuctRokDalsi = 900;
constexpr int kZuctRokPredchozi = 901;

// A refused commit is shown by the page controller, unless it was shown already.
int zuctRokChyba(CUiKZuctRokPsh& sheet, int kod, int* chyba)
{
    // The code is handed over before it is filtered, so the caller also learns of one that is not
    // shown.
    if (chyba)
        *chyba = kod;
    if (kod != 0 && kod != kKodBezZpravy)
        sheet.GetVypocet().GetKontroler().ShowError(kod);
    return kod;
}

} // namespace

CUiKZuctRokPsh::CUiKZuctRokPsh(QWidget* parent, const CBoFormKontext& kontext, int)
    : CUiXKontrolaPsh(kIdTitulek, parent, 0, kontext), m_vypocet(&m_data, GetPageList(), Kontext()),
      m_zaklad(&m_data, GetPageList(), Kontext())
{
}

CUiKZuctRokPsh::CUiKZuctRokPsh(quint16 kod, QWidget* parent, const CBoFormKontext& kontext)
    : CUiKZuctRokPsh(parent, kontext, 0)
{
    m_data.InitNew(kod, Kontext());
    PridatStranky();
    SetNavigace(false);
}

CUiKZuctRokPsh::CUiKZuctRokPsh(CBoMzdaS* polozka, QWidget* parent, const CBoFormKontext& kontext)
    : CUiKZuctRokPsh(parent, kontext, 0)
{
    m_data.InitFromItem(polozka, Kontext());
    PridatStranky();
    SetNavigace(true);
}

CUiKZuctRokPsh::~CUiKZuctRokPsh()
{
    // The loop runs over a copy, because RemovePage may change the original list. The pages are
    // members, so they are taken out before they are destroyed.
    const QList<CUiXKontrolaPpg*> stranky = *GetPageList();
    for (CUiXKontrolaPpg* stranka : stranky)
        RemovePage(stranka);
}

void CUiKZuctRokPsh::PridatStranky()
{
    resize(640, 620);
    AddPage(&m_vypocet);
    AddPage(&m_zaklad);
}

bool CUiKZuctRokPsh::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaPsh::OnInitDialog();
    if (Kontext().GetCasovyStav())
        m_nazev = Kontext().GetSlozkyStav().GetNazev(m_data.kod);
    setWindowTitle(m_nazev + QStringLiteral(" ( ") + m_data.m_rokText + QStringLiteral(" ) "));
    return vysledek;
}

int CUiKZuctRokPsh::OtevritNovou(quint16 kod, QWidget* parent, const CBoFormKontext& kontext,
                                 int* chyba)
{
    if (chyba)
        *chyba = 0;
    CUiKZuctRokPsh sheet(kod, parent, kontext);
    const int vysledek = sheet.exec();
    if (vysledek == kZuctRokOk)
        zuctRokChyba(sheet, sheet.CommitData(), chyba);
    return vysledek;
}

int CUiKZuctRokPsh::OtevritZeSeznamu(CBoMzdaS* polozka, bool smazat, bool navigace, bool readOnly,
                                     QWidget* parent, const CBoFormKontext& kontext, int* chyba)
{
    if (chyba)
        *chyba = 0;
    if (!polozka)
        return 2;
    CUiKZuctRokPsh sheet(polozka, parent, kontext);
    // Replaces the setting of the constructor, which turns the record buttons on.
    sheet.SetNavigace(navigace);
    sheet.SetReadOnly(readOnly);
    sheet.SetDeleteMode(smazat);
    const int vysledek = sheet.exec();
    if (vysledek == kVysledekSmazat && smazat) {
        // Removing needs full access to the list, whatever the sheet allowed.
        const IKontrolaPristup* pristup = GetKontrolaPristup();
        if (readOnly || (pristup && pristup->GetActiveViewAccess() != 0)) {
            // A refused removal still returns kVysledekSmazat; only chyba tells it from a
            // completed one.
            zuctRokChyba(sheet, kChybaPravoSmazat, chyba);
            return vysledek;
        }
        int kod = 0;
        if (sheet.Kontext().GetCasovyStav())
            kod = sheet.Kontext().GetMzdyStroj().RemoveMzdaKlic(polozka->odkud, polozka->kod,
                                                                polozka->cislo, false);
        zuctRokChyba(sheet, IsKodChyba(kod) ? kod : 0, chyba);
        return vysledek;
    }
    // With navigace false, a result of 900 saves nothing.
    const bool ulozit = vysledek == kZuctRokOk ||
                        (navigace && (vysledek == kZuctRokDalsi || vysledek == kZuctRokPredchozi));
    if (ulozit && !readOnly && !smazat)
        zuctRokChyba(sheet, sheet.CommitData(), chyba);
    return vysledek;
}
